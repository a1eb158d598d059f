// A new player's first popups against the local backend: the starter sport, the tutorial's pages, the settings and
// the name, and a season reward revealed box by box in the reward popup.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/host/Screen.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/serialization/Archive.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"
#include "game/menus/customisation/NameInputPopup.h"
#include "game/menus/mail/MailPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/rating/RatingPopup.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/menus/tutorial/TutorialPopup.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/offers/OfferLayouts.h"
#include "game/meta/offers/OfferUI.h"
#include "game/meta/offers/PlacementUI.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/meta/shop/ShopManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/runs/tutorial/FTUEStep.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/graphics/UISystem.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// The names of the analytics events that the game makes, as it makes them.
struct EventNames : Kandrel::Object {
    std::vector<std::string> names;
    void Heard(const Tolvex::AnalyticsEvent& event) { names.push_back(event.eventName); }
    long Count(std::string_view name) const { return std::ranges::count(names, name); }
};

class NewPlayerPopupsJourney : public Journey {
protected:
    Scrimlands::Backend::LocalBackend& Backend() { return *m_host.LocalBackend(); }
    Scrimlands::Backend::Account Account() { return Backend().Accounts().at(0); }

    /// The card of a sport in the starter popup: freerun, skate and BMX from left to right.
    std::optional<Scrimlands::Driver::Button> Card(int index) {
        std::vector<Scrimlands::Driver::Button> cards;
        for (const auto& button : m_driver.Buttons())
            if (button.key == "sport_card_click") cards.push_back(button);
        std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
        if (index >= int(cards.size())) return std::nullopt;
        return cards[index];
    }

    /// Chooses BMX in the starter popup, tapping until the screen takes it.
    bool ChooseBmx() {
        const bool shown = m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 60);
        if (!shown) return false;
        EXPECT_FALSE(m_driver.FindButton("sport_choose_click")) << "no choose button before a card is picked";
        const bool picked = m_driver.RunUntil(
            [this] {
                if (auto bmx = Card(2)) m_driver.TapAt(bmx->center);
                return m_driver.FindButton("sport_choose_click").has_value();
            },
            60);
        if (!picked) return false;
        m_driver.Tap("sport_choose_click");
        m_driver.Step(5);
        return !m_driver.IsStateActive("SportSelectionPopup");
    }

    /// Whether the mail shown takes taps: a forced one holds them off as it comes.
    static bool MailInSight() {
        const auto* mail = Scrimlands::Driver::ActiveState<Scrimlands::MailPopup>();
        return mail && mail->TakesTaps();
    }

    /// Taps through the tutorial's pages, and closes the welcome mail unless it is to be claimed, until the main menu
    /// has the focus (or, to claim it, the mail is shown and takes taps).
    bool PassTutorial(bool stopAtMail = false) {
        return m_driver.RunUntil(
            [this, stopAtMail] {
                if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
                if (m_driver.IsStateActive("MailPopup")) {
                    if (stopAtMail) return m_driver.FindButton("claim").has_value() && MailInSight();
                    if (MailInSight() && m_driver.FindButton("close")) m_driver.Tap("close");
                }
                return m_driver.IsStateActive("NewMainMenuState") && !m_driver.IsStateActive("MailPopup") &&
                       m_driver.FindButton("customize").has_value();
            },
            120);
    }

    /// Keeps a picture of the screen when SCRIMLANDS_PICTURES names a folder, to be looked at.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("SCRIMLANDS_PICTURES"))
            m_driver.Shot(std::filesystem::path(folder) / fmt::format("journey-{}.png", name));
    }

    /// How often an event of that name has reached the backend, in any of its batches.
    int AnalyticsEventsNamed(std::string_view name) {
        int count = 0;
        const std::string quoted = fmt::format("\"{}\"", name);
        for (const engine::Json& event : Backend().AnalyticsEvents()) {
            const std::string text = event.ToString();
            for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) ++count;
        }
        return count;
    }
};

