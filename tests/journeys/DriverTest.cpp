#include <atomic>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/routes/UnsentRunResults.h"
#include "game/shell/states/RootState.h"
#include "game/shell/states/StartupStates.h"
#include "journeys/JourneyFixture.h"
#include "support/engine/LogCapture.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/runtime/Updatable.h"

extern char** environ;

namespace Journeys {
namespace {

using Kandrel::Ptr;
using Scrimlands::Game;
using Tolvex::App;

/// Sends one request to a server on loopback and waits for its answer; false when nobody answered.
bool AskOnce(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool answered = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        constexpr std::string_view REQUEST = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        char reply[256];
        answered =
            ::send(socket, REQUEST.data(), REQUEST.size(), MSG_NOSIGNAL) > 0 && ::recv(socket, reply, 256, 0) > 0;
    }
    ::close(socket);
    return answered;
}

TEST(GameHost, StopsItsBackendWhileRequestsStillArrive) {
    // Every answer of the built-in backend reads the clock of the host's engine, so the backend has to stop first.
    Testing::TempFolder folder;
    auto host = std::make_unique<Scrimlands::GameHost>(Scrimlands::GameHost::Options{.dataFolder = folder.Path()});
    const std::string& url = host->LocalBackend()->Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    std::atomic<int> answers = 0;
    std::atomic<bool> done = false;
    std::thread asker([&] {
        while (!done) answers += AskOnce(port) ? 1 : 0;
    });
    while (answers < 20) std::this_thread::yield();
    host.reset();
    done = true;
    asker.join();
    EXPECT_FALSE(AskOnce(port));
}

/// Runs the host's game until its main menu, as a player who accepts the start-up's prompts.
bool ReachMainMenu(Scrimlands::Driver& driver) {
    return driver.RunUntil(
        [&] {
            for (const char* key : {"button_consent", "download_button"})
                if (const auto button = driver.FindButton(key)) driver.TapAt(button->center);
            return Game::TryInstance() && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300);
}

// Without a window the clock moves a frame's length each frame, ahead of the wall clock. A trial claimed late in a
// long session opens at once, and a later start on the same folder must not show it as a wait.
TEST(GameHost, ATrialClaimedLateInALongSessionIsOpenWhenTheGameStartsAgain) {
    Testing::TempFolder folder;
    {
        Scrimlands::GameHost host({.dataFolder = folder.Path(), .randomSeed = 1});
        std::ostringstream log;
        Scrimlands::Driver driver(host, log);
        host.Start();
        ASSERT_TRUE(ReachMainMenu(driver)) << driver.Dump();
        host.Engine().Time().Skip(3600);  // as an hour of frames
        host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
            account.careers[Scrimlands::Sport::BMX].isTrialWon = true;
        });
        Game::SportManager().ClaimChallenge(Scrimlands::Sport::BMX, {});
        ASSERT_TRUE(driver.RunUntil([] { return Game::SportManager().GetLevel(Scrimlands::Sport::BMX) == 2; }, 30))
            << driver.Dump();
    }
    Scrimlands::GameHost host({.dataFolder = folder.Path(), .randomSeed = 1});
    std::ostringstream log;
    Scrimlands::Driver driver(host, log);
    host.Start();
    ASSERT_TRUE(ReachMainMenu(driver)) << driver.Dump();
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(Scrimlands::Sport::BMX);
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(Game::SportManager().GetLevel(Scrimlands::Sport::BMX), 2);
    EXPECT_FALSE(trial->IsOnTimer()) << "a wait of" << trial->GetTimerString();
    EXPECT_EQ(trial->requiredScore, 500);
}

/// The amount done of the sport's home-track mission to complete runs; -1 when the sport has none.
int RunsDone(Scrimlands::Sport sport) {
    const Scrimlands::SportMissions* board =
        Game::MissionManager().GetCurrentMissions(Scrimlands::MissionGameMode::single, sport);
    if (!board) return -1;
    const auto runs = std::ranges::find_if(board->missions, [](const Scrimlands::Mission& mission) {
        return mission.category == "complete" && mission.action == "runs";
    });
    return runs == board->missions.end() ? -1 : runs->currentAmount;
}

