#include "engine/files/Files.h"
#include "foundation/compression/Zip.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"
#include "framework/services/files/FileManager.h"
#include "game/hometrack/TrackFixture.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/runs/level/BlockDownloadOperation.h"
#include "game/runs/level/BlockManager.h"
#include "game/runs/scoring/TrickManager.h"
#include "support/engine/LogCapture.h"

namespace Testing {
namespace {

TrackPieceResponseData Piece(std::string id, Sport sport, std::string blockId) {
    TrackPieceResponseData piece;
    piece.id = std::move(id);
    piece.sport = sport;
    piece.blockId = std::move(blockId);
    return piece;
}

class HomeTrackManagerTest : public TrackFixture {
protected:
    HomeTrackManagerTest() {
        for (const char* block : {"bmx_start_beach_copy", "bmx_end_beach_copy", "skate_start_streets_copy",
                                  "skate_start_streets_copy2", "skate_end_streets_copy", "piece"}) {
            MakeBlock(block, {0, 0}, {9, 0}, {{"spot/air", 2}});
        }
    }

    /// Logs in and has the backend offer a block as it is stored now, its file answered after the given answers;
    /// returns the stored block's package file.
    std::filesystem::path OfferStoredBlock(const std::string& id, std::vector<LoopbackServer::Answer> before) {
        app.LogIn();
        App::DownloadManager().RegisterHandler(".block", New<LevelFileHandler>("Levels", "Levels/Package"));
        const std::filesystem::path folder = App::FileManager().ToAbsolutePath("Levels/Package/" + id, "level.package");
        std::vector<ZipEntry> entries;
        for (const std::string& file : engine::ListFiles(folder.parent_path()))
            entries.push_back({file, engine::ReadFile(folder.parent_path() / file)});
        const Bytes zip = WriteZip(entries);
        before.push_back({.body = std::string(zip.begin(), zip.end())});
        app.server.Script("/blocks/" + id + ".block", std::move(before));
        BlocksResponseData offered;
        offered.levelInfos.push_back({});
        offered.levelInfos.back().levelId = id;
        offered.levelInfos.back().levelType = "block";
        offered.assets[id] = {{.basename = id,
                               .name = id + ".block",
                               .size = std::ssize(zip),
                               .version = 1,
                               .url = app.server.Url("/blocks/" + id + ".block"),
                               .md5 = ToHex(Md5(zip))}};
        blocks->ApplyBlocks(offered);
        return folder;
    }

