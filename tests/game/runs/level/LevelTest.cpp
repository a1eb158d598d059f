/*
 * Saves small levels through the real file layer, destroys them, and reads them back through the
 * store to check what survives the round trip. Blocks are built in memory from a LevelPackage, and
 * a track is built from blocks. One test also reads the saved main file as raw JSON, and another
 * rewrites it before loading. GetLevelInfo gives the summary, GetLevelPrefab a template, and
 * InstantiateLevel a level whose entities can be queried.
 */
#include "framework/services/files/FileManager.h"
#include "game/hometrack/TrackFixture.h"
#include "game/runs/level/LevelInfo.h"
#include "support/framework/OldPackages.h"

namespace Testing {
namespace {

class LevelTest : public TrackFixture {};

TEST_F(LevelTest, SavesABlockWithItsSportAndSpots) {
    auto package = New<LevelPackage>("ramp");
    auto block = New<Level>();
    block->Initialize(package, false);
    EXPECT_EQ(block->Sport(), Sport::BMX);
    block->SetSport(Sport::SKATE);
    // The spots are placed as air, end, start, rail but are expected back as start, goal, air,
    // rail, so the saved list does not follow placement order.
    block->Prefabs().InstantiatePrefab("spot/air_wild", {3, 1, 0}, {}, 1);
    block->Prefabs().InstantiatePrefab("spot/end", {9, 1, 0}, {}, 1);
    block->Prefabs().InstantiatePrefab("spot/start", {1, 1, 0}, {}, 1);
    block->Prefabs().InstantiatePrefab("spot/rail", {5, 2, 0}, {}, 1);
    Instantiate();
    ASSERT_FALSE(block->Save("block", 3, "Levels").HasErrors());
    block->Destroy();

    // The block is already destroyed, so these values come from what Save wrote and not from the
    // live object.
    const std::optional<LevelInfo> info = store->GetLevelInfo<LevelInfo>("ramp");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 3);
    EXPECT_EQ(info->sports, std::vector<std::string>{"SKATE"});
    std::vector<std::string> types;
    for (const TrackPieceSpotData& spot : info->spots) types.push_back(spot.spotType + "/" + spot.style);
    // A spot is listed with the type that its data gives, which for the rail is none.
    EXPECT_EQ(types, (std::vector<std::string>{"START/none", "GOAL/none", "AIR/wild", "UNKNOWN/dark"}));
    EXPECT_EQ(info->spots[0].styleMultiplier, 0);
    EXPECT_EQ(info->spots[2].styleMultiplier, 2);
    EXPECT_EQ(info->spots[2].slotCount, 2);
    // Index 1 is the goal, which was the second prefab placed, at x = 9. The indices used here
    // follow the list checked above.
    EXPECT_FLOAT_EQ(info->spots[1].positionX, 9);

    const Ptr<Level> loaded = store->GetLevelPrefab<Level>("ramp");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Sport(), Sport::SKATE);
    EXPECT_EQ(loaded->Prefabs().Data().size(), 0u);  // a template's handles are not live
}

TEST_F(LevelTest, WritesItsMainFileWithTheSportAndEveryFeature) {
    auto package = New<LevelPackage>("kicker");
    auto block = New<Level>();
    block->Initialize(package, false);
    block->SetSport(Sport::FREERUN);
    ASSERT_FALSE(block->Save("block", 1, "Levels").HasErrors());
    // The main file is named by the block's guid, so it is loaded while the block still exists.
    const std::optional<std::string> text =
        App::FileManager().LoadText("Levels/Package/kicker", block->FileGuid().ToString());
    block->Destroy();
    ASSERT_TRUE(text);

    const engine::Json file = engine::Json::Parse(*text);
    std::vector<std::string> members;
    for (const auto& [name, value] : file.AsObject()) members.push_back(name);
    // The vectors are compared element by element, so this fixes the order of the members as well
    // as their names. Adding, renaming or moving a feature in the file changes the result.
    EXPECT_EQ(members,
              (std::vector<std::string>{"sport", "sub_levels", "prefabs", "decals", "marching_cubes", "file_guid"}));
    EXPECT_EQ(file.Find("sport")->AsString(), "FREERUN");

    // The main file's sport is the one that a loaded level keeps.
    const Ptr<Level> loaded = store->GetLevelPrefab<Level>("kicker");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Sport(), Sport::FREERUN);
}

