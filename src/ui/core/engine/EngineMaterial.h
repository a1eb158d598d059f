#pragma once

#include "ui/core/engine/IMaterial.h"

namespace Pravix {

/// A material of the engine.
class EngineMaterial : public IMaterial {
public:
    /// A shader that does not exist is logged, and leaves the material empty.
    explicit EngineMaterial(std::string_view shaderName);
    explicit EngineMaterial(Ptr<engine::Material> material);

    const std::string& Name() const { return m_name; }
    engine::Material* EngineObject() const override { return m_material.Get(); }

    void SetTexture(std::string_view name, ITexture* texture) override;
    void SetVector(std::string_view name, Float4 value) override;

    /// Lets go of the engine's material, which is freed once nothing else holds it.
    void Unload() override;

private:
    /// Logs an error when it answers false.
    bool CheckValid() const;

    Ptr<engine::Material> m_material;
    std::string m_name;
};

}  // namespace Pravix
