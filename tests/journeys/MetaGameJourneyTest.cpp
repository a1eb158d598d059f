// The meta-game around the runs against the local backend: missions, jams and leagues, offers, the season and its
// bonus, and the settings, each checked on the screen and in what the backend stores.

#include "backend/LocalBackend.h"
#include "backend/data/GameData.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/compression/Deflate.h"
#include "foundation/image/ImageConverter.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/FileManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/hometrack/overview/TrackOverviewSpotUI.h"
#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/MenuButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/jams/JamPlayCards.h"
#include "game/layouts/leagues/LeagueScreens.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/layouts/run/ScoreAndTextsUIA.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/settings/ZVContainerSettingsUIA.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/SportData.h"
#include "game/menus/customisation/CustomizeState.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/leagues/LeagueProgressionPopup.h"
#include "game/menus/mainmenu/GameModeButtons.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/mainmenu/SeasonButtonUI.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/settings/LanguageSelectionPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/menus/tutorial/TutorialPopup.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leaderboards/ZVLeaderboardEntryUI.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/offers/OfferLayouts.h"
#include "game/meta/offers/OfferUI.h"
#include "game/meta/offers/PlacementUI.h"
#include "game/meta/offers/PurchaseConfirmationPopup.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/meta/seasons/SeasonProgressionPopups.h"
#include "game/meta/seasons/SeasonRewardEntryUI.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostController.h"
#include "game/runs/ghosts/GhostManager.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/runs/ghosts/JamGhostSlot.h"
#include "game/runs/hud/GhostBadgeUI.h"
#include "game/runs/hud/LeaderboardUI.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/HudState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/states/RunResultStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/auth/SignInPopup.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// A receipt takes no tap in its first moments; one sent this many frames after it came closes it.
constexpr int RECEIPT_GUARD_FRAMES = int(Scrimlands::PurchaseSuccessPopup::TAPS_AFTER_SECONDS * 60) + 1;

/// The receipt draws the items bought, each view on the card and clear of the lines that name the purchase and of the
/// other views: a view that grows with its place once stood over the lines.
void ExpectItemsClearOfLines(const Scrimlands::PurchaseSuccessPopup& receipt, int count) {
    ASSERT_TRUE(receipt.Content());
    EXPECT_EQ(receipt.ItemsShown(), count);
    const Scrimlands::ZVContainerPurchaseSuccessUIA& card = *receipt.Content();
    Pravix::UIElement band;
    for (Pravix::UIElement child : card.ContentContainer().Children())
        if (child.Name() == "items") band = child;
    ASSERT_TRUE(band);
    std::vector<std::vector<Kandrel::Rect>> places;
    const std::function<void(Pravix::UIElement, std::vector<Kandrel::Rect>&)> collect =
        [&](Pravix::UIElement element, std::vector<Kandrel::Rect>& rects) {
            if (!element || !element.IsActive()) return;
            const Kandrel::Rect rect = Testing::ScreenRect(element);
            if (rect.width > 0 && rect.height > 0) rects.push_back(rect);
            for (Pravix::UIElement child : element.Children()) collect(child, rects);
        };
    for (Pravix::UIElement place : band.Children()) collect(place, places.emplace_back());
    ASSERT_EQ(places.size(), size_t(count));
    const Kandrel::Rect face = Testing::ScreenRect(card.ContentContainer());
    const Kandrel::Rect header = Testing::ScreenRect(card.HeaderTextGraphics().Element());
    const Kandrel::Rect body = Testing::ScreenRect(card.BodyTextGraphics().Element());
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(places[i].empty());
        for (const Kandrel::Rect& part : places[i]) {
            EXPECT_TRUE(Testing::Within(part, face)) << "a part of an item leaves the card";
            EXPECT_FALSE(Testing::Overlap(part, header)) << "an item covers the line of what was bought";
            EXPECT_FALSE(Testing::Overlap(part, body)) << "an item covers the price";
            for (size_t j = i + 1; j < places.size(); ++j)
                for (const Kandrel::Rect& other : places[j])
                    EXPECT_FALSE(Testing::Overlap(part, other)) << "items " << i << " and " << j << " overlap";
        }
    }
}

/// The names of the items bought are white letters with a dark outline, drawn for the offer's card; on the receipt's
/// white card they read only where something darker stands behind them. Few of the pixels under a name are white.
void ExpectItemNamesReadable(const Scrimlands::PurchaseSuccessPopup& receipt, const engine::Picture& shot) {
    ASSERT_TRUE(receipt.Content());
    int names = 0;
    const std::function<void(Pravix::UIElement)> look = [&](Pravix::UIElement element) {
        if (!element || !element.IsActive()) return;
        for (Pravix::Graphics* graphics : element.Graphics()) {
            if (!dynamic_cast<Pravix::Text*>(graphics)) continue;
            const Kandrel::Rect rect = Testing::ScreenRect(element);
            int white = 0, all = 0;
            for (int y = int(rect.y); y < int(rect.y + rect.height); ++y) {
                for (int x = int(rect.x); x < int(rect.x + rect.width); ++x) {
                    if (x < 0 || y < 0 || x >= shot.size.x || y >= shot.size.y) continue;
                    const engine::int4 c = shot.At(x, y);
                    white += std::min({c.r, c.g, c.b}) > 220;
                    ++all;
                }
            }
            if (all == 0) continue;
            ++names;
            EXPECT_LT(white, all / 2) << "a name stands white on white: " << white << " of " << all;
        }
        for (Pravix::UIElement child : element.Children()) look(child);
    };
    for (Pravix::UIElement child : receipt.Content()->ContentContainer().Children())
        if (child.Name() == "items") look(child);
    EXPECT_GT(names, 0) << "no item's name to read";
}

class MetaGameJourney : public ScreensJourney {
protected:
    using ScreensJourney::ScreensJourney;

    /// Rides one run of the home track to its result with the sport's first mission done, and with its trial won when
    /// asked; false, and a failure, when the result does not come.
    bool RideToAResultWithADoneMission(bool trialWon) {
        const Sport sport = Game::SelectedSport();
        EditAndRestart([&](Scrimlands::Backend::Account& account) {
            for (auto& board : account.missions)
                if (board.sport == sport && board.gameMode == Scrimlands::MissionGameMode::single)
                    board.missions.front().claimable = true;
            if (trialWon) account.careers[sport].isTrialWon = true;
        });
        Game::FTUEManager().SetDisabled(true);
        Game::HomeTrackManager().EnterHomeTrack(true);
        if (!Until([] { return Active<Scrimlands::LobbyState>() != nullptr; }) || !Quieten() ||
            !PressButton("action_go")) {
            ADD_FAILURE() << "no ride from the lobby\n" << Report();
            return false;
        }
        const auto [outcome, score] = m_driver.Ride();
        if (!Until([] { return Active<Scrimlands::RunFinishState>() != nullptr; }, 20)) {
            ADD_FAILURE() << outcome << " " << score << " and no result\n" << Report();
            return false;
        }
        m_driver.Step(90);
        return true;
    }

    /// Presses the claim on the result's done mission, the lowest row's, until its reward popup opens; false, and a
    /// failure, when there is none or no popup comes.
    bool ClaimTheDoneMission() {
        std::optional<Scrimlands::Driver::Button> claim;
        for (const auto& button : m_driver.Buttons())
            if (button.key == "mission_action" && (!claim || button.center.y > claim->center.y)) claim = button;
        if (!claim || !Press(claim->element) || !Until([this] { return m_driver.IsStateActive("RewardClaimPopup"); })) {
            ADD_FAILURE() << "no done mission's claim\n" << Report();
            return false;
        }
        return true;
    }

    /// Taps through a reward popup until it has gone.
    bool TapThroughRewards() {
        return Until([this] {
            if (!m_driver.IsStateActive("RewardClaimPopup")) return true;
            if (!TapIfShown("claim")) m_driver.TapAt({640, 360});
            m_driver.Step(40);  // past the box's opening
            return false;
        });
    }

    /// What a reward popup revealed, read once each step had settled, as it is tapped through until it has gone.
    struct Reveals {
        int boxes = 0;                                // box screens, each waiting for a tap to open it
        std::vector<std::vector<std::string>> shown;  // the texts of each overview that lists skill points
    };
    bool TapThroughReveals(Reveals& reveals, std::string_view picture) {
        return Until([&] {
            if (!m_driver.IsStateActive("RewardClaimPopup")) return true;
            m_driver.Step(40);
            const std::vector<std::string> texts = m_driver.VisibleTexts();
            if (std::ranges::find(texts, "Tap the box to open it") != texts.end()) {
                ++reveals.boxes;
                Picture(std::string(picture) + "-box-" + std::to_string(reveals.boxes));
            } else if (std::ranges::find(texts, "Skill Points") != texts.end()) {
                reveals.shown.push_back(texts);
                Picture(std::string(picture) + "-overview-" + std::to_string(reveals.shown.size()));
            }
            if (!TapIfShown("claim")) m_driver.TapAt({640, 360});
            return false;
        });
    }
    /// The amount that an overview lists over a label, such as "Skill Points"; 0 when it lists none. The popup's
    /// texts come after those of the screen under it, so the last such label is the overview's.
    static int AmountOf(const std::vector<std::string>& texts, std::string_view label) {
        const auto found = std::ranges::find(texts.rbegin(), texts.rend(), label);
        return found == texts.rend() || std::next(found) == texts.rend() ? 0 : std::stoi(*std::next(found));
    }

    /// Just short of the second league: even the last place of a jam in the first one gains enough.
    /// A jam score that no rival's ride reaches.
    static constexpr int FIRST_PLACE_SCORE = 99999;

    void JustShortOfTheSecondLeague(Sport sport) {
        EditAndRestart([sport](Scrimlands::Backend::Account& account) {
            account.careers[sport].level = 13;
            account.careers[sport].rankPoints = 490;
            account.xp[Scrimlands::Backend::RankPointsName(sport)] = 490;
        });
    }

    /// Moves the clocks past the jam's end and the wait for its results.
    bool SkipUntilClaimable(const Scrimlands::Jam& jam) {
        const double toEnd = std::chrono::duration<double>(jam.EndsAt() - m_host.LocalBackend()->Now()).count();
        m_driver.Skip(toEnd + Scrimlands::Jam::END_THRESHOLD + Scrimlands::Jam::CLAIM_THRESHOLD + 2);
        return Until([&jam] { return jam.IsClaimable(); });
    }

    /// The offer of that id on a placement view.
    static Scrimlands::OfferUI* OfferOn(Scrimlands::PlacementUI* placement, std::string_view id) {
        if (!placement) return nullptr;
        for (const auto& shown : placement->PlacementLayout().GetOffers())
            if (shown->Offer().id == id) return shown.Get();
        return nullptr;
    }

    /// Opens the shop and finds the offer on it, once the shop has settled; none when either is missing.
    Scrimlands::OfferUI* ShopOffer(std::string_view id) {
        Game::Popups().OpenShop();
        if (!Until([] { return Active<Scrimlands::ShopPopup>() != nullptr; })) return nullptr;
        m_driver.Step(20);
        Scrimlands::OfferUI* offer = nullptr;
        for (const auto& placement : Active<Scrimlands::ShopPopup>()->PlacementUIs())
            if (!offer) offer = OfferOn(placement.Get(), id);
        return offer;
    }
};

TEST_F(MetaGameJourney, TheLobbysRankPanelShowsTheSportsOwnPicture) {
    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    const auto& button = Active<Scrimlands::LobbyState>()->UIA().RankChallenge().RankProgressionButton();
    EXPECT_TRUE(button.Parameters().m_sportImageVisible);
    EXPECT_EQ(button.Parameters().m_sportImage, Scrimlands::SportData::GetSportIcon(Game::SelectedSport()));
}

TEST_F(MetaGameJourney, TheCustomiseButtonStaysBehindWithTheMainMenu) {
    const Pravix::UIElement button = Game::ResourceOverlay()->CustomizeButton().BaseElement();
    EXPECT_TRUE(button.IsActive()) << "the main menu shows it";
    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    EXPECT_FALSE(button.IsActive()) << "the lobby has no customise button; the menu that it belongs to has gone";
    Picture("meta-lobby-without-customise");
}

TEST_F(MetaGameJourney, AMissionIsClaimedInTheLobbyThenNewOnesAreBoughtForGems) {
    const Sport sport = Game::SelectedSport();
    std::string claimed;
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.inventory.gems = 1000;
        for (auto& board : account.missions) {
            if (board.sport != sport || board.gameMode != Scrimlands::MissionGameMode::single) continue;
            ASSERT_FALSE(board.missions.empty());
            board.missions.front().claimable = true;
            claimed = board.missions.front().missionId;
        }
    });
    ASSERT_FALSE(claimed.empty());
    const auto boardOf = [sport](const Scrimlands::Backend::Account& account) {
        for (const auto& board : account.missions)
            if (board.sport == sport && board.gameMode == Scrimlands::MissionGameMode::single) return board;
        return Scrimlands::Backend::MissionBoard{};
    };
    const size_t dealt = boardOf(Stored()).missions.size();

    // The tutorial's finger would hold the lobby's other buttons back.
    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    Picture("meta-lobby-missions");
    // The claimable mission is the first row, the highest on the screen.
    std::optional<Scrimlands::Driver::Button> claim;
    for (const auto& button : m_driver.Buttons())
        if (button.key == "mission_action" && (!claim || button.center.y > claim->center.y)) claim = button;
    ASSERT_TRUE(claim) << Report();
    ASSERT_TRUE(Press(claim->element));
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("RewardClaimPopup"); })) << Report();
    m_driver.Step(30);
    Picture("meta-mission-reward");
    ASSERT_TRUE(TapThroughRewards()) << Report();
    const auto afterClaim = boardOf(Stored());
    EXPECT_EQ(afterClaim.missions.size(), dealt - 1);
    EXPECT_FALSE(std::ranges::any_of(afterClaim.missions, [&](const auto& m) { return m.missionId == claimed; }));
    ASSERT_TRUE(afterClaim.nextRegenTime) << "the refresh is counted down";

    // The footer offers the next missions for gems; one press buys them once.
    const int gems = Stored().inventory.gems;
    const int price = Game::MissionManager().GetMissionRegenGemPrice(Scrimlands::MissionGameMode::single, sport);
    ASSERT_GT(price, 0);
    m_driver.Step(10);
    Picture("meta-lobby-new-missions");
    const auto buy = m_driver.FindButton("button_action");
    ASSERT_TRUE(buy) << Report();
    ASSERT_TRUE(Press(buy->element));
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([&] { return boardOf(Stored()).missions.size() == dealt; })) << Report();
    m_driver.Step(10);
    EXPECT_EQ(Stored().inventory.gems, gems - price);
    EXPECT_EQ(Game::PlayerData().Gems(), gems - price);
    // A receipt says what the gems bought.
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    m_driver.Step(10);
    Picture("meta-missions-receipt");
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "New missions - yours now!"), texts.end()) << Report();
    EXPECT_NE(std::ranges::find(texts, fmt::format("Paid {} gems.", price)), texts.end()) << Report();
    m_driver.Step(RECEIPT_GUARD_FRAMES);
    m_driver.Tap("yes_button");
    ASSERT_TRUE(Until([this] { return !m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    const Scrimlands::SportMissions* shown =
        Game::MissionManager().GetCurrentMissions(Scrimlands::MissionGameMode::single, sport);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->missions.size(), dealt);
    Picture("meta-lobby-missions-bought");
}

TEST_F(MetaGameJourney, ADoneMissionIsClaimedFromItsRowOnTheResultOfARun) {
    ASSERT_TRUE(RideToAResultWithADoneMission(false));
    Picture("meta-result-missions");
    // The longest tip, between the missions and the trial.
    Active<Scrimlands::RunFinishState>()->UIA().ScoreAndTexts().SetParameterBailText(
        Scrimlands::Localized("tip_parkour_02"));
    m_driver.Step(2);
    Picture("meta-result-tip");
    // The done mission's row is its claim, on the result as in the lobby.
    ASSERT_TRUE(ClaimTheDoneMission());
}

// The result's remark is the run's own: the screen comes back after a mission's reward with the words it had, however
// often it is shown again.
TEST_F(MetaGameJourney, AResultKeepsItsRemarkWhileItsMissionIsClaimed) {
    ASSERT_TRUE(RideToAResultWithADoneMission(false));
    const Scrimlands::RunFinishState* result = Active<Scrimlands::RunFinishState>();
    const std::string remark = result->UIA().ScoreAndTexts().Parameters().m_bailText;
    ASSERT_EQ(remark, Scrimlands::Localized(result->RandomCheer()));
    ASSERT_TRUE(ClaimTheDoneMission());
    ASSERT_TRUE(TapThroughRewards()) << Report();
    m_driver.Step(30);
    ASSERT_EQ(Active<Scrimlands::RunFinishState>(), result) << Report();
    EXPECT_EQ(result->UIA().ScoreAndTexts().Parameters().m_bailText, remark);
}

// A run while the next trial waits for its opening beats no target: the waiting trial reads a score of -1, which
// every run passes, and its result must not cheer a score beaten that no run could beat.
TEST_F(MetaGameJourney, ARunWhileTheNextTrialWaitsIsNotCheeredAsATargetBeaten) {
    const Sport sport = Game::SelectedSport();
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.careers[sport].level = 12;  // the first level whose claim starts a wait
        account.careers[sport].isTrialWon = true;
    });
    Game::FTUEManager().SetDisabled(true);
    Game::SportManager().ClaimChallenge(sport, {});
    const auto waiting = [sport] {
        const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(sport);
        return trial && trial->IsOnTimer();
    };
    ASSERT_TRUE(Until([&] {
        if (!m_driver.IsStateActive("RewardClaimPopup")) return waiting();
        if (!TapIfShown("claim")) m_driver.TapAt({640, 360});
        m_driver.Step(40);  // past the box's opening
        return false;
    })) << Report();
    ASSERT_EQ(Game::SportManager().GetCurrentChallenge(sport)->requiredScore, -1);

    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LobbyState>() != nullptr; }) && Quieten() &&
                PressButton("action_go"))
        << Report();
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_EQ(outcome, "finished") << score;
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackRunFinishState>() != nullptr; }, 20)) << Report();
    ASSERT_TRUE(waiting()) << "the wait outlasted the run";
    const std::string& cheer = Active<Scrimlands::HomeTrackRunFinishState>()->RandomCheer();
    EXPECT_FALSE(cheer.starts_with("high_score_")) << cheer << " for " << score;
    EXPECT_FALSE(cheer.starts_with("new_best_short_")) << cheer << " for " << score;
    m_driver.Step(90);
    Picture("meta-result-trial-waiting");
}

