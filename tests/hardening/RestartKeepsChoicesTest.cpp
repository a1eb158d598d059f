// What a new player chose before the game was closed without a clean exit: the game, started again on the same
// folder, still has it.

#include "game/shell/Game.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

/// Picks the card of skate, the middle one, in the starter sport popup, and chooses it.
bool ChooseSkate(PlayedGame& game) {
    Driver& drive = game.Drive();
    if (!drive.RunUntil([&] { return drive.IsStateActive("SportSelectionPopup"); }, 60)) return false;
    const bool picked = drive.RunUntil(
        [&] {
            std::vector<Driver::Button> cards;
            for (const auto& button : drive.Buttons())
                if (button.key == "sport_card_click") cards.push_back(button);
            std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
            if (cards.size() == 3) drive.TapAt(cards[1].center);
            return drive.FindButton("sport_choose_click").has_value();
        },
        60);
    if (!picked) return false;
    drive.Tap("sport_choose_click");
    return drive.RunUntil([&] { return !drive.IsStateActive("SportSelectionPopup"); }, 10);
}

/// Then claims the welcome gift (100 gems and a red cap) and taps through the coach's pages, to the main menu.
bool ClaimTheGift(PlayedGame& game) {
    Driver& drive = game.Drive();
    bool claimed = false;
    return drive.RunUntil(
        [&] {
            if (drive.IsStateActive("RewardClaimPopup")) {
                if (!game.TapIfShown("claim")) drive.TapAt({640, 360});
                drive.Step(40);  // past the box's opening
            } else if (drive.IsStateActive("MailPopup")) {
                claimed = claimed || game.TapIfShown("claim");
                if (claimed) game.TapIfShown("close");
            } else if (drive.IsStateActive("TutorialPopup")) {
                drive.TapAt({640, 360});
            }
            drive.Step(2);
            return claimed && game.AtMainMenu();
        },
        120);
}

/// A new player who chose skate, claimed the gift and saw the coach.
bool StartAsNewSkater(PlayedGame& game) {
    return game.ReachMainMenu() && ChooseSkate(game) && ClaimTheGift(game);
}

TEST(RestartKeepsChoicesTest, TheStarterSportIsNotAskedForAgain) {
    Testing::TempFolder folder;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(StartAsNewSkater(game)) << game.Report();
        EXPECT_EQ(Game::SelectedSport(), Sport::SKATE);
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.ReachMainMenu()) << again.Report();
    again.Drive().Step(120);
    EXPECT_FALSE(again.Drive().IsStateActive("SportSelectionPopup")) << again.Report();
    EXPECT_EQ(Game::SelectedSport(), Sport::SKATE);
}

}  // namespace
}  // namespace Scrimlands::Hardening
