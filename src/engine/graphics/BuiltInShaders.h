#pragma once

#include "engine/graphics/Shader.h"

namespace engine {

/// Those named in `engine::shaders`.
std::vector<Shader> MakeBuiltInShaders();

/// Vertex colours alone, blended.
const Shader& DebugShader();

// These cover the viewport, and take their values in the order in which they declare them.
const Shader& SkyShader();
const Shader& OutlineShader();

}  // namespace engine