// A won trial's claim takes the place of RESTART on the result, beside a done mission whose claim is its own row: the
// big button says whose claim it is, in words that fit it, and leads to the trial, leaving the mission to its row.
TEST_F(MetaGameJourney, ATrialsClaimBesideADoneMissionOnTheResultNamesTheTrial) {
    ASSERT_TRUE(RideToAResultWithADoneMission(true));
    Picture("meta-result-trial-claim");

    Scrimlands::ClaimButtonUIA& claim = Active<Scrimlands::RunFinishState>()->UIA().ClaimButton();
    ASSERT_TRUE(claim.BaseElement().IsActive()) << Report();
    const std::string words = Testing::TextPart(claim.ClaimText()).ContentString();
    EXPECT_NE(Kandrel::ToUpper(words).find("TRIAL"), std::string::npos) << words;
    EXPECT_TRUE(Testing::Within(Testing::DrawnTextRect(claim.ClaimText()), Testing::ScreenRect(claim.BaseElement())))
        << words;

    ASSERT_TRUE(Press(claim.BaseElement())) << Report();
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("RankProgressionPopup"); })) << Report();
    const Scrimlands::SportMissions* missions =
        Game::MissionManager().GetCurrentMissions(Scrimlands::MissionGameMode::single, Game::SelectedSport());
    ASSERT_TRUE(missions && !missions->missions.empty());
    EXPECT_TRUE(missions->missions.front().claimable) << "the done mission waits for its row";
}

// The rank challenge's panel has one text for an open trial, before its score is beaten and after, beside CLAIM TRIAL:
// it must not send a player who has won it back to beat the score again.
TEST_F(MetaGameJourney, AWonTrialsPanelLeadsToItsClaimRatherThanBackToTheScore) {
    ASSERT_TRUE(RideToAResultWithADoneMission(true));
    Scrimlands::MenuBaseUIA& screen = Active<Scrimlands::RunFinishState>()->UIA();
    ASSERT_TRUE(screen.ClaimButton().BaseElement().IsActive()) << Report();
    const Scrimlands::RankChallengeUIA& panel = screen.RankChallenge();
    ASSERT_TRUE(panel.BaseElement().IsActive()) << Report();
    ASSERT_TRUE(panel.Parameters().m_challengeTargetEnabled) << "the trial is open, with its score";
    const std::string words = Kandrel::ToLower(panel.Parameters().m_challengeDescription);
    EXPECT_TRUE(Kandrel::Contains(words, "claim")) << words;
    EXPECT_TRUE(Kandrel::Contains(words, "score")) << words;
    Picture("meta-result-trial-panel");
}

TEST_F(MetaGameJourney, AJamThatEndsIsClaimedMovesTheRiderUpALeagueAndItsRewardIsClaimed) {
    const Sport sport = Game::SelectedSport();
    JustShortOfTheSecondLeague(sport);
    ASSERT_EQ(Game::LeagueManager().GetLeague(sport), Scrimlands::League::BRONZE);
    Game::JamManager().JoinNew(sport, 1, false);
    ASSERT_TRUE(Until([sport] { return !Game::JamManager().GetOngoingJams(sport).empty(); })) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    const std::string matchId = jam->MatchId();
    ASSERT_EQ(Stored().jamIds, std::vector<std::string>{matchId});
    // A score above every rival's takes the first place.
    ASSERT_TRUE(PostJamScore(sport, FIRST_PLACE_SCORE)) << Report();

    // Past its end and the wait for the results: the menu's jam button claims it.
    ASSERT_TRUE(SkipUntilClaimable(*jam)) << Report();
    m_driver.Step(10);
    Picture("meta-jam-claimable");
    Game::JamManager().ClaimJam(jam, {});
    ASSERT_TRUE(Until([this, &matchId] { return Stored().jamIds.empty(); })) << Report();
    ASSERT_TRUE(TapThroughRewards()) << Report();
    EXPECT_EQ(Stored().careers[sport].rankPoints, 640);
    EXPECT_EQ(Game::LeagueManager().GetRankPoints(sport), 640);
    EXPECT_EQ(Game::LeagueManager().GetLeague(sport), Scrimlands::League::SILVER);

    // The league path shows the move up, and the first league's first reward can now be claimed.
    Game::Popups().OpenLeagueProgression();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LeagueProgressionPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    Picture("meta-league-path");
    Scrimlands::LeagueProgressionPopup& leagues = *Active<Scrimlands::LeagueProgressionPopup>();
    EXPECT_EQ(leagues.CurrentLeague(), Scrimlands::League::SILVER);
    // Every badge of the bar names its own league, and the counter shows the points.
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    for (const char* name : {"Bronze", "Silver", "Gold", "Platinum", "Diamond", "Zelvane"})
        EXPECT_NE(std::ranges::find(texts, name), texts.end()) << name << "\n" << Report();
    EXPECT_NE(std::ranges::find(texts, "640"), texts.end()) << Report();
    leagues.onSelectLeague(*leagues.BarButtons().front());
    ASSERT_FALSE(leagues.Rewards().empty());
    leagues.Rewards().front()->claim();
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("RewardClaimPopup"); })) << Report();
    ASSERT_TRUE(TapThroughRewards()) << Report();
    bool stored = false;
    for (const auto& [progression, milestones] : Stored().claimedMilestones)
        stored |= progression.find("eague") != std::string::npos &&
                  std::ranges::find(milestones, Scrimlands::LeagueManager::MilestoneOf(Scrimlands::League::BRONZE,
                                                                                       0)) != milestones.end();
    EXPECT_TRUE(stored) << "the backend has the league's reward as claimed";
    m_driver.Step(10);
    Picture("meta-league-reward-claimed");
}

TEST_F(MetaGameJourney, TheLeaguePathPlaysTheRiseWhenItComesBackFromAClaimNeverWhenItOpens) {
    const Sport sport = Game::SelectedSport();
    JustShortOfTheSecondLeague(sport);
    Game::JamManager().JoinNew(sport, 1, false);
    ASSERT_TRUE(Until([sport] { return !Game::JamManager().GetOngoingJams(sport).empty(); })) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    // Joining takes the rider to the jam's lobby; back to the menu, until the jam can be claimed.
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamLobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(PostJamScore(sport, FIRST_PLACE_SCORE)) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    m_driver.Tap("back");
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    ASSERT_TRUE(SkipUntilClaimable(*jam)) << Report();

    // Opening shows the path, without the rise.
    Game::Popups().OpenLeagueProgression();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::LeagueProgressionPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    ASSERT_TRUE(Active<Scrimlands::LeagueProgressionPopup>()) << Report();
    Scrimlands::LeagueProgressionPopup& leagues = *Active<Scrimlands::LeagueProgressionPopup>();
    const Kandrel::Weak<Scrimlands::LeagueProgressionPopup> alive(&leagues);
    EXPECT_EQ(leagues.CurrentLeague(), Scrimlands::League::BRONZE);
    EXPECT_EQ(leagues.LeagueUpUI(), nullptr);

    // Its go button opens the jams, where the ended jam is claimed: the rider rises to the second league.
    ASSERT_TRUE(Press(leagues.Container()->ZVButtonBaseCircle().BaseElement()));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    ASSERT_TRUE(alive) << "the path closed for the jams";
    Game::JamManager().ClaimJam(jam, {});
    ASSERT_TRUE(Until([this] { return Stored().jamIds.empty(); })) << Report();
    ASSERT_TRUE(TapThroughRewards()) << Report();
    ASSERT_TRUE(alive) << "the path closed for the rewards";
    ASSERT_EQ(Game::LeagueManager().GetLeague(sport), Scrimlands::League::SILVER);
    EXPECT_EQ(leagues.LeagueUpUI(), nullptr) << "the rise waits until the path is in front again";
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Tap("back");
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() == nullptr; }, 5)) << Report();
    ASSERT_TRUE(alive) << "the path closed with the jams";

    // Back on the path: the new league's badge, with the top bar and the input away, and no continue button yet.
    Scrimlands::ZVContainerLeagueUpUIA* risen = leagues.LeagueUpUI();
    ASSERT_TRUE(risen) << Report();
    Picture("meta-league-up");
    EXPECT_EQ(leagues.CurrentLeague(), Scrimlands::League::SILVER);
    EXPECT_EQ(risen->ZVContentLeagueBadge().Parameters().m_leagueName, "league_silver");
    EXPECT_FALSE(risen->ZVContentLeagueBadge().Parameters().m_leagueLocked);
    EXPECT_FALSE(risen->ContinueButton().BaseElement().Activity());
    EXPECT_FALSE(App::PravixCore()->Inputs().IsEnabled());
    EXPECT_FALSE(m_driver.FindButton("back")) << Report();
    const Pravix::Align& path = leagues.Container()->BaseElement().RulerH<Pravix::Align>();
    EXPECT_EQ(path.Pivot(), 0);
    EXPECT_EQ(path.Alignment(), 1);

    // After its moment the continue button comes, and the input with it.
    m_driver.Step(6);
    EXPECT_FALSE(risen->ContinueButton().BaseElement().Activity()) << "sooner than its moment";
    ASSERT_TRUE(Until([risen] { return risen->ContinueButton().BaseElement().Activity(); }, 1)) << Report();
    EXPECT_TRUE(App::PravixCore()->Inputs().IsEnabled());
    m_driver.Step(5);
    Picture("meta-league-up-continue");

    // Continue slides the path back in; at its end the rise is gone and the top bar is back.
    const Kandrel::Weak<Scrimlands::ZVContainerLeagueUpUIA> riseLayout(risen);
    ASSERT_TRUE(Press(risen->ContinueButton().BaseElement()));
    EXPECT_FALSE(risen->ContinueButton().BaseElement().Activity());
    EXPECT_FALSE(App::PravixCore()->Inputs().IsEnabled());
    ASSERT_TRUE(Until([&leagues] { return leagues.LeagueUpUI() == nullptr; }, 2)) << Report();
    EXPECT_TRUE(!riseLayout || riseLayout->IsDestroyed());
    EXPECT_TRUE(App::PravixCore()->Inputs().IsEnabled());
    EXPECT_FLOAT_EQ(path.Pivot(), 0.5f);
    EXPECT_FLOAT_EQ(path.Alignment(), 0.5f);
    m_driver.Step(5);
    EXPECT_TRUE(m_driver.FindButton("back")) << Report();
    Picture("meta-league-up-done");

    // Another visit of the jams changes nothing: the rise plays once.
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Tap("back");
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() == nullptr; }, 5)) << Report();
    EXPECT_EQ(leagues.LeagueUpUI(), nullptr);
}

TEST_F(MetaGameJourney, TheTapThatClosesAPurchasesRewardsBuysNothingUnderItTheNextTapDoes) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 200; });
    Scrimlands::OfferUI* offer = ShopOffer("offer_cred");
    ASSERT_TRUE(offer) << Report();
    const Kandrel::Float2 card = offer->Button().BaseElement().ScreenCenter();
    m_driver.TapAt({card.x, card.y});
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    m_driver.Step(10);
    m_driver.Step(RECEIPT_GUARD_FRAMES);
    m_driver.Tap("yes_button");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("RewardClaimPopup"); })) << Report();
    // Each step of the reveal is tapped where the card lies under it, as fast as the driver taps, the last one too.
    ASSERT_TRUE(Until([&] {
        if (!m_driver.IsStateActive("RewardClaimPopup")) return true;
        m_driver.TapAt({card.x, card.y});
        return false;
    })) << Report();
    m_driver.Step(60);
    EXPECT_EQ(Stored().inventory.gems, 160) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("PurchaseSuccessPopup")) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("PurchaseConfirmationPopup")) << Report();
    // A tap once the reveal has gone is the player's own, on the card: it asks, buys, and says what it cost.
    m_driver.TapAt({card.x, card.y});
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    EXPECT_EQ(Stored().inventory.gems, 120);
}

TEST_F(MetaGameJourney, TheReceiptOfABoughtBikeShowsItsCardClearOfItsLines) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 200; });
    Scrimlands::OfferUI* offer = ShopOffer("offer_gold_bike");
    ASSERT_TRUE(offer) << Report();
    offer->Purchase();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::PurchaseSuccessPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    Picture("meta-bike-receipt");
    ExpectItemsClearOfLines(*Active<Scrimlands::PurchaseSuccessPopup>(), 1);
}

TEST_F(MetaGameJourney, GearThatARewardBroughtIsOwnedInTheShopAndNotForSale) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 200; });
    // A trial's reward draws the hoodie: the backend stores it, and its answer carries the inventory that the game
    // applies, while the shop that came with the login still offers the hoodie.
    m_host.LocalBackend()->EditAccount(Tolvex::App::AccountManager().PlayerId(), [](auto& account) {
        account.inventory.cosmetics.push_back("shirt_hoodie_Gold");
    });
    const Scrimlands::PlayerInventoryResponseData inventory = Stored().inventory;
    Game::Instance().ApplyInventory(&inventory);

    Scrimlands::OfferUI* hoodie = ShopOffer("offer_hoodie");
    ASSERT_TRUE(hoodie) << Report();
    EXPECT_TRUE(hoodie->Offer().owned);
    EXPECT_FALSE(hoodie->Button().Parameters().m_buttonControllerEnabled) << "the backend would refuse it as sold out";
    Scrimlands::OfferUI* bike = nullptr;
    for (const auto& placement : Active<Scrimlands::ShopPopup>()->PlacementUIs())
        if (!bike) bike = OfferOn(placement.Get(), "offer_gold_bike");
    ASSERT_TRUE(bike) << Report();
    EXPECT_TRUE(bike->Button().Parameters().m_buttonControllerEnabled);
}