TEST_F(LevelTest, ReadsTheTerrainOfAPackageSavedUnderTheOldName) {
    auto block = New<Level>();
    block->Initialize(New<LevelPackage>("old"), false);
    ASSERT_FALSE(block->Save("block", 1, "Levels").HasErrors());
    // The guid is copied into a string here because the block is destroyed before the file is
    // opened.
    const std::string folder = "Levels/Package/old", mainFile = block->FileGuid().ToString();
    block->Destroy();

    std::string text = *App::FileManager().LoadText(folder, mainFile);
    const std::string terrain = R"("marching_cubes":{"data":[]})";
    // Without a match, find gives npos and the replace below would throw std::out_of_range. The
    // assertion stops the test first, with a clearer failure.
    ASSERT_NE(text.find(terrain), std::string::npos);
    // The empty terrain entry becomes one under the old member name, holding a single volume
    // "track" with no chunk files.
    text.replace(text.find(terrain), terrain.size(), R"("voxels":{"data":[{"id":"track","chunk_files":{}}]})");
    ASSERT_FALSE(App::FileManager().SaveText(text, folder, mainFile, false).HasErrors());
    // The main file no longer has the text that Save wrote, so the package's checksums are dropped
    // before the level is loaded.
    Testing::ForgetChecksums(App::FileManager().ToAbsolutePath(folder) / "level.package");

    // The volume has the same name as the id written into the file, and it is created before the
    // level is instantiated.
    VoxelVolumeSystem::Current().CreateVoxelVolume("track", 10, 20, 3);
    ASSERT_TRUE(store->InstantiateLevel<Level>("old"));
    // Only entities with both tags and this level's id are counted. The one entry put into the
    // file should give exactly one.
    const auto handles = Ecs::Entities().Query<LevelTag, VoxelFeature::Tag>().Where(LevelTag{"old"}).Entities();
    EXPECT_EQ(handles.size(), 1u);
}

TEST_F(LevelTest, ReadsTheSportOnlyByItsExactName) {
    auto package = New<LevelPackage>("odd");
    package->SetMetadata(LevelFormat::SPORT, "skate");
    auto level = New<Level>();
    // The metadata is set before Initialize. "skate" differs from the name "SKATE" only in case,
    // yet the level ends up as BMX, which is also what a block without a stored sport starts with.
    level->Initialize(package, false);
    EXPECT_EQ(level->Sport(), Sport::BMX);
}

TEST_F(LevelTest, ATrackListsItsBlocksAndNoSpots) {
    // The block does have an air spot, so the empty spot list expected of the track below is not
    // just the result of a block without spots.
    MakeBlock("piece", {0, 0}, {9, 0}, {{"spot/air", 2}});
    const Ptr<Level> track = MakeTrack({{Sport::BMX, {"piece", "piece"}}, {Sport::SKATE, {"piece"}}});
    // Repeated blocks are kept, one id per placement: two under BMX and one under SKATE make
    // three.
    EXPECT_EQ(track->SubLevels().GetAllIds(), (std::vector<std::string>{"piece", "piece", "piece"}));
    ASSERT_FALSE(track->Save("track", 1, "Levels").HasErrors());
    const std::optional<LevelInfo> info = store->GetLevelInfo<LevelInfo>("track");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sublevels.size(), 3u);
    EXPECT_TRUE(info->spots.empty());

    // Read back, the track places its blocks with their sports.
    track->Destroy();
    const Ptr<Level> copy = store->InstantiateLevel<Level>("track");
    ASSERT_TRUE(copy);
    Instantiate();
    const std::vector<engine::Entity> handles = copy->SubLevels().GetAll(true);
    ASSERT_EQ(handles.size(), 3u);
    // The handles follow the order of placement, so 0 and 1 are the BMX pieces and 2 is the SKATE
    // one.
    EXPECT_EQ(Ecs::Entities().Get<SportIdComponent>(handles[2]).value, "SKATE");
    EXPECT_TRUE(Ecs::Entities().Has<EditorSelectable>(handles[0]));
}

}  // namespace
}  // namespace Testing