/// A new player's first session, from the start to the first BMX trial's run under way. `runsBefore` is what the
/// missions had counted before.
void EnterTheFirstTrial(Scrimlands::Driver& driver, int& runsBefore) {
    constexpr Scrimlands::Sport sport = Scrimlands::Sport::BMX;
    ASSERT_TRUE(ReachMainMenu(driver)) << driver.Dump();
    Game::FTUEManager().SetDisabled(true);
    // A new player picks the first sport.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            const auto card = driver.FindButton("sport_choose_click");
            if (const auto tap = card ? card : driver.FindButton("sport_card_click")) driver.TapAt(tap->center);
            return !driver.IsStateActive("SportSelectionPopup") &&
                   Scrimlands::Driver::ActiveState<Scrimlands::NewMainMenuState>();
        },
        60))
        << driver.Dump();
    driver.Step(200);
    ASSERT_EQ(Game::SelectedSport(), sport);
    runsBefore = RunsDone(sport);
    ASSERT_GE(runsBefore, 0) << "no mission counts runs";
    ASSERT_FALSE(Game::SportManager().GetCurrentChallenge(sport)->claimable);

    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            if (!Scrimlands::Driver::ActiveState<Scrimlands::LobbyState>()) return false;
            if (const auto go = driver.FindButton("action_go")) driver.TapAt(go->center);
            return Scrimlands::Driver::ActiveState<Scrimlands::PlayState>() != nullptr;
        },
        120))
        << driver.Dump();
}

/// The same session, on to a finished ride of that trial which wins it.
void WinTheFirstTrial(Scrimlands::Driver& driver, int& runsBefore) {
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstTrial(driver, runsBefore));
    const auto [outcome, score] = driver.Ride();
    ASSERT_EQ(outcome, "finished") << score;
    ASSERT_GE(score, Game::SportManager().GetCurrentChallenge(Scrimlands::Sport::BMX)->requiredScore);
}

/// Starts the game again on the folder, and finds the first trial won and the run counted once.
void ExpectTheFirstTrialWon(const std::filesystem::path& folder, int runsBefore) {
    Scrimlands::GameHost host({.dataFolder = folder, .randomSeed = 1});
    std::ostringstream log;
    Scrimlands::Driver driver(host, log);
    host.Start();
    ASSERT_TRUE(ReachMainMenu(driver)) << driver.Dump();
    EXPECT_TRUE(Game::SportManager().GetCurrentChallenge(Scrimlands::Sport::BMX)->claimable)
        << "the won trial is not claimable";
    EXPECT_EQ(RunsDone(Scrimlands::Sport::BMX), runsBefore + 1) << "the missions did not count the run once";
    EXPECT_TRUE(Scrimlands::UnsentRunResults::All().empty()) << "a result is still kept once it was answered";
}

// A player who sees a run finish and win, and closes the game in that very frame, keeps the run: its trial can be
// claimed and its missions have counted it when the game opens again.
TEST(GameHost, ARunThatEndsInTheFrameTheGameClosesIsKept) {
    Testing::TempFolder folder;
    int runsBefore = -1;
    {
        Scrimlands::GameHost host({.dataFolder = folder.Path(), .randomSeed = 1});
        std::ostringstream log;
        Scrimlands::Driver driver(host, log);
        host.Start();
        ASSERT_NO_FATAL_FAILURE(WinTheFirstTrial(driver, runsBefore));
    }
    ExpectTheFirstTrialWon(folder.Path(), runsBefore);
}