TEST_F(MetaGameJourney, TheShopOnShowClosesTheCardOfGearThatARewardBringsMeanwhile) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 200; });
    Scrimlands::OfferUI* hoodie = ShopOffer("offer_hoodie");
    ASSERT_TRUE(hoodie) << Report();
    ASSERT_TRUE(hoodie->Button().Parameters().m_buttonControllerEnabled);

    // A box opened while the shop stays open (its own free gift, say) draws the hoodie.
    m_host.LocalBackend()->EditAccount(Tolvex::App::AccountManager().PlayerId(), [](auto& account) {
        account.inventory.cosmetics.push_back("shirt_hoodie_Gold");
    });
    const Scrimlands::PlayerInventoryResponseData inventory = Stored().inventory;
    Game::Instance().ApplyInventory(&inventory);
    m_driver.Step(2);

    hoodie = nullptr;
    for (const auto& placement : Active<Scrimlands::ShopPopup>()->PlacementUIs())
        if (!hoodie) hoodie = OfferOn(placement.Get(), "offer_hoodie");
    ASSERT_TRUE(hoodie) << Report();
    EXPECT_FALSE(hoodie->Button().Parameters().m_buttonControllerEnabled) << "the backend would refuse it as sold out";
}

TEST_F(MetaGameJourney, TheShopsFreeGiftOpensItsMysteryBoxAndRevealsWhatItHoldsCountedOnce) {
    Scrimlands::OfferUI* offer = ShopOffer("offer_free_gift");
    ASSERT_TRUE(offer) << Report();
    const Scrimlands::Backend::Account before = Stored();
    const Kandrel::Float2 card = offer->Button().BaseElement().ScreenCenter();
    m_driver.TapAt({card.x, card.y});
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    m_driver.Step(10);
    Picture("meta-free-gift-receipt");
    ExpectItemsClearOfLines(*Active<Scrimlands::PurchaseSuccessPopup>(), 1);
    m_driver.Step(RECEIPT_GUARD_FRAMES);
    ExpectItemNamesReadable(*Active<Scrimlands::PurchaseSuccessPopup>(), m_host.Engine().TakePicture());
    m_driver.Tap("yes_button");

    // The gift is one box: it drops, is opened by a tap, and lists what it held.
    Reveals reveals;
    ASSERT_TRUE(TapThroughReveals(reveals, "meta-free-gift")) << Report();
    EXPECT_EQ(reveals.boxes, 1) << "the Mystery Box is opened in sight";
    ASSERT_EQ(reveals.shown.size(), 1u) << Report();
    const std::vector<std::string>& shown = reveals.shown[0];
    // Every skill point and gem that reached the player is on the overview, and none is added twice.
    const Scrimlands::Backend::Account after = Stored();
    EXPECT_GT(AmountOf(shown, "Skill Points"), 0);
    EXPECT_EQ(after.inventory.skillPoints - before.inventory.skillPoints, AmountOf(shown, "Skill Points"));
    EXPECT_EQ(after.inventory.gems - before.inventory.gems, AmountOf(shown, "Gems")) << "nothing was paid";
    EXPECT_EQ(Game::PlayerData().SkillPoints(), after.inventory.skillPoints);
    EXPECT_EQ(Game::PlayerData().Gems(), after.inventory.gems);
}

TEST_F(MetaGameJourney, ABackHeldWhileItsScreenClosesByItselfClicksNothingWhenLetGo) {
    // The top bar's one button is the shop's way back, then the menu's settings: a press held while the shop goes
    // (as it does when a purchase closes it) is the shop's, and letting go on the menu opens nothing.
    Game::Popups().OpenShop();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::ShopPopup>() != nullptr; })) << Report();
    m_driver.Step(20);
    const std::optional<Scrimlands::Driver::Button> back = m_driver.FindButton("back");
    ASSERT_TRUE(back) << Report();
    const auto mouse = [this, at = back->center](bool down) {
        m_host.Engine().Input().Inject(engine::MouseMoveEvent{at});
        m_host.Engine().Input().Inject(engine::MouseButtonEvent{engine::MOUSE_LEFT, down});
        m_driver.Step(2);
    };
    mouse(true);
    Active<Scrimlands::ShopPopup>()->Exit();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::ZvPopupState>() == nullptr; }, 5)) << Report();
    m_driver.Step(5);
    mouse(false);
    m_driver.Step(30);
    EXPECT_EQ(Active<Scrimlands::ZvPopupState>(), nullptr) << Report();

    // A press of its own opens the settings.
    mouse(true);
    mouse(false);
    EXPECT_TRUE(Until([] { return Active<Scrimlands::SettingsPopup>() != nullptr; }, 5)) << Report();
}

TEST_F(MetaGameJourney, AnOfferIsRefusedThenThePassIsBoughtAndABonusIsClaimed) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 100; });
    Scrimlands::OfferUI* offer = ShopOffer("offer_points");
    ASSERT_TRUE(offer) << Report();
    Picture("meta-shop");

    // Spent elsewhere meanwhile: the backend refuses, the player hears so, and nothing changes hands.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(),
                                       [](Scrimlands::Backend::Account& account) { account.inventory.gems = 0; });
    const int points = Stored().inventory.skillPoints;
    offer->Purchase();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::GenericErrorPopup>() != nullptr; })) << Report();
    m_driver.Step(20);
    Picture("meta-offer-refused");
    EXPECT_EQ(Stored().inventory.skillPoints, points);
    EXPECT_EQ(Stored().inventory.gems, 0);
    EXPECT_EQ(Game::PlayerData().SkillPoints(), points);
    Active<Scrimlands::GenericErrorPopup>()->Exit();
    Active<Scrimlands::ShopPopup>()->Exit();

    // The pass, from the season's path, for gems; then the bonus beyond the last milestone.
    EditAndRestart([](Scrimlands::Backend::Account& account) {
        account.inventory.gems = 1000;
        account.xp["bonusXp"] = 250;
    });
    ASSERT_FALSE(Game::SeasonManager().HasPremium());
    Game::Popups().OpenPurchaseSuperPass({}, {});
    ASSERT_TRUE(Until([] { return Active<Scrimlands::PremiumPassOfferPopup>() != nullptr; })) << Report();
    m_driver.Step(20);
    Picture("meta-pass-offer");
    Scrimlands::OfferUI* pass = OfferOn(Active<Scrimlands::PremiumPassOfferPopup>()->Placement(), "seasonPass");
    ASSERT_TRUE(pass);
    pass->Purchase();
    ASSERT_TRUE(Until([this] {
        const auto branches = Stored().unlockedBranches;
        return std::ranges::find(branches, "seasonTrack.paid") != branches.end();
    })) << Report();
    EXPECT_EQ(Stored().inventory.gems, 750);
    ASSERT_TRUE(Quieten()) << Report();
    EXPECT_EQ(Game::PlayerData().Gems(), 750);

    ASSERT_TRUE(Game::BonusGameManager().HasClaimable()) << Report();
    Game::BonusGameManager().Claim({});
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("RewardClaimPopup"); })) << Report();
    m_driver.Step(30);
    Picture("meta-bonus-reward");
    ASSERT_TRUE(TapThroughRewards()) << Report();
    // Both milestones that 250 points reach, in one claim.
    EXPECT_EQ(Stored().claimedMilestones["bonusGame.gachaRewards"], (std::vector<int>{0, 1}));
    EXPECT_FALSE(Game::BonusGameManager().HasClaimable());
}

// The pass bought from the season's path: the path turns to the owned look at once, and a paid reward that waited
// behind its lock is claimed there, without the screen being opened again.
TEST_F(MetaGameJourney, ThePassBoughtOnTheSeasonPathUnlocksItsPaidRewardsThere) {
    EditAndRestart([](Scrimlands::Backend::Account& account) {
        account.inventory.gems = 1000;
        account.xp["seasonXp"] = 510;
    });
    const Scrimlands::SeasonManager& manager = Game::SeasonManager();
    ASSERT_FALSE(manager.HasPremium());
    Game::Popups().OpenSeasonProgression();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::OldSeasonProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::OldSeasonProgressionPopup& season = *Active<Scrimlands::OldSeasonProgressionPopup>();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    Scrimlands::SeasonPathPurchaseButtonUIA& button = season.Layout()->SuperPassPurchaseButton();
    ASSERT_TRUE(Press(button.BaseElement())) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::PremiumPassOfferPopup>() != nullptr; })) << Report();
    m_driver.Step(20);
    Scrimlands::OfferUI* pass = OfferOn(Active<Scrimlands::PremiumPassOfferPopup>()->Placement(), "seasonPass");
    ASSERT_TRUE(pass);
    pass->Purchase();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::PremiumPassOfferPopup>() == nullptr; })) << Report();
    // The receipt says that it is bought; it closes onto the path.
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    ASSERT_TRUE(Until([this] {
        TapIfShown("yes_button");
        return !m_driver.IsStateActive("PurchaseSuccessPopup");
    })) << Report();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    ASSERT_EQ(Active<Scrimlands::OldSeasonProgressionPopup>(), &season) << Report();
    Picture("meta-season-pass-owned");

    EXPECT_TRUE(manager.HasPremium());
    EXPECT_EQ(season.Layout()->PathSuper().Fill().Color(), Kandrel::Color("FFFFFF"));
    EXPECT_TRUE(button.Parameters().m_active);
    EXPECT_FALSE(button.Parameters().m_flash);
    EXPECT_FALSE(button.BaseElementController().Enabled());
    // Its banner's words stand clear of the pass badge that overhangs the banner's left end, and of the check mark.
    const Pravix::UIElement state = Testing::Descend(button.BaseElement(), {"Content", "State"});
    const Kandrel::Rect words = Testing::DrawnTextRect(Testing::Descend(state, {"Element 1", "Text"}));
    const Kandrel::Rect badge = Testing::ScreenRect(Testing::Descend(state, {"Season Icon 1"}));
    const Kandrel::Rect mark = Testing::ScreenRect(Testing::Descend(state, {"Element 1", "Checkmark"}));
    EXPECT_GE(words.x, badge.x + badge.width) << words.ToString() << " under " << badge.ToString();
    EXPECT_LE(words.x + words.width, mark.x) << words.ToString() << " under " << mark.ToString();
    Scrimlands::SeasonRewardEntryUI* first = nullptr;
    for (const auto& entry : season.RewardEntries()) {
        if (entry->Branch() != Scrimlands::SeasonManager::BRANCH_PAID) continue;
        const auto* reward = manager.GetReward(entry->Branch(), entry->Milestone());
        if (!reward || reward->state != Scrimlands::ProgressionReward::ClaimState::CLAIMABLE) continue;
        EXPECT_FALSE(entry->UIA()->Parameters().m_locked) << entry->Milestone();
        if (!first || entry->Milestone() < first->Milestone()) first = entry.Get();
    }
    ASSERT_NE(first, nullptr) << "the paid rewards of the milestones reached wait to be claimed";

    // Its claim goes to the backend; it does not offer the pass again.
    const int milestone = first->Milestone();
    ASSERT_TRUE(Press(first->UIA()->BaseElement())) << Report();
    ASSERT_TRUE(Until([this, milestone] {
        const auto claimed = Stored().claimedMilestones["seasonTrack.paid"];
        return std::ranges::find(claimed, milestone) != claimed.end();
    })) << Report();
    EXPECT_EQ(Active<Scrimlands::PremiumPassOfferPopup>(), nullptr);
    ASSERT_TRUE(TapThroughRewards()) << Report();
    ASSERT_TRUE(Until([first] { return first->UIA()->Parameters().m_claimed; })) << Report();
}

