/*
 * Holds one table of shaders by name for the whole process, filled with the built-in ones on first
 * use. `Register` adds to it and `Find` searches it; since a map's entries stay where they are,
 * what both return remains valid as others are added.
 */
#include "engine/graphics/Shader.h"

#include "engine/graphics/BuiltInShaders.h"

namespace engine {
namespace {

using Registry = std::map<std::string, Shader, std::less<>>;

Registry& Shaders() {
    static Registry registry = [] {
        Registry builtIn;
        for (const Shader& shader : MakeBuiltInShaders()) builtIn.emplace(shader.name, shader);
        return builtIn;
    }();
    return registry;
}

}  // namespace

const Shader& Shader::Register(Shader shader) {
    if (shader.textures.size() > MAX_TEXTURES) throw std::invalid_argument("Too many textures in " + shader.name);
    // Copied, because the shader is moved from in the call that uses its name as the key.
    const std::string name = shader.name;
    return Shaders().try_emplace(name, std::move(shader)).first->second;
}

const Shader* Shader::Find(std::string_view name) {
    const auto entry = Shaders().find(name);
    return entry != Shaders().end() ? &entry->second : nullptr;
}

bool Shader::HasProperty(std::string_view property) const {
    return std::ranges::count(values, property, &Value::name) > 0 || std::ranges::count(textures, property) > 0;
}

}  // namespace engine