// A ride takes the riding keys over from the script. A lean and the brake left down by a hand ride before it would
// steer and slow every step of the pilot's run, which lets go only of what it pressed itself; on a later trial that
// bailed each ride at the same spot, and the next run ridden by hand began in a nose manual.
TEST(GameHost, ARideLetsGoOfTheRidingKeysThatTheScriptHeld) {
    Testing::TempFolder folder;
    Scrimlands::GameHost host({.dataFolder = folder.Path(), .randomSeed = 1});
    std::ostringstream log;
    Scrimlands::Driver driver(host, log);
    host.Start();
    int runsBefore = 0;
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstTrial(driver, runsBefore));
    std::istringstream held("key D down\nkey S down\nstep 2\n");
    ASSERT_TRUE(driver.Run(held)) << log.str();
    ASSERT_EQ(Tolvex::Ecs::GetSingletonData<Scrimlands::PlayerInput>().steering.x, 1);
    std::istringstream ride("ride\n");
    // The most that the rider was leant forward and braked by while the pilot rode. An update loop runs before the
    // keys are read in its frame, so its first look is at the input from before the ride.
    Scrimlands::PlayerInput most;
    bool first = true;
    const auto probe = Kandrel::New<Pravix::UpdateLoop>([&most, &first] {
        if (std::exchange(first, false) || !App::TryInstance()) return;
        const Scrimlands::PlayerInput& input = Tolvex::Ecs::GetSingletonData<Scrimlands::PlayerInput>();
        most.steering.x = std::max(most.steering.x, input.steering.x);
        most.brake = std::max(most.brake, input.brake);
    });
    ASSERT_TRUE(driver.Run(ride)) << log.str();
    probe->Destroy();
    EXPECT_NE(log.str().find("ride: finished"), std::string::npos) << log.str();
    EXPECT_EQ(most.steering.x, 0) << "a bike's pilot never leans forward";
    EXPECT_EQ(most.brake, 0);
    driver.Step(1);
    for (const engine::Key key : {engine::Key::D, engine::Key::S, engine::Key::A, engine::Key::SPACE})
        EXPECT_FALSE(host.Engine().Input().GetKey(key).held) << static_cast<int>(key);
}

// A game killed with no close at all: in a process of its own, which ends itself at once at the moment named.
constexpr char KILLED_FOLDER_VARIABLE[] = "SCRIMLANDS_KILLED_FOLDER";
constexpr char KILL_MOMENT_VARIABLE[] = "SCRIMLANDS_KILL_MOMENT";
/// The killed process's exit code, which says that it came as far as the kill.
constexpr int KILLED = 77;

/// The moments of the kill: in the frame in which the run ended, before anything was sent; and once the backend has
/// counted the result, before the game has read its answer.
constexpr std::string_view AS_THE_RUN_ENDS = "as the run ends";
constexpr std::string_view ONCE_THE_RESULT_IS_COUNTED = "once the result is counted";
/// At the start after such a kill: once the backend has counted the result sent again, before the game has read the
/// answer.
constexpr std::string_view ONCE_THE_RESENT_RESULT_IS_COUNTED = "once the resent result is counted";