TEST_F(MetaGameJourney, EverySettingAndASecondLanguageThenTheAccountIsDeleted) {
    // A second translation of what the settings show, as the content download would leave it.
    const std::filesystem::path texts = App::PersistentDataPath() / Tolvex::LocalizationManager::FOLDER;
    engine::Json german = engine::Json::Parse(R"({"settings": "Einstellungen", "language": "Sprache",
        "frame_rate": "Bildrate", "sounds_settings": "Töne", "main_menu": "Hauptmenü", "back": "Zurück",
        "player_name": "Spielername", "change": "Ändern", "help_support": "Hilfe & Support",
        "account_id": "Spieler-ID", "tap_to_show": "Zum Anzeigen tippen", "performance_auto": "Automatisch",
        "performance_low": "30 FPS", "performance_extra_low": "20 FPS", "performance_high": "60 FPS",
        "tutorial_settings": "Tutorial", "tutorial_on": "An", "tutorial_off": "Aus", "sounds_on": "An",
        "sounds_off": "Aus", "zv_sign_in": "Anmelden", "zv_sign_out": "Abmelden", "discord_button": "Discord beitreten",
        "privacy_policy": "Datenschutz", "tos": "Nutzungsbedingungen", "delete_account": "KONTO LÖSCHEN",
        "change_consent": "Datenschutzoptionen", "game_version": "Version"})");
    const std::string json = german.ToString();
    std::filesystem::create_directories(texts);
    engine::WriteFile(texts / "de-DE.i18n", Kandrel::Gzip(Kandrel::AsBytes(json)));
    App::LocalizationManager().LoadTranslations();

    m_driver.Tap("Settings");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Tolvex::SettingsManager& settings = App::SettingsManager();
    // The frame rate goes round its four values, and the game follows each.
    for (const auto& [value, steps] : {std::pair{1, 2}, {2, 3}, {3, 1}, {0, 0}}) {
        m_driver.Tap("settings_performance");
        m_driver.Step(2);
        EXPECT_EQ(settings.LoadSetting<int>("PERFORMANCE_KEY"), value);
        EXPECT_EQ(Game::Instance().ForcedFixedStepUpdatesPerFrame(), steps) << value;
    }
    m_driver.Tap("settings_sounds");
    m_driver.Tap("settings_tutorial");
    m_driver.Step(2);
    EXPECT_EQ(settings.LoadSetting<int>("SOUNDS_KEY"), 0);
    EXPECT_EQ(settings.LoadSetting<int>("TUTORIAL_KEY"), 0);
    Picture("meta-settings-changed");

    m_driver.Tap("settings_language");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("LanguageSelectionPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Picture("meta-languages");
    // The new language is the one that is not checked; the popup stays until its back button.
    ASSERT_TRUE(TapIfShown("language_click")) << Report();
    m_driver.Step(10);
    Picture("meta-languages-german");
    EXPECT_EQ(App::LocalizationManager().GetCurrentLocale(), "de-DE");
    EXPECT_EQ(settings.LoadSetting<std::string>(Tolvex::LocalizationManager::SETTINGS_KEY), "de-DE");
    EXPECT_TRUE(m_driver.FindButton("language_click")) << "English can be chosen again\n" << Report();
    m_driver.Tap("back");
    ASSERT_TRUE(Until([this] { return !m_driver.IsStateActive("LanguageSelectionPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Picture("meta-settings-german");
    const std::vector<std::string> shown = m_driver.VisibleTexts();
    for (const char* text : {"Bildrate", "Hilfe & Support", "Spielername", "Datenschutzoptionen"}) {
        EXPECT_NE(std::ranges::find(shown, text), shown.end()) << text << "\n" << Report();
    }
    EXPECT_TRUE(m_driver.FindButton("Sprache " + Tolvex::LocalizationManager::GetLocaleName("de-DE"))) << Report();

    // The settings hold over a restart; the account is the same on the backend.
    const std::string id = Stored().id;
    ASSERT_TRUE(RestartUntil([] { return Game::RootState() && Game::RootState()->EnteredMainMenu() && Menu(); }))
        << Report();
    ASSERT_TRUE(Quieten()) << Report();
    EXPECT_EQ(App::AccountManager().PlayerId(), id);
    EXPECT_EQ(App::LocalizationManager().GetCurrentLocale(), "de-DE");
    EXPECT_EQ(App::SettingsManager().LoadSetting<int>("SOUNDS_KEY"), 0);

    // Back to English, which the small translation does not name; its texts show at once.
    m_driver.Tap("settings_and_profile");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Tap("settings_language");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("LanguageSelectionPopup"); }, 10)) << Report();
    ASSERT_TRUE(TapIfShown("language_click")) << Report();
    m_driver.Step(2);
    m_driver.Tap("back");
    ASSERT_TRUE(Until([this] { return !m_driver.IsStateActive("LanguageSelectionPopup"); }, 10)) << Report();
    m_driver.Step(2);
    EXPECT_EQ(App::LocalizationManager().GetCurrentLocale(), "en-US");
    EXPECT_TRUE(m_driver.FindButton("Language English")) << Report();

    // Signing in links the account to the account service; the row then offers to sign out. It leaves the name as
    // it was: one not chosen yet may still be chosen.
    ASSERT_TRUE(Stored().identity.empty());
    ASSERT_FALSE(Stored().hasChosenName);
    EXPECT_TRUE(m_driver.FindButton("settings_change_name")) << Report();
    m_driver.Tap("settings_sign_in");
    ASSERT_TRUE(SignIn("rider.jo", "short")) << Report();
    // Too short a password for a new name: the page asks again, and no tokens come.
    const std::string again = "A new name needs a password of at least 8 characters.";
    ASSERT_TRUE(Until([&] { return std::ranges::count(m_driver.VisibleTexts(), again) == 1; }, 30)) << Report();
    EXPECT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    // The prompt asks again with the name kept; only the password is to be typed anew.
    const auto* prompt = m_driver.ActiveState<Scrimlands::SignInPopup>();
    ASSERT_TRUE(prompt && prompt->Content()) << Report();
    EXPECT_EQ(prompt->Content()->NameController().GetValue(), "rider.jo");
    EXPECT_EQ(prompt->Content()->PasswordController().GetValue(), "");
    // The refusal does not read as the first asking's white hint.
    const Kandrel::Color refusal = prompt->Content()->MessageGraphics().GetColor();
    EXPECT_LT(refusal.r + refusal.g + refusal.b, 1.5f) << "the refusal is in the hint's white";
    Picture("meta-sign-in-again");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(Until([] { return Game::ZelvaneAuthManager().IsZVAuthInfoAvailable(); }, 30)) << Report();
    ASSERT_TRUE(Until([this] { return !Stored().identity.empty(); }, 30)) << Report();
    // The settings that the sign-in started from offer to sign out at once, not after a restart.
    ASSERT_TRUE(m_driver.IsStateActive("SettingsPopup")) << Report();
    m_driver.Step(2);
    EXPECT_TRUE(m_driver.FindButton("Sign out")) << Report();
    EXPECT_FALSE(m_driver.FindButton("Sign in")) << Report();
    EXPECT_TRUE(m_driver.FindButton("settings_change_name")) << Report();
    EXPECT_EQ(App::AccountManager().PlayerId(), id) << "the same player, now signed in";
    ASSERT_TRUE(Quieten()) << Report();
    m_driver.Tap("Settings");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Picture("meta-settings-signed-in");
    EXPECT_TRUE(m_driver.FindButton("Sign out")) << Report();
    EXPECT_TRUE(m_driver.FindButton("settings_change_name")) << Report();

    // Deleting asks first; the confirmation ends the account on the backend and starts a new player.
    m_driver.Tap("settings_delete");
    m_driver.Step(10);
    Picture("meta-delete-confirmation");
    auto* popup = Active<Scrimlands::SettingsPopup>();
    ASSERT_TRUE(popup && popup->Container());
    // The rows behind the question are dimmed until it is answered.
    const Pravix::UIElement rows = popup->Container()->ZVContentSettings().BaseElement();
    // So are the title over them and the top bar's back button, down to what they hold.
    ASSERT_TRUE(popup->Title() && Game::ResourceOverlay());
    const Pravix::UIElement title = popup->Title()->BaseElement();
    const Pravix::UIElement back = Game::ResourceOverlay()->BackButtonContent().BaseElement();
    for (const Pravix::UIElement& behind : {rows, title, back}) EXPECT_LT(behind.RenderColor().r, 0.5f);
    m_driver.Tap("cancel_button");
    m_driver.Step(2);
    for (const Pravix::UIElement& behind : {rows, title, back}) EXPECT_EQ(behind.RenderColor().r, 1.0f);
    m_driver.Tap("settings_delete");
    m_driver.Step(2);
    const Kandrel::Float2 at = popup->Container()->ZVContainertSettingsConfirmat().DeleteButton().ScreenCenter();
    const Game* before = Game::TryInstance();
    m_driver.TapAt({at.x, at.y});
    ASSERT_TRUE(Until([&] { return Game::TryInstance() && Game::TryInstance() != before; }, 60)) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    EXPECT_NE(App::AccountManager().PlayerId(), id);
    bool kept = false;
    for (const auto& account : m_host.LocalBackend()->Accounts())
        kept |= account.id == id && account.deletionId.empty();
    EXPECT_FALSE(kept) << "the backend has let the account go";
}

TEST_F(MetaGameJourney, SigningInAsAUserThatAnotherPlayerLinkedStartsAgainAsThatPlayer) {
    // The first player links the account service's user from the settings.
    const std::string first = Stored().id;
    m_driver.Tap("Settings");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Tap("settings_sign_in");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(Until([this] { return !Stored().identity.empty(); }, 30)) << Report();
    const std::string identity = Stored().identity;
    // A best score that only this device keeps, in the first player's folder.
    const std::string track = "a track the first player rode";
    const Sport sport = Game::SelectedSport();
    Game::PlayerData().UpdateTrackScore(track, sport, 4321);

    // Another player on this device, without the first one's sign-in.
    Game::ZelvaneAuthManager().DeleteAuthFile();
    App::AccountManager().RemoveAccount();
    ASSERT_TRUE(RestartUntil([] { return true; })) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    const std::string second = App::AccountManager().PlayerId();
    ASSERT_NE(second, first);
    ASSERT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    EXPECT_EQ(Game::PlayerData().GetTrackScore(track, sport), 0);

    // The same user signs in: the backend names the first player, and the game starts again as them.
    const Game* before = Game::TryInstance();
    m_driver.Tap("Settings");
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Tap("settings_sign_in");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(Until(
        [before] {
            const Game* game = Game::TryInstance();
            return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        120))
        << Report();
    EXPECT_EQ(App::AccountManager().PlayerId(), first);
    EXPECT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    EXPECT_EQ(Game::Instance().GetLoginHeaders()["Authorization"], "Bearer " + Game::ZelvaneAuthManager().GetIdToken());
    EXPECT_EQ(Stored().identity, identity);
    // The first player's own documents come back, not the second player's written over them.
    EXPECT_EQ(Game::PlayerData().GetTrackScore(track, sport), 4321);
    for (const auto& account : m_host.LocalBackend()->Accounts()) {
        if (account.id == second) {
            EXPECT_TRUE(account.identity.empty()) << "the second player stays unlinked";
        }
    }
}

/// A rider who has progressed, past the tutorial, whose menu offers a kit a moment after it is entered.
class MenuOfferJourney : public MetaGameJourney {
protected:
    void SetUp() override {
        MetaGameJourney::SetUp();
        App::SettingsManager().SetSetting(std::string(Game::TUTORIAL_KEY), 0);
        App::SettingsManager().Save();
        const Sport sport = Game::SelectedSport();
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(),
                                           [sport](Scrimlands::Backend::Account& account) {
                                               account.careers[sport].level = 3;
                                               account.inventory.gems = 500;
                                           });
    }

    /// The menu's sport buttons, from left to right: freerun, skate and BMX.
    std::vector<Scrimlands::Driver::Button> SportButtons() const {
        std::vector<Scrimlands::Driver::Button> buttons;
        for (const auto& button : m_driver.Buttons())
            if (button.key == "sport_selection_click") buttons.push_back(button);
        std::ranges::sort(buttons, {}, [](const auto& button) { return button.center.x; });
        return buttons;
    }

    void Mouse(engine::float2 position, bool down) {
        m_host.Engine().Input().Inject(engine::MouseMoveEvent{position});
        m_host.Engine().Input().Inject(engine::MouseButtonEvent{engine::MOUSE_LEFT, down});
    }
};

TEST_F(MenuOfferJourney, AScreenOpenedBeforeTheOffersMomentKeepsItAndTheOfferComesAtTheNextStayOnTheMenu) {
    // What comes over the menu as soon as it is there, before the offer's moment and so under the fade from black:
    // the trial list that the player tapped, or the settings.
    struct Case {
        const char* what;
        std::function<bool()> open;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"the trial list",
         [this] { return Menu() && Press(Menu()->RankTrialsButton()->UIA()->ZVButtonBase().BaseElement()); },
         [] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; }},
        {"the settings",
         [] {
             Game::Popups().OpenSettings();
             return true;
         },
         [] { return Active<Scrimlands::SettingsPopup>() != nullptr; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; }, false)) << Report();
        ASSERT_TRUE(test.open()) << Report();
        ASSERT_TRUE(Until(test.isOpen, 5)) << Report();
        m_driver.Step(120);
        EXPECT_EQ(Active<Scrimlands::MainMenuOfferPopup>(), nullptr) << "the offer came over " << test.what;
        EXPECT_TRUE(test.isOpen()) << Report();

        // Closed again, the screen leaves the menu as it was; the next stay on the menu brings the offer.
        ASSERT_TRUE(PressButton("back")) << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::ZvPopupState>() == nullptr; }, 5)) << Report();
        Scrimlands::HomeTrackGameState* game = Active<Scrimlands::HomeTrackGameState>();
        ASSERT_NE(game, nullptr);
        game->EnterLobbyState();
        ASSERT_TRUE(Until([] { return Menu() == nullptr; }, 5)) << Report();
        game->EnterMainMenuState();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
        EXPECT_NE(Menu(), nullptr) << "the offer came over the menu";
        ASSERT_TRUE(PressButton("back")) << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() == nullptr; }, 5)) << Report();
        EXPECT_EQ(Stored().inventory.gems, 500) << "an offer shown is nothing bought";

        // Back in the menu within five minutes: no second offer.
        game->EnterLobbyState();
        ASSERT_TRUE(Until([] { return Menu() == nullptr; }, 5)) << Report();
        game->EnterMainMenuState();
        ASSERT_TRUE(Until([] { return Menu() != nullptr; }, 5)) << Report();
        m_driver.Step(120);
        EXPECT_EQ(Active<Scrimlands::MainMenuOfferPopup>(), nullptr) << "one offer in five minutes";
    }
}

TEST_F(MenuOfferJourney, AnOfferDueWhenTheMenuIsLeftNeverOpensOverTheNextScreen) {
    // The lobby is entered before the offer's moment: the offer goes with the menu rather than opening over the
    // lobby (or the run) that the player went to.
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    Scrimlands::HomeTrackGameState* game = Active<Scrimlands::HomeTrackGameState>();
    ASSERT_NE(game, nullptr);
    game->EnterLobbyState();
    ASSERT_TRUE(Until([] { return Menu() == nullptr; }, 5)) << Report();
    m_driver.Step(120);
    EXPECT_EQ(Active<Scrimlands::MainMenuOfferPopup>(), nullptr) << Report();
}

TEST_F(MenuOfferJourney, AnOfferWaitsForAPressInProgressAndLeavesItToItsButton) {
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
    ASSERT_TRUE(Press(m_driver.FindButton("back").value().element)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::ZvPopupState>() == nullptr; }, 5)) << Report();
    // Five minutes on, a change of sport brings the offer's moment again, and a press on another sport's button is
    // held through it.
    m_driver.Skip(301);
    ASSERT_EQ(Game::SelectedSport(), Sport::BMX);
    std::vector<Scrimlands::Driver::Button> sports = SportButtons();
    ASSERT_EQ(sports.size(), 2u) << Report();  // freerun and skate: BMX is the one chosen
    ASSERT_TRUE(Press(sports[0].element)) << Report();
    ASSERT_TRUE(Until([] { return Game::SelectedSport() == Sport::FREERUN; }, 5)) << Report();
    m_driver.Step(2);
    sports = SportButtons();
    ASSERT_EQ(sports.size(), 2u) << Report();  // skate and BMX
    Mouse(sports[0].center, true);
    m_driver.Step(90);
    EXPECT_EQ(Active<Scrimlands::MainMenuOfferPopup>(), nullptr) << "no offer under a finger that is down";
    Mouse(sports[0].center, false);
    m_driver.Step(2);
    EXPECT_EQ(Game::SelectedSport(), Sport::SKATE) << "the press went to the button it began on";
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 5)) << Report();
}

TEST_F(MenuOfferJourney, ATapThatLandsAsTheOfferComesBuysNothing) {
    const auto tapBuy = [this] {
        const auto buy = m_driver.FindButton("button_action");
        if (!buy) return false;
        m_driver.TapAt(buy->center);
        m_driver.Step(5);
        return true;
    };
    // Asking counts as taking the tap: a question over the menu is as much in the way as a receipt.
    const auto bought = [this] {
        return Active<Scrimlands::PurchaseConfirmationPopup>() != nullptr ||
               Active<Scrimlands::PurchaseSuccessPopup>() != nullptr;
    };

    // At start-up the offer comes halfway through the menu's fade from black, over buttons that have been live for
    // half a second: taps in its first frame and while the fade still lies over it are the menu's.
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; }, false)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
    ASSERT_TRUE(IsCovered()) << "the offer came after the fade";
    EXPECT_FALSE(LooksReady(*Active<Scrimlands::MainMenuOfferPopup>())) << "it looks ready in its first frame";
    ASSERT_TRUE(tapBuy()) << Report();
    EXPECT_FALSE(bought()) << "a tap in the offer's first frame bought it";
    m_driver.Step(15);
    ASSERT_TRUE(IsCovered());
    EXPECT_FALSE(LooksReady(*Active<Scrimlands::MainMenuOfferPopup>())) << "it looks ready under the fade";
    ASSERT_TRUE(tapBuy()) << Report();
    EXPECT_FALSE(bought()) << "a tap under the fade bought it";
    ASSERT_TRUE(AwaitUncovered()) << Report();
    m_driver.Step(2);
    EXPECT_TRUE(Active<Scrimlands::MainMenuOfferPopup>()->TakesTaps());
    EXPECT_TRUE(LooksReady(*Active<Scrimlands::MainMenuOfferPopup>())) << "it takes taps and looks faint";
    EXPECT_EQ(Stored().inventory.gems, 500);
    ASSERT_TRUE(Press(m_driver.FindButton("back").value().element)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::ZvPopupState>() == nullptr; }, 5)) << Report();

    // Five minutes on, a change of sport brings it over a clear menu: a tap as it comes buys nothing, one that
    // comes after the player has had it in sight buys it.
    m_driver.Skip(301);
    ASSERT_TRUE(Press(SportButtons()[0].element)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 5)) << Report();
    ASSERT_FALSE(IsCovered());
    ASSERT_TRUE(tapBuy()) << Report();
    EXPECT_FALSE(bought()) << "a tap in the offer's first frame bought it";
    EXPECT_EQ(Stored().inventory.gems, 500);
    m_driver.Step(int(Scrimlands::MainMenuOfferPopup::TAPS_AFTER_SECONDS * 60));
    ASSERT_TRUE(tapBuy()) << Report();
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::PurchaseSuccessPopup>() != nullptr; }, 5))
        << "a tap on an offer in sight buys it\n"
        << Report();
    EXPECT_EQ(Stored().inventory.gems, 410);
}

