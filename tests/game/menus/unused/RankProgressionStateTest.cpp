/*
 * Checks the rank path of a sport at two levels. RankPathStepLook::For() is tested alone, as a
 * function from a step's level, the current level and a claim flag to sizes, colours and flags.
 * RankProgressionState is then filled through UpdateUI() to show that it picks, sorts and
 * highlights the steps by the same rules, and that back leaves the state and runs the callback it
 * was made with.
 */
#include <gtest/gtest.h>

#include "game/menus/SportPalette.h"
#include "game/menus/unused/RankProgressionState.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

struct Idle : State {};

// Each SKATE reward is its level times 100, so a step's reward text tells which definition it came
// from.
std::vector<ChallengeResponseData> Definitions() {
    std::vector<ChallengeResponseData> list;
    // Out of order, and with another sport's levels mixed in.
    for (int level : {3, 1, 4, 2}) list.push_back({Sport::SKATE, level, ChallengeGrade::Bronze, level * 100, ""});
    // Shares level 2 with a SKATE entry; its 999 would show on the path if the sport were not
    // filtered.
    list.push_back({Sport::BMX, 2, ChallengeGrade::Bronze, 999, ""});
    return list;
}

class RankProgressionStateTest : public testing::Test {
protected:
    // The callback counts into the fixture, which therefore has to outlive the state.
    Ptr<RankProgressionState> Enter() {
        auto state = New<RankProgressionState>([this] { ++exitCallbacks; });
        machine->ChangeState(state);
        return state;
    }

    Testing::TestApp app;
    Ptr<StateMachine> machine = New<StateMachine>();
    int exitCallbacks = 0;
};

TEST(RankPathStepLook, CurrentFutureAndPastLevels) {
    // The arguments are the step's level, the current level and whether the current level can be
    // claimed. Equal levels make this the current step, with the largest entry, 320.
    const auto claimable = RankPathStepLook::For(5, 5, true);
    EXPECT_EQ(claimable.rankSize, 200);
    EXPECT_EQ(claimable.rankColor, Color("FFCA31"));
    EXPECT_FALSE(claimable.sectionProgress);
    EXPECT_TRUE(claimable.stepClaim && claimable.claim);
    EXPECT_FALSE(claimable.locked);
    EXPECT_EQ(claimable.entrySize, 320);
    EXPECT_EQ(claimable.entryBackground, Color("FFCA31"));

    // Without a claim the current step keeps its rank size of 200, but its entry is locked and
    // shrinks to the 240 of a future step.
    const auto current = RankPathStepLook::For(5, 5, false);
    EXPECT_EQ(current.rankSize, 200);
    EXPECT_TRUE(current.locked);
    EXPECT_FALSE(current.claim || current.stepClaim);
    EXPECT_EQ(current.entrySize, 240);

    // The claim flag is true here and for the past step below, yet neither becomes claimable: it
    // counts only for the current level.
    const auto future = RankPathStepLook::For(6, 5, true);
    EXPECT_EQ(future.rankSize, 120);
    EXPECT_EQ(future.rankColor, Color("B3B3B3"));
    EXPECT_EQ(future.sectionProgress, 0.0f);
    EXPECT_TRUE(future.locked);
    EXPECT_FALSE(future.claim);
    EXPECT_EQ(future.entrySize, 240);

    const auto past = RankPathStepLook::For(4, 5, true);
    EXPECT_EQ(past.rankSize, 120);
    EXPECT_FALSE(past.rankColor);
    EXPECT_EQ(past.sectionProgress, 1.0f);
    EXPECT_TRUE(past.claimed);
    EXPECT_FALSE(past.locked || past.claim);
    EXPECT_EQ(past.entrySize, 200);
    EXPECT_EQ(past.entryBackground, Color("5D7070"));
}

TEST_F(RankProgressionStateTest, ThePathHoldsTheSportsLevelsInOrderWithTheCurrentOneClaimable) {
    auto state = Enter();
    state->UpdateUI(Sport::SKATE, 3, Definitions(), true);
    SportRankProgressionUIA& ui = state->UIA();
    EXPECT_EQ(ui.Parameters().m_sport, "SKATE");
    EXPECT_EQ(ui.Parameters().m_sportImage, "sport_image_skate_2");
    EXPECT_EQ(ui.Parameters().m_sportColor, ColoursOf(Sport::SKATE).main);
    EXPECT_EQ(ui.SportLevel().Parameters().m_sportLevel, "3");

    ASSERT_EQ(state->Steps().size(), 4u) << "only the sport's own levels";
    for (int i = 0; i < 4; ++i) {
        // The definitions arrive as 3, 1, 4, 2, so index i holding level i + 1 shows that the path
        // was sorted.
        EXPECT_EQ(state->Steps()[i]->Parameters().m_rankNumber, i + 1);
        EXPECT_EQ(state->Steps()[i]->SportRankEntry().Parameters().m_rewardText, std::to_string((i + 1) * 100));
    }
    ASSERT_EQ(state->CurrentStep(), state->Steps()[2].Get());
    // Refers into a step that the second UpdateUI() below replaces, so it must not be read after
    // that call.
    const SportRankEntryUIA& entry = state->CurrentStep()->SportRankEntry();
    EXPECT_EQ(entry.Parameters().m_size, 320);
    EXPECT_EQ(entry.Parameters().m_textColor, Color("000000"));
    EXPECT_TRUE(entry.Parameters().m_claim);
    EXPECT_TRUE(state->Steps()[0]->SportRankEntry().Parameters().m_claimed);
    EXPECT_TRUE(state->Steps()[3]->SportRankEntry().Parameters().m_locked);

    // Taken before the refill: an equal count afterwards shows that the old steps left the layout
    // too, not just the list.
    const int children = ui.Path().ChildCount();
    // Filling again replaces the path; a level without a definition highlights nothing.
    state->UpdateUI(Sport::SKATE, 9, Definitions(), false);
    EXPECT_EQ(state->Steps().size(), 4u);
    EXPECT_EQ(state->CurrentStep(), nullptr);
    EXPECT_EQ(ui.Path().ChildCount(), children);

    EXPECT_EQ(RankProgressionState::SportImage(Sport::BMX), "sport_image_bmx_2");
    EXPECT_EQ(RankProgressionState::SportImage(Sport::FREERUN), "sport_image_freerun_2");
    // A sport of NONE gets the freerun picture.
    EXPECT_EQ(RankProgressionState::SportImage(Sport::NONE), "sport_image_freerun_2");
}

TEST_F(RankProgressionStateTest, BackExitsAndThenRunsTheExitCallback) {
    auto state = Enter();
    EXPECT_TRUE(state->UIA().CallAction("back"));
    EXPECT_EQ(exitCallbacks, 1);
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_TRUE(state->IsDestroyed());
}

}  // namespace
}  // namespace Scrimlands
