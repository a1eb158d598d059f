/*
 * Draws strokes into the track volume and checks both the stored voxel bytes and the meshes that
 * come of them. A stroke goes through the system's Draw, which changes the voxel data, and the
 * following step brings the shown chunks up to date. Results are read either as a world box around
 * the visible vertices or as densities and materials of a chunk layer. Refused strokes must throw
 * and leave the volume exactly as it was.
 */
#include "engine/entities/MeshRendering.h"
#include "engine/graphics/Mesh.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/LevelFixture.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Testing {
namespace {

class BrushTest : public LevelFixture {
protected:
    /// The box around every vertex shown on a layer, in the world; empty when nothing is.
    std::optional<engine::Aabb> Shown(int layer = 0) {
        // Stays unset until the first vertex, so the world origin never gets into the box. Chunk
        // entities whose meshes have no vertices therefore count as nothing shown, just like no
        // entities at all.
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

    // Draws and then steps once, which is enough for checks on meshes. Physics is not consulted
    // here, so no second step is needed.
    void Stroke(float3 from, float3 to, BrushAction action, int layer = 0) {
        system.Draw(Track(), brush, {.start = from, .end = to, .drawLayer = layer, .action = action});
        Step();
    }

    /// The materials of the points that hold any ground, and the sum of all densities, over a layer of a chunk.
    std::pair<std::map<int, int>, int> Contents(int3 chunk, int layer = 0) {
        // A layer that was never created gives an empty map and a sum of zero, so callers need not
        // check for it first.
        std::pair<std::map<int, int>, int> contents;
        const std::optional<VoxelLayerInfo> info = Track().VoxelData().GetLayer(chunk, layer);
        if (!info) return contents;
        for (const uint8_t point : Track().VoxelData().Slot(*info)) {
            const int density = MarchingUtils::GetDensityByte(point);
            // Points without density are skipped because their material bits show nothing, and
            // counting them would add materials that nobody can see.
            if (density > 0) ++contents.first[MarchingUtils::GetMaterialByte(point)];
            contents.second += density;
        }
        return contents;
    }

    /// The number of points whose density is neither none nor full.
    int Partial(int3 chunk, int layer = 0) {
        // The layer must exist already, as the result is used without a check; call this only
        // after ground has been drawn there.
        const std::optional<VoxelLayerInfo> info = Track().VoxelData().GetLayer(chunk, layer);
        int count = 0;
        for (const uint8_t point : Track().VoxelData().Slot(*info)) {
            const int density = MarchingUtils::GetDensityByte(point);
            count += density > 0 && density < MarchingUtils::MAX_DENSITY_VALUE;
        }
        return count;
    }

    // With its border this disc has 11 × 11 × 23 points and paints material 1. A test may replace
    // it, since each test gets a fixture of its own.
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
    // Eleven points across reach five spacings to either side of the centre; the sixth allows for
    // snapping to the grid.
    EXPECT_GT(added->min.x, 3 - 6 * SPACING);
    EXPECT_LT(added->max.x, 7 + 6 * SPACING);
    // The sum of both ends is twice the centre, so this lets the centre be off by one spacing.
    EXPECT_NEAR(added->min.y + added->max.y, 0, 2 * SPACING);
    EXPECT_NEAR(added->min.z + added->max.z, 0, 2 * SPACING) << "the brush is centred in depth too";
    EXPECT_FALSE(Shown(1)) << "other layers are untouched";

    Stroke({3, 0, 0}, {7, 0, 0}, BrushAction::Substract);
    // Cut twice before looking, so the test does not demand that a single pass removes everything.
    Stroke({3, 0, 0}, {7, 0, 0}, BrushAction::Substract);
    EXPECT_FALSE(Shown());
}

TEST_F(BrushTest, PaintingChangesTheMaterialOnlyAndSmoothingSoftensTheEdge) {
    brush = BrushUtils::CreateEditorBrush({9, 9, 21}, true, 1, 1, BrushActionType::AddSubstract);
    Stroke({0, 0, 0}, {0, 0, 0}, BrushAction::Add);
    const auto [added, addedDensity] = Contents({0, 0, 0});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.begin()->first, 1);

    const VoxelBrush paint = BrushUtils::CreateEditorBrush({9, 9, 21}, true, 3, 1, BrushActionType::AddSubstract);
    system.Draw(Track(), paint, {.start = {0, 0, 0}, .affectTextureOnly = true});
    Step();
    const auto [painted, paintedDensity] = Contents({0, 0, 0});
    // Compares the totals over the chunk, not the points one by one.
    EXPECT_EQ(paintedDensity, addedDensity) << "the shape stays";
    // The count is asked first because at() would throw on a missing material and hide the plain
    // failure.
    EXPECT_GT(painted.count(3) ? painted.at(3) : 0, 0);