TEST_F(MenuOfferJourney, EachItemOfTheOfferShowsItsNameWhereNoOtherItemCoversIt) {
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
    m_driver.Step(20);
    Picture("meta-offer-items");
    const Scrimlands::PlacementUI* placement = Active<Scrimlands::MainMenuOfferPopup>()->Placement();
    ASSERT_TRUE(placement && placement->UIA()) << Report();
    // The icons and the names of the item tiles, in the order in which they are drawn.
    struct Part {
        int tile;
        bool name;
        Kandrel::Rect rect;
    };
    std::vector<Part> parts;
    std::vector<const Scrimlands::ZVRewardItemUIA*> tileLayouts;
    const std::function<void(Pravix::UIElement, int)> collect = [&](Pravix::UIElement element, int tile) {
        if (!element || !element.IsActive()) return;
        const auto* layout = dynamic_cast<const Scrimlands::ZVRewardItemUIA*>(element.Assembly());
        if (layout && std::ranges::find(tileLayouts, layout) == tileLayouts.end()) {
            tileLayouts.push_back(layout);
            tile = int(tileLayouts.size());
        }
        if (tile > 0 && element.Name() == "icon") parts.push_back({tile, false, element.Rect()});
        if (tile > 0 && element.Name() == "text" && element.Parent().Name() == "item_name_container")
            parts.push_back({tile, true, element.Rect()});
        for (Pravix::UIElement child : element.Children()) collect(child, tile);
    };
    collect(placement->UIA()->BaseElement(), 0);
    ASSERT_EQ(tileLayouts.size(), 3u) << "the kit's box, skill points and street cred";
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (parts[i].tile == parts[j].tile) continue;
            // No item's picture is drawn over another's.
            if (!parts[i].name && !parts[j].name) {
                EXPECT_FALSE(Testing::Overlap(parts[i].rect, parts[j].rect))
                    << "the icons of items " << parts[i].tile << " and " << parts[j].tile << " overlap";
            }
            if (!parts[i].name || parts[j].name) continue;
            // A name is centred across its tile, so its middle stands for its letters.
            const Kandrel::Rect& name = parts[i].rect;
            const Kandrel::Rect& icon = parts[j].rect;
            const float middle = name.x + name.width / 2;
            const bool covered = middle > icon.x && middle < icon.x + icon.width && name.y < icon.y + icon.height &&
                                 icon.y < name.y + name.height;
            EXPECT_FALSE(covered) << "the name of item " << parts[i].tile << " lies under the icon of item "
                                  << parts[j].tile;
        }
    }
}

TEST_F(MenuOfferJourney, TheReceiptOfABoughtKitShowsEachItemsPictureAboveItsLines) {
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
    m_driver.Step(20);
    const auto buy = m_driver.FindButton("button_action");
    ASSERT_TRUE(buy) << Report();
    m_driver.TapAt(buy->center);
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([] { return Active<Scrimlands::PurchaseSuccessPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    Picture("meta-offer-receipt");
    // The kit's box, skill points and street cred.
    ExpectItemsClearOfLines(*Active<Scrimlands::PurchaseSuccessPopup>(), 3);
}

TEST_F(MenuOfferJourney, ABoughtKitRevealsItsItemsAndThenOpensItsBoxWithEachPointCountedOnce) {
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) << Report();
    m_driver.Step(20);
    const int points = Stored().inventory.skillPoints;
    const auto buy = m_driver.FindButton("button_action");
    ASSERT_TRUE(buy) << Report();
    m_driver.TapAt(buy->center);
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); })) << Report();
    const int gained = Stored().inventory.skillPoints - points;
    m_driver.Step(RECEIPT_GUARD_FRAMES);
    m_driver.Tap("yes_button");

    // Each reveal is read once it has settled: the kit's own items first, then the box that it holds.
    Reveals reveals;
    ASSERT_TRUE(TapThroughReveals(reveals, "meta-kit")) << Report();
    EXPECT_EQ(reveals.boxes, 2) << "the kit's items and its Big Box are each opened in sight";
    ASSERT_EQ(reveals.shown.size(), 2u) << Report();
    // The first reveal is the kit's 400 skill points; the rest come from the box, and nothing is added twice.
    EXPECT_EQ(AmountOf(reveals.shown[0], "Skill Points"), 400);
    EXPECT_GT(AmountOf(reveals.shown[1], "Skill Points"), 0);
    EXPECT_EQ(gained, AmountOf(reveals.shown[0], "Skill Points") + AmountOf(reveals.shown[1], "Skill Points"));
    EXPECT_EQ(Game::PlayerData().SkillPoints(), points + gained);
}

TEST_F(MenuOfferJourney, GemsGoOnlyWhenBuyIsPressedAndOnlyOnceHoweverOftenItIsPressed) {
    // What the player taps: a card of the shop, and the kit that the menu offers by itself.
    struct Case {
        const char* where;
        std::function<Scrimlands::OfferUI*()> open;
    };
    const auto first = [](const Scrimlands::PlacementUI* placement) -> Scrimlands::OfferUI* {
        if (!placement || placement->PlacementLayout().GetOffers().empty()) return nullptr;
        return placement->PlacementLayout().GetOffers().front().Get();
    };
    const Case cases[] = {
        {"shop",
         [this]() -> Scrimlands::OfferUI* {
             // The menu's own offer first, out of the way.
             if (!Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) return nullptr;
             m_driver.Step(40);
             if (!PressButton("back") || !PressButton("main_menu_shop")) return nullptr;
             if (!Until([] { return Active<Scrimlands::ShopPopup>() != nullptr; }, 5)) return nullptr;
             m_driver.Step(20);
             for (const auto& placement : Active<Scrimlands::ShopPopup>()->PlacementUIs())
                 for (const auto& offer : placement->PlacementLayout().GetOffers())
                     if (offer->Offer().currency == "gems" && offer->Offer().price > 0) return offer.Get();
             return nullptr;
         }},
        {"offer",
         [this, &first]() -> Scrimlands::OfferUI* {
             if (!Until([] { return Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 10)) return nullptr;
             m_driver.Step(40);
             return first(Active<Scrimlands::MainMenuOfferPopup>()->Placement());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
        int sent = 0;
        const auto counting = Game::Shop().OnShopPurchaseInitiated.Subscribe([&sent](const auto&) { ++sent; });
        Scrimlands::OfferUI* offer = test.open();
        ASSERT_NE(offer, nullptr) << Report();
        Tolvex::State* screen = &App::RootState().ActiveState();
        const int gems = Stored().inventory.gems;
        const int price = int(offer->Offer().price);
        ASSERT_GT(price, 0);
        ASSERT_GE(gems, price);
        const Pravix::UIElement card = offer->Button().BaseElement();

        // The question names the thing and its price; Cancel spends nothing and leaves the screen as it was.
        ASSERT_TRUE(Press(card)) << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::PurchaseConfirmationPopup>() != nullptr; }, 5)) << Report();
        m_driver.Step(20);
        Picture(std::string("meta-buy-question-") + test.where);
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        const auto shows = [&texts](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
        EXPECT_TRUE(shows(fmt::format("Buy {} for {} gems?", offer->Title(), price))) << Report();
        EXPECT_TRUE(shows(fmt::format("You have {} gems.", gems))) << Report();
        EXPECT_TRUE(shows("BUY") && shows("Cancel")) << Report();
        ASSERT_TRUE(PressButton("Cancel")) << Report();
        m_driver.Step(30);
        EXPECT_EQ(&App::RootState().ActiveState(), screen) << Report();
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(Stored().inventory.gems, gems);
        EXPECT_EQ(Game::PlayerData().Gems(), gems);

        // BUY pressed twice in quick succession buys once, at the card's price.
        ASSERT_TRUE(Press(card)) << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::PurchaseConfirmationPopup>() != nullptr; }, 5)) << Report();
        m_driver.Step(20);
        const std::optional<Scrimlands::Driver::Button> buy = m_driver.FindButton("BUY");
        ASSERT_TRUE(buy) << Report();
        m_driver.TapAt(buy->center);
        m_driver.Step(3);
        m_driver.TapAt(buy->center);
        // The second tap lands where the receipt's button comes by then: it is the rest of the double tap, and the
        // receipt stays up to be read.
        ASSERT_TRUE(Until([&] { return Game::PlayerData().Gems() < gems; }, 5)) << Report();
        m_driver.Step(60);
        EXPECT_TRUE(m_driver.IsStateActive("PurchaseSuccessPopup")) << "the double tap closed the receipt unread\n"
                                                                    << Report();
        const std::vector<std::string> receipt = m_driver.VisibleTexts();
        EXPECT_NE(std::ranges::find(receipt, fmt::format("Paid {} gems.", price)), receipt.end()) << Report();
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(Stored().inventory.gems, gems - price);
        EXPECT_EQ(Game::PlayerData().Gems(), gems - price);
        m_driver.Skip(301);
    }
}

/// The scores that ghosts reach as they replay.
struct GhostScores : Kandrel::Object {
    std::vector<int> heard;
    void Heard(int score) { heard.push_back(score); }
};

/// Rides in jams, against the ghosts of the rivals and of other players.
class GhostJourney : public MetaGameJourney {
protected:
    using MetaGameJourney::MetaGameJourney;

    static constexpr int JAM_LEVEL = 13;

    /// A rider past the tutorial, of a rank that jams are open to, with whatever else the account is given.
    void ReadyForJams(const std::function<void(Scrimlands::Backend::Account&)>& more = {}) {
        App::SettingsManager().SetSetting(std::string(Game::TUTORIAL_KEY), 0);
        App::SettingsManager().Save();
        const Sport sport = Game::SelectedSport();
        EditAndRestart([&](Scrimlands::Backend::Account& account) {
            account.careers[sport].level = JAM_LEVEL;
            if (more) more(account);
        });
    }

    /// Joins a jam from the join slot of the jam list, and runs until its lobby is shown.
    bool JoinFromTheJamList() {
        Game::Popups().Open<Scrimlands::JamListPopup>();
        if (!Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) return false;
        m_driver.Step(10);
        Picture("meta-jam-slots");
        Scrimlands::JamPlayCardUI* join = Active<Scrimlands::JamListPopup>()->JoinJamCard();
        if (!join || !join->UIA() || !Press(join->UIA()->ZVButtonBaseCircle().BaseElement())) return false;
        return Until([this] {
            Quieten2();
            return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.FindButton("action_go").has_value();
        });
    }

    /// Presses the lobby's go button once nothing covers it, and runs until the run has taken the lobby's place.
    bool Go() {
        const auto go = m_driver.FindButton("action_go");
        if (!go || !Press(go->element)) return false;
        return Until([this] { return !m_driver.FindButton("action_go"); }, 30);
    }

    /// Expects a button of an ended jam's lobby to stand beside Go and as high as it, over no card of the track and
    /// none of the cards' spots.
    void ExpectBesideGoOverNoCard(const Kandrel::Rect& button, const std::string& what) {
        // Only what is drawn counts: a spot's holders reach above what they show.
        std::function<void(Pravix::UIElement)> clear = [&](Pravix::UIElement element) {
            if (!element.IsActive()) return;
            if (element.IsVisible() && element.Graphics().Count() > 0) {
                const Kandrel::Rect drawn = Testing::ScreenRect(element);
                EXPECT_FALSE(Testing::Overlap(button, drawn))
                    << what << " " << button.ToString() << " lies over " << element.Name() << " " << drawn.ToString();
            }
            for (Pravix::UIElement child : element.Children()) clear(child);
        };
        const auto tracks = m_driver.ElementsNamed("Track Container");
        ASSERT_FALSE(tracks.empty()) << Report();
        for (Pravix::UIElement card : tracks.front().Children()) clear(card);
        const auto go = m_driver.FindButton("action_go");
        ASSERT_TRUE(go) << Report();
        const Kandrel::Rect goRect = Testing::ScreenRect(go->element);
        EXPECT_FALSE(Testing::Overlap(button, goRect)) << what << " " << button.ToString() << " " << goRect.ToString();
        EXPECT_NEAR(button.height, goRect.height, 1.5f) << what << " " << button.ToString() << " " << goRect.ToString();
        EXPECT_NEAR(button.y, goRect.y, 1.5f) << what << " " << button.ToString() << " " << goRect.ToString();
    }

    /// Puts away what the game opens by itself over a lobby.
    void Quieten2() {
        if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
        if (m_driver.IsStateActive("RewardClaimPopup") && !TapIfShown("claim")) m_driver.TapAt({640, 360});
    }

    /// Runs until no popup has stood over the screen for a while, putting away those that the game opens.
    bool UntilNoPopupStays() {
        int quiet = 0;
        return Until([&] {
            Quieten2();
            quiet = Active<Scrimlands::ZvPopupState>() ? 0 : quiet + 1;
            return quiet > QUIET_FRAMES;
        });
    }

    /// The ghosts that ride beside the player in a jam's run.
    static std::vector<Scrimlands::GhostPlayer*> RunGhosts() {
        Scrimlands::PlayState* play = Active<Scrimlands::PlayState>();
        return play && play->Ghosts() ? play->Ghosts()->Players() : std::vector<Scrimlands::GhostPlayer*>{};
    }

    /// Whether every part of a ghost's rider that is shown lets the world through, at least as much as a fully shown
    /// ghost does.
    static bool DrawnSeeThrough(const Scrimlands::GhostPlayer& ghost) {
        int parts = 0;
        for (engine::SceneObject* object : ghost.Player()->RigObject()->Tree(false)) {
            const auto* renderer = object->GetBehaviour<engine::Renderer>();
            if (!renderer || !object->IsActiveInHierarchy()) continue;
            for (const Kandrel::Ptr<engine::Material>& material : renderer->Materials()) {
                if (material->Shader().name != engine::shaders::TRANSPARENT_NO_OVERLAP ||
                    material->Color().w > Scrimlands::GhostPlayer::GHOST_ALPHA + 1e-6f)
                    return false;
            }
            ++parts;
        }
        return parts > 0;
    }

    /// How solid the most solid part of a ghost's rider that is shown is drawn.
    static float DrawnAlpha(const Scrimlands::GhostPlayer& ghost) {
        float alpha = 0;
        for (engine::SceneObject* object : ghost.Player()->RigObject()->Tree(false)) {
            const auto* renderer = object->GetBehaviour<engine::Renderer>();
            if (!renderer || !object->IsActiveInHierarchy()) continue;
            for (const Kandrel::Ptr<engine::Material>& material : renderer->Materials())
                alpha = std::max(alpha, material->Color().w);
        }
        return alpha;
    }

    /// The ghosts that the jam's lobby has spawned.
    static std::vector<Scrimlands::GhostPlayer*> Ghosts() {
        Scrimlands::JamLobbyState* lobby = Active<Scrimlands::JamLobbyState>();
        return lobby && lobby->Ghosts() ? lobby->Ghosts()->Players() : std::vector<Scrimlands::GhostPlayer*>{};
    }
};

