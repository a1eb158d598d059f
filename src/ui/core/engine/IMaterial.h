#pragma once

#include "foundation/math/Float4.h"

namespace engine {
class Material;
}

namespace Pravix {

class ITexture;

/// A shader with values for its properties.
class IMaterial : public Object {
public:
    /// Null when the shader is missing, and once the material has been unloaded.
    virtual engine::Material* EngineObject() const = 0;

    virtual void SetTexture(std::string_view name, ITexture* texture) = 0;
    virtual void SetVector(std::string_view name, Float4 value) = 0;

    virtual void Unload() = 0;
};

}  // namespace Pravix
