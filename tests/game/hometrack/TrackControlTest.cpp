/*
 * Checks how a track lays out its lanes, numbers their spots, takes and returns a deck of tricks,
 * and swaps one block for another. The fixture stores two blocks, from which each test builds a
 * live track and then works on one lane of it. Positions are only settled by RePositionBlocks, and
 * the lists of spots, markers and waypoints are read after UpdateSpotPositions, so the tests call
 * these first, in that order where they need both.
 */
#include "game/hometrack/TrackFixture.h"
#include "game/hometrack/model/LaneLayout.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/runs/scoring/TrickManager.h"
#include "support/engine/LogCapture.h"

namespace Testing {
namespace {

class TrackControlTest : public TrackFixture {
protected:
    TrackControlTest() {
        // The corners are in grid steps of 5/9 of a unit, so 18 by 36 steps make the block's right
        // corner lie at (10, 20). The wide block holds two spots and the start marker.
        MakeBlock("wide", {0, 0}, {18, 36}, {{"spot/air_wild", 2}, {"spot/rail", 8}, {"spot/start", 1}});
        // A flat block, 9 steps or 5 units long, with one complete spot, one bare one and the end
        // marker.
        MakeBlock("short", {0, 0}, {9, 0}, {{"spot/bare", 3}, {"spot/air", 4}, {"spot/end", 5}});
    }
};

TEST_F(TrackControlTest, PlacesTheLaneEdgeToEdgeFromItsAnchor) {
    TrackControl track(MakeTrack({{Sport::BMX, {"wide", "wide", "wide", "wide", "wide", "wide", "wide"}}}));
    LaneControl& lane = track.Lane(Sport::BMX);
    ASSERT_EQ(lane.Blocks().size(), 7u);
    lane.RePositionBlocks();

    const float3 anchor = LaneAnchor({0, 0, 0});
    EXPECT_NEAR(anchor.x, 89.44445f, 1e-4);  // 161 steps of the grid, not 162
    const float3 step = lane.Blocks()[0]->RightCornerOffset();
    EXPECT_NEAR(step.x, 10, 1e-4);
    EXPECT_NEAR(step.y, 20, 1e-4);
    for (int block = 0; block < 7; ++block) {
        // The middle one of the seven blocks, index 3, sits on the anchor, and the others follow
        // at whole steps: block 0 lies three steps back, at x = 89.44 - 30 = 59.44.
        const float3 expected = anchor + step * float(block - 3);
        EXPECT_NEAR(lane.Blocks()[size_t(block)]->GetWorldPosition().x, expected.x, 1e-3) << block;
        EXPECT_NEAR(lane.Blocks()[size_t(block)]->GetWorldPosition().y, expected.y, 1e-3) << block;
        EXPECT_EQ(lane.Blocks()[size_t(block)]->GetWorldPosition().z, 0) << block;
    }
    EXPECT_NEAR(LaneAnchor({0, 6, 12}).y, 5.5555558f, 1e-5);
    EXPECT_NEAR(LaneAnchor({0, 26, 24}).z, 23.888889f, 1e-5);
}

TEST_F(TrackControlTest, NumbersTheSpotsOfEachBlockAcrossTheLane) {
    TrackControl track(MakeTrack({{Sport::SKATE, {"wide", "short"}}, {Sport::BMX, {"short"}}}));
    LaneControl& lane = track.Lane(Sport::SKATE);
    lane.RePositionBlocks();
    lane.UpdateSpotPositions();

    // The bare spot has no kind, and so makes no spot, but it takes up an index.
    std::vector<int> indices;
    for (const Ptr<Spot>& spot : lane.AllSpots()) indices.push_back(spot->Index());
    // Numbering runs on from block to block: the wide block's two spots get 0 and 1, the bare one
    // uses up 2, and the short block's air spot gets 3. The start and end markers take no number.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 3}));
    ASSERT_EQ(lane.AirSpots().size(), 2u);
    ASSERT_EQ(lane.GrindSpots().size(), 1u);
    EXPECT_EQ(lane.GrindSpots()[0]->Type(), SpotType::GRIND);  // an unknown type takes its kind's
    EXPECT_EQ(lane.GrindSpots()[0]->GrindType(), GrindType::LEFT);
    EXPECT_EQ(lane.AirSpots()[0]->SlotCount(), 2);
    EXPECT_EQ(lane.AirSpots()[0]->StyleMultiplier(), 2);
    EXPECT_EQ(lane.AirSpots()[0]->GetClockCount(), 2);
    EXPECT_EQ(lane.AirSpots()[0]->Sport(), Sport::SKATE);
    EXPECT_EQ(lane.GetAirSpot(lane.AirSpots()[1]->Entity()), lane.AirSpots()[1].Get());
    // A lookup by entity finds spots of its own kind only, so an air spot's entity gives null
    // here.
    EXPECT_EQ(lane.GetGrindSpot(lane.AirSpots()[1]->Entity()), nullptr);
    // The index is also written to the spot's entity, and it is the lane's number, not the place
    // in AirSpots.
    EXPECT_EQ(Ecs::Entities().Get<SpotIndex>(lane.AirSpots()[1]->Entity()).value, 3);

    EXPECT_TRUE(lane.HasStartEntity());
    EXPECT_TRUE(lane.HasEndEntity());
    EXPECT_LT(lane.StartPosition().x, lane.EndPosition().x);
    // Two spots, a seam, the start and the finish.
    EXPECT_EQ(lane.Waypoints().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(lane.Waypoints(), {}, &float3::x));

    // The BMX lane's block is the same level, but only its own spots count.
    LaneControl& bmx = track.Lane(Sport::BMX);
    bmx.UpdateSpotPositions();
    EXPECT_EQ(bmx.AllSpots().size(), 1u);
    EXPECT_FALSE(bmx.HasStartEntity());
    // Without a start marker the start position stays at infinity, so check HasStartEntity before
    // using it.
    EXPECT_EQ(bmx.StartPosition().x, std::numeric_limits<float>::infinity());
}

TEST_F(TrackControlTest, PutsADeckBackAsFarAsItFits) {
    TrackControl track(MakeTrack({{Sport::BMX, {"wide", "short"}}}));
    LaneControl& lane = track.Lane(Sport::BMX);
    lane.UpdateSpotPositions();

    auto catalogue = New<TrickManager>();
    GameDataResponseData data;
    TrickUpgradeConfigResponseData& config = data.configs.trickUpgradeConfig;
    for (std::vector<int>* table :
         {&config.commonCardsPerLevel, &config.rareCardsPerLevel, &config.epicCardsPerLevel,
          &config.commonSkillPointsPerLevel, &config.rareSkillPointsPerLevel, &config.epicSkillPointsPerLevel}) {
        table->assign(29, 1);
    }
    const auto add = [&](std::string id, TrickType type, TrickStyle style) {
        TrickResponseData trick;
        trick.trickId = std::move(id);
        trick.trickType = type;
        trick.style = style;
        data.tricks.push_back(trick);
    };
    add("wild", TrickType::airSpot, TrickStyle::WILD);
    add("fresh", TrickType::airSpot, TrickStyle::FRESH);
    add("grind", TrickType::grindSpot, TrickStyle::DARK);
    catalogue->ApplyGameData(data);

    EXPECT_NO_THROW(track.SetDeck(std::nullopt, *catalogue));
    DeckData deck;
    // The nesting is block, then spot, then slot. The wide block's air spot has two slots and its
    // rail one; the short block's air spot has a single slot, so the second name there is surplus.
    // The track has no skate blocks, so the skate part finds no place.
    deck.AddSport(Sport::BMX, {{{"wild", "fresh"}, {"grind"}}, {{"gone", "fresh"}}});
    deck.AddSport(Sport::SKATE, {{{"wild"}}});
    track.SetDeck(deck, *catalogue);

    const DeckData read = track.GetDeck();
    // An air trick of another style comes back as the best tricks placed it, an unknown one is skipped, and extra
    // slots are ignored.
    const DeckData::SportData expected{{{"wild", "fresh"}, {"grind"}}, {{std::nullopt}}};
    EXPECT_EQ(read.sports.at(Sport::BMX), expected);
    EXPECT_TRUE(read.sports.at(Sport::SKATE).empty());
    // Setting a deck that was read from the track must give the same deck again, empty slots
    // included.
    track.SetDeck(read, *catalogue);
    EXPECT_EQ(track.GetDeck(), read);

    // A trick of another kind stays out, and the slot keeps what it had: an air trick on the rail, a grind on a
    // kicker.
    DeckData kinds;
    // The empty entries for the first air spot do not clear it either: wild and fresh stay in
    // their slots.
    kinds.AddSport(Sport::BMX, {{{std::nullopt, std::nullopt}, {"wild"}}, {{"grind"}}});
    track.SetDeck(kinds, *catalogue);
    EXPECT_EQ(track.GetDeck(), read);

    // A deck of another shape changes nothing.
    DeckData other;
    // One block with one spot, against a lane of two blocks.
    other.AddSport(Sport::BMX, {{{"grind"}}});
    track.SetDeck(other, *catalogue);
    EXPECT_EQ(track.GetDeck(), read);
}

TEST_F(TrackControlTest, ReplacesABlockWhereTheOldOneWas) {
    TrackControl track(MakeTrack({{Sport::BMX, {"wide", "wide"}}}));
    LaneControl& lane = track.Lane(Sport::BMX);
    lane.RePositionBlocks();
    const float3 where = lane.Blocks()[1]->GetWorldPosition();
    // An unknown block id is refused with false, before the real replacement is tried on the same
    // place.
    EXPECT_FALSE(lane.ReplaceBlock(1, "missing"));
    ASSERT_TRUE(lane.ReplaceBlock(1, "short"));
    EXPECT_EQ(lane.Blocks()[1]->BlockId(), "short");
    EXPECT_EQ(lane.Blocks()[1]->GetWorldPosition(), where);
    lane.UpdateSpotPositions();
    // Two spots from the remaining wide block and one from the short block that came in.
    EXPECT_EQ(lane.AllSpots().size(), 3u);
    // The old block leaves the level when the new one enters, so the count of sub-levels stays at
    // two.
    EXPECT_EQ(track.Level().SubLevels().GetAllIds().size(), 2u);
}

}  // namespace
}  // namespace Testing