TEST_F(NewPlayerPopupsJourney, TheStarterSportTheSettingsAndTheName) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    EXPECT_EQ(Game::SelectedSport(), Sport::BMX);
    ASSERT_TRUE(PassTutorial()) << Report();

    m_driver.Tap("Settings");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Picture("settings");
    const std::vector<std::string> shown = m_driver.VisibleTexts();
    EXPECT_TRUE(
        std::ranges::any_of(shown, [](const std::string& text) { return Kandrel::ToLower(text) == "settings"; }))
        << "the settings have a title\n"
        << Report();
    m_driver.Tap("settings_sounds");
    m_driver.Tap("settings_performance");
    m_driver.Step(2);
    Tolvex::SettingsManager& settings = App::SettingsManager();
    EXPECT_EQ(settings.LoadSetting<int>("SOUNDS_KEY"), 0);
    EXPECT_EQ(settings.LoadSetting<int>("PERFORMANCE_KEY"), 1);
    EXPECT_EQ(Game::Instance().ForcedFixedStepUpdatesPerFrame(), 2);
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Off"), texts.end()) << Report();
    EXPECT_NE(std::ranges::find(texts, "30 FPS"), texts.end()) << Report();

    // The language in use is checked and cannot be pressed again; the back button returns to the settings.
    m_driver.Tap("settings_language");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("LanguageSelectionPopup"); }, 10)) << Report();
    m_driver.Step(10);
    Picture("language");
    EXPECT_FALSE(m_driver.FindButton("language_click")) << Report();
    m_driver.Tap("back");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("LanguageSelectionPopup"); }, 10))
        << Report();
    EXPECT_TRUE(m_driver.FindButton("Language English")) << Report();

    // The name dialog is left without a name by a tap beside it or by Escape; the name may then still be chosen.
    ASSERT_FALSE(Account().hasChosenName);
    for (const bool byEscape : {false, true}) {
        m_driver.Tap("settings_change_name");
        ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("NameInputPopup"); }, 10)) << Report();
        m_driver.Step(5);
        // The remark under the question holds to the rule that a name is set once, and says how to leave.
        const std::vector<std::string> remark = m_driver.VisibleTexts();
        EXPECT_TRUE(std::ranges::none_of(remark, [](const std::string& text) {
            return text.find("change your name later") != std::string::npos;
        })) << Report();
        EXPECT_TRUE(std::ranges::any_of(remark, [](const std::string& text) {
            return text.find("Tap outside to cancel") != std::string::npos;
        })) << Report();
        if (byEscape) {
            m_driver.Key("ESCAPE", true);
            m_driver.Step(1);
            m_driver.Key("ESCAPE", false);
        } else {
            m_driver.TapAt({4, 4});
        }
        ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("NameInputPopup"); }, 10)) << Report();
        m_driver.Step(2);
        EXPECT_TRUE(m_driver.IsStateActive("SettingsPopup"));
        EXPECT_FALSE(Account().hasChosenName);
        EXPECT_TRUE(m_driver.FindButton("settings_change_name")) << Report();
    }

    // The name: a drawn one, edited, confirmed, is what the server keeps and what the row then shows. The field has
    // the keyboard at once with the name offered selected, so that typing replaces it; a new draw is selected too,
    // and Ctrl+A in the field selects what it holds.
    m_driver.Tap("settings_change_name");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("NameInputPopup"); }, 10)) << Report();
    auto* popup = m_driver.ActiveState<Scrimlands::NameInputPopup>();
    ASSERT_TRUE(popup && popup->Content()) << Report();
    Pravix::InputField& field = popup->Content()->InputTextController();
    EXPECT_TRUE(field.IsAllSelected());
    m_driver.Step(5);
    Picture("name-offered");
    m_driver.Type("Ace");
    m_driver.Step(2);
    EXPECT_EQ(field.GetValue(), "Ace") << "typing without a tap on the field replaces the name offered";
    m_driver.Tap("randomize_name");
    m_driver.Step(2);
    EXPECT_TRUE(field.IsAllSelected());
    EXPECT_NE(field.GetValue(), "Ace");
    m_driver.Type("Rad");
    m_driver.Step(2);
    EXPECT_EQ(field.GetValue(), "Rad");
    ASSERT_TRUE(Press(popup->Content()->InputText()));
    const auto selectAll = [this] {
        m_driver.Key("LEFT_CONTROL", true);
        m_driver.Key("A", true);
        m_driver.Step(1);
        m_driver.Key("A", false);
        m_driver.Key("LEFT_CONTROL", false);
    };
    const auto showsRule = [this] {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, Scrimlands::NameInputPopup::RuleText()) != texts.end();
    };
    EXPECT_FALSE(showsRule());
    // Typing stops at the longest name there may be, and says so.
    selectAll();
    m_driver.Type("UltimateRiderPlayTester");
    m_driver.Step(2);
    EXPECT_EQ(popup->Content()->InputTextController().GetValue(), "UltimateRiderPla");
    const std::vector<std::string> cut = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(cut, Scrimlands::NameInputPopup::LimitText()), cut.end()) << Report();
    EXPECT_NE(Scrimlands::NameInputPopup::LimitText().find("16"), std::string::npos);
    Picture("name-too-long");
    // A name with the brackets of markup is refused and says why, rather than being stored with them replaced.
    selectAll();
    m_driver.Type("<s=gem>Ace");
    m_driver.Step(2);
    m_driver.Tap("confirm_name");
    m_driver.Step(10);
    EXPECT_TRUE(m_driver.IsStateActive("NameInputPopup"));
    EXPECT_EQ(popup->Content()->InputTextController().GetValue(), "<s=gem>Ace");
    const std::vector<std::string> refused = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(refused, Scrimlands::NameInputPopup::CharactersText()), refused.end()) << Report();
    EXPECT_FALSE(Account().hasChosenName);
    Picture("name-with-brackets");
    // Too short a name is refused with the rule on the screen, and the field keeps it to go on from.
    selectAll();
    m_driver.Type("Jo");
    m_driver.Step(2);
    m_driver.Tap("confirm_name");
    m_driver.Step(10);
    EXPECT_TRUE(m_driver.IsStateActive("NameInputPopup"));
    EXPECT_EQ(popup->Content()->InputTextController().GetValue(), "Jo");
    EXPECT_TRUE(showsRule()) << Report();
    m_driver.Type(" Rider");
    m_driver.Step(2);
    EXPECT_EQ(popup->Content()->InputTextController().GetValue(), "Jo Rider");
    m_driver.Tap("confirm_name");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("NameInputPopup"); }, 30)) << Report();
    EXPECT_TRUE(m_driver.IsStateActive("SettingsPopup"));
    EXPECT_TRUE(Account().hasChosenName);
    EXPECT_EQ(Account().name, Game::PlayerData().Name());
    const std::vector<std::string> after = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(after, Account().name), after.end()) << Report();
    EXPECT_FALSE(m_driver.FindButton("settings_change_name")) << "the name is set once";

    m_driver.Tap("back");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    EXPECT_GE(AnalyticsEventsNamed("initial_sport_selected"), 1);
}