TEST_F(GhostJourney, AGhostThatOneRiderUploadsIsDownloadedAndReplayedInTheJamOfAnother) {
    const Sport sport = Game::SelectedSport();
    ReadyForJams();
    const std::string first = Stored().tag;

    // The first rider joins a jam, sees the rivals' ghosts, and rides.
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();
    // A ghost shows from its first frame as it was recorded: see-through and where its ride begins, never for a
    // moment as a solid rider at the world's origin.
    for (Scrimlands::GhostPlayer* ghost : Ghosts()) {
        EXPECT_TRUE(DrawnSeeThrough(*ghost)) << Report();
        EXPECT_NE(Scrimlands::PlayerExtensions::GetPosition(*ghost->Player()).x, 0.0f);
    }
    m_driver.Step(30);
    Picture("meta-jam-lobby-rivals");
    // The board's countdown is dark on its white pill.
    {
        const auto boards = m_driver.ElementsNamed("leaderboard_container");
        ASSERT_FALSE(boards.empty()) << Report();
        const Pravix::UIElement timer = Testing::Descend(boards.front().Parent(), {"timer", "Timer", "text"});
        EXPECT_EQ(Testing::TextPart(timer).GetColor(), Pravix::Color("000000")) << Testing::TextOf(timer);
    }
    // A piece with three spots holds their cards within its own width: no two spots of the strip overlap.
    {
        std::vector<Kandrel::Rect> spots;
        for (Pravix::UIElement row : m_driver.ElementsNamed("spot_container"))
            for (Pravix::UIElement spot : row.Children())
                if (spot.IsActive()) spots.push_back(Testing::ScreenRect(spot));
        ASSERT_GE(spots.size(), 10u) << Report();
        for (size_t a = 0; a < spots.size(); ++a)
            for (size_t b = a + 1; b < spots.size(); ++b)
                EXPECT_FALSE(Testing::Overlap(spots[a], spots[b])) << spots[a].ToString() << " " << spots[b].ToString();
    }
    // The board's badge names the rider's league.
    const std::vector<std::string> lobbyTexts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(lobbyTexts, Scrimlands::LeagueManager::GetName(Game::LeagueManager().GetLeague(sport))),
              lobbyTexts.end())
        << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    const std::string matchId = jam->MatchId();
    ASSERT_TRUE(Go()) << Report();
    m_driver.Step(60);
    Picture("meta-jam-run-with-ghosts");
    // The rivals ride beside the player as see-through riders, however far from the player they are.
    ASSERT_FALSE(RunGhosts().empty()) << Report();
    for (Scrimlands::GhostPlayer* ghost : RunGhosts()) EXPECT_TRUE(DrawnSeeThrough(*ghost)) << Report();
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_GT(score, 0) << outcome;
    m_log << "the first rider: " << outcome << " " << score << "\n";
    m_driver.Step(60);
    Picture("meta-jam-run-end");
    // The backend has the run and its ghost on the jam's board.
    jam->FetchLeaderboard();
    ASSERT_TRUE(Until([&] {
        const Scrimlands::LeaderboardEntry* own = jam->GetLeaderboard().GetEntry(first);
        return own && own->score == score && own->ghost.has_value();
    })) << Report();

    // A second rider on this device: a new account, which is seated in the same jam.
    App::AccountManager().RemoveAccount();
    ASSERT_TRUE(RestartUntil([] { return true; })) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    ASSERT_NE(Stored().tag, first);
    EditAndRestart([sport](Scrimlands::Backend::Account& account) { account.careers[sport].level = JAM_LEVEL; });
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_EQ(Stored().jamIds, std::vector<std::string>{matchId}) << "the same jam";
    const Kandrel::Ptr<Scrimlands::Jam> joined = Game::JamManager().GetOngoingJams(sport).front();
    const Scrimlands::LeaderboardEntry* theirs = joined->GetLeaderboard().GetEntry(first);
    ASSERT_TRUE(theirs && theirs->ghost) << Report();
    EXPECT_EQ(theirs->score, score);

    // Its ghost is downloaded, and replayed with the rivals' in this rider's run: every ghost of the board rides.
    const size_t withGhosts = std::ranges::count_if(joined->GetLeaderboard().Entries(), [](const auto& entry) {
        return entry->ghost.has_value() && !entry->isLocalPlayer;
    });
    ASSERT_TRUE(Until([&] { return Ghosts().size() == withGhosts; }, 30)) << Report();
    m_driver.Step(30);
    Picture("meta-jam-lobby-player-ghost");
    ASSERT_TRUE(Go()) << Report();
    ASSERT_TRUE(Until([&] { return RunGhosts().size() == withGhosts; }, 30)) << Report();
    std::vector<Kandrel::Ptr<GhostScores>> scores;
    for (Scrimlands::GhostPlayer* ghost : RunGhosts()) {
        scores.push_back(Kandrel::New<GhostScores>());
        ghost->OnScoreChanged.Add(scores.back().Get(), &GhostScores::Heard);
    }
    m_driver.Step(90);
    Picture("meta-jam-run-against-a-player");
    const auto [secondOutcome, secondScore] = m_driver.Ride();
    m_log << "the second rider: " << secondOutcome << " " << secondScore << "\n";
    for (const auto& heard : scores) EXPECT_FALSE(heard->heard.empty()) << "a ghost that never scored\n" << Report();
}

// Back from a jam the menu comes in from black, and the offer that it has due opens half a second after it, under the
// fade. The fade goes on over the offer; once it is over, the band between the frame's gradients beside the card shows
// the menu, blurred, and none of the fade's black.
TEST_F(GhostJourney, TheMenusOfferOnTheWayBackFromAJamStandsOverTheMenuRatherThanOverBlack) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    m_driver.Skip(301);  // past the five minutes since the menu's last offer
    ASSERT_TRUE(PressButton("back")) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr && Active<Scrimlands::MainMenuOfferPopup>() != nullptr; }, 60))
        << Report();
    EXPECT_TRUE(IsCovered()) << "the offer came after the fade";
    ASSERT_TRUE(AwaitUncovered()) << Report();
    m_driver.Step(20);  // past the blur
    ASSERT_NE(Active<Scrimlands::MainMenuOfferPopup>(), nullptr) << Report();
    Picture("meta-offer-back-from-a-jam");

    const engine::Picture shot = m_host.Engine().TakePicture();
    const auto brightness = [&](float bottom, float top) {
        long sum = 0;
        int count = 0;
        for (int y = int(shot.size.y * bottom); y < int(shot.size.y * top); y += 4) {
            for (int x = 0; x < shot.size.x / 5; x += 4) {  // left of the card
                const engine::int4 pixel = shot.At(x, y);
                sum += (pixel.x + pixel.y + pixel.z) / 3;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0;
    };
    // Measured at 1280x720: 141 over the menu, against 95 under the top gradient; 74 against 76 over a half-black one.
    const long band = brightness(0.4f, 0.6f);
    EXPECT_GT(band, 110) << "a black band behind the offer";
    EXPECT_GT(band, brightness(0.8f, 0.9f) + 20) << "the band is no brighter than what the gradient shades";
}

TEST_F(GhostJourney, ARunThatOutlastsItsJamIsSentAsABailWithoutScoreOrGhost) {
    const Sport sport = Game::SelectedSport();
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    const std::string tag = Stored().tag;
    const int plywood = Stored().inventory.plywood;

    // The jam ends while the rider is on its track; the run itself is finished and scores.
    ASSERT_TRUE(Go()) << Report();
    m_driver.Step(30);
    const double toEnd = std::chrono::duration<double>(jam->EndsAt() - m_host.LocalBackend()->Now()).count();
    m_driver.Skip(toEnd + 1);
    ASSERT_TRUE(jam->HasEnded());
    ASSERT_FALSE(jam->IsClaimable()) << "still waiting for the results";
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_EQ(outcome, "finished");
    ASSERT_GT(score, 0);
    ASSERT_TRUE(Until([] { return !Game::JamManager().OngoingRunId(); }, 30)) << Report();
    m_driver.Step(30);

    // What was sent counts as a bail: no reward for a finished run, no score and no ghost on the board.
    EXPECT_EQ(Stored().inventory.plywood, plywood);
    EXPECT_EQ(jam->CurrentScore(), 0);
    jam->FetchLeaderboard();
    m_driver.Step(30);
    const Scrimlands::LeaderboardEntry* own = jam->GetLeaderboard().GetEntry(tag);
    ASSERT_TRUE(own) << Report();
    EXPECT_EQ(own->score, 0);
    EXPECT_FALSE(own->ghost.has_value());
}

TEST_F(GhostJourney, AJamRunThatBailsShowsItsMessageOverTheFallenRiderBeforeTheLobby) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Go()) << Report();
    const auto [outcome, score] = m_driver.Ride(Scrimlands::Driver::WAIT_LIMIT_SECONDS, true);
    ASSERT_EQ(outcome, "failed") << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamRunFailureState>() != nullptr; }, 5)) << Report();
    const std::string message =
        App::LocalizationManager().GetString(Active<Scrimlands::JamRunFailureState>()->RandomBail()).value();
    const std::string points = BailPointsLine();

    // For most of the time before the fade, the message and the lost points stand on screen, and the lobby waits.
    for (int frame = 0; frame < 90; frame += 6) {
        ASSERT_NE(Active<Scrimlands::JamRunFailureState>(), nullptr) << "left after " << frame << " frames";
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        EXPECT_NE(std::ranges::find(texts, message), texts.end()) << Report();
        EXPECT_NE(std::ranges::find(texts, points), texts.end()) << Report();
        if (frame == 30) Picture("meta-jam-bailed");
        m_driver.Step(6);
    }
    EXPECT_EQ(Active<Scrimlands::JamLobbyState>(), nullptr);
    EXPECT_TRUE(Until([] { return Active<Scrimlands::JamLobbyState>() != nullptr; }, 5)) << Report();
}

TEST_F(GhostJourney, AJamRunStartedBeforeTheLastBailIsAnsweredGetsUnderWayOnceItIs) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Go()) << Report();
    const auto [outcome, score] = m_driver.Ride(Scrimlands::Driver::WAIT_LIMIT_SECONDS, true);
    ASSERT_EQ(outcome, "failed") << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamRunFailureState>() != nullptr; }, 5)) << Report();

    // On a slow connection the lobby is back, and Go pressed, while the bail is still on its way.
    const std::optional<std::string> bailed = Game::JamManager().OngoingRunId();
    ASSERT_TRUE(bailed) << "the bail was answered in the frame that sent it";
    Scrimlands::PlayState::Current()->EnterLobby();
    Scrimlands::JamLobbyState* lobby = Active<Scrimlands::JamLobbyState>();
    ASSERT_TRUE(lobby) << Report();
    lobby->StartRun();

    // The new run waits for that answer, then starts under a run id of its own.
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; }, 30)) << Report();
    const std::optional<std::string> started = Game::JamManager().OngoingRunId();
    ASSERT_TRUE(started);
    EXPECT_NE(*started, *bailed);
    const auto running = [] {
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run && *run && (*run)->IsRunning();
    };
    EXPECT_TRUE(Until(running, 5)) << Report();
}

TEST_F(GhostJourney, AJamRunIsCheeredAgainstTheJamsBestNeverAgainstTheHomeTrial) {
    const Sport sport = Game::SelectedSport();
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Go()) << Report();
    // A home trial that any run would beat: the jam's run rides against the jam's board, not against it.
    Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(sport);
    ASSERT_TRUE(trial) << Report();
    trial->requiredScore = 1;
    const int jamBest = Game::JamManager().GetOngoingJams(sport).front()->CurrentScore();
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_EQ(outcome, "finished");
    ASSERT_GT(score, jamBest) << "the jam's first run";
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamRunFinishState>() != nullptr; }, 10)) << Report();
    const std::string& cheer = Active<Scrimlands::JamRunFinishState>()->RandomCheer();
    EXPECT_TRUE(cheer.starts_with("new_best_")) << cheer;
    m_driver.Step(60);
    Picture("meta-jam-run-result");
}

TEST_F(GhostJourney, AtLoginTheGhostsThatNoRunningJamNamesAreDeleted) {
    const Sport sport = Game::SelectedSport();
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();
    // A jam that was ridden, so that its claim brings rewards to tap through.
    ASSERT_TRUE(PostJamScore(sport, FIRST_PLACE_SCORE)) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    const std::string matchId = jam->MatchId();
    std::vector<std::string> rivals;
    for (const auto& entry : jam->GetLeaderboard().Entries())
        if (entry->ghost) rivals.push_back(entry->ghost->basename);
    ASSERT_FALSE(rivals.empty());
    const auto kept = [] { return Game::GhostManager().ListGhostIds(); };
    for (const std::string& id : rivals) ASSERT_EQ(std::ranges::count(kept(), id), 1) << id << " was downloaded";
    // A ghost that no jam names, left from an older jam.
    App::FileManager().SaveText("old", Scrimlands::GhostManager::Folder(), "stray.ghost", false);
    ASSERT_EQ(std::ranges::count(kept(), "stray"), 1);

    // The next login keeps the ghosts of the running jam and deletes the other.
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    for (const std::string& id : rivals) EXPECT_EQ(std::ranges::count(kept(), id), 1) << id << " is still needed";
    EXPECT_EQ(std::ranges::count(kept(), "stray"), 0);

    // Once the jam is claimed, its ghosts go at the next login.
    const Kandrel::Ptr<Scrimlands::Jam> again = Game::JamManager().GetOngoingJams(sport).front();
    ASSERT_EQ(again->MatchId(), matchId);
    ASSERT_TRUE(SkipUntilClaimable(*again)) << Report();
    Game::JamManager().ClaimJam(again, {});
    ASSERT_TRUE(Until([this] { return Stored().jamIds.empty(); })) << Report();
    ASSERT_TRUE(TapThroughRewards()) << Report();
    for (const std::string& id : rivals) EXPECT_EQ(std::ranges::count(kept(), id), 1) << "kept until the next login";
    ASSERT_TRUE(RestartUntil([] { return Menu() != nullptr; })) << Report();
    for (const std::string& id : rivals) EXPECT_EQ(std::ranges::count(kept(), id), 0) << id;
}

