#include "engine/files/Files.h"
#include "foundation/compression/Zip.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"
#include "framework/services/files/FileManager.h"
#include "game/hometrack/TrackFixture.h"
#include "game/hometrack/model/HomeTrackManager.h"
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

    Ptr<HomeTrackManager> manager = New<HomeTrackManager>();
    Ptr<TrickManager> tricks = New<TrickManager>();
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
    app.LogIn();
    App::DownloadManager().RegisterHandler(".block", New<LevelFileHandler>("Levels", "Levels/Package"));
    const std::string id = "skate_start_streets_copy2";
    const std::filesystem::path folder = App::FileManager().ToAbsolutePath("Levels/Package/" + id, "level.package");

    // The backend offers the block as it was stored, before its register is damaged on the disk.
    std::vector<ZipEntry> entries;
    for (const std::string& file : engine::ListFiles(folder.parent_path()))
        entries.push_back({file, engine::ReadFile(folder.parent_path() / file)});
    const Bytes zip = WriteZip(entries);
    app.server.On("/blocks/" + id + ".block", {.body = std::string(zip.begin(), zip.end())});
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
    const Ptr<BlockManager> blocks = New<BlockManager>();
    blocks->ApplyBlocks(offered);
    engine::WriteTextFile(folder, "[");

    manager->CreateTrackControl(MakeTrack({{Sport::SKATE, std::vector<std::string>(5, "piece")}}));
    const LaneControl& skate = manager->TrackControl().Lane(Sport::SKATE);
    EXPECT_TRUE(app.host.RunUntil([&] { return skate.Blocks().front()->BlockId() == id; }));
    EXPECT_EQ(app.server.Requests("/blocks/" + id + ".block").size(), 1u);
    EXPECT_EQ(skate.Blocks().size(), 7u);
}

}  // namespace
}  // namespace Testing
