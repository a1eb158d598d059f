/*
 * Pins down how voxels are packed into bytes, numbered within a chunk, written to files and kept
 * in memory, with numbers that can be checked by hand. A voxel is one byte, a layer has 8000 of
 * them, and a chunk holds its layers by id. Feature data makes chunks for a box in space, and a
 * registry shares that data among users of the same level id. The volume instead lays its layers
 * end to end in one store and finds them by byte offset. Clearing a layer shifts the offsets
 * behind it, so an offset must be looked up again afterwards.
 */
#include <gtest/gtest.h>

#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/ChunkData.h"
#include "framework/levels/voxels/MarchingUtils.h"
#include "framework/levels/voxels/VoxelFeatureData.h"
#include "framework/levels/voxels/VoxelVolumeData.h"
#include "support/engine/LogCapture.h"

namespace Tolvex {
namespace {

using MarchingUtils::SetDensityAndMaterial;

constexpr size_t LAYER = ChunkData::POINT_COUNT;

Bytes Filled(uint8_t value) {
    // Parentheses ask for LAYER copies of the value; braces would ask for a list of two bytes.
    return Bytes(LAYER, value);
}

/// A file of layer records, each an id and then its values.
Bytes FileOf(std::initializer_list<std::pair<uint8_t, uint8_t>> records) {
    // A record takes 8001 bytes. Neither the order of the ids nor repeated ones are checked, so
    // the tests can build unusual files.
    Bytes file;
    for (const auto& [id, value] : records) {
        file.push_back(id);
        file.insert(file.end(), LAYER, value);
    }
    return file;
}

VoxelFeatureDescription TrackGrid() {
    return {"track", int3(10), int3(20), 3, 2};
}

TEST(VoxelByte, PacksDensityAboveMaterial) {
    // The upper five bits hold the density, 0 to 31, and the lower three the material, 0 to 7.
    // Encode turns the sign round: -1 is full and becomes 31, while 1 is empty and becomes 0.
    // Values outside the ranges are clamped, not wrapped.
    EXPECT_EQ(MarchingUtils::Encode(-1, 5), 31 * 8 + 5);
    EXPECT_EQ(MarchingUtils::Encode(1, 9), 7);  // empty, and the material clamped
    EXPECT_EQ(MarchingUtils::Encode(-3, -2), 31 * 8);
    EXPECT_EQ(MarchingUtils::Decode(31 * 8 + 3).density, -1);
    EXPECT_EQ(MarchingUtils::Decode(31 * 8 + 3).material, 3);
    EXPECT_EQ(MarchingUtils::Decode(7).density, 1);
    // The bytes 0 to 7 all have density zero, whatever their material, and 8 is the first that has
    // some.
    EXPECT_TRUE(MarchingUtils::IsDensityOne(7));
    EXPECT_FALSE(MarchingUtils::IsDensityOne(8));
    // This conversion runs the opposite way to Encode: -1 gives 0 here but 31 there. The two
    // cannot stand in for each other.
    EXPECT_EQ(MarchingUtils::ConvertDensityToByte(-1), 0);
    EXPECT_EQ(MarchingUtils::ConvertDensityToByte(1), 31);
    EXPECT_EQ(MarchingUtils::ConvertDensityToByte(-5), 0);
    // 30 + 5 is held at 31, the most that five bits take, although the limit passed is 40. In the
    // next case the limit of 12 comes first.
    EXPECT_EQ(MarchingUtils::AddDensity(30, 5, 2, 40), 31 * 8 + 2);
    EXPECT_EQ(MarchingUtils::AddDensity(10, 5, 2, 12), 12 * 8 + 2);
    // 3 - 5 stops at density zero, and the low three bits of 9 are 1, which leaves the byte 1.
    EXPECT_EQ(MarchingUtils::SubtractDensity(3, 5, 9), 1);
    EXPECT_EQ(MarchingUtils::GetDensityByte(SetDensityAndMaterial(17, 6)), 17);
    EXPECT_EQ(MarchingUtils::GetMaterialByte(SetDensityAndMaterial(17, 6)), 6);
}

TEST(ArrayUtils, NumbersXFastestThenYThenZ) {
    EXPECT_EQ(ArrayUtils::To3D(7999, 20, 20), int3(19, 19, 19));
    EXPECT_EQ(ArrayUtils::To1D(19, 19, 19, 20, 20), 7999);
    // The index is x + 20y + 400z, so one step in z passes a whole plane of 400 points.
    EXPECT_EQ(ArrayUtils::To1D(3, 1, 2, 20, 20), 3 + 20 + 800);
    EXPECT_EQ(ArrayUtils::To3D(3 + 20 + 800, 20, 20), int3(3, 1, 2));
    EXPECT_EQ(ArrayUtils::To2D(43, 20), int2(3, 2));
    EXPECT_EQ(ArrayUtils::To1D(int2(3, 2), 20), 43);

    constexpr int TABLE[2][3] = {{1, 2, 3}, {4, 5, 6}};
    // The extra parentheses keep the preprocessor from taking the commas inside the braces for
    // separators of macro arguments.
    EXPECT_EQ(ArrayUtils::GetRow(TABLE, 1), (std::array{4, 5, 6}));
    EXPECT_THROW(ArrayUtils::GetRow(TABLE, 2), std::out_of_range);
}

TEST(VoxelFeatureDescription, SpacesPointsSoThatNeighboursShareTwoPlanes) {
    const VoxelFeatureDescription grid = TrackGrid();
    // The last constructor argument is the overlap: 20 points less 2 leave 18 spacings for a size
    // of 10. The argument before it is the number of layers.
    EXPECT_FLOAT_EQ(grid.pointSpacing.x, 10.0f / 18);
    EXPECT_EQ(grid.chunkPointCount, 8000);
    // Points 18 and 19 of a chunk are points 0 and 1 of the next.
    EXPECT_EQ(grid.PointPosition({0, 0, 0}, {18, 0, 0}).x, grid.PointPosition({1, 0, 0}, {0, 0, 0}).x);
    // Half a spacing, 5/18, lies outside the chunk, whose own edge is at -5.
    EXPECT_NEAR(grid.PointPosition({0, 0, 0}, {0, 0, 0}).x, -5 - 5.0f / 18, 1e-5f);

    // A divisor below one is taken as one.
    EXPECT_EQ(VoxelFeatureDescription("tiny", int3(4), int3(2), 1, 2).pointSpacing, float3(4));

    // Copies share the settings.
    const VoxelFeatureDescription copy = grid;
    // The settings can be written even through a const copy, and the change shows in the grid it
    // was copied from. Do not copy a description to get settings of its own.
    copy.SetLayerDescription(2, {.m_layer = 2, .m_surface = 0.5f});
    EXPECT_EQ(grid.GetLayerDescription(2).m_surface, 0.5f);
    // The grid has three layers, so 2 is the last valid id.
    EXPECT_THROW(grid.SetLayerDescription(3, {}), std::out_of_range);
}

TEST(LayerData, IsEmptyWhenNoPointHasDensityWhateverItsMaterial) {
    ChunkData chunk({}, {0, 0, 0});
    // The byte 7 is material 7 with density zero, so a layer full of it still counts as empty and
    // is not written.
    std::ranges::fill(chunk.GetLayer(1).Values(), uint8_t(7));
    EXPECT_TRUE(chunk.GetLayer(1).IsEmpty());
    EXPECT_TRUE(chunk.IsEmpty());
    EXPECT_TRUE(chunk.GetBytes().empty());

    // One voxel of the lowest density, 1, is enough to have the whole layer written, as 8000
    // values after an id byte.
    chunk.GetLayer(1).Values()[4321] = 8;
    EXPECT_FALSE(chunk.IsEmpty());
    EXPECT_EQ(chunk.GetBytes().size(), LAYER + 1);
}

TEST(ChunkFile, ReadsEveryFormThatItCanBe) {
    struct Case {
        const char* name;
        Bytes file;
        std::map<int, uint8_t> layers;
    };
    Bytes twice = FileOf({{1, 8}, {1, 16}});
    // The length tells the two forms apart: the older one has exactly 8000 bytes, which is never a
    // multiple of the 8001 bytes of a record.
    const Case cases[] = {
        {"older form: one layer without an id", Filled(9), {{0, 9}}},
        {"one record", FileOf({{2, 8}}), {{2, 8}}},
        {"two records in any order", FileOf({{2, 8}, {0, 255}}), {{0, 255}, {2, 8}}},
        {"the last record of a layer wins", twice, {{1, 16}}},
        {"nothing", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ChunkData chunk({}, {1, 2, 3});
        chunk.SetBytes(test.file, {});
        std::map<int, uint8_t> layers;
        for (const auto& [id, layer] : chunk.Layers()) {
            ASSERT_EQ(layer.Values().size(), LAYER);
            EXPECT_EQ(std::ranges::count(layer.Values(), layer.Values()[0]), LAYER);
            EXPECT_EQ(layer.Coordinate(), LayerKey(1, 2, 3, id));
            layers[id] = layer.Values()[0];
        }
        EXPECT_EQ(layers, test.layers);
    }
}

TEST(ChunkFile, ACutRecordIsAnErrorAfterTheWholeOnesAreRead) {
    // The lengths are 16001, 8002, 1 and 7999: the second record without its last value, the
    // second with only its id, the first with only its id, and the first two values short.
    for (const size_t length : {2 * (LAYER + 1) - 1, LAYER + 1 + 1, size_t(1), LAYER - 1}) {
        SCOPED_TRACE(length);
        Bytes file = FileOf({{0, 8}, {1, 8}});
        file.resize(length, 1);
        ChunkData chunk({}, {});
        // Reading is not all or nothing: after the exception the chunk keeps the records read so
        // far. A caller that needs the old state has to load into a fresh chunk.
        EXPECT_THROW(chunk.SetBytes(file, {}), FormatError);
        // The cut record's layer is there, empty: the id byte names it before the values run out.
        ASSERT_TRUE(chunk.HasLayer(0));
        EXPECT_EQ(std::ranges::count(chunk.GetBytes(0), length > LAYER ? 8 : 0), LAYER);
        ASSERT_EQ(chunk.HasLayer(1), length > LAYER + 1);
        // Even with 7999 of its 8000 values in the file, a cut record leaves none of them in the
        // layer.
        EXPECT_TRUE(!chunk.HasLayer(1) || chunk.FindLayer(1)->IsEmpty());
    }
}

TEST(ChunkFile, WritesOnlyTheLayersThatHaveDensity) {
    ChunkData chunk({}, {0, 0, 0});
    chunk.SetBytes(0, Filled(SetDensityAndMaterial(31, 2)));
    chunk.GetLayer(1);  // empty
    Bytes partial = Filled(0);
    // Only the very last point has density, so a check that stopped early would lose the layer.
    partial[7999] = SetDensityAndMaterial(3, 1);
    chunk.SetBytes(2, partial);

    const Bytes file = chunk.GetBytes();
    ASSERT_EQ(file.size(), 2 * (LAYER + 1));
    ChunkData read({}, {0, 0, 0});
    read.SetBytes(file, {});
    EXPECT_EQ(read.GetBytes(0), chunk.GetBytes(0));
    EXPECT_EQ(read.GetBytes(2), partial);
    EXPECT_FALSE(read.HasLayer(1));
    EXPECT_EQ(chunk.FileMetadata(), engine::Json(engine::Json::Array{0, 2}));

    // Asking for a missing layer leaves an empty one.
    EXPECT_EQ(read.GetBytes(1), Filled(0));
    EXPECT_TRUE(read.HasLayer(1));
    EXPECT_EQ(read.GetBytes(), file);

    EXPECT_THROW(read.SetBytes(0, Bytes(10)), std::length_error);
    // EXPECT_THROW checks only the type, so the message needs a catch of its own. This block alone
    // would pass if nothing were thrown.
    try {
        read.SetBytes(0, Bytes(10));
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "A layer has 10 values, not 8000");
    }
    EXPECT_EQ(read.GetBytes(0), chunk.GetBytes(0));
}

TEST(ChunkCoordinates, AreSpelledAsIdentifiersOfTheirLittleEndianBytes) {
    // Each coordinate takes four bytes, lowest first. The text shows the first three groups as
    // little-endian numbers and the rest byte by byte, so y = 2 reads 0002-0000 but z = 3 reads
    // 0300. The case without text checks only the way there and back.
    const std::pair<int3, const char*> cases[] = {
        {{1, 2, 3}, "00000001-0002-0000-0300-000000000000"},
        {{-1, 0, 0}, "ffffffff-0000-0000-0000-000000000000"},
        {{5, -2, 0}, "00000005-fffe-ffff-0000-000000000000"},
        {{-123456, 7, -99999}, nullptr},
    };
    for (const auto& [coordinate, text] : cases) {
        const engine::Guid guid = CoordinateToGuid(coordinate);
        if (text) {
            EXPECT_EQ(guid.ToString(), text);
        }
        EXPECT_EQ(GuidToCoordinate(guid), coordinate);
    }
    // The last four bytes are not read.
    engine::Guid guid = CoordinateToGuid({4, 5, 6});
    guid.bytes[12] = guid.bytes[15] = 0xAB;
    EXPECT_EQ(GuidToCoordinate(guid), int3(4, 5, 6));
}

TEST(VoxelFeatureData, MakesTheChunksThatABoxTouches) {
    VoxelFeatureData data(TrackGrid(), 1);
    EXPECT_EQ(data.GetChunks({{-4, -4, -4}, {4, 4, 4}}).size(), 1u);
    // Chunk 0 spans -5 to 5, so x from -6 to 5.5 reaches into chunks -1 and 1 as well. Chunk 0
    // exists from the call before and is used again, which keeps the total at three.
    const std::vector<ChunkData*> chunks = data.GetChunks({{-6, 0, 0}, {5.5f, 1, 1}});
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0]->Coordinate(), int3(-1, 0, 0));
    EXPECT_EQ(chunks[2]->Coordinate(), int3(1, 0, 0));
    EXPECT_EQ(data.ChunkCount(), 3);
    EXPECT_NE(data.GetChunk(1, 0, 0).FileGuid(), data.GetChunk(-1, 0, 0).FileGuid());
    EXPECT_EQ(data.CalculatePointPosition({1, 0, 0}, {0, 0, 0}), TrackGrid().PointPosition({1, 0, 0}, {0, 0, 0}));

