/*
 * Builds a draw from a mesh's shared data and a material's current values, laid out in the order
 * of the shader's own lists.
 */
#include "engine/graphics/device/RenderPass.h"

#include "engine/graphics/Material.h"

namespace engine {

DrawCall::DrawCall(const Mesh& source, int subMesh, const Material& material, const float4x4& transform)
    : mesh(source.Data()), shader(&material.Shader()), matrix(transform) {
    // An index out of range leaves `range` as a default `SubMesh`.
    if (subMesh >= 0 && subMesh < source.SubMeshCount()) range = source.SubMeshes()[subMesh];
    values.reserve(shader->values.size());
    for (const Shader::Value& value : shader->values) values.push_back(material.GetVector(value.name));
    for (const std::string& name : shader->textures) {
        if (const Texture* texture = material.GetTexture(name)) Bind(name, *texture);
    }
}

void DrawCall::Bind(std::string_view name, const Texture& texture) {
    const auto slot = std::ranges::find(shader->textures, name);
    // The position in the shader's list is the slot, so a name listed third fills `textures[2]`.
    if (slot != shader->textures.end()) textures[slot - shader->textures.begin()] = BoundTexture(texture);
}

}  // namespace engine