// The name that the prompt offers on the way out of the customisation, confirmed as it stands, is the one that the
// server keeps and that the settings show, then and after the next start of the game.
TEST_F(NewPlayerPopupsJourney, TheNameOfferedOnLeavingTheCustomisationIsTheOneKeptEverywhere) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    const auto settingsShow = [this](const std::string& name) {
        if (!m_driver.RunUntil([this] { return m_driver.FindButton("Settings").has_value(); }, 10)) return false;
        m_driver.Tap("Settings");
        if (!m_driver.RunUntil([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) return false;
        m_driver.Step(10);
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, name) != texts.end();
    };
    const auto leaveSettings = [this] {
        m_driver.Tap("back");
        return m_driver.RunUntil([this] { return !m_driver.IsStateActive("SettingsPopup"); }, 10);
    };
    // Before a name is chosen the settings show the one that the account was made with; the tutorial, turned off
    // there, no longer holds the menu's buttons to its finger.
    const std::string first = Game::PlayerData().Name();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(settingsShow(first)) << Report();
    m_driver.Tap("settings_tutorial");
    m_driver.Step(10);
    ASSERT_TRUE(leaveSettings()) << Report();

    const auto leaveCustomisation = [this] {
        m_driver.Tap("customize");
        if (!m_driver.RunUntil([this] { return m_driver.IsStateActive("CustomizeState"); }, 20)) return false;
        m_driver.Step(30);
        m_driver.Tap("back");
        if (!m_driver.RunUntil([this] { return m_driver.IsStateActive("NameInputPopup"); }, 20)) return false;
        m_driver.Step(10);
        return true;
    };
    // Escape leaves the prompt without a name, and the customisation with it: the menu is back whole.
    ASSERT_TRUE(leaveCustomisation()) << Report();
    m_driver.Key("ESCAPE", true);
    m_driver.Step(1);
    m_driver.Key("ESCAPE", false);
    ASSERT_TRUE(m_driver.RunUntil(
        [this] { return !m_driver.IsStateActive("NameInputPopup") && !m_driver.IsStateActive("CustomizeState"); }, 10))
        << Report();
    m_driver.Step(10);
    EXPECT_FALSE(Account().hasChosenName);
    EXPECT_TRUE(m_driver.FindButton("Settings")) << Report();
    EXPECT_TRUE(m_driver.FindButton("customize")) << Report();

    ASSERT_TRUE(leaveCustomisation()) << Report();
    auto* popup = m_driver.ActiveState<Scrimlands::NameInputPopup>();
    ASSERT_TRUE(popup && popup->Content()) << Report();
    const std::string offered = popup->Content()->InputTextController().GetValue();
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(offered, first) << "a name is drawn while it may still be chosen";
    // The field has the keyboard, so its cursor may follow the name.
    const std::vector<std::string> shown = m_driver.VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const std::string& text) { return text.starts_with(offered); }))
        << Report();
    m_driver.Tap("confirm_name");
    ASSERT_TRUE(m_driver.RunUntil(
        [this] { return !m_driver.IsStateActive("NameInputPopup") && !m_driver.IsStateActive("CustomizeState"); }, 30))
        << Report();

    EXPECT_TRUE(Account().hasChosenName);
    EXPECT_EQ(Account().name, offered);
    EXPECT_EQ(Game::PlayerData().Name(), offered);
    EXPECT_FALSE(Game::PlayerData().CanChangeName());
    EXPECT_TRUE(settingsShow(offered)) << Report();
    EXPECT_FALSE(m_driver.FindButton("settings_change_name")) << "the name is set once";
    ASSERT_TRUE(leaveSettings()) << Report();

    // And so does the next start, which asks for no name again.
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    EXPECT_EQ(Game::PlayerData().Name(), offered);
    EXPECT_FALSE(Game::PlayerData().CanChangeName());
    EXPECT_TRUE(settingsShow(offered)) << Report();
    EXPECT_FALSE(m_driver.FindButton("settings_change_name")) << Report();
}

TEST_F(NewPlayerPopupsJourney, TheLoadingBarUnderTheDownloadPromptIsEmptyUntilTheDownloadStarts) {
    m_host.Start();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            TapIfShown("button_consent");
            return m_driver.FindButton("download_button").has_value();
        },
        60))
        << Report();
    const std::function<Pravix::UIElement(Pravix::UIElement, std::string_view)> find = [&](Pravix::UIElement under,
                                                                                           std::string_view name) {
        for (const Pravix::UIElement child : under.Children()) {
            if (child.Name() == name) return child;
            if (const Pravix::UIElement found = find(child, name)) return found;
        }
        return Pravix::UIElement();
    };
    const Pravix::UIElement bar = find(App::UI().LoadingScreenElement(), "Loading Bar");
    const Pravix::UIElement fill = bar ? find(bar, "Fill") : Pravix::UIElement();
    ASSERT_TRUE(bar && fill && bar.IsActive()) << Report();
    m_driver.Step(2);
    EXPECT_LT(fill.ScreenSize().x, 1) << "filled " << fill.ScreenSize().x << " of " << bar.ScreenSize().x
                                      << " before a byte came";
}

TEST_F(NewPlayerPopupsJourney, ATapOnASportCardAsSoonAsThePickerShowsPicksIt) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 60)) << Report();
    // The first screen comes in under the black screen's fade-out; the picker shows through it.
    const Pravix::UIElement black = App::UI().Core().UI().FindElement("black_screen");
    ASSERT_TRUE(black && black.IsActive()) << "the picker came after the fade";
    const auto bmx = Card(2);
    ASSERT_TRUE(bmx.has_value()) << Report();
    m_driver.TapAt(bmx->center);
    m_driver.Step(2);
    EXPECT_TRUE(black.IsActive()) << "the tap came after the fade";
    EXPECT_TRUE(m_driver.FindButton("sport_choose_click").has_value()) << "the first tap picks the card\n" << Report();
}

