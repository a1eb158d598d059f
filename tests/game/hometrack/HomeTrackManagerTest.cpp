#include "game/hometrack/TrackFixture.h"
#include "game/hometrack/model/HomeTrackManager.h"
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

}  // namespace
}  // namespace Testing
