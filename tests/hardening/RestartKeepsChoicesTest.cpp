// What a new player chose before the game was closed without a clean exit: the game, started again on the same
// folder, still has it.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/serialization/Archive.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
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

TEST(RestartKeepsChoicesTest, ALookIsKeptWhenTheGameClosesAtTheNamePrompt) {
    Testing::TempFolder folder;
    std::string cap;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(StartAsNewSkater(game)) << game.Report();
        Driver& drive = game.Drive();
        // The tutorial holds the customise button back: turn it off first.
        drive.Tap("Settings");
        ASSERT_TRUE(drive.RunUntil([&] { return drive.IsStateActive("SettingsPopup"); }, 10)) << game.Report();
        drive.Tap("settings_tutorial");
        drive.Tap("back");
        ASSERT_TRUE(drive.RunUntil([&] { return drive.FindButton("customize").has_value(); }, 10)) << game.Report();
        drive.Tap("customize");
        ASSERT_TRUE(drive.RunUntil([&] { return drive.IsStateActive("CustomizeState"); }, 10)) << game.Report();
        drive.Step(30);
        // The screen opens on the headgear, where the gift's cap is not worn yet.
        const std::string worn = Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear;
        drive.Tap("Red Cap");
        drive.Step(2);
        cap = Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear;
        ASSERT_NE(cap, worn);

        drive.Tap("back");
        ASSERT_TRUE(drive.RunUntil([&] { return drive.IsStateActive("NameInputPopup"); }, 10)) << game.Report();
        const std::string appearance = engine::Write(game.Backend().Accounts().at(0).appearance).ToString();
        EXPECT_NE(appearance.find(cap), std::string::npos) << "the server has the look before the name is asked for";
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.ReachMainMenu()) << again.Report();
    EXPECT_EQ(Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear, cap);
}

}  // namespace
}  // namespace Scrimlands::Hardening
