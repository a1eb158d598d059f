#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/device/GlObjects.h"

namespace engine {

/// A shader compiled with one set of macros. One that does not compile is logged, and is not valid.
class GlProgram {
public:
    static constexpr int SCENE_BLOCK = 0;
    static constexpr int BONES_BLOCK = 1;
    /// The shader's own textures take the units below this one.
    static constexpr int SHADOW_UNIT = Shader::MAX_TEXTURES;

    GlProgram(const Shader& shader, std::string_view defines);

    bool IsValid() const { return m_program != 0; }
    /// Makes it current, with `u_matrix` and the shader's values.
    void Use(const float4x4& matrix, std::span<const float4> values) const;

private:
    struct Uniform {
        int location;
        bool isScalar;
    };

    void FindUniforms(const Shader& shader);

    GlObject m_program;
    int m_matrix = -1;
    std::vector<Uniform> m_values;
};

}  // namespace engine