    Ptr<HomeTrackManager> manager = New<HomeTrackManager>();
    Ptr<TrickManager> tricks = New<TrickManager>();
    Ptr<BlockManager> blocks = New<BlockManager>();
};

TEST_F(HomeTrackManagerTest, KeepsThePiecesByIdAndByBlock) {
    manager->ApplyTrackPieceConfigData(std::vector{
        Piece("p1", Sport::BMX, "shared"), Piece("p2", Sport::SKATE, "shared"), Piece("p3", Sport::BMX, "own")});
    EXPECT_EQ(manager->GetTrackPieceConfigData().size(), 3u);
    EXPECT_EQ(manager->GetTrackPieceConfigByBlockIdData().at("shared").id, "p1");
    PlayerInventoryResponseData inventory;
    inventory.trackPieces = {"p3", "unknown", "p1", "p2"};
    manager->ApplyInventoryData(inventory);
    std::vector<std::string> bmx;
    for (const TrackPieceResponseData& piece : manager->GetUnlockedTrackPieces(Sport::BMX)) bmx.push_back(piece.id);
    EXPECT_EQ(bmx, (std::vector<std::string>{"p3", "p1"}));
    EXPECT_EQ(manager->GetUnlockedTrackPieces().size(), 4u);
}

TEST_F(HomeTrackManagerTest, GivesBareLanesTheirEndsAndTrimsLongOnes) {
    const std::vector<std::string> five(5, "piece");
    std::vector<std::string> eight(8, "piece");
    eight.front() = "bmx_start_beach_copy";
    const Ptr<Level> track = MakeTrack({{Sport::SKATE, five}, {Sport::BMX, eight}});
    LogCapture log;
    manager->CreateTrackControl(track);
    ASSERT_TRUE(manager->HasTrackControl());

    const LaneControl& skate = manager->TrackControl().Lane(Sport::SKATE);
    ASSERT_EQ(skate.Blocks().size(), 7u);
    // The start that a bare lane is given first makes way for the one that it needs.
    EXPECT_EQ(skate.Blocks().front()->BlockId(), "skate_start_streets_copy2");
    EXPECT_EQ(skate.Blocks().back()->BlockId(), "skate_end_streets_copy");
    EXPECT_TRUE(log.Contains("old: skate_start_streets_copy"));
    EXPECT_TRUE(manager->HomeTrackHasChanges());

    const LaneControl& bmx = manager->TrackControl().Lane(Sport::BMX);
    ASSERT_EQ(bmx.Blocks().size(), 7u);
    EXPECT_EQ(bmx.Blocks().back()->BlockId(), "bmx_end_beach_copy");  // replaced, being a plain piece
    EXPECT_NE(manager->IsLevelInTrack(Sport::BMX, "bmx_end_beach_copy"), nullptr);
    EXPECT_EQ(manager->IsLevelInTrack(Sport::BMX, "skate_end_streets_copy"), nullptr);
    EXPECT_TRUE(manager->TrackControl().Lane(Sport::FREERUN).Blocks().empty());
}

// A track stored with a piece too many (a replaced piece kept beside its successor) loses the piece that stands in
// the end block's place and gets the end block back; the lane's finish line is that block's, not one found before it
// came, which stood nowhere and ended every run at its first step.
TEST_F(HomeTrackManagerTest, ALaneWhoseEndBlockIsPutBackFindsItsFinishLineThere) {
    MakeBlock("bmx_start_beach_copy", {0, 0}, {9, 0}, {{"spot/start", 1}});
    MakeBlock("bmx_end_beach_copy", {0, 0}, {9, 0}, {{"spot/end", 5}});
    for (const int count : {8, 7}) {
        std::vector<std::string> lane(size_t(count), "piece");
        lane.front() = "bmx_start_beach_copy";
        if (count == 8) lane.back() = "bmx_end_beach_copy";
        manager->CreateTrackControl(MakeTrack({{Sport::BMX, lane}}));
        const LaneControl& bmx = manager->TrackControl().Lane(Sport::BMX);
        ASSERT_EQ(bmx.Blocks().size(), 7u) << count;
        EXPECT_EQ(bmx.Blocks().back()->BlockId(), "bmx_end_beach_copy") << count;
        const float blockX = bmx.Blocks().back()->GetWorldPosition().x;
        EXPECT_NEAR(bmx.EndPosition().x, blockX + 5, 0.01f) << count << " blocks stored";
        EXPECT_LT(bmx.StartPosition().x, bmx.EndPosition().x) << count;
    }
}

// A block replaced in the frame of a save was once stored beside its successor, in one place. Such a lane keeps the
// piece that meets its neighbours, its other pieces and its end block; trimming its far end had taken the end block
// and then the last piece, which the end block was put back over.
TEST_F(HomeTrackManagerTest, ALaneStoredWithAReplacedPieceBesideItsSuccessorKeepsEveryOtherPiece) {
    for (const char* block : {"p1", "p2", "p3", "p4", "p5", "old", "new"}) MakeBlock(block, {0, 0}, {9, 0}, {});
    MakeBlock("wide", {0, 0}, {18, 0}, {});                     // twice as long as the others, which are 5 long
    using Stored = std::vector<std::pair<std::string, float>>;  // each block with its left edge
    const std::string start = "bmx_start_beach_copy", end = "bmx_end_beach_copy";
    const struct {
        const char* name;
        Stored stored;
        std::vector<std::string> kept;
    } cases[] = {
        {"one size",
         {{start, 0}, {"p1", 5}, {"p2", 10}, {"old", 15}, {"new", 15}, {"p4", 20}, {"p5", 25}, {end, 30}},
         {start, "p1", "p2", "new", "p4", "p5", end}},
        {"a longer successor laid out to the right",
         {{start, 0}, {"p1", 5}, {"p2", 10}, {"old", 15}, {"wide", 15}, {"p4", 25}, {"p5", 30}, {end, 35}},
         {start, "p1", "p2", "wide", "p4", "p5", end}},
        {"a longer successor laid out to the left",
         {{start, -5}, {"p1", 0}, {"wide", 5}, {"old", 10}, {"p3", 15}, {"p4", 20}, {"p5", 25}, {end, 30}},
         {start, "p1", "wide", "p3", "p4", "p5", end}},
    };
    for (const auto& [name, stored, kept] : cases) {
        auto track = New<Level>();
        track->Initialize(New<LevelPackage>("track"), false);
        for (const auto& [block, left] : stored) {
            engine::LocalTransform transform;
            transform.position = {left, 0, 0};
            const engine::Entity handle = track->SubLevels().InstantiateLevel(block, transform);
            ASSERT_TRUE(handle) << block;
            Ecs::Entities().Add(handle, SportIdComponent{"BMX"});
        }
        Instantiate();
        manager->CreateTrackControl(track);
        std::vector<std::string> lane;
        for (const Ptr<LevelControl>& block : manager->TrackControl().Lane(Sport::BMX).Blocks())
            lane.push_back(block->BlockId());
        EXPECT_EQ(lane, kept) << name;
        track->Destroy();
    }
}

TEST_F(HomeTrackManagerTest, ATrackWithItsEndsInPlaceIsLeftAlone) {
    std::vector<std::string> lane(7, "piece");
    lane.front() = "bmx_start_beach_copy";
    lane.back() = "bmx_end_beach_copy";
    manager->CreateTrackControl(MakeTrack({{Sport::BMX, lane}}));
    EXPECT_FALSE(manager->HomeTrackHasChanges());
    EXPECT_EQ(manager->TrackControl().Lane(Sport::BMX).AllSpots().size(), 7u);

    // A track that failed to load leaves no model behind.
    manager->CreateTrackControl(nullptr);
    EXPECT_FALSE(manager->HasTrackControl());
}

TEST_F(HomeTrackManagerTest, AStartBlockThatIsStoredButDoesNotReadIsFetchedAgainBeforeItIsPlaced) {
    const std::string id = "skate_start_streets_copy2";
    const std::filesystem::path folder = OfferStoredBlock(id, {});
    engine::WriteTextFile(folder, "[");

    manager->CreateTrackControl(MakeTrack({{Sport::SKATE, std::vector<std::string>(5, "piece")}}));
    const LaneControl& skate = manager->TrackControl().Lane(Sport::SKATE);
    EXPECT_TRUE(app.host.RunUntil([&] { return skate.Blocks().front()->BlockId() == id; }));
    EXPECT_EQ(app.server.Requests("/blocks/" + id + ".block").size(), 1u);
    EXPECT_EQ(skate.Blocks().size(), 7u);
}

// A lane without its end block ends every run at once, so the block is asked for until it comes, and once only
// however many lanes wait for it.
TEST_F(HomeTrackManagerTest, AnEndBlockThatFailsToDownloadIsAskedForUntilItComes) {
    const std::string id = "skate_end_streets_copy";
    const std::filesystem::path folder = OfferStoredBlock(id, std::vector(20, LoopbackServer::Answer{.status = 503}));
    engine::WriteTextFile(folder, "[");

    std::vector<std::string> lane(7, "piece");
    lane.front() = "skate_start_streets_copy2";
    manager->CreateTrackControl(MakeTrack({{Sport::SKATE, lane}}));
    manager->CreateTrackControl(MakeTrack({{Sport::SKATE, lane}}));  // the next state's model, before it came
    const LaneControl& skate = manager->TrackControl().Lane(Sport::SKATE);
    EXPECT_TRUE(app.host.RunUntil([&] { return skate.Blocks().back()->BlockId() == id; }));
    EXPECT_EQ(app.server.Requests("/blocks/" + id + ".block").size(), 21u);
    EXPECT_EQ(skate.Blocks().size(), 7u);
    EXPECT_TRUE(CanReadLevelPackage(id));

    // A block that is not on offer is not asked for again and again: the lane keeps what it has.
    engine::WriteTextFile(App::FileManager().ToAbsolutePath("Levels/Package/bmx_end_beach_copy", "level.package"), "[");
    std::vector<std::string> bmx(7, "piece");
    bmx.front() = "bmx_start_beach_copy";
    LogCapture log;
    manager->CreateTrackControl(MakeTrack({{Sport::BMX, bmx}}));
    app.host.Frames(30);
    EXPECT_EQ(log.Count("Failed to download block: bmx_end_beach_copy"), 1);
    EXPECT_EQ(manager->TrackControl().Lane(Sport::BMX).Blocks().back()->BlockId(), "piece");
}

}  // namespace
}  // namespace Testing