TEST_F(GhostJourney, InAJamLobbyThePiecesStayTheTricksMoveAndADragLetsTheFollowedGhostGo) {
    const Sport sport = Game::SelectedSport();
    std::vector<std::string> tricks;
    for (const auto& trick : Game::TrickManager().GetAirTricks(sport)) tricks.push_back(trick->id);
    for (const auto& trick : Game::TrickManager().GetGrindTricks(sport)) tricks.push_back(trick->id);
    for (const auto& trick : Game::TrickManager().GetVaultTricks(sport)) tricks.push_back(trick->id);
    ReadyForJams([&](Scrimlands::Backend::Account& account) {
        for (const std::string& id : tricks) account.inventory.tricks[id] = 1;
    });
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();
    // Until the lobby's own tutorial has shown and gone.
    ASSERT_TRUE(UntilNoPopupStays()) << Report();
    Scrimlands::JamLobbyState& lobby = *Active<Scrimlands::JamLobbyState>();
    Scrimlands::NewTrackOverviewUI* overview = lobby.TrackOverviewUI();
    ASSERT_TRUE(overview && overview->IsJam());
    EXPECT_EQ(overview->State(), Scrimlands::TrackOverviewState::Lobby);
    EXPECT_EQ(Scrimlands::NewTrackOverviewUI::UpgradeAmount(), 0);
    Picture("meta-jam-lobby-overview");
    // Each slot's caption stands on one line, clear of its neighbours' captions, even over the small slots.
    std::vector<std::pair<float, float>> captions;
    for (const auto& block : overview->BlockUIs()) {
        for (const auto& spot : block->SpotUIs()) {
            if (!spot->TrickUI() || !spot->TrickUI()->UIA()) continue;
            const Pravix::UIElement caption = spot->TrickUI()->UIA()->FindElement("name_container");
            if (!caption.IsActive()) continue;
            EXPECT_EQ(Testing::TextPart(caption).GetRowCount(), 1) << Testing::TextOf(caption);
            captions.emplace_back(caption.ScreenPosition().x, caption.ScreenPosition().x + caption.ScreenSize().x);
        }
    }
    // Every spot's badge and caption lie on the screen and over no other spot's card, on pieces of one, two or three
    // spots alike.
    {
        struct Card {
            Kandrel::Rect face;
            std::vector<Kandrel::Rect> marks;
        };
        std::vector<Card> cards;
        for (const auto& block : overview->BlockUIs()) {
            for (const auto& spot : block->SpotUIs()) {
                if (!spot->TrickUI() || !spot->TrickUI()->UIA()) continue;
                const Pravix::UIElement face = spot->TrickUI()->UIA()->BaseElement();
                Card card{Testing::ScreenRect(face), {}};
                for (const char* mark : {"notification_container 1", "name_container"}) {
                    const Pravix::UIElement at = spot->TrickUI()->UIA()->FindElement(mark);
                    if (at && at.IsActive() && at.IsVisible()) card.marks.push_back(Testing::ScreenRect(at));
                }
                cards.push_back(card);
            }
        }
        ASSERT_GE(cards.size(), 10u) << Report();
        const engine::float2 size = engine::float2(m_host.Engine().Screen().Size());
        const Kandrel::Rect screen{0, 0, size.x, size.y};
        for (size_t a = 0; a < cards.size(); ++a) {
            for (const Kandrel::Rect& mark : cards[a].marks) {
                EXPECT_TRUE(Testing::Within(mark, screen)) << mark.ToString();
                for (size_t b = 0; b < cards.size(); ++b)
                    EXPECT_TRUE(a == b || !Testing::Overlap(mark, cards[b].face))
                        << "a mark of card " << a << mark.ToString() << " lies over card " << b
                        << cards[b].face.ToString();
            }
        }
    }
    // The jam board is sheared; none of its rows leans past the screen's right edge.
    Scrimlands::LeaderboardUI* board = lobby.Leaderboard();
    ASSERT_TRUE(board && board->UIA());
    const Pravix::UIElement rows = board->UIA()->LeaderboardContainer();
    ASSERT_GT(rows.ChildCount(), 0);
    for (const Pravix::UIElement row : rows.Children()) {
        for (const float y : {0.0f, row.Height()})
            EXPECT_LE(row.ToScreenPosition({row.Width(), y}).x, rows.RootElement().ScreenSize().x + 0.5f) << y;
    }
    // The figure under each row's trophy is written where the picture leaves the cup clear.
    const std::optional<Kandrel::Bytes> file =
        engine::Resources().Load(board->Rows().front()->RankPoints().Parameters().m_itemImage, ".png");
    ASSERT_TRUE(file);
    const std::optional<Kandrel::RawImage> trophy = Kandrel::ImageConverter::Decode(*file);
    ASSERT_TRUE(trophy && trophy->ChannelCount() == 4 && trophy->BytesPerChannel() == 1);
    for (const auto& row : board->Rows()) {
        const Pravix::UIElement icon = row->RankPoints().FindElement("icon");
        const Pravix::UIElement amount =
            Testing::Descend(row->RankPoints().BaseElement(), {"item_amount_container", "text"});
        const Pravix::Bounds box = Testing::TextPart(amount).GetBounds();
        const auto inIcon = [&](float x, float y) { return icon.ToElementPosition(amount.ToScreenPosition({x, y})); };
        const auto low = inIcon(box.left, box.bottom), high = inIcon(box.right, box.top);
        int covered = 0;
        for (int py = 0; py < trophy->Height(); ++py) {
            const float y = icon.Height() * (1 - (py + 0.5f) / trophy->Height());
            if (y < low.y || y > high.y) continue;
            const std::span<uint8_t> line = trophy->RowFromTop(py);
            for (int px = 0; px < trophy->Width(); ++px) {
                const float x = icon.Width() * (px + 0.5f) / trophy->Width();
                if (x >= low.x && x <= high.x && line[size_t(px) * 4 + 3] > 32) ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << Testing::TextOf(amount) << " is written over the trophy";
        // ... and on its own row's face, whose edge the next row's frame covers.
        const Kandrel::Rect written = Testing::ScreenRect(amount);
        const float scale = amount.Height() > 0 ? written.height / amount.Height() : 1;
        const Kandrel::Rect face = Testing::ScreenRect(row->Content().BaseElement());
        EXPECT_GE(written.y + box.bottom * scale, face.y + 1)
            << Testing::TextOf(amount) << " runs off its row " << face.ToString();
        EXPECT_LE(written.y + box.top * scale, face.y + face.height) << Testing::TextOf(amount);
    }

    ASSERT_GE(captions.size(), 2u);
    std::ranges::sort(captions);
    for (size_t i = 1; i < captions.size(); ++i)
        EXPECT_LE(captions[i - 1].second, captions[i].first + 0.5f) << "caption " << i << " overlaps the one before";

    // Neither the best pieces nor a shuffle are offered, and a piece does not react to a press.
    EXPECT_FALSE(m_driver.FindButton("action_best_blocks")) << Report();
    EXPECT_FALSE(m_driver.FindButton("action_randomise_blocks")) << Report();
    ASSERT_FALSE(overview->BlockUIs().empty());
    const Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(sport);
    std::vector<std::string> pieces;
    for (const auto& block : lane.Blocks()) pieces.push_back(block->BlockId());
    Tap(overview->BlockUIs().front()->UIA()->BaseElement());
    EXPECT_EQ(overview->State(), Scrimlands::TrackOverviewState::Lobby);
    EXPECT_EQ(Scrimlands::NewTrackOverviewUI::SelectedBlockUI(), nullptr);
    EXPECT_FALSE(overview->UIA()->TrackPieceCatalogContainer().IsActive());
    std::vector<std::string> after;
    for (const auto& block : lane.Blocks()) after.push_back(block->BlockId());
    EXPECT_EQ(after, pieces);

    // A drag over the track lets go of the ghost that the camera follows.
    lobby.Ghosts()->SetGhostFollow(0);
    m_driver.Drag({640, 470}, {560, 470});
    EXPECT_EQ(lobby.Ghosts()->FollowedGhostIndex(), -1);

    // A trick goes onto a spot as on the home track.
    Scrimlands::TrackOverviewSpotUI* spot = nullptr;
    for (const auto& card : overview->BlockUIs())
        for (const auto& candidate : card->SpotUIs())
            if (!spot && candidate->GetSpot() && candidate->TrickUI()) spot = candidate.Get();
    ASSERT_TRUE(spot) << "the jam's track has a spot";
    ASSERT_TRUE(Press(spot->TrickUI()->UIA()->BaseElement()));
    m_driver.Step(5);
    ASSERT_EQ(overview->State(), Scrimlands::TrackOverviewState::SpotSelected) << Report();
    ASSERT_FALSE(overview->TrickCatalogUIs().empty()) << Report();
    const Kandrel::Ptr<Scrimlands::Trick> placed = overview->TrickCatalogUIs().front()->TrickPtr();
    ASSERT_TRUE(Press(overview->TrickCatalogUIs().front()->UIA()->BaseElement()));
    m_driver.Step(5);
    EXPECT_EQ(spot->GetSpot()->Tricks()[0], placed);
    EXPECT_EQ(overview->State(), Scrimlands::TrackOverviewState::SpotSelected);
    m_driver.Tap("action_done");
    m_driver.Step(5);
    EXPECT_EQ(overview->State(), Scrimlands::TrackOverviewState::Lobby);
    // The season button that the overview hid is back in the top bar.
    Scrimlands::ResourceOverlayUI* bar = Game::ResourceOverlay();
    ASSERT_TRUE(bar && bar->SeasonButton() && bar->SeasonButton()->UIA());
    EXPECT_TRUE(bar->SeasonButton()->UIA()->BaseElement().IsActive());
    Picture("meta-jam-lobby-trick-placed");
}

// In a jam's lobby the camera follows the first ghost along the track. Once it has backed off to its far view, the
// ghost's badge stays whole on the screen and clear of the lobby's buttons, its score with it.
TEST_F(GhostJourney, AFollowedGhostsBadgeInTheJamLobbyIsNeitherUnderAButtonNorOffTheScreen) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();
    const engine::float2 size = engine::float2(m_host.Engine().Screen().Size());
    const Kandrel::Rect screen{0, 0, size.x, size.y};
    int seen = 0;
    for (int frame = 0; frame < 900 && Active<Scrimlands::JamLobbyState>(); frame += 10) {
        m_driver.Step(10);
        if (Active<Scrimlands::ZvPopupState>()) {
            Quieten2();
            continue;
        }
        const std::vector<Scrimlands::GhostPlayer*> ghosts = Ghosts();
        if (ghosts.empty() || !ghosts.front()->Player()) continue;
        const float away = glm::distance(App::CameraManager().Position(),
                                         Scrimlands::PlayerExtensions::GetCenterOfMass(*ghosts.front()->Player()));
        for (const Pravix::UIElement badge : m_driver.ElementsNamed("Scale Element")) {
            const Pravix::UIElement root = badge.Parent();
            if (!root.IsActive() || !root.IsVisible() || root.Color().a < 0.05f) continue;
            const Kandrel::Rect tag = Testing::ScreenRect(badge);
            const Kandrel::Rect under = Testing::ScreenRect(Testing::Descend(badge, {"Score Container", "Score"}));
            m_log << "frame " << frame << ", " << away << " from the camera: badge " << tag.ToString() << " score "
                  << under.ToString() << "\n";
            // Near the start of the lane the camera stands 3 in front of it, and the ghost that it follows rides 5
            // ahead of it, past the screen's edge, until the camera has backed off and risen.
            if (away < 22) continue;
            ++seen;
            EXPECT_TRUE(Testing::Within(tag, screen) && Testing::Within(under, screen))
                << "frame " << frame << " " << tag.ToString() << " " << under.ToString();
            for (const Scrimlands::Driver::Button& button : m_driver.Buttons()) {
                const Kandrel::Rect face = Testing::ScreenRect(button.element);
                EXPECT_FALSE(Testing::Overlap(tag, face) || Testing::Overlap(under, face))
                    << "frame " << frame << ": the badge " << tag.ToString() << " lies under " << button.key << " "
                    << button.text << face.ToString();
            }
        }
        if (frame == 300) Picture("meta-jam-lobby-followed-ghost");
    }
    EXPECT_GT(seen, 60) << Report();
}

// A rival who comes to the jam late, with a higher score than the player's, moves the player's entry down the board.
// At the jam's end each player still rides once, under their place on the final board, and the claim stays on offer,
// clear of the track's cards.
TEST_F(GhostJourney, AnEndedJamsLobbyRidesEachPlayerOnceUnderTheirPlaceAndItsClaimCoversNoCard) {
    const Sport sport = Game::SelectedSport();
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    ASSERT_TRUE(Go()) << Report();
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_EQ(outcome, "finished") << Report();
    for (int i = 0; i < 20 && !Active<Scrimlands::JamLobbyState>(); ++i) {
        TapIfShown("Back");
        Quieten2();
        m_driver.Step(60);
    }
    ASSERT_TRUE(UntilNoPopupStays()) << Report();
    const size_t riders = jam->GetLeaderboard().Entries().size();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();

    m_driver.Skip(std::chrono::duration<double>(jam->ClaimableAt() - m_host.LocalBackend()->Now()).count() + 1);
    ASSERT_TRUE(Until(
        [&] {
            Quieten2();
            return jam->GetLeaderboard().Entries().size() > riders && m_driver.FindButton("claim").has_value();
        },
        30))
        << "no rival came late: " << Report();
    const auto& entries = jam->GetLeaderboard().Entries();
    const size_t withGhosts =
        std::ranges::count_if(entries, [](const auto& entry) { return entry->ghost.has_value(); });
    const auto placesPlayed = [&] {
        std::string played;
        for (const auto& slot : Active<Scrimlands::JamLobbyState>()->Ghosts()->Slots()) {
            if (slot->IsEmpty()) continue;
            const size_t place = size_t(slot->Index());
            played += std::to_string(place + 1) + ". " + slot->GhostName() + " for " +
                      (place < entries.size() ? entries[place]->name : std::string("nobody")) + "; ";
        }
        return played;
    };
    // Over the next seconds every place plays its own entry's ghost, so none plays a player twice.
    for (int frame = 0; frame < 600; frame += 30) {
        m_driver.Step(30);
        if (!Active<Scrimlands::JamLobbyState>()) break;
        for (const auto& slot : Active<Scrimlands::JamLobbyState>()->Ghosts()->Slots()) {
            if (slot->IsEmpty()) continue;
            const size_t place = size_t(slot->Index());
            ASSERT_LT(place, entries.size()) << placesPlayed();
            EXPECT_EQ(slot->GhostName(), entries[place]->name) << "frame " << frame << ": " << placesPlayed();
        }
    }
    EXPECT_EQ(Ghosts().size(), withGhosts) << placesPlayed();
    Picture("meta-jam-lobby-ended");

    // A popup over the lobby and gone again leaves the claim where it was: beside Go, over no card and none of the
    // cards' spots.
    ASSERT_TRUE(m_driver.FindButton("claim").has_value()) << Report();
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; }, 10)) << Report();
    m_driver.Step(30);
    Active<Scrimlands::JamListPopup>()->Exit();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() == nullptr; }, 10)) << Report();
    m_driver.Step(30);
    const auto claim = m_driver.FindButton("claim");
    ASSERT_TRUE(claim) << "the claim went with the popup\n" << Report();
    ExpectBesideGoOverNoCard(Testing::ScreenRect(claim->element), "the claim");
}

// Between a jam's end and its results the lobby says that it waits for them beside Go, as high as Go, over none of
// the cards.
TEST_F(GhostJourney, AJamWaitingForItsResultsSaysSoBesideGoAndNoTallerThanIt) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(Game::SelectedSport()).front();
    ASSERT_TRUE(UntilNoPopupStays()) << Report();
    m_driver.Skip(std::chrono::duration<double>(jam->EndsAt() - m_host.LocalBackend()->Now()).count() + 1);
    ASSERT_TRUE(Until(
        [&] {
            Quieten2();
            return jam->WaitingResults();
        },
        10))
        << Report();
    m_driver.Step(30);
    Picture("meta-jam-lobby-waiting");
    ASSERT_TRUE(jam->WaitingResults()) << Report();
    const auto starts = m_driver.ElementsNamed("Start Run Button");
    ASSERT_FALSE(starts.empty()) << Report();
    ASSERT_TRUE(starts.front().IsActive()) << Report();
    EXPECT_FALSE(m_driver.FindButton("start_run")) << "the waiting button starts nothing";
    const auto texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "WAITING"), texts.end()) << Report();
    ExpectBesideGoOverNoCard(Testing::ScreenRect(starts.front()), "the waiting button");
}

/// A rider who has just reached the rank that opens jams, with what the trials before it gave, and the tutorial on.
class FirstJamJourney : public GhostJourney, public ::testing::WithParamInterface<Sport> {
protected:
    static constexpr int FIRST_JAM_LEVEL = 11;
    FirstJamJourney() : GhostJourney(StartLevel{FIRST_JAM_LEVEL}) {}

    /// Past the mentor that the trials' token offers, which the menu would otherwise open again and again, and past
    /// the tutorial, which has no step in a jam at this level.
    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
        App::SettingsManager().SetSetting(std::string(Game::TUTORIAL_KEY), 0);
        App::SettingsManager().Save();
        EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.mentorTokens.clear(); });
        Game::Instance().ChangeSport(GetParam());
        m_driver.Step(5);
    }

    /// Rides the lobby's track with the autopilot, and comes back to the lobby; the run's score.
    int RideAndReturn(std::string_view picture) {
        if (!Go()) {
            ADD_FAILURE() << "no run\n" << Report();
            return -1;
        }
        const auto [outcome, score] = m_driver.Ride();
        m_log << picture << ": " << outcome << " " << score << "\n";
        m_driver.Step(90);
        Picture(picture);
        const bool back = Until([this] {
            Quieten2();
            if (Active<Scrimlands::JamLobbyState>() && m_driver.FindButton("action_go")) return true;
            TapIfShown("back");
            m_driver.Step(10);
            return false;
        });
        if (!back) ADD_FAILURE() << "not back in the lobby\n" << Report();
        return score;
    }

    /// The spots of the lobby's track that hold no trick.
    static int EmptySpots(Scrimlands::NewTrackOverviewUI& overview) {
        int empty = 0;
        for (const auto& block : overview.BlockUIs())
            for (const auto& spot : block->SpotUIs())
                if (spot->GetSpot() && !spot->GetSpot()->Tricks()[0]) ++empty;
        return empty;
    }
};