// The welcome mail waits for the starter sport: it is not opened (and so not marked seen) under the picker, a game
// closed at the picker still offers it, and once a sport is chosen it is in front and its gift is taken at one tap.
TEST_F(NewPlayerPopupsJourney, TheWelcomeGiftComesInFrontOnceTheSportIsChosenEvenAfterAClosedPicker) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 60)) << Report();
    m_driver.Step(60);
    EXPECT_FALSE(m_driver.IsStateActive("MailPopup")) << "the mail lies under the picker\n" << Report();
    EXPECT_TRUE(Account().viewedMails.empty()) << "the hidden mail was marked seen";

    // Closed and started again: a new process has no sport chosen yet, and the picker comes back.
    Game::SetSportSelected(false);
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("MailPopup"); }, 10)) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("TutorialPopup")) << Report();
    Picture("welcome-mail-after-the-picker");
    ASSERT_TRUE(m_driver.RunUntil(MailInSight, 5)) << Report();
    // The driver's tap fails when anything in front takes the press.
    std::istringstream script("tap CLAIM GIFT\nstep 30\n");
    ASSERT_TRUE(m_driver.Run(script)) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return Account().claimedMails.size() == 1; }, 10)) << Report();
    EXPECT_TRUE(m_driver.IsStateActive("RewardClaimPopup")) << Report();
    EXPECT_EQ(Account().viewedMails, std::vector<std::string>{"welcome"});
}

// Closed with the welcome mail open, and started again: the player never answered the mail, and the coach holds the
// envelope until the first trial, so the mail comes in front again, and its gift is taken there.
TEST_F(NewPlayerPopupsJourney, AGiftWhoseMailWasOpenWhenTheGameClosedComesBackInFrontUntilClaimed) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("MailPopup"); }, 10)) << Report();
    m_driver.Step(30);
    ASSERT_TRUE(Account().claimedMails.empty());
    EXPECT_TRUE(Account().viewedMails.empty()) << "seen on the backend before the player answered it";
    const int gemsBefore = Game::PlayerData().Gems();

    Game::SetSportSelected(false);
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    if (m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 5)) {
        ASSERT_TRUE(ChooseBmx()) << Report();
    }
    ASSERT_TRUE(PassTutorial(true)) << Report();
    ASSERT_TRUE(m_driver.IsStateActive("MailPopup")) << "the gift's mail did not come back\n" << Report();
    const auto envelope = [] { return App::NotificationManager().FindNotification("mail")->Count(); };
    EXPECT_EQ(envelope(), 1) << "the envelope counts the gift";
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Your gift: 100 gems and a red cap"), texts.end()) << Report();
    Picture("welcome-mail-after-a-close");

    std::istringstream script("tap CLAIM GIFT\nstep 30\n");
    ASSERT_TRUE(m_driver.Run(script)) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return Account().claimedMails.size() == 1; }, 10)) << Report();
    m_driver.RunUntil([&] { return Game::PlayerData().Gems() == gemsBefore + 100; }, 10);
    EXPECT_EQ(Game::PlayerData().Gems(), gemsBefore + 100) << "the wallet after the gift\n" << Report();
    EXPECT_EQ(envelope(), 0);

    // Taken, the gift is done with: a further start shows the mail no more.
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    bool mailShown = false;
    m_driver.RunUntil(
        [&] {
            mailShown = mailShown || m_driver.IsStateActive("MailPopup");
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            return false;
        },
        5);
    EXPECT_FALSE(mailShown) << Report();
    EXPECT_EQ(Game::PlayerData().Gems(), gemsBefore + 100);
}

TEST_F(NewPlayerPopupsJourney, TheWelcomeGiftAndASeasonRewardAreRevealedBoxByBox) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();

    // The welcome mail's gift goes through the reward popup: its boxes, then its claim button.
    ASSERT_TRUE(PassTutorial(true)) << Report();
    ASSERT_TRUE(Account().claimedMails.empty());
    m_driver.Tap("claim");
    Scrimlands::RewardClaimPopup* gift = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            gift = dynamic_cast<Scrimlands::RewardClaimPopup*>(&App::RootState().ActiveState());
            return gift && gift->Screen();
        },
        30))
        << Report();
    const int boxes = gift->GroupCount();
    EXPECT_GE(boxes, 1);
    m_driver.Step(30);
    Picture("gift-box");
    // A new item's screen waits for a tap, and says so; the box and the overview have their own words.
    int newItemScreens = 0;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (!m_driver.IsStateActive("RewardClaimPopup")) return true;
            const std::vector<std::string> texts = m_driver.VisibleTexts();
            const bool saysContinue = std::ranges::find(texts, "Tap to continue") != texts.end();
            if (gift->LootboxVisible() && gift->LootboxOpened() && gift->NewIndex() > 0) {
                ++newItemScreens;
                EXPECT_TRUE(saysContinue) << "new item " << gift->NewIndex() << "\n" << Report();
                Picture("gift-new-item");
            } else {
                EXPECT_FALSE(saysContinue) << Report();
            }
            if (const auto claim = m_driver.FindButton("claim")) {
                m_driver.TapAt(claim->center);
            } else {
                m_driver.TapAt({640, 360});
            }
            m_driver.Step(40);  // past the box's opening
            return false;
        },
        120))
        << Report();
    EXPECT_GE(newItemScreens, 1) << "the gift's cap has a screen of its own";
    EXPECT_EQ(Account().claimedMails.size(), 1u) << "the server has the gift as claimed";
    m_driver.Step(10);
    Picture("welcome-mail-claimed");
    ASSERT_TRUE(PassTutorial()) << Report();

    const std::string id = Account().id;
    Backend().EditAccount(id, [](Scrimlands::Backend::Account& account) { account.xp["seasonXp"] = 400; });
    const int skillPointsBefore = Game::PlayerData().SkillPoints();
    // The third reward of the free path: a box of trick cards, which a new player gets as skill points.
    Game::SeasonManager().Claim(std::string(Scrimlands::SeasonManager::BRANCH_FREE), 2, {});
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("RewardClaimPopup"); }, 10)) << Report();

    Scrimlands::RewardClaimPopup* popup = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            popup = dynamic_cast<Scrimlands::RewardClaimPopup*>(&App::RootState().ActiveState());
            return popup && popup->Screen();
        },
        30))
        << Report();
    EXPECT_EQ(popup->GroupCount(), 1);
    EXPECT_TRUE(popup->LootboxVisible());
    const auto showsTapHint = [this] {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, "Tap the box to open it") != texts.end();
    };
    EXPECT_FALSE(showsTapHint()) << "no word of a box before it has dropped in\n" << Report();
    m_driver.Step(30);
    Picture("box");
    EXPECT_TRUE(showsTapHint()) << "a closed box says that it wants a tap\n" << Report();

    // A tap opens the box; the overview follows by itself, as the box holds nothing new.
    m_driver.TapAt({640, 360});
    m_driver.Step(1);
    EXPECT_FALSE(showsTapHint()) << "an opening box asks for nothing\n" << Report();
    ASSERT_TRUE(m_driver.RunUntil([&] { return popup->GroupIndex() == 1; }, 5)) << Report();
    EXPECT_TRUE(popup->Unlocks().empty());
    int shownSkillPoints = 0;
    for (const auto& entry : popup->Minor())
        if (entry.name == "skillPoints") shownSkillPoints += entry.amount;
    EXPECT_FALSE(popup->Major().empty() && popup->Minor().empty()) << "the overview lists what the box gave";
    m_driver.Step(10);
    Picture("overview");
    EXPECT_TRUE(m_driver.FindButton("claim")) << Report();

    m_driver.Tap("claim");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("RewardClaimPopup"); }, 5)) << Report();
    bool claimed = false;
    for (const auto& [branch, milestones] : Account().claimedMilestones)
        claimed |= branch.starts_with("seasonTrack") && std::ranges::find(milestones, 2) != milestones.end();
    EXPECT_TRUE(claimed) << "the server has the milestone as claimed";
    // What the overview showed is what the counters gained, once, and what the server holds.
    EXPECT_EQ(Game::PlayerData().SkillPoints() - skillPointsBefore, shownSkillPoints);
    EXPECT_EQ(Game::PlayerData().SkillPoints(), Account().inventory.skillPoints);
}