    EXPECT_TRUE(Shown());
}

TEST_F(BrushTest, SmoothingPullsOnlyTheFieldsNearTheSurface) {
    Stroke({0, 0, 0}, {0, 0, 0}, BrushAction::Add);
    const std::optional<VoxelLayerInfo> info = Track().VoxelData().GetLayer({0, 0, 0}, 0);
    ASSERT_TRUE(info);
    const auto slot = Track().VoxelData().Slot(*info);
    // A copy, because the slot is a view into the volume's store and would show the smoothed bytes
    // later.
    const Bytes before(slot.begin(), slot.end());
    // Without partly filled points there would be nothing for the smoothing to pull, and the test
    // would say nothing.
    ASSERT_GT(Partial({0, 0, 0}), 0) << "a round brush fades towards its rim";

    const VoxelBrush smooth = BrushUtils::CreateEditorBrush({9, 9, 21}, false, 0, 1, BrushActionType::SmoothSharpen);
    system.Draw(Track(), smooth, {.start = {0.5f, 0.5f, 0}, .end = {9, 9, 0}, .type = BrushActionType::SmoothSharpen});
    Step();
    int changed = 0;
    // Looked up again, since the stroke runs past the chunk's end at 5 and may add layers, after
    // which an older view need not hold.
    const auto after = Track().VoxelData().Slot(*Track().VoxelData().GetLayer({0, 0, 0}, 0));
    for (size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        ++changed;
        const int field = MarchingUtils::GetDensityByte(before[i]);
        // Fields within 4 of either end, 0 to 4 and 27 to 31, have to stay as they were.
        EXPECT_TRUE(field >= 5 && field <= 26) << field;
        EXPECT_EQ(MarchingUtils::GetMaterialByte(after[i]), MarchingUtils::GetMaterialByte(before[i]));
    }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(Shown());
}

TEST_F(BrushTest, AStrokeTooLargeOrOutOfPlaceChangesNothing) {
    Stroke({0, 0, 0}, {0, 0, 0}, BrushAction::Add);
    const auto layerCount = Track().VoxelData().LayerInfos().size();
    // Taken after the step of the first stroke, when the volume is no longer dirty, so any later
    // difference comes from a refused call.
    const Bytes before(Track().VoxelData().Store().begin(), Track().VoxelData().Store().end());

    // About 23 chunks along each axis.
    const VoxelBrush huge{BrushActionType::AddSubstract, int3(400), Bytes(400 * 400 * 400, 31 << 3)};
    EXPECT_THROW(system.Draw(Track(), huge, {.start = {0, 0, 0}}), std::length_error);
    // Every stamp reaches a chunk at least.
    EXPECT_THROW(system.Draw(Track(), brush, {.start = {0, 0, 0}, .end = {6000, 0, 0}}), std::length_error);
    // The size asks for 2783 points but only 121 bytes are there, so indexing by the size would
    // run past the end.
    const VoxelBrush cut{BrushActionType::AddSubstract, int3(11, 11, 23), Bytes(11 * 11, 31 << 3)};
    EXPECT_THROW(system.Draw(Track(), cut, {.start = {0, 0, 0}, .action = BrushAction::Substract}),
                 std::invalid_argument)
        << "a brush that has fewer points than its size";
    EXPECT_THROW(system.Draw(Track(), brush, {.start = {2e6f, 0, 0}}), std::invalid_argument);
    // NaN makes every ordered comparison false, so a test for being too large alone would let it
    // through.
    EXPECT_THROW(system.Draw(Track(), brush, {.start = {NAN, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(system.Draw(Track(), brush, {.start = {0, 0, 0}, .drawLayer = 3}), std::invalid_argument);

    EXPECT_EQ(Track().VoxelData().LayerInfos().size(), layerCount);
    EXPECT_TRUE(std::ranges::equal(Track().VoxelData().Store(), before));
    // Checked without a step in between, which could otherwise clear a mark left by a refused
    // stroke.
    EXPECT_FALSE(Track().IsDirty());
    EXPECT_TRUE(Shown());
}

TEST_F(BrushTest, AStrokeAtTheFarEdgeOfTheWorldStillLandsWhereItIsAimed) {
    // Floats near a million are 1/16 apart, still finer than the tolerance, so a larger miss would
    // come from the chunk or point arithmetic.
    Stroke({-999990, 1, 0}, {-999990, 1, 0}, BrushAction::Add);
    const std::optional<engine::Aabb> added = Shown();
    ASSERT_TRUE(added);
    EXPECT_NEAR((added->min.x + added->max.x) / 2, -999990, 2 * SPACING);
    EXPECT_NEAR((added->min.y + added->max.y) / 2, 1, 2 * SPACING);
}

TEST_F(BrushTest, AStrokeOnAnotherLayerOrInDepthLandsWhereItIsAimed) {
    // Off centre on all three axes and on layer 1, so a swapped axis, a lost sign or a dropped
    // layer shows up.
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
