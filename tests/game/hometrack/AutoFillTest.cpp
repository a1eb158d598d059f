/*
 * Checks the two halves of AutoFill: choosing pieces for a set of tricks, and placing tricks on a
 * lane's spots. The choice is tested on plain response data built by a helper, while the placing
 * needs a real lane with blocks and spots from the track fixture. Order matters in both halves, so
 * the results are compared as ordered lists of ids.
 */
#include "game/hometrack/TrackFixture.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/scoring/ScoringFixture.h"

namespace Testing {
namespace {

TrackPieceResponseData Piece(std::string id, std::vector<std::string> styles) {
    TrackPieceResponseData piece;
    piece.id = id;
    piece.blockId = "block_" + id;
    for (std::string& style : styles) piece.spots.push_back({"AIR", 0, 0, std::move(style), 2.0f, 1});
    return piece;
}

// The ids compared are those of the pieces, such as "mixed", and not their block ids, such as
// "block_mixed".
std::vector<std::string> Ids(const std::vector<AutoFill::BlockInfo>& blocks) {
    std::vector<std::string> ids;
    for (const AutoFill::BlockInfo& block : blocks) ids.push_back(block.levelId);
    return ids;
}

TEST(AutoFillTest, ChoosesThePiecesWhoseSpotsTheTricksCanFill) {
    // Four pieces without any tricks give no choice at all, whereas the six below give a choice of
    // five.
    EXPECT_FALSE(AutoFill::ChoosePieces({Piece("a", {}), Piece("b", {}), Piece("c", {}), Piece("d", {})}, {}));

    const std::vector<TrackPieceResponseData> pieces{
        Piece("plain", {"", ""}),         Piece("wild", {"wild", "WILD"}), Piece("fresh", {"fresh", "fresh", "fresh"}),
        Piece("mixed", {"wild", "dark"}), Piece("dark", {"dark"}),         Piece("more", {"", "", "", ""})};
    const std::optional<std::vector<AutoFill::BlockInfo>> chosen =
        AutoFill::ChoosePieces(pieces, {{TrickStyle::WILD, 2}, {TrickStyle::FRESH, 1}, {TrickStyle::DARK, 2}});
    ASSERT_TRUE(chosen);
    // Walking from the most spots down: "mixed" fills two spots and leaves one wild trick, too few for "wild"; with
    // the threshold lowered "dark" fills one, and then any piece will do.
    EXPECT_EQ(Ids(*chosen), (std::vector<std::string>{"mixed", "dark", "more", "fresh", "wild"}));
    // Styles match whatever their case: "wild" and "WILD" both count as TrickStyle::WILD.
    EXPECT_EQ(chosen->at(4).spotCounts.at(TrickStyle::WILD), 2);
    // The third choice is "more", whose four spots have no style and so are not listed.
    EXPECT_EQ(chosen->at(2).spots.size(), 0u);
}

class PlaceTricksTest : public TrackFixture {};

TEST_F(PlaceTricksTest, StyledSpotsChooseFirstAndNoTrickIsUsedTwice) {
    MakeBlock("jumps", {0, 0}, {9, 0},
              {{"spot/air", 1}, {"spot/air_wild", 2}, {"spot/air_wild", 3}, {"spot/air_wild", 4}, {"spot/rail", 5}});
    TrackControl track(MakeTrack({{Sport::BMX, {"jumps"}}}));
    LaneControl& lane = track.Lane(Sport::BMX);
    lane.UpdateSpotPositions();
    ASSERT_EQ(lane.AllSpots().size(), 5u);

    const Ptr<Trick> wildA = MakeTrick("wildA", TrickType::airSpot, 500, TrickStyle::WILD);
    const Ptr<Trick> wildB = MakeTrick("wildB", TrickType::airSpot, 400, TrickStyle::WILD);
    lane.AllSpots()[4]->SetTrick(0, wildA);  // cleared first
    // There is no pool for grind spots here, so the rail spot stays empty once wildA is cleared
    // from it, and wildA is free to be placed again.
    AutoFill::PlaceTricks(lane.AllSpots(), {{SpotType::AIR, {wildA, wildB}}});

    std::vector<std::string> placed;
    for (const Ptr<Spot>& spot : lane.AllSpots()) placed.push_back(spot->Tricks()[0] ? spot->Tricks()[0]->id : "-");
    // The two wild tricks go to the first two wild spots, the higher score first. Nothing is left
    // for the third, nor for the unstyled spot that comes before them in the lane.
    EXPECT_EQ(placed, (std::vector<std::string>{"-", "wildA", "wildB", "-", "-"}));

    // An unstyled spot takes the best of its pool at once; the second walk fills the styled ones that found no match.
    const Ptr<Trick> fresh = MakeTrick("fresh", TrickType::airSpot, 300, TrickStyle::FRESH);
    const Ptr<Trick> plain = MakeTrick("plain", TrickType::airSpot, 200, TrickStyle::NONE);
    const Ptr<Trick> grind = MakeTrick("grind", TrickType::grindSpot, 100, TrickStyle::DARK);
    // Spot 1 matches wildA first. Spot 0 then takes fresh, as 300 beats 200, and the second walk
    // gives plain to spot 2, which leaves spot 3 with nothing.
    AutoFill::PlaceTricks(lane.AllSpots(), {{SpotType::AIR, {wildA, fresh, plain}}, {SpotType::GRIND, {grind}}});
    placed.clear();
    for (const Ptr<Spot>& spot : lane.AllSpots()) placed.push_back(spot->Tricks()[0] ? spot->Tricks()[0]->id : "-");
    EXPECT_EQ(placed, (std::vector<std::string>{"fresh", "wildA", "plain", "-", "grind"}));
    EXPECT_EQ(lane.AllSpots()[1]->Tricks()[1], nullptr);
}

}  // namespace
}  // namespace Testing