    data.GetChunk(0, 0, 0).GetLayer(0).Values()[0] = 255;
    // Clearing empties the chunks but keeps them; only RemoveChunk takes one out, and removing it
    // twice throws.
    data.ClearChunks();
    EXPECT_TRUE(data.HasChunk({0, 0, 0}));
    EXPECT_TRUE(data.GetChunk(0, 0, 0).Layers().empty());
    data.RemoveChunk({0, 0, 0});
    EXPECT_FALSE(data.HasChunk({0, 0, 0}));
    EXPECT_THROW(data.RemoveChunk({0, 0, 0}), std::out_of_range);
}

TEST(VoxelFeatureRegistry, GivesEachLevelIdOneDataNumberedFromOne) {
    Testing::LogCapture log;
    VoxelFeatureRegistry registry;
    VoxelFeatureData& first = registry.Acquire("a", TrackGrid());
    EXPECT_EQ(first.InstanceId(), 1u);
    EXPECT_EQ(registry.Acquire("b", TrackGrid()).InstanceId(), 2u);
    EXPECT_EQ(&registry.Acquire("a", TrackGrid()), &first) << "read a second time";

    // Data 1 was acquired twice and is released once. It can still be found by its number, but its
    // level id no longer leads to it, so the next Acquire makes number 3.
    registry.Release(1, "a");
    EXPECT_TRUE(log.Contains("a - 1, instance count: 1"));
    EXPECT_TRUE(registry.Find(1));
    EXPECT_EQ(registry.Acquire("a", TrackGrid()).InstanceId(), 3u) << "unlinked, it gets new data";
    registry.Release(7, "a");
    EXPECT_TRUE(log.Contains("no feature data found with id: 7"));

    // Numbering starts again at 1, so a number kept from before Clear may afterwards name other
    // data.
    registry.Clear();
    EXPECT_FALSE(registry.Find(1));
    EXPECT_EQ(registry.Acquire("c", TrackGrid()).InstanceId(), 1u);
}

