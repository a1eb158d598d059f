// The game in a real window on an X server of its own, played with real mouse clicks and key presses.

#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "drive/driver/Driver.h"
#include "framework/app/App.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "support/common/TempFolder.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// Starts an X server of its own, on a free display, before anything else of the test.
class Display {
public:
    Display() {
        // An inherited display or video driver is dropped, and the Wayland socket is pointed at a
        // path that does not exist. If the server fails to start, the game then finds no desktop
        // of the user to open its window on.
        for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
        int channel[2];
        if (pipe(channel) != 0) return;
        // Xvfb picks a free display and writes its number, followed by a newline, to this
        // descriptor. The child inherits it under the same number, so it can be passed as text.
        const std::string descriptor = std::to_string(channel[1]);
        const std::string screen = fmt::format("{}x{}x24", WIDTH, HEIGHT);
        const char* arguments[] = {"Xvfb",      "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
                                   "-nolisten", "tcp",        "-noreset",         nullptr};
        if (posix_spawnp(&m_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            m_server = 0;
        }
        // The parent's write end has to be closed before reading. While it is open, a server that
        // dies early would leave the read below waiting forever instead of seeing the end of the
        // pipe.
        close(channel[1]);
        std::string display = ":";
        // The digits are added up to the newline: a server that writes "99" gives ":99". A bare
        // ":" means that no number came, and DISPLAY then stays unset.
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(channel[0]);
        if (display.size() > 1) setenv("DISPLAY", display.c_str(), 1);
    }

    ~Display() {
        if (m_server != 0) {
            kill(m_server, SIGTERM);
            // Waiting for the server after the signal reaps it, so no zombie process is left.
            waitpid(m_server, nullptr, 0);
        }
        unsetenv("DISPLAY");
    }

private:
    // 0 means that no server was started. The destructor must not signal then, since kill with
    // process 0 would reach the test's whole process group.
    pid_t m_server = 0;
};

class WindowJourney : public testing::Test {
protected:
    /// Runs xdotool on the game's window; false when it fails.
    static bool Xdotool(const std::string& commands) {
        // The --sync options wait until the window exists and has the focus, so the commands after
        // them reach the game. The text is appended as further xdotool commands, such as "keydown
        // space".
        return std::system(("xdotool search --sync --name Scrimlands windowfocus --sync " + commands).c_str()) == 0;
    }