// The first jam at the rank that opens jams: its track's spots start empty, a tap on one offers the best tricks, which
// fill them all, and with them the rider's run places among the rivals who have come by the jam's half, in its top
// three and above the last; the run with the spots empty wins nothing.
TEST_P(FirstJamJourney, AFirstJamsSpotsAreFilledWithTheBestTricksAndTheRunPlacesAmongTheRivals) {
    const Sport sport = Game::SelectedSport();
    ASSERT_EQ(sport, GetParam());
    ASSERT_EQ(Game::SportManager().GetRank(sport), 3) << Report();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(UntilNoPopupStays()) << Report();
    Picture("first-jam-lobby");
    Scrimlands::NewTrackOverviewUI* overview = Active<Scrimlands::JamLobbyState>()->TrackOverviewUI();
    ASSERT_TRUE(overview && overview->IsJam());
    const int spots = EmptySpots(*overview);
    ASSERT_GE(spots, 5) << "a jam's track starts with its spots empty";
    const Kandrel::Ptr<Scrimlands::Jam> jam = Game::JamManager().GetOngoingJams(sport).front();
    m_log << "track " << jam->TrackId() << ", " << spots << " empty spots\n";
    const int bare = RideAndReturn("first-jam-run-empty-spots");

    // A tap on an empty spot opens its tricks and offers the best tricks for the whole track.
    overview = Active<Scrimlands::JamLobbyState>()->TrackOverviewUI();
    Scrimlands::TrackOverviewSpotUI* spot = nullptr;
    for (const auto& card : overview->BlockUIs())
        for (const auto& candidate : card->SpotUIs())
            if (!spot && candidate->GetSpot() && candidate->TrickUI()) spot = candidate.Get();
    ASSERT_TRUE(spot);
    ASSERT_TRUE(Press(spot->TrickUI()->UIA()->BaseElement())) << Report();
    m_driver.Step(5);
    ASSERT_EQ(overview->State(), Scrimlands::TrackOverviewState::SpotSelected) << Report();
    Picture("first-jam-spot-selected");
    ASSERT_TRUE(PressButton("action_best_tricks"));
    m_driver.Step(10);
    EXPECT_EQ(overview->State(), Scrimlands::TrackOverviewState::Lobby);
    const int left = EmptySpots(*overview);
    m_log << "after the best tricks: " << left << " of " << spots << " spots empty\n";
    EXPECT_LT(left, spots / 2) << Report();
    Picture("first-jam-best-tricks");
    const int filled = RideAndReturn("first-jam-run-filled-spots");
    EXPECT_GT(filled, bare);
    // The tricks stay on the jam's track for the next run.
    EXPECT_EQ(EmptySpots(*Active<Scrimlands::JamLobbyState>()->TrackOverviewUI()), left);

    // Past its half every rival of the jam has come.
    const Scrimlands::Leaderboard& board = jam->GetLeaderboard();
    m_driver.Skip(std::chrono::duration<double>(jam->EndsAt() - m_host.LocalBackend()->Now()).count() / 2 + 30);
    jam->FetchLeaderboard();
    ASSERT_TRUE(Until([&] { return board.EntryCount() >= 3; }, 10)) << "a jam has two rivals at least\n" << Report();
    int best = 0, place = 0;
    for (const auto& entry : board.Entries()) {
        m_log << "  " << entry->name << " " << entry->score << "\n";
        if (entry->isLocalPlayer) place = entry->Placement();
        if (!entry->isLocalPlayer) best = std::max(best, entry->score);
    }
    m_log << "empty " << bare << ", filled " << filled << ", place " << place << " of " << board.EntryCount() << "\n";
    EXPECT_EQ(jam->CurrentScore(), filled);
    EXPECT_GE(place, 1) << Report();
    EXPECT_LE(place, 3) << Report();
    EXPECT_LT(place, board.EntryCount()) << Report();
    EXPECT_LT(bare, best) << Report();
}
INSTANTIATE_TEST_SUITE_P(EachSport, FirstJamJourney, ::testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

/// A rider at the level whose tutorial leads into the first jam, with the tutorial on.
class TutoredFirstJamJourney : public GhostJourney {
protected:
    TutoredFirstJamJourney() : GhostJourney(StartLevel{12}) {}

    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
        EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.mentorTokens.clear(); });
    }

    /// Joins a jam from the jam list, and runs until the jam lobby's tutorial page has opened.
    bool JoinUntilTheLobbysTutorial() {
        Game::Popups().Open<Scrimlands::JamListPopup>();
        if (!Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) return false;
        m_driver.Step(10);
        Scrimlands::JamPlayCardUI* join = Active<Scrimlands::JamListPopup>()->JoinJamCard();
        if (!join || !join->UIA() || !Press(join->UIA()->ZVButtonBaseCircle().BaseElement())) return false;
        return Until([this] {
            return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.IsStateActive("TutorialPopup");
        });
    }
};

// The jam lobby's tutorial pages say how the empty spots of the jam's track are filled, by the button that does it.
TEST_F(TutoredFirstJamJourney, TheJamLobbysTutorialTellsHowToFillTheTracksEmptySpots) {
    ASSERT_TRUE(JoinUntilTheLobbysTutorial()) << Report();
    // What the mentor says, page by page.
    std::string pages;
    const std::function<void(Pravix::UIElement)> read = [&](Pravix::UIElement element) {
        if (!element || !element.IsActive()) return;
        for (Pravix::Graphics* graphics : element.Graphics())
            if (auto* text = dynamic_cast<Pravix::Text*>(graphics)) pages += text->ContentString() + "\n";
        for (Pravix::UIElement child : element.Children()) read(child);
    };
    ASSERT_TRUE(Until([&] {
        const Scrimlands::TutorialPopup* popup = Active<Scrimlands::TutorialPopup>();
        if (!popup) return true;
        m_driver.Step(20);
        if (pages.empty()) Picture("first-jam-tutorial");
        if (popup->Content()) read(popup->Content()->BaseElement());
        m_driver.TapAt({640, 360});
        return false;
    })) << Report();
    const std::string button = App::LocalizationManager().GetString("best_tricks_button").value_or("");
    ASSERT_FALSE(button.empty());
    EXPECT_NE(pages.find(button), std::string::npos) << pages;
    EXPECT_NE(pages.find("spots"), std::string::npos) << pages;
}

// The page speaks of the track behind it: it opens once the track has come in from black, over a picture of the
// lobby rather than of the black screen, and no black lies over the page itself.
TEST_F(TutoredFirstJamJourney, TheJamLobbysTutorialOpensOverTheLobbyOnceTheFadeFromBlackIsOver) {
    ASSERT_TRUE(JoinUntilTheLobbysTutorial()) << Report();
    EXPECT_FALSE(IsCovered()) << "the page opened under the fade from black";
    m_driver.Step(20);  // past the page's own fade-in
    Picture("first-jam-tutorial-over-the-lobby");
    // The band above the mentor and the bubble shows only the picture behind the page.
    const engine::Picture shot = m_host.Engine().TakePicture();
    long sum = 0;
    int count = 0;
    for (int y = shot.size.y * 2 / 3; y < shot.size.y; y += 4) {
        for (int x = 0; x < shot.size.x; x += 4) {
            const engine::int4 pixel = shot.At(x, y);
            sum += (pixel.x + pixel.y + pixel.z) / 3;
            ++count;
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_GT(sum / count, 60) << "the page stands over a dark screen";
}

// In the lobby the rivals' ghosts ride from the start, where the player's own rider stands: a ghost that passes the
// rider fades as it does in a run, and its badge with it, so that neither is drawn over the rider.
TEST_F(GhostJourney, AGhostThatPassesThePlayersRiderInTheLobbyFadesWithItsBadge) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Until([] { return !Ghosts().empty(); }, 30)) << Report();
    const auto rider = [] {
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run && run->Get() ? run->Get()->Player().Get() : nullptr;
    };
    int near = 0, shownAway = 0;
    for (int frame = 0; frame < 600 && Active<Scrimlands::JamLobbyState>(); frame += 2) {
        m_driver.Step(2);
        Quieten2();
        if (frame == 20) Picture("meta-jam-lobby-ghost-by-the-rider");
        const Scrimlands::IPlayer* own = rider();
        Scrimlands::JamLobbyState* lobby = Active<Scrimlands::JamLobbyState>();
        if (!own || !lobby || !lobby->Ghosts()) continue;
        for (const Kandrel::Ptr<Scrimlands::JamGhostSlot>& slot : lobby->Ghosts()->Slots()) {
            const Scrimlands::GhostPlayer* ghost = slot->GhostPlayer();
            if (!ghost || slot->IsLoading() || !ghost->Player() || !slot->Badge()) continue;
            const float away = glm::distance(Scrimlands::PlayerExtensions::GetPosition(*ghost->Player()),
                                             Scrimlands::PlayerExtensions::GetPosition(*own));
            if (away > 3) shownAway += DrawnAlpha(*ghost) > 0.1f;
            if (away > 0.75f) continue;
            ++near;
            EXPECT_LT(DrawnAlpha(*ghost), 0.01f) << "frame " << frame << ", " << away << " from the rider";
            EXPECT_LT(slot->Badge()->UIA()->BaseElement().Color().a, 0.01f) << "frame " << frame;
        }
    }
    EXPECT_GT(near, 0) << "no ghost came by the rider\n" << Report();
    EXPECT_GT(shownAway, 0) << "a ghost away from the rider is shown";
}

// Back in the lobby after a run, the player's own ghost sets off with the rivals' from the start of the track: badges
// that are seen never lie over one another, so that each name can be read.
TEST_F(GhostJourney, TheBadgesOfGhostsThatRideTogetherInTheLobbyDoNotCoverEachOther) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    ASSERT_TRUE(Go()) << Report();
    ASSERT_EQ(m_driver.Ride().first, "finished") << Report();
    for (int i = 0; i < 20 && !Active<Scrimlands::JamLobbyState>(); ++i) {
        TapIfShown("Back");
        Quieten2();
        m_driver.Step(60);
    }
    ASSERT_TRUE(UntilNoPopupStays()) << Report();
    struct Plate {
        std::string name;
        Kandrel::Float2 low, high;
    };
    // The plate as it is drawn: the badge's first child, scaled about its centre.
    const auto plates = [] {
        std::vector<Plate> shown;
        Scrimlands::JamLobbyState* lobby = Active<Scrimlands::JamLobbyState>();
        if (!lobby || !lobby->Ghosts()) return shown;
        for (const Kandrel::Ptr<Scrimlands::JamGhostSlot>& slot : lobby->Ghosts()->Slots()) {
            const Scrimlands::GhostBadgeUI* badge = slot->Badge();
            if (!badge || !badge->UIA() || !slot->GhostPlayer() || slot->IsLoading()) continue;
            const Pravix::UIElement base = badge->UIA()->BaseElement();
            if (!base.IsActive() || base.Color().a < 0.1f) continue;
            const Pravix::UIElement plate = *base.Children().begin();
            const Kandrel::Float2 half = plate.ScreenSize() * badge->UIA()->Parameters().m_scale / 2.0f;
            shown.push_back({slot->GhostName(), plate.ScreenCenter() - half, plate.ScreenCenter() + half});
        }
        return shown;
    };
    int together = 0;
    for (int frame = 0; frame < 300 && Active<Scrimlands::JamLobbyState>(); frame += 5) {
        m_driver.Step(5);
        Quieten2();
        const std::vector<Plate> shown = plates();
        together += shown.size() >= 2;
        if (frame == 60) Picture("meta-jam-lobby-badges-together");
        for (size_t a = 0; a < shown.size(); ++a) {
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const bool meet = shown[a].low.x < shown[b].high.x && shown[b].low.x < shown[a].high.x &&
                                  shown[a].low.y < shown[b].high.y && shown[b].low.y < shown[a].high.y;
                EXPECT_FALSE(meet) << "frame " << frame << ": " << shown[a].name << " over " << shown[b].name;
            }
        }
    }
    EXPECT_GT(together, 0) << "no two ghosts rode at once\n" << Report();
}

// A jam's lobby keeps a badge for every place of the room, but draws only those over a ghost that rides: a place
// that waits for its ghost, or has none, shows no "Player Name" and no plate, neither as the lobby opens nor after.
TEST_F(GhostJourney, AJamLobbyDrawsNoBadgeForAPlaceWithoutARidingGhost) {
    ReadyForJams();
    ASSERT_TRUE(JoinFromTheJamList()) << Report();
    std::function<int(Pravix::UIElement)> drawn = [&](Pravix::UIElement element) {
        int count = 0;
        for (const Pravix::Graphics* graphics : element.Graphics()) count += graphics->IsVisible();
        for (Pravix::UIElement child : element.Children()) count += drawn(child);
        return count;
    };
    int riding = 0;
    for (int frame = 0; frame < 300 && Active<Scrimlands::JamLobbyState>(); frame += 10) {
        Quieten2();
        Scrimlands::JamLobbyState* lobby = Active<Scrimlands::JamLobbyState>();
        ASSERT_TRUE(lobby && lobby->Ghosts()) << Report();
        for (const Kandrel::Ptr<Scrimlands::JamGhostSlot>& slot : lobby->Ghosts()->Slots()) {
            ASSERT_TRUE(slot->Badge() && slot->Badge()->UIA()) << "place " << slot->Index();
            const Pravix::UIElement badge = slot->Badge()->UIA()->BaseElement();
            if (slot->GhostPlayer() && !slot->IsLoading()) {
                ++riding;
                EXPECT_GT(drawn(badge), 0) << "frame " << frame << ", place " << slot->Index();
            } else {
                EXPECT_EQ(drawn(badge), 0) << "frame " << frame << ", place " << slot->Index();
            }
        }
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        EXPECT_EQ(std::ranges::count(texts, "Player Name"), 0) << "frame " << frame;
        m_driver.Step(10);
    }
    EXPECT_GT(riding, 0) << "no ghost rode in the lobby\n" << Report();
}

// Each sport's rider has a look of its own. The customise screen offers the clothes to every sport and each sport only
// its own equipment; what is picked there dresses that sport's rider and leaves the other sports' looks as they were.
TEST_F(MetaGameJourney, EachSportsRiderWearsWhatItsOwnCustomiseScreenOffersAndNoOtherSportsGear) {
    using Slot = Scrimlands::CharacterVisualSlot;
    Scrimlands::PlayerCustomizationsManager& customizations = Game::PlayerCustomizationsManager();
    const auto looks = [&] {
        std::map<Sport, std::string> all;
        for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
            const Scrimlands::VisualCosmeticSet& set = customizations.GetCharacterVisualSet(sport);
            const std::vector<std::string> fields{set.body, set.body_lower, set.body_upper, set.feet,
                                                  set.hair, set.headgear,   set.glasses,    set.sport_equipment};
            all[sport] = Kandrel::Join(fields, ",");
        }
        return all;
    };
    const std::map<Sport, std::string> gearWord{{Sport::BMX, "bike"}, {Sport::SKATE, "skateboard"}};
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        Game::Instance().ChangeSport(sport);
        m_driver.Step(60);
        ASSERT_TRUE(Menu()) << Report();
        Menu()->enterCustomizationState();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::CustomizeState>() != nullptr; }, 10)) << Report();
        m_driver.Step(40);
        Scrimlands::CustomizeState& screen = *Active<Scrimlands::CustomizeState>();
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        const Scrimlands::IPlayer* rider = run && run->Get() ? run->Get()->Player().Get() : nullptr;
        ASSERT_TRUE(rider) << Report();
        const std::map<Sport, std::string> before = looks();
        EXPECT_EQ(std::ranges::count(screen.TabSlots(), Slot::SPORT_EQUIPMENT), sport == Sport::FREERUN ? 0 : 1);
        for (const Slot slot : screen.TabSlots()) {
            screen.changeTab(slot);
            m_driver.Step(2);
            std::vector<std::string> unlocked;
            for (const auto& [asset, tile] : screen.GridTiles()) {
                if (slot == Slot::SPORT_EQUIPMENT) {
                    EXPECT_TRUE(asset.starts_with(gearWord.at(sport))) << asset;
                }
                if (!tile->Parameters().m_locked) unlocked.push_back(asset);
            }
            EXPECT_FALSE(screen.GridTiles().empty()) << engine::EnumName(slot);
            for (const std::string& asset : unlocked) {
                screen.selectItem(asset);
                m_driver.Step(2);
                // The pick's main model shows on the rider of this sport.
                const std::vector<std::string> models =
                    Kandrel::Split(customizations.GetVisibleCharacterAsset(sport, slot).prefabAssetName, '|');
                if (models.empty() || models.front().empty()) continue;  // nothing to wear, such as no glasses
                const std::string& model = models.front();
                bool shown = false;
                for (engine::SceneObject* object : rider->RigObject()->Tree(false))
                    shown = shown || (object->Name() == model && object->IsActiveInHierarchy());
                EXPECT_TRUE(shown) << engine::EnumName(sport) << " " << asset << ": " << model;
            }
        }
        Picture("meta-customise-" + std::string(engine::EnumName(sport)));
        std::map<Sport, std::string> after = looks();
        EXPECT_NE(after[sport], before.at(sport)) << "the picks changed the sport's look";
        for (const auto& [other, look] : before) {
            if (other == sport) continue;
            EXPECT_EQ(after[other], look) << engine::EnumName(other) << " after picks for " << engine::EnumName(sport);
        }
        screen.Exit();
        m_driver.Step(30);
    }
}

}  // namespace
}  // namespace Journeys
