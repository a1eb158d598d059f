#include "engine/entities/MeshRendering.h"
#include "engine/graphics/Mesh.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/LevelFixture.h"

namespace Testing {
namespace {

class BrushTest : public LevelFixture {
protected:
    /// The box around every vertex shown on a layer, in the world; empty when nothing is.
    std::optional<engine::Aabb> Shown(int layer = 0) {
        std::optional<engine::Aabb> box;
        for (const auto& [key, entity] : Track().ChunkEntities()) {
            if (key.w != layer) continue;
            const engine::Mesh& mesh = *Ecs::Entities().Get<engine::MeshRendering>(entity).mesh;
            const float4x4& toWorld = Ecs::Entities().Get<engine::LocalToWorld>(entity).value;
            for (const float3& vertex : mesh.Vertices()) {
                const float3 point = engine::TransformPoint(toWorld, vertex);
                if (!box) box = engine::Aabb{point, point};
                box->min = glm::min(box->min, point);
                box->max = glm::max(box->max, point);
            }
        }
        return box;
    }

    bool IsShown(int3 chunk, int layer = 0) { return Track().ChunkEntities().contains({chunk, layer}); }

    void Stroke(float3 from, float3 to, BrushAction action, int layer = 0) {
        system.Draw(Track(), brush, {.start = from, .end = to, .drawLayer = layer, .action = action});
        Step();
    }

    VoxelBrush brush = BrushUtils::CreateEditorBrush({9, 9, 21}, false, 1, 1, BrushActionType::AddSubstract);
};

TEST_F(BrushTest, AStrokeAddsGroundAcrossAChunkBorderAndCutsItAway) {
    ASSERT_FALSE(Shown());
    // Chunk 0 ends at x = 5, where chunk 1 begins.
    Stroke({3, 0, 0}, {7, 0, 0}, BrushAction::Add);
    const std::optional<engine::Aabb> added = Shown();
    ASSERT_TRUE(added);
    EXPECT_TRUE(IsShown({0, 0, 0}));
    EXPECT_TRUE(IsShown({1, 0, 0}));
    // About the stroke, reaching out a few voxel spacings.
    EXPECT_LT(added->min.x, 3);
    EXPECT_GT(added->max.x, 6);
    EXPECT_GT(added->min.x, 3 - 6 * SPACING);
    EXPECT_LT(added->max.x, 7 + 6 * SPACING);
    EXPECT_NEAR(added->min.y + added->max.y, 0, 2 * SPACING);
    EXPECT_NEAR(added->min.z + added->max.z, 0, 2 * SPACING) << "the brush is centred in depth too";
    EXPECT_FALSE(Shown(1)) << "other layers are untouched";

    Stroke({3, 0, 0}, {7, 0, 0}, BrushAction::Substract);
    Stroke({3, 0, 0}, {7, 0, 0}, BrushAction::Substract);
    EXPECT_FALSE(Shown());
}

TEST_F(BrushTest, AStrokeOnAnotherLayerOrInDepthLandsWhereItIsAimed) {
    Stroke({-2, 1, 3}, {-2, 1, 3}, BrushAction::Add, 1);
    EXPECT_FALSE(Shown(0));
    const std::optional<engine::Aabb> added = Shown(1);
    ASSERT_TRUE(added);
    const float3 middle = (added->min + added->max) / 2.0f;
    EXPECT_NEAR(middle.x, -2, 2 * SPACING);
    EXPECT_NEAR(middle.y, 1, 2 * SPACING);
    EXPECT_NEAR(middle.z, 3, 2 * SPACING);
}

}  // namespace
}  // namespace Testing