/// A session of the games killed by `PlayAndKill`, run by it alone.
TEST(GameHost, DISABLED_KilledSession) {
    const char* folder = std::getenv(KILLED_FOLDER_VARIABLE);
    const char* moment = std::getenv(KILL_MOMENT_VARIABLE);
    ASSERT_TRUE(folder && moment) << "run by ARunKilledAsItEndsIsKeptAndCountedOnce";
    Scrimlands::GameHost host({.dataFolder = folder, .randomSeed = 1});
    std::ostringstream log;
    Scrimlands::Driver driver(host, log);
    host.Start();
    const auto counted = [&] {
        const auto accounts = host.LocalBackend()->Accounts();
        return accounts.size() == 1 && accounts.front().homeVisit.runId.empty();
    };
    if (moment == ONCE_THE_RESENT_RESULT_IS_COUNTED) {
        // A frame at a time, until the start-up has sent the kept result again; then no more frames, so that the
        // game does not read the answer, until the backend has counted it.
        for (int frame = 0; frame < 600 && !Scrimlands::Driver::ActiveState<Scrimlands::SendUnsentRunResultsState>();
             ++frame)
            driver.Step(1);
        ASSERT_TRUE(Scrimlands::Driver::ActiveState<Scrimlands::SendUnsentRunResultsState>())
            << "the kept result was not sent again";
        for (int wait = 0; wait < 1000 && !counted(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(counted()) << "the backend did not count the kept result";
        ASSERT_EQ(Scrimlands::UnsentRunResults::All().size(), 1u) << "the answer was read before the kill";
        std::_Exit(KILLED);
    }
    int runsBefore = -1;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstTrial(driver, runsBefore));
    ASSERT_EQ(runsBefore, 0);
    if (moment == ONCE_THE_RESULT_IS_COUNTED) {
        driver.Step(1);  // the play state sends the result
        // Without frames, the game does not read the answer.
        for (int wait = 0; wait < 1000 && !counted(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(counted()) << "the backend did not count the run";
    }
    std::_Exit(KILLED);
}

/// Runs the killed session in a process of its own; its output goes to a file beside the folder.
void PlayAndKill(const std::filesystem::path& folder, std::string_view moment) {
    const std::string program = engine::ProgramPath().string();
    const std::string output = folder.string() + ".killed.log";
    std::vector<std::string> environment{fmt::format("{}={}", KILLED_FOLDER_VARIABLE, folder.string()),
                                         fmt::format("{}={}", KILL_MOMENT_VARIABLE, moment)};
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const char* arguments[] = {program.c_str(), "--gtest_also_run_disabled_tests",
                               "--gtest_filter=GameHost.DISABLED_KilledSession", nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &files, nullptr, const_cast<char* const*>(arguments), envp.data());
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(spawned, 0) << program;
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code noOutput;
    const std::string text = std::filesystem::exists(output, noOutput) ? engine::ReadTextFile(output) : "";
    std::filesystem::remove(output, noOutput);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == KILLED) << "status " << status << "\n" << text;
}

// A game killed outright as a won run ends, or once its result has been counted but before its answer was read,
// keeps the run: the trial can be claimed at the next start, and the missions have counted the run once.
TEST(GameHost, ARunKilledAsItEndsIsKeptAndCountedOnce) {
    for (const std::string_view moment : {AS_THE_RUN_ENDS, ONCE_THE_RESULT_IS_COUNTED}) {
        SCOPED_TRACE(moment);
        Testing::TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(folder.Path(), moment));
        ExpectTheFirstTrialWon(folder.Path(), 0);
    }
}

// A game killed as a won run ends, and killed again at the next start once the backend has counted the result sent
// again but before the game has read the answer, sends it a third time: the backend gives its first answer again, and
// the run is counted once.
TEST(GameHost, AResultSentAgainAndKilledBeforeItsAnswerIsCountedOnce) {
    Testing::TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(folder.Path(), AS_THE_RUN_ENDS));
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(folder.Path(), ONCE_THE_RESENT_RESULT_IS_COUNTED));
    const Testing::LogCapture log;
    ExpectTheFirstTrialWon(folder.Path(), 0);
    EXPECT_EQ(log.Count("Sending the result of a run of an earlier start"), 1);
    EXPECT_FALSE(log.Contains("was refused")) << log.Text(engine::LogLevel::ERROR);
}

TEST(GameHost, ASessionStartsNoEarlierThanTheLastOneInItsFolderStopped) {
    // A session of steps and skips runs ahead of the machine's clock; the next one must not go back behind it, or a
    // jam's countdown would show more time left than it did before.
    Testing::TempFolder folder;
    engine::DateTime reached;
    {
        Scrimlands::GameHost first(Scrimlands::GameHost::Options{.dataFolder = folder.Path()});
        first.Engine().Time().Skip(600);
        first.Engine().Frame();
        reached = first.LocalBackend()->Now();
    }
    {
        Scrimlands::GameHost second(Scrimlands::GameHost::Options{.dataFolder = folder.Path()});
        EXPECT_GE(second.Engine().Time().UtcNow(), reached);
        EXPECT_GE(second.LocalBackend()->Now(), reached);
    }
    // A folder that has not been played in starts from the machine's clock.
    Testing::TempFolder fresh;
    const engine::DateTime before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Scrimlands::GameHost third(Scrimlands::GameHost::Options{.dataFolder = fresh.Path()});
    EXPECT_LT(third.Engine().Time().UtcNow() - before, std::chrono::seconds(60));
}