TEST(VoxelVolumeData, HandsOutSlotsInOrderAndGrowsInsteadOfOverrunning) {
    Testing::LogCapture log;
    VoxelVolumeData data(TrackGrid());
    // Room for three slots of 8000 bytes. Asking again for an existing layer returns its old
    // offset and uses no new slot.
    data.InitArrays(3);
    EXPECT_EQ(data.GetOrCreateLayer({0, 0, 0}, 0).m_startByteIndex, 0);
    EXPECT_EQ(data.GetOrCreateLayer({0, 0, 0}, 1).m_startByteIndex, 8000);
    EXPECT_EQ(data.GetOrCreateLayer({0, 0, 0}, 0).m_startByteIndex, 0);
    EXPECT_FALSE(log.Contains("bytes array full"));

    // The last slot ends at the end of the store: it is whole, and the store says it is full.
    const VoxelLayerInfo last = data.GetOrCreateLayer({5, 0, 0}, 2);
    EXPECT_EQ(last.m_startByteIndex, 16000);
    EXPECT_EQ(data.Slot(last).size(), 8000u);
    EXPECT_EQ(log.Count("bytes array full"), 1);

    // One more moves the store, and keeps what the slots held.
    std::ranges::fill(data.Slot(last), uint8_t(200));
    // The store may move when it grows, so Slot is called anew below. The info in last stays good
    // because it holds an offset, not a pointer.
    const VoxelLayerInfo beyond = data.GetOrCreateLayer({6, 0, 0}, 2);
    EXPECT_EQ(beyond.m_startByteIndex, 24000);
    EXPECT_EQ(data.Slot(beyond).size(), 8000u);
    EXPECT_EQ(std::ranges::count(data.Slot(last), 200), 8000);
    EXPECT_EQ(data.UsedBytesLength(), 32000);
}

