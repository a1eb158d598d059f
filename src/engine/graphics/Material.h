#pragma once

#include "engine/graphics/Shader.h"

namespace engine {

class Texture;

/// A shader with values for its properties. A value that the shader does not have is kept for the next shader.
class Material : public Object {
public:
    explicit Material(const engine::Shader& shader) : m_shader(&shader) {}
    /// An unknown name is logged, and gives the lit shader.
    explicit Material(std::string_view shaderName = shaders::LIT);

    Ptr<Material> Clone() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const engine::Shader& Shader() const { return *m_shader; }
    void SetShader(const engine::Shader& shader) { m_shader = &shader; }
    bool HasProperty(std::string_view name) const { return m_shader->HasProperty(name); }

    /// Colours are vectors too: red, green, blue, alpha. One that was never set has the shader's fallback.
    float4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, float4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, float4(value)); }

    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ptr<Texture> texture);

    float4 Color() const { return GetVector(BASE_COLOR); }
    void SetColor(float4 color) { SetVector(BASE_COLOR, color); }
    Texture* MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(Ptr<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    /// What was set, by name.
    const std::map<std::string, float4, std::less<>>& Values() const { return m_values; }
    const std::map<std::string, Ptr<Texture>, std::less<>>& Textures() const { return m_textures; }

private:
    const engine::Shader* m_shader;
    std::string m_name;
    std::map<std::string, float4, std::less<>> m_values;
    std::map<std::string, Ptr<Texture>, std::less<>> m_textures;
};

}  // namespace engine