TEST_F(Journey, TheDriverStopsAtACommandThatCannotBeCarriedOutAndSaysWhy) {
    m_host.Start();
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"fly away", "there is no command \"fly\""},
        {"tap no_such_button", "no button that can be pressed answers to \"no_such_button\""},
        {"key HYPER down", "there is no key \"HYPER\""},
        {"step many", "N must be a number"},
        {"shot picture.jpg", "ends in .png"},
        {"ride", "there is no run to ride"},
        {"ride fast", "ride takes only \"badly\""},
        {"sign-in jo", "sign-in takes NAME and PASSWORD"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        Scrimlands::Driver driver(m_host, out);
        std::istringstream script(std::string("step 2\n# a comment\n\n") + c.line + "\nstep 1\n");
        EXPECT_FALSE(driver.Run(script)) << c.line;
        EXPECT_NE(out.str().find(fmt::format("line 4: {}: ", c.line)), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("state: "), std::string::npos) << "a dump follows: " << out.str();
    }
}

TEST_F(Journey, TheDriverPressesWhatTheDumpLists) {
    m_host.Start();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_consent").has_value(); }, 120))
        << Report();
    const std::string dump = m_driver.Dump();
    EXPECT_NE(dump.find("button: key=button_consent"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text: CONSENT"), std::string::npos) << dump;

    std::istringstream script("tap CONSENT\nstep 5\n");
    EXPECT_TRUE(m_driver.Run(script)) << Report();
    EXPECT_FALSE(m_driver.FindButton("button_consent").has_value()) << Report();
}

TEST_F(Journey, KeysOnLinesOneAfterAnotherComeInOneFrameAsAWindowsDo) {
    // A let-go of Space with A pressed in the same frame is a leaning jump; the A a frame late made it a straight one.
    m_host.Start();
    engine::Engine& engine = m_host.Engine();
    const int64_t start = engine.Time().FrameCount();
    std::istringstream letGo("key SPACE down\nstep 2\nkey SPACE up\nkey A down\n");
    ASSERT_TRUE(m_driver.Run(letGo)) << Report();
    EXPECT_EQ(engine.Time().FrameCount() - start, 4) << "a frame for each run of keys, and the two steps";
    EXPECT_TRUE(engine.Input().GetKey(engine::Key::SPACE).released);
    EXPECT_TRUE(engine.Input().GetKey(engine::Key::A).pressed);

    // A key pressed and let go of on the next line is seen pressed for a frame, as a window's quick tap is.
    std::istringstream tap("key D down\nkey D up\nstep 1\n");
    const int64_t before = engine.Time().FrameCount();
    ASSERT_TRUE(m_driver.Run(tap)) << Report();
    EXPECT_EQ(engine.Time().FrameCount() - before, 3);
    EXPECT_FALSE(engine.Input().GetKey(engine::Key::D).held);
}

TEST_F(Journey, ATapOnAButtonThatAPopupCoversFailsAndNamesWhatTookIt) {
    m_host.Start();
    // A new player chooses a sport and meets the welcome mail; a sport selection is then opened over it.
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (m_driver.IsStateActive("SportSelectionPopup") && !TapIfShown("sport_choose_click"))
                TapIfShown("sport_card_click");
            m_driver.Step(5);
            return m_driver.IsStateActive("MailPopup");
        },
        60))
        << Report();
    Game::Popups().OpenSportSelection([](Scrimlands::Sport) {});
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("SportSelectionPopup"); }, 10)) << Report();
    m_driver.Step(30);
    ASSERT_TRUE(m_driver.FindButton("claim").has_value()) << Report();

    std::ostringstream out;
    Scrimlands::Driver driver(m_host, out);
    std::istringstream script("tap claim\n");
    EXPECT_FALSE(driver.Run(script));
    EXPECT_NE(out.str().find("\"claim\" is covered: the press went to"), std::string::npos) << out.str();
    EXPECT_TRUE(m_driver.IsStateActive("SportSelectionPopup")) << Report();

    // The dump says which buttons lie under the picker, and a tap on the mail's X at its place closes nothing.
    const std::string dump = m_driver.Dump();
    for (const auto& button : m_driver.Buttons()) {
        const bool card = button.key == "sport_card_click";
        const std::string line = fmt::format("key={} name={}", button.key, button.name);
        const size_t at = dump.find(line);
        ASSERT_NE(at, std::string::npos) << dump;
        EXPECT_EQ(dump.substr(at, dump.find('\n', at) - at).ends_with("(under a popup)"), !card) << dump;
    }
    const auto close = m_driver.FindButton("close");
    ASSERT_TRUE(close.has_value()) << Report();
    m_driver.TapAt(close->center);
    m_driver.Step(10);
    EXPECT_TRUE(m_driver.IsStateActive("MailPopup")) << Report();
    EXPECT_TRUE(m_driver.IsStateActive("SportSelectionPopup")) << Report();
}