TEST(VoxelVolumeData, ClearingASlotMovesTheLaterOnesUp) {
    VoxelVolumeData data(TrackGrid());
    data.InitArrays(3);
    data.GetOrCreateLayer({0, 0, 0}, 0);
    const VoxelLayerInfo second = data.GetOrCreateLayer({1, 0, 0}, 0);
    data.GetOrCreateLayer({2, 0, 0}, 0);
    data.Slot(second)[0] = 77;

    data.ClearLayer({0, 0, 0}, 0);
    EXPECT_FALSE(data.GetLayer({0, 0, 0}, 0));
    EXPECT_EQ(data.Store().size(), 16000u);
    // The offset in second is still 8000 and out of date; only a new lookup gives 0. The value 77
    // has moved along with its slot.
    EXPECT_EQ(data.GetLayer({1, 0, 0}, 0)->m_startByteIndex, 0);
    EXPECT_EQ(data.GetLayer({2, 0, 0}, 0)->m_startByteIndex, 8000);
    EXPECT_EQ(data.Store()[0], 77);
    EXPECT_EQ(data.GetOrCreateLayer({3, 0, 0}, 0).m_startByteIndex, 16000);

    data.ClearChunkAndLayers({1, 0, 0});
    EXPECT_FALSE(data.GetLayer({1, 0, 0}, 0));
    EXPECT_EQ(data.GetLayer({3, 0, 0}, 0)->m_startByteIndex, 8000);
}