// The season button claims only what it says it claims: with season rewards waiting it opens the path, where they are
// claimed one by one; once the bonus can be claimed it says BONUS CLAIM, and a tap claims the bonus.
TEST_F(NewPlayerPopupsJourney, TheSeasonButtonOpensThePathForASeasonRewardAndClaimsOnlyABonusItShows) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    // A player past the tutorial, whose steps would hold the button back.
    m_driver.Tap("Settings");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Tap("settings_tutorial");
    m_driver.Tap("back");
    const std::string id = Account().id;
    Backend().EditAccount(id, [](Scrimlands::Backend::Account& account) { account.xp["seasonXp"] = 400; });
    ASSERT_TRUE(RestartToMainMenu(300)) << Report();
    m_driver.Step(60);
    ASSERT_TRUE(PassTutorial()) << Report();
    ASSERT_TRUE(Game::SeasonManager().HasClaimableMilestones());
    ASSERT_FALSE(Game::BonusGameManager().HasClaimable());
    m_driver.Step(30);
    Picture("season-button-season-claim");

    m_driver.Tap("season_click");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("OldSeasonProgressionPopup"); }, 10))
        << Report();
    EXPECT_FALSE(m_driver.IsStateActive("RewardClaimPopup")) << "nothing is claimed before the path shows";
    m_driver.Step(30);
    Picture("season-path-from-button");
    EXPECT_TRUE(Game::SeasonManager().HasClaimableMilestones());
    m_driver.Tap("back");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("OldSeasonProgressionPopup"); }, 10))
        << Report();

    Backend().EditAccount(id, [](Scrimlands::Backend::Account& account) { account.xp["bonusXp"] = 250; });
    ASSERT_TRUE(RestartToMainMenu(300)) << Report();
    m_driver.Step(60);
    ASSERT_TRUE(PassTutorial()) << Report();
    ASSERT_TRUE(Game::BonusGameManager().HasClaimable());
    m_driver.Step(30);
    Picture("season-button-bonus-claim");
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "BONUS"), texts.end()) << Report();
    m_driver.Tap("season_click");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("RewardClaimPopup"); }, 10)) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("OldSeasonProgressionPopup"));
}

