#include "journeys/JourneyFixture.h"

#include "framework/app/App.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/meta/jams/JamManager.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Journeys {

namespace {

/// The window's size: SCRIMLANDS_SCREEN as WIDTHxHEIGHT, to look at the pictures of another screen; else the host's.
engine::int2 ScreenSize() {
    engine::int2 size = Scrimlands::GameHost::Options{}.size;
    if (const char* screen = std::getenv("SCRIMLANDS_SCREEN")) std::sscanf(screen, "%dx%d", &size.x, &size.y);
    return size;
}

/// Each journey is a new launch of the game. The lobby's counts of upgrades and shuffles live as long as the process
/// (an overview sets the first to 0 when it is built; a claim sets the second), so a journey that opens the upgrade
/// before any overview, or shuffles before its first claim, would otherwise see an earlier journey's.
void StartAsANewProcess() {
    Scrimlands::NewTrackOverviewUI::UpgradeAmount() = 0;
    Scrimlands::NewTrackOverviewUI::RandomizeAmount() = 0;
}

}  // namespace

Journey::Journey(std::string platform) : Journey(std::move(platform), ScreenSize()) {}

Journey::Journey(std::string platform, engine::int2 size)
    : m_host({.dataFolder = m_folder.Path(), .size = size, .platform = std::move(platform), .randomSeed = 1}) {
    StartAsANewProcess();
}

Journey::Journey(StartLevel start) : Journey(start, ScreenSize()) {}

Journey::Journey(StartLevel start, engine::int2 size)
    : m_host({.dataFolder = m_folder.Path(),
              .size = size,
              .platform = "LinuxPlayer",
              .randomSeed = 1,
              .startLevel = start.level}) {
    StartAsANewProcess();
}

bool Journey::SignIn(const std::string& name, const std::string& password) {
    try {
        m_driver.Execute(fmt::format("sign-in {} {}", name, password));
    } catch (const Scrimlands::DriveError& error) {
        ADD_FAILURE() << error.what();
        return false;
    }
    return true;
}

bool Journey::RestartToMainMenu(double limitSeconds) {
    using Scrimlands::Game;
    const Game* before = Game::TryInstance();
    Tolvex::App::Instance().Restart();
    return m_driver.RunUntil(
               [before] {
                   const Game* game = Game::TryInstance();
                   return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
               },
               limitSeconds) &&
           AwaitUncovered();
}

bool Journey::IsCovered() const {
    const std::vector<Pravix::UIElement> screens = m_driver.ElementsNamed("black screen");
    return std::ranges::any_of(screens, [](Pravix::UIElement screen) { return screen.IsActive(); });
}

bool Journey::AwaitUncovered(double limitSeconds) {
    return m_driver.RunUntil([this] { return !IsCovered(); }, limitSeconds);
}

bool Journey::LooksReady(const Scrimlands::ZvPopupState& popup) {
    return popup.UIA() && popup.UIA()->BaseElement().RenderColor().a >= 1;
}

bool Journey::PostJamScore(Scrimlands::Sport sport, int score) {
    Scrimlands::JamManager& jams = Scrimlands::Game::JamManager();
    if (!m_driver.RunUntil([&jams] { return jams.OngoingMatchId().has_value(); }, 120)) return false;
    // Shared, so that an answer that comes after a timeout has somewhere to go.
    const auto started = std::make_shared<bool>(false), ended = std::make_shared<bool>(false);
    jams.StartRun(sport, [started] { *started = true; });
    if (!m_driver.RunUntil([started] { return *started; }, 30)) return false;
    jams.EndRun(score, true, nullptr, {}, [ended] { *ended = true; });
    return m_driver.RunUntil([ended] { return *ended; }, 30);
}

std::string Journey::BailPointsLine() {
    const auto* run = Tolvex::App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
    if (!run || !*run) return "(no run)";
    const int banked = (*run)->Score(), dropped = (*run)->DroppedComboScore();
    if (dropped > 0 && banked > 0)
        return fmt::format("Bailed - the run's {} points and the combo's {} are lost.", banked, dropped);
    if (dropped > 0) return fmt::format("Bailed before the landing - the combo's {} points are lost.", dropped);
    if (banked > 0) return fmt::format("Bailed - the run's {} points are lost.", banked);
    return "Bailed before a single point.";
}

bool Journey::TapIfShown(std::string_view what) {
    const std::optional<Scrimlands::Driver::Button> button = m_driver.FindButton(what);
    if (button) m_driver.TapAt(button->center);
    return button.has_value();
}

bool Journey::ConfirmPurchase() {
    if (!m_driver.RunUntil([this] { return m_driver.IsStateActive("PurchaseConfirmationPopup"); }, 5)) {
        ADD_FAILURE() << "no question before the gems go\n" << Report();
        return false;
    }
    m_driver.Step(5);
    const std::optional<Scrimlands::Driver::Button> buy = m_driver.FindButton("BUY");
    if (!buy) {
        ADD_FAILURE() << "the question has no BUY\n" << Report();
        return false;
    }
    return Press(buy->element);
}

void Journey::Tap(Pravix::UIElement element) {
    m_driver.Step(2);
    const Kandrel::Float2 center = element.ScreenCenter();
    m_driver.TapAt({center.x, center.y});
    m_driver.Step(2);
}

bool Journey::Press(Pravix::UIElement element) {
    Pravix::UIElement reached;
    const bool pressed = m_driver.RunUntil(
        [&] {
            if (!element) return false;
            const Kandrel::Float2 center = element.ScreenCenter();
            reached = m_driver.TapAt({center.x, center.y});
            // Its press may close what it was on at once.
            if (!reached) return true;
            // The element, something in it, or something around it that takes the pointer for it.
            for (Pravix::UIElement at = reached; at; at = at.Parent())
                if (at == element) return true;
            for (Pravix::UIElement at = element; at; at = at.Parent())
                if (at == reached) return true;
            return false;
        },
        10);
    if (!pressed) ADD_FAILURE() << "the press went to \"" << reached.Name() << "\"";
    return pressed;
}

void Journey::Picture(std::string_view name) {
    if (const char* folder = std::getenv("SCRIMLANDS_PICTURES"))
        m_driver.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

bool Journey::ReachHomeTrack(double limitSeconds) {
    return m_driver.RunUntil(
        [this] {
            // The terms after the login, and the download of the content.
            TapIfShown("button_consent");
            TapIfShown("download_button");
            const Scrimlands::Game* game = Scrimlands::Game::TryInstance();
            const Scrimlands::RootState* root = game ? Scrimlands::Game::RootState() : nullptr;
            return root && root->EnteredMainMenu();
        },
        limitSeconds);
}

}  // namespace Journeys