TEST(VoxelVolumeData, FindsTheTopVoxelAtEitherEnd) {
    VoxelVolumeData data(TrackGrid());
    data.InitArrays(4);
    const auto put = [&](int3 chunk, int3 point) {
        data.Slot(data.GetOrCreateLayer(chunk, 0))[ArrayUtils::To1D(point, 20, 20)] = 255;
    };
    EXPECT_EQ(data.GetTopVoxelOverValue(100, 0, true), int3(0));

    // At (-5.28, 5.28, 0.28): the quotients (-9, 9, 0), with x taken outward and y upward.
    put({0, 0, 0}, {0, 19, 10});
    EXPECT_EQ(data.GetTopVoxelOverValue(100, 0, true), int3(-10, 10, 0));
    // The comparison is strict: 255 is not over 255.
    EXPECT_EQ(data.GetTopVoxelOverValue(255, 0, true), int3(0));
    EXPECT_EQ(data.GetTopVoxelOverValue(100, 1, true), int3(0));

    // The rightmost chunk is searched first from the right, and chunks off the middle depth are not.
    put({2, 0, 0}, {5, 3, 10});
    put({3, 0, 1}, {5, 3, 10});
    const float3 position = data.CalculatePointPosition({2, 0, 0}, ArrayUtils::To1D(5, 3, 10, 20, 20));
    // The position is (17.5, -3.61), and divided by the spacing (31.5, -6.5). The cast cuts
    // towards zero, so x becomes 31 + 1 = 32 and y becomes -6, which is already the upward side.
    const int3 expected(int(position.x / (10.0f / 18)) + 1, int(position.y / (10.0f / 18)), 0);
    EXPECT_EQ(data.GetTopVoxelOverValue(100, 0, false), expected);
    EXPECT_EQ(data.GetTopVoxelOverValue(100, 0, true), int3(-10, 10, 0));
}

}  // namespace
}  // namespace Tolvex