TEST_F(NewPlayerPopupsJourney, ALookAndANameKeptOverARestartAndANewCosmeticRevealed) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    const std::string id = Account().id;
    Backend().EditAccount(id, [](Scrimlands::Backend::Account& account) {
        account.xp["seasonXp"] = 400;
        account.unlockedBranches.push_back("seasonTrack.paid");
    });

    // The tutorial holds the customise button back: turn it off first.
    m_driver.Tap("Settings");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SettingsPopup"); }, 10)) << Report();
    m_driver.Tap("settings_tutorial");
    m_driver.Tap("back");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("customize").has_value(); }, 10)) << Report();
    m_driver.Tap("customize");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("CustomizeState"); }, 10)) << Report();
    m_driver.Step(30);
    Picture("customize");
    // The screen opens on the headgear; the one item that a new player may pick there is the helmet.
    m_driver.Tap("customize_item");
    m_driver.Step(2);
    const std::string helmet = Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::BMX).headgear;
    ASSERT_FALSE(helmet.empty());

    // Leaving saves the look, then asks for the name while it may still be set.
    m_driver.Tap("back");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("NameInputPopup"); }, 10)) << Report();
    m_driver.Tap("confirm_name");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("CustomizeState"); }, 30)) << Report();
    EXPECT_TRUE(Account().hasChosenName);
    EXPECT_NE(engine::Write(Account().appearance).ToString().find(helmet), std::string::npos) << "the server has it";

    ASSERT_TRUE(RestartToMainMenu(300)) << Report();
    EXPECT_EQ(Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::BMX).headgear, helmet);
    EXPECT_EQ(Game::PlayerData().Name(), Account().name);
    EXPECT_FALSE(Game::PlayerData().CanChangeName());
    // The starter sport was chosen in this process: the restarted menu does not ask for it again.
    m_driver.Step(60);
    EXPECT_FALSE(m_driver.IsStateActive("SportSelectionPopup")) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();

    // The third reward of the pass: a new cosmetic, shown on a screen of its own before the overview.
    Game::SeasonManager().Claim(std::string(Scrimlands::SeasonManager::BRANCH_PAID), 2, {});
    Scrimlands::RewardClaimPopup* popup = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            popup = dynamic_cast<Scrimlands::RewardClaimPopup*>(&App::RootState().ActiveState());
            return popup && popup->Screen();
        },
        30))
        << Report();
    ASSERT_EQ(popup->NewCount(), 1) << Report();
    const std::string cosmetic = popup->Unlocks().at(0).name;
    EXPECT_EQ(popup->Unlocks().at(0).category, "cosmetic");
    m_driver.Step(30);
    m_driver.TapAt({640, 360});
    ASSERT_TRUE(m_driver.RunUntil([&] { return popup->NewIndex() == 1; }, 5)) << Report();
    m_driver.Step(10);
    Picture("new-cosmetic");
    EXPECT_EQ(popup->GroupIndex(), 0) << "the overview waits for a tap";
    m_driver.TapAt({640, 360});
    ASSERT_TRUE(m_driver.RunUntil([&] { return popup->GroupIndex() == 1; }, 5)) << Report();
    m_driver.Step(10);
    Picture("cosmetic-overview");
    m_driver.Tap("claim");
    ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("RewardClaimPopup"); }, 5)) << Report();
    const auto& owned = Account().inventory.cosmetics;
    EXPECT_NE(std::ranges::find(owned, cosmetic), owned.end()) << cosmetic;
}

TEST_F(NewPlayerPopupsJourney, ABoughtOfferIsRevealedInTheRewardPopupAndCountedOnce) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    Backend().EditAccount(Account().id, [](Scrimlands::Backend::Account& account) { account.inventory.gems = 100; });
    const int points = Game::PlayerData().SkillPoints();

    Game::Popups().OpenShop();
    Scrimlands::ShopPopup* shop = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] { return (shop = dynamic_cast<Scrimlands::ShopPopup*>(&App::RootState().ActiveState())) != nullptr; }, 30))
        << Report();
    Scrimlands::OfferUI* offer = nullptr;
    for (const auto& placement : shop->PlacementUIs())
        for (const auto& shown : placement->PlacementLayout().GetOffers())
            if (shown->Offer().id == "offer_points") offer = shown.Get();
    ASSERT_NE(offer, nullptr);
    // The backend holds the gems; the client learns of them from the purchase's answer.
    offer->Purchase();

    Scrimlands::PurchaseSuccessPopup* success = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            success = dynamic_cast<Scrimlands::PurchaseSuccessPopup*>(&App::RootState().ActiveState());
            return success != nullptr;
        },
        30))
        << Report();
    // It says what was bought and what it cost.
    m_driver.Step(10);
    const std::vector<std::string> receipt = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(receipt, "Skill Points - yours now!"), receipt.end()) << Report();
    EXPECT_NE(std::ranges::find(receipt, "Paid 30 gems."), receipt.end()) << Report();
    Picture("purchase-receipt");
    // The grant is the player's as soon as the answer has come, before any popup has been closed.
    EXPECT_EQ(Game::PlayerData().Gems(), 70);
    EXPECT_EQ(Game::PlayerData().SkillPoints(), points + 300);
    success->Proceed();
    // The reward popup gets the grant to reveal, rather than waiting for one that never comes.
    Scrimlands::RewardClaimPopup* reveal = nullptr;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            reveal = dynamic_cast<Scrimlands::RewardClaimPopup*>(&App::RootState().ActiveState());
            return reveal && reveal->GroupCount() > 0;
        },
        30))
        << Report();
    m_driver.Step(5);
    Picture("offer-reward");
    EXPECT_EQ(Game::PlayerData().Gems(), 70);
    EXPECT_EQ(Game::PlayerData().SkillPoints(), points + 300);
    EXPECT_EQ(Account().inventory.gems, 70);
    EXPECT_EQ(Account().inventory.skillPoints, points + 300);
}

TEST_F(NewPlayerPopupsJourney, ADragAcrossTheShopsCardsScrollsAndBuysNothingWhileATapBuys) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    Backend().EditAccount(Account().id, [](Scrimlands::Backend::Account& account) { account.inventory.gems = 100; });
    Game::Popups().OpenShop();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("ShopPopup"); }, 30)) << Report();
    m_driver.Step(20);

    const auto card = [this](const std::string& text) -> std::optional<Scrimlands::Driver::Button> {
        for (const auto& button : m_driver.Buttons())
            if (button.key == "button_action" && button.text.find(text) != std::string::npos) return button;
        return std::nullopt;
    };
    const std::optional<Scrimlands::Driver::Button> cred = card("Street Cred");
    ASSERT_TRUE(cred) << Report();
    const float before = cred->center.x;
    m_driver.Drag(cred->center, {cred->center.x - 300, cred->center.y});
    m_driver.Step(30);
    EXPECT_FALSE(m_driver.IsStateActive("PurchaseSuccessPopup")) << Report();
    EXPECT_EQ(Account().inventory.gems, 100);
    const std::optional<Scrimlands::Driver::Button> moved = card("Street Cred");
    ASSERT_TRUE(moved) << Report();
    EXPECT_LT(moved->center.x, before - 100) << "the drag scrolled the shop";

    m_driver.TapAt(moved->center);
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); }, 30)) << Report();
    EXPECT_EQ(Account().inventory.gems, 60);
}

