#include "engine/entities/MeshRendering.h"

#include "engine/entities/Transforms.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Mesh.h"

namespace engine {

void MeshRendering::Draw(DrawList& drawList, const float4x4& matrix, std::span<const float4x4> bones) const {
    if (!mesh) return;
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int subMesh = 0; subMesh < count; ++subMesh) {
        drawList.Add({.mesh = mesh.Get(),
                      .subMesh = subMesh,
                      .material = materials[subMesh].Get(),
                      .matrix = matrix,
                      .layer = layer,
                      .bones = bones,
                      .bounds = bounds,
                      .castShadows = castShadows,
                      .receiveShadows = receiveShadows});
    }
}

void DrawEntities(EntityManager& entities, DrawList& drawList) {
    entities.Query<MeshRendering, LocalToWorld>().ForEach(
        [&](Entity, const MeshRendering& rendering, const LocalToWorld& toWorld) {
            rendering.Draw(drawList, toWorld.value);
        });
}

}  // namespace engine