    /// A real click at a point of the game's screen, whose origin is its lower left corner.
    void Click(engine::float2 point) {
        // The game counts y upwards from the bottom and X counts it downwards from the top. With a
        // height of 720, y 0 becomes 719 and y 360 becomes 359.
        ASSERT_TRUE(Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, HEIGHT - 1 - point.y)));
        m_driver.Step(3);
    }

    bool ClickIfShown(std::string_view what) {
        const auto button = m_driver.FindButton(what);
        if (button) Click(button->center);
        return button.has_value();
    }

    // Gives null when there is no app yet, no run singleton or an empty Ptr in it, so callers can
    // ask at any moment of the start-up.
    static Scrimlands::GameplayRun* ActiveRun() {
        if (!App::TryInstance()) return nullptr;
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run ? run->Get() : nullptr;
    }

    /// Rides with the space bar: held for speed, let go once on the flat for a hop and its trick, and wherever the
    /// tutorial asks for it, held to the end.
    void Ride() {
        constexpr float HOP_AT = 19;
        ASSERT_TRUE(Xdotool("keydown space"));
        bool hopped = false;
        const auto asked = [this] {
            const std::vector<std::string> texts = m_driver.VisibleTexts();
            return std::ranges::find(texts, "Now, just before the take-off, let go of Space to jump!") != texts.end();
        };
        m_driver.RunUntil(
            [&] {
                // The condition is also where the riding happens, as it is polled while the game
                // runs. A run that is gone, finished or failed ends the ride.
                Scrimlands::GameplayRun* run = ActiveRun();
                if (!run || run->IsFinished() || run->Failed()) return true;
                // The hop by distance happens once, guarded by the flag. The tutorial's request is
                // answered whenever its text is visible, even after that hop.
                if ((!hopped && run->Player() &&
                     Scrimlands::PlayerExtensions::GetPosition(*run->Player()).x > HOP_AT) ||
                    asked()) {
                    hopped = true;
                    EXPECT_TRUE(Xdotool("keyup space"));
                    // The key stays up for four frames, so that the game sees the release before
                    // the next press.
                    m_driver.Step(4);
                    EXPECT_TRUE(Xdotool("keydown space"));
                }
                return false;
            },
            300);
        // The key belongs to the X server and not to the run, so without this it would still be
        // held down in the menus that follow.
        ASSERT_TRUE(Xdotool("keyup space"));
    }

    /// One move of a player who follows the tutorial with the mouse.
    void Play() {
        // The branches are in order of priority and one of them acts per call. This one is empty
        // because the clicks are already made in its condition, where the second is tried only if
        // the first button is not shown.
        if (ClickIfShown("button_consent") || ClickIfShown("download_button")) {
        } else if (m_driver.IsStateActive("SportSelectionPopup")) {
            if (!ClickIfShown("sport_choose_click")) ClickIfShown("sport_card_click");
        } else if (m_driver.IsStateActive("RewardClaimPopup")) {
            if (!ClickIfShown("claim")) Click({640, 360});
            m_driver.Step(40);
        } else if (m_driver.IsStateActive("TutorialPopup")) {
            m_driver.Step(10);
            Click({640, 360});
        } else if (m_driver.IsStateActive("MailPopup")) {
            if (!ClickIfShown("claim")) ClickIfShown("close");
        } else if (ActiveRun() && ActiveRun()->IsRunning()) {
            Ride();
            m_driver.Step(60);
        } else if (!m_driver.FingerTargets().empty()) {
            m_driver.Step(10);
            // The targets are read again after the wait, as they may have moved or gone in those
            // ten frames.
            const auto targets = m_driver.FingerTargets();
            if (!targets.empty()) Click(targets.back().center);
        }
        m_driver.Step(5);
    }

    std::string Report() const { return m_driver.Dump() + "\n" + m_log.str(); }

    // Members are built in this order and destroyed in reverse. The display must come first, so
    // that DISPLAY is set before the host opens its window and the server outlives the host.
    Display m_display;
    Testing::TempFolder m_folder;
    Scrimlands::GameHost m_host{
        {.dataFolder = m_folder.Path(), .size = {WIDTH, HEIGHT}, .windowed = true, .randomSeed = 1}};
    std::ostringstream m_log;
    Scrimlands::Driver m_driver{m_host, m_log};
};

TEST_F(WindowJourney, FromAnEmptyFolderRealClicksAndKeysReachTheSecondLevel) {
    m_host.Start();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            // The existence checks come first and stop the evaluation early, since most of the
            // start-up runs before there is a game or a root state to ask.
            return Game::TryInstance() && Game::RootState() && Game::RootState()->EnteredMainMenu() &&
                   Game::SportManager().GetLevel(Sport::BMX) == 2;
        },
        600))
        << Report();
    const std::string id = App::AccountManager().PlayerId();
    // Stays 0 if the backend has no such account or the account has no BMX career, so the check
    // below fails in those cases too.
    int level = 0;
    for (const auto& account : m_host.LocalBackend()->Accounts())
        if (account.id == id && account.careers.contains(Sport::BMX)) level = account.careers.at(Sport::BMX).level;
    EXPECT_EQ(level, 2) << "the backend has the rank-up";
    if (const char* folder = std::getenv("SCRIMLANDS_PICTURES"))
        m_driver.Shot(std::filesystem::path(folder) / "window-level-2.png");
}

}  // namespace
}  // namespace Journeys