TEST_F(NewPlayerPopupsJourney, AnOfferShowsTheBackendsCountAfterEveryAnswerAndCannotBePressedOnceSoldOut) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    Game::Popups().OpenOutOfResources("outOfResources_gems");
    const auto shortfall = [] {
        return dynamic_cast<Scrimlands::OutOfResourcesPopup*>(&App::RootState().ActiveState()) != nullptr;
    };
    ASSERT_TRUE(m_driver.RunUntil(shortfall, 30)) << Report();
    // The shop is fetched again while the popup is open: what the popup shows was built from the shop before.
    Game::Shop().RefreshShopData();
    ASSERT_TRUE(m_driver.RunUntil([] { return !Game::Shop().IsUpdatingShopData(); }, 30)) << Report();

    const auto shows = [this](const std::string& text) {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    };
    const auto bought = [this] {
        const auto& today = Account().boughtToday;
        return today.contains("offer_free_gems") ? today.at("offer_free_gems") : 0;
    };
    for (int left = 5; left > 0; --left) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(shows(fmt::format("{}/5", left))) << Report();
        ASSERT_TRUE(m_driver.FindButton("button_action")) << Report();
        m_driver.Tap("button_action");
        // The granted gems are revealed, and the popup is found again with the count that the backend gave.
        ASSERT_TRUE(m_driver.RunUntil(
            [&] {
                if (m_driver.IsStateActive("PurchaseSuccessPopup")) {
                    // Nothing was paid for this one, and the receipt says so.
                    EXPECT_TRUE(shows("Free Gems - yours now!") && shows("Free - enjoy!")) << Report();
                    TapIfShown("yes_button");
                }
                if (auto* reveal = dynamic_cast<Scrimlands::RewardClaimPopup*>(&App::RootState().ActiveState());
                    reveal && !reveal->GroupIndicators().empty()) {
                    // The gems are revealed under their own picture, not the mystery box's.
                    EXPECT_EQ(reveal->GroupIndicators()[0]->Parameters().m_image,
                              Scrimlands::Rewards::GetImage("resource", "gems"));
                }
                if (m_driver.IsStateActive("RewardClaimPopup") && !TapIfShown("claim")) m_driver.TapAt({640, 360});
                m_driver.Step(20);
                return shortfall() && bought() == 6 - left;
            },
            30))
            << Report();
        m_driver.Step(20);
    }
    EXPECT_TRUE(shows("0/5")) << Report();
    EXPECT_FALSE(m_driver.FindButton("button_action")) << "a sold-out offer cannot be pressed";
    // A remedy used up for the day says when it comes back.
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with("Renews in "); }))
        << Report();
    Picture("shop-sold-out");
    EXPECT_EQ(bought(), 5);
}

TEST_F(NewPlayerPopupsJourney, TheRatingQuestionAndTheStoresFlow) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    engine::LocalStoreReview& store = m_host.Engine().Outside().Local().storeReview;
    const auto events = Kandrel::New<EventNames>();
    App::AnalyticsManager().EventCreated.Add(events.Get(), &EventNames::Heard);
    const auto asked = [this] { return m_driver.IsStateActive("RatingPopup"); };

    // It comes by itself after a new rank, and answers once it has been in sight and the menu's fade is over.
    const auto inSight = [this] {
        const auto* popup = m_driver.ActiveState<Scrimlands::RatingPopup>();
        return popup && popup->TakesTaps();
    };

    // No, then close: one answer of no fun and no support, and no store.
    Game::Popups().OpenRatingPopup();
    ASSERT_TRUE(m_driver.RunUntil(asked, 10)) << Report();
    m_driver.Step(30);
    ASSERT_TRUE(m_driver.RunUntil(inSight, 5)) << Report();
    Picture("rating");
    m_driver.Tap("no_button");
    m_driver.Step(2);
    m_driver.Tap("close_button");
    ASSERT_TRUE(m_driver.RunUntil([&] { return !asked(); }, 5)) << Report();
    EXPECT_EQ(events->Count("player_having_fun_question"), 1);

    // Yes, while the store cannot start its flow: the question stays, and may be answered again.
    store.requestError = engine::ReviewError::REQUEST_FAILED;
    Game::Popups().OpenRatingPopup();
    ASSERT_TRUE(m_driver.RunUntil(inSight, 10)) << Report();
    m_driver.Tap("yes_button");
    m_driver.Step(10);
    EXPECT_TRUE(asked());
    EXPECT_EQ(store.CountCalls("RequestFlow"), 1);
    EXPECT_EQ(store.CountCalls("LaunchFlow"), 0);
    Tolvex::CoroutineHost* host = Scrimlands::NativeRatingsPopup::Host();
    ASSERT_TRUE(host);

    store.requestError = engine::ReviewError::NONE;
    m_driver.Tap("yes_button");
    ASSERT_TRUE(m_driver.RunUntil([&] { return !asked(); }, 10)) << "the end of the store's flow closes it";
    EXPECT_EQ(store.CountCalls("RequestFlow"), 2);
    EXPECT_EQ(store.CountCalls("LaunchFlow"), 1);
    EXPECT_EQ(Scrimlands::NativeRatingsPopup::Host(), host) << "one host for every flow";
    EXPECT_EQ(events->Count("player_having_fun_question"), 3) << "each yes is an answer";
}