TEST_F(Journey, APressWhileTheScreenTakesNoInputFailsAndNamesNoClosedPopup) {
    m_host.Start();
    // A new player chooses a sport and takes the welcome gift, until the tutorial's finger shows the first button.
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (m_driver.IsStateActive("SportSelectionPopup") && !TapIfShown("sport_choose_click")) {
                TapIfShown("sport_card_click");
            } else if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) {
                TapIfShown("close");
            } else if (m_driver.IsStateActive("RewardClaimPopup") && !TapIfShown("claim")) {
                m_driver.TapAt({640, 360});
            } else if (m_driver.IsStateActive("TutorialPopup")) {
                m_driver.TapAt({640, 360});
            }
            m_driver.Step(10);
            return m_driver.IsStateActive("MainMenuState.BMX") && !m_driver.FingerTargets().empty();
        },
        120))
        << Report();
    // A tap on a popup that then closes, while the screen stops taking input (as during a rank-up's animation): the
    // input system still holds that tap, taken by the popup that has gone.
    const Ptr<Scrimlands::SettingsPopup> settings = Game::Popups().OpenSettings();
    ASSERT_TRUE(m_driver.RunUntil([&] { return settings->IsEntered(); }, 10)) << Report();
    m_driver.Step(2);
    m_driver.TapAt({640, 360});
    Pravix::InputSystem& input = App::PravixCore()->Inputs();
    input.Disable();
    settings->Exit();
    ASSERT_FALSE(m_driver.FingerTargets().empty()) << Report();
    const std::string key = m_driver.FingerTargets().back().key;
    ASSERT_FALSE(key.empty()) << Report();

    for (const std::string& line : {std::string("follow"), "tap " + key}) {
        std::ostringstream out;
        Scrimlands::Driver driver(m_host, out);
        std::istringstream script(line + "\n");
        EXPECT_FALSE(driver.Run(script)) << line;
        EXPECT_NE(out.str().find("the screen takes no input now"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("destroyed"), std::string::npos) << out.str();
    }
    EXPECT_EQ(m_driver.TapAt({640, 360}), Pravix::UIElement()) << "nothing takes a tap";

    // Once it takes input again, the finger's button is pressed.
    input.Enable();
    m_driver.Step(2);
    std::istringstream script("follow\n");
    EXPECT_TRUE(m_driver.Run(script)) << Report();
}

}  // namespace
}  // namespace Journeys
