/*
 * Looks up and stores shader properties by name. Values and textures sit in two maps that are
 * independent of the shader, so entries outlast a change of shader. Reading falls back step by
 * step and never fails on an unknown name.
 */
#include "engine/graphics/Material.h"

#include "engine/graphics/Texture.h"
#include "engine/log/Log.h"

namespace engine {

Material::Material(std::string_view shaderName) : m_shader(Shader::Find(shaderName)) {
    if (m_shader) return;
    LogError(fmt::format("There is no shader named {}", shaderName));
    m_shader = Shader::Find(shaders::LIT);
}

Ptr<Material> Material::Clone() const {
    auto copy = New<Material>(*m_shader);
    copy->m_name = m_name;
    copy->m_values = m_values;
    // Textures are shared with the copy, not duplicated; setting one later affects only the
    // material it is set on.
    copy->m_textures = m_textures;
    return copy;
}

float4 Material::GetVector(std::string_view name) const {
    if (const auto entry = m_values.find(name); entry != m_values.end()) return entry->second;
    // A value never set comes from the shader's declaration, and one not declared either is zero.
    const auto declared = std::ranges::find(m_shader->values, name, &Shader::Value::name);
    return declared != m_shader->values.end() ? declared->fallback : float4();
}

void Material::SetVector(std::string_view name, float4 value) {
    m_values.insert_or_assign(std::string(name), value);
}

Texture* Material::GetTexture(std::string_view name) const {
    const auto entry = m_textures.find(name);
    // A null texture that was set reads the same as none.
    return entry != m_textures.end() ? entry->second.Get() : nullptr;
}

void Material::SetTexture(std::string_view name, Ptr<Texture> texture) {
    m_textures.insert_or_assign(std::string(name), std::move(texture));
}

}  // namespace engine