TEST_F(NewPlayerPopupsJourney, TheFreerunNoticeStaysUntilTheBackButton) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();

    Game::Popups().OpenFreerunDiscordPopup();
    const auto shown = [this] { return m_driver.IsStateActive("FreerunDiscordPopup"); };
    ASSERT_TRUE(m_driver.RunUntil(shown, 10)) << Report();
    m_driver.Step(30);
    Picture("freerun");
    std::optional<Scrimlands::Driver::Button> discord;
    for (const auto& button : m_driver.Buttons())
        if (button.key != "back" && button.center.x > 300) discord = button;
    ASSERT_TRUE(discord) << Report();
    const engine::LocalLinks& links = m_host.Engine().Outside().Local().links;
    const int opened = links.CountCalls("OpenUrl");
    m_driver.TapAt(discord->center);
    m_driver.Step(2);
    m_driver.TapAt(discord->center);
    m_driver.Step(5);
    EXPECT_TRUE(shown()) << "the link leaves the notice open";
    EXPECT_EQ(links.CountCalls("OpenUrl"), opened + 2) << "each press opens the link";
    EXPECT_EQ(links.CountCalls("OpenUrl(\"https://"), 2) << "the community's page";
    m_driver.Tap("back");
    EXPECT_TRUE(m_driver.RunUntil([&] { return !shown(); }, 5)) << Report();
}

TEST_F(NewPlayerPopupsJourney, ATapWhoseFingerSlipsSidewaysStillTurnsATutorialPage) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    Game::FTUEManager().SetDisabled(true);
    Scrimlands::FTUEStep step;
    step.m_id = "journey_step";
    step.m_type = Scrimlands::FTUEStepType::Popup;
    step.m_contentLocaIds = {"tutorial_3_1", "tutorial_3_2"};
    Scrimlands::FTUE::ShowPopup(step);
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("TutorialPopup"); }, 10)) << Report();
    auto* popup = dynamic_cast<Scrimlands::TutorialPopup*>(&App::RootState().ActiveState());
    ASSERT_TRUE(popup);
    m_driver.Step(20);

    // On the bubble, the finger slips 40 pixels sideways between press and release: more than a drag of a scroller
    // takes for a swipe at any width up to the canvas's own.
    const engine::float2 screen = engine::float2(m_host.Engine().Screen().Size());
    const engine::float2 bubble{screen.x / 2, screen.y / 4};
    m_driver.Drag(bubble, bubble + engine::float2(40, 0));
    m_driver.Step(5);
    EXPECT_EQ(popup->PageIndex(), 1) << Report();
    m_driver.Drag(bubble, bubble - engine::float2(40, 0));
    EXPECT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("TutorialPopup"); }, 5)) << Report();
}

TEST_F(NewPlayerPopupsJourney, ATutorialStepAsksForNotificationsOnItsOwnPage) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(ChooseBmx()) << Report();
    ASSERT_TRUE(PassTutorial()) << Report();
    const auto events = Kandrel::New<EventNames>();
    App::AnalyticsManager().EventCreated.Add(events.Get(), &EventNames::Heard);

    // The tutorial's own steps stay out of the way of this one.
    Game::FTUEManager().SetDisabled(true);
    Scrimlands::FTUEStep step;
    step.m_id = "journey_step";
    step.m_type = Scrimlands::FTUEStepType::Popup;
    step.m_contentLocaIds = {"tutorial_jam_finished_1", std::string(Scrimlands::TutorialPopup::PUSH_PAGE),
                             "tutorial_jam_finished_3"};
    Scrimlands::FTUE::ShowPopup(step);
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("TutorialPopup"); }, 10)) << Report();
    auto* popup = dynamic_cast<Scrimlands::TutorialPopup*>(&App::RootState().ActiveState());
    ASSERT_TRUE(popup);
    const auto page = [&] { return popup->PageIndex(); };
    EXPECT_EQ(page(), 0);
    m_driver.Step(20);
    m_driver.TapAt({640, 360});
    ASSERT_TRUE(m_driver.RunUntil([&] { return page() == 1; }, 5)) << Report();

    // The question waits for its answer: taps on the frame do nothing.
    ASSERT_EQ(popup->AnswerButtons().size(), 2u) << Report();
    EXPECT_TRUE(popup->TapDisabled());
    m_driver.TapAt({640, 360});
    m_driver.Step(5);
    EXPECT_EQ(page(), 1);
    const auto invitesATap = [this] {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, "Tap to continue") != texts.end();
    };
    EXPECT_FALSE(invitesATap()) << "a page that waits for its answer does not invite a tap";
    Picture("tutorial-push");
    // The popup's frame holds the pointer behind its answers, and takes nothing from them.
    m_driver.Tap("no");
    ASSERT_TRUE(m_driver.RunUntil([&] { return page() == 2; }, 5)) << Report();
    EXPECT_TRUE(popup->AnswerButtons().empty());
    EXPECT_TRUE(invitesATap());
    EXPECT_EQ(events->Count("push_notifications_allowed"), 1);

    m_driver.TapAt({640, 360});
    EXPECT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("TutorialPopup"); }, 5)) << Report();
    EXPECT_EQ(Scrimlands::FTUE::TutorialPopup(), nullptr) << "the tutorial forgets it";

    // "Yes" pressed twice while the system asks: one answer, and one page on.
    Scrimlands::FTUE::ShowPopup(step);
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("TutorialPopup"); }, 10)) << Report();
    popup = dynamic_cast<Scrimlands::TutorialPopup*>(&App::RootState().ActiveState());
    ASSERT_TRUE(popup);
    m_driver.Step(20);
    popup->Proceed();
    ASSERT_EQ(popup->AnswerButtons().size(), 2u) << Report();
    popup->OnPositiveButtonClicked();
    popup->OnPositiveButtonClicked();
    ASSERT_TRUE(m_driver.RunUntil([&] { return page() == 2; }, 5)) << Report();
    m_driver.Step(10);
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(m_driver.IsStateActive("TutorialPopup"));
    EXPECT_EQ(events->Count("push_notifications_allowed"), 2);
}

}  // namespace
}  // namespace Journeys
