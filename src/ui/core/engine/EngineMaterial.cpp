/*
 * Gives the UI a material of the engine, either made from a shader's name or wrapped around an
 * existing one. The setters first check that the engine's material is there and has the property,
 * and otherwise log an error and change nothing.
 */
#include "ui/core/engine/EngineMaterial.h"

#include "engine/graphics/Material.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/engine/UIShaders.h"

namespace Pravix {

EngineMaterial::EngineMaterial(std::string_view shaderName) : m_name(fmt::format("Material-{}", shaderName)) {
    if (const engine::Shader* shader = FindShader(shaderName)) {
        m_material = New<engine::Material>(*shader);
        m_material->SetName(m_name);
    } else {
        D::E(fmt::format("Failed to create material. Missing shader: {}", shaderName));
    }
}

// The name is read through `m_material`, so that member must stay declared before `m_name`, and
// the pointer must not be null.
EngineMaterial::EngineMaterial(Ptr<engine::Material> material)
    : m_material(std::move(material)), m_name(m_material->Name()) {}

void EngineMaterial::SetTexture(std::string_view name, ITexture* texture) {
    if (!CheckValid()) return;
    if (!m_material->HasProperty(name)) {
        D::E(fmt::format("Material doesn't have texture property: {} Shader: {}", name, m_material->Shader().name));
        return;
    }
    // A null texture is passed on as null, which clears the property.
    m_material->SetTexture(name, texture ? texture->EngineObject() : nullptr);
}

void EngineMaterial::SetVector(std::string_view name, Float4 value) {
    if (!CheckValid()) return;
    if (!m_material->HasProperty(name)) {
        D::E(fmt::format("Material doesn't have vector property: {}", name));
        return;
    }
    m_material->SetVector(name, ToEngine(value));
}

void EngineMaterial::Unload() {
    // A second call finds no material and logs an error.
    if (CheckValid()) m_material.Reset();
}

bool EngineMaterial::CheckValid() const {
    if (!m_material) D::E("Material is invalid: " + m_name);
    return static_cast<bool>(m_material);
}

}  // namespace Pravix
