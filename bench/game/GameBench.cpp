#include <sstream>

#include <malloc.h>

#include "autopilot/pilot/Autopilot.h"
#include "drive/driver/Driver.h"
#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "framework/app/App.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "game/hometrack/model/HomeMatch.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "harness/Bench.h"
#include "support/common/ProcessMemory.h"
#include "support/common/TempFolder.h"

namespace Scrimlands {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double STEP_SECONDS = 1.0 / 60;
constexpr int GHOSTS = 5;
/// A player past the first lessons, whose main menu opens no tutorial.
constexpr int START_LEVEL = 10;
constexpr int RUNS = 100;
constexpr int RESTARTS = 20;
/// The runs that fill the caches before memory is compared. The atlas of the interface packs a glyph or an icon the
/// first time that a run shows it, such as a digit of a new score or a reward's flash: in the first thirty runs or so,
/// and after them no more.
constexpr int WARM_UP = 30;
/// What the allocator may keep or give back between two readings, in megabytes.
constexpr double MEMORY_NOISE = 8;
/// What caches that fill up to a bound may add to the heap, in megabytes.
constexpr double HEAP_NOISE = 1;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * double(values.size())))];
}

/// The resident memory of this process now, once the allocator has given back what it keeps free, in megabytes.
double ResidentMegabytes() {
    malloc_trim(0);
    return Testing::ResidentMegabytes();
}

/// What the heap holds for the program, large blocks included, without what the allocator keeps free.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Has the peak of resident memory count from now on, from what is resident once the allocator has given back what it
/// keeps free: what the process did before no longer counts.
void StartPeak() {
    malloc_trim(0);
    if (!Testing::ResetPeakResident()) throw std::runtime_error("this system cannot start the peak of memory afresh");
}

/// The game with its backend in one folder, played by the driver as the journeys play it.
class Session {
public:
    explicit Session(const std::filesystem::path& folder)
        : m_host({.dataFolder = folder, .platform = "LinuxPlayer", .randomSeed = 1, .startLevel = START_LEVEL}),
          m_driver(m_host, m_log) {}

    Driver& Drive() { return m_driver; }
    GameHost& Host() { return m_host; }

    /// Starts the game and runs until the main menu is entered; the real seconds that took.
    double StartToMainMenu() {
        const Clock::time_point start = Clock::now();
        m_host.Start();
        Require(ReachMainMenu(), "the main menu was not reached");
        return SecondsSince(start);
    }

    bool ReachMainMenu() {
        return m_driver.RunUntil(
            [this] {
                // The terms after the login, and the download of the content.
                TapIfShown("button_consent");
                TapIfShown("download_button");
                const Game* game = Game::TryInstance();
                const RootState* root = game ? Game::RootState() : nullptr;
                return root && root->EnteredMainMenu();
            },
            300);
    }

    /// Takes the welcome gift, which a new account finds in its mail.
    void CloseWelcome() {
        m_driver.Step(60);
        if (TapIfShown("claim")) m_driver.Step(60);
        while (TapIfShown("close")) m_driver.Step(60);
    }

    /// Restarts the application, and runs until its main menu is entered again.
    void Restart() {
        const Game* before = Game::TryInstance();
        App::Instance().Restart();
        Require(m_driver.RunUntil(
                    [before] {
                        const Game* game = Game::TryInstance();
                        return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
                    },
                    300),
                "the restarted game did not reach its main menu");
    }

    /// Enters the home track's run from wherever the game is; the real seconds until the run's first step.
    double EnterTrack() {
        const Clock::time_point start = Clock::now();
        GameState* state = Game::RootState()->CurrentGameState();
        Require(state != nullptr, "there is no track to enter");
        // As the player's play button does: the lobby, then its start.
        const Ptr<LobbyState> lobby = state->EnterLobbyState();
        Require(m_driver.RunUntil([&] { return lobby->IsEntered(); }, 60), "the lobby did not open");
        lobby->StartRun();
        Require(m_driver.RunUntil([] { return Run() != nullptr && Run()->Player(); }, 60), "the run did not start");
        return SecondsSince(start);
    }

    /// Rides the run with the autopilot to its end, and waits until the backend has its result.
    void Ride() {
        Require(m_driver.Ride().first == "finished", "the run did not finish");
        Require(m_driver.RunUntil([] { return Game::HomeTrackManager().HomeMatch().OngoingRunId().empty(); }, 60),
                "the run's result was not taken");
    }

    static GameplayRun* Run() {
        if (!App::TryInstance()) return nullptr;
        const Ptr<GameplayRun>* run = App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>();
        return run ? run->Get() : nullptr;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("{}\n{}\n{}", what, m_driver.Dump(), m_log.str()));
    }
    void Require(bool condition, std::string_view what) const {
        if (!condition) Fail(what);
    }

private:
    bool TapIfShown(std::string_view what) {
        const std::optional<Driver::Button> button = m_driver.FindButton(what);
        if (button) m_driver.TapAt(button->center);
        return button.has_value();
    }

    GameHost m_host;
    std::ostringstream m_log;
    Driver m_driver;
};

/// The player's recording of the run that has just ended, as a file would give it back.
Ptr<GhostData> RecordingOfRun(Session& session) {
    GameplayRun* run = Session::Run();
    session.Require(run && run->Recorder(), "the run made no recording");
    return GhostData::Deserialize(*run->Recorder()->Data()->Serialize());
}

/// What one frame of a ride took, and what it drew.
struct Frame {
    double seconds = 0;
    double draws = 0;
    double triangles = 0;
};

/// The memory of the process after a frame, in megabytes: all that is resident, the heap, and the part of the heap that
/// the game's own code holds.
struct FrameMemory {
    double resident = 0;
    double heap = 0;
    double game = 0;
};

/// Rides the home track with the autopilot and five ghosts that replay a recording, as a jam's room does. Drawn, each
/// frame is also read back, since without a window the screen is only drawn for a picture of it.
std::vector<Frame> RideWithGhosts(Session& session, const Ptr<GhostData>& recording, bool drawn,
                                  std::vector<FrameMemory>* memory = nullptr) {
    Driver& driver = session.Drive();
    session.EnterTrack();
    // On the lane of the sport, as a jam's ghosts ride.
    const float lane = Game::HomeTrackManager().TrackControl().Lane(recording->Sport()).Offset().z;
    std::vector<Ptr<GhostPlayer>> ghosts;
    for (int i = 0; i < GHOSTS; ++i) {
        ghosts.push_back(New<GhostPlayer>(recording, lane));
        ghosts.back()->Play();
    }
    const Ptr<Autopilot> pilot = New<Autopilot>(*App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>(),
                                                Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport()));
    const engine::Graphics& graphics = session.Host().Engine().Graphics();
    std::vector<Frame> frames;
    driver.RunUntil(
        [&] {
            const uint64_t draws = graphics.SubmittedDraws();
            const uint64_t triangles = graphics.SubmittedTriangles();
            const Clock::time_point start = Clock::now();
            driver.Step(1);
            if (drawn) {
                const engine::Picture picture = session.Host().Engine().TakePicture();
                // Every second of the ride, to be looked at, when SCRIMLANDS_PICTURES names a folder.
                const char* folder = std::getenv("SCRIMLANDS_PICTURES");
                if (folder && frames.size() % 60 == 0) {
                    picture.SavePng(std::filesystem::path(folder) / fmt::format("ride_{:04}.png", frames.size()));
                }
            }
            frames.push_back({SecondsSince(start), double(graphics.SubmittedDraws() - draws),
                              double(graphics.SubmittedTriangles() - triangles)});
            if (memory) memory->push_back({Testing::ResidentMegabytes(), HeapMegabytes(), Bench::AllocatedMegabytes()});
            GameplayRun* now = Session::Run();
            return !now || now->IsFinished() || now->Failed();
        },
        Driver::WAIT_LIMIT_SECONDS);
    pilot->Stop();
    session.Require(Session::Run() && Session::Run()->IsFinished(), "the ride with the ghosts did not finish");
    session.Require(driver.RunUntil([] { return Game::HomeTrackManager().HomeMatch().OngoingRunId().empty(); }, 60),
                    "the run's result was not taken");
    for (const Ptr<GhostPlayer>& ghost : ghosts) ghost->Destroy();
    return frames;
}

/// The ride with the ghosts drawn by OpenGL, which without a window and a graphics card renders in software, at the
/// window's size.
void ReportDrawnRide(Bench::Report& report, Session& session, const Ptr<GhostData>& recording) {
    std::vector<double> draws, triangles, seconds;
    std::vector<FrameMemory> memory;
    StartPeak();
    const std::vector<Frame> frames = RideWithGhosts(session, recording, true, &memory);
    report.AtMost("game: peak resident memory, a ride drawn", Testing::PeakResidentMegabytes(), 400, "MB");
    // Where the memory lies at the frame that held the most: the game's own heap, the heap of the C libraries (the
    // graphics driver's, whose textures, meshes and pictures lie there when it renders in software), and what lies
    // outside the heap (code, stacks, the driver's mappings, and what the allocator keeps free).
    const FrameMemory most = *std::ranges::max_element(memory, {}, &FrameMemory::resident);
    fmt::print(
        "game: a drawn ride at its most resident frame, {:.0f} MB: the game's heap {:.0f} MB, the rest {:.0f} MB "
        "(the other heap {:.0f} MB, outside the heap {:.0f} MB)\n",
        most.resident, most.game, most.resident - most.game, most.heap - most.game, most.resident - most.heap);
    for (const Frame& frame : frames) {
        draws.push_back(frame.draws);
        triangles.push_back(frame.triangles);
        seconds.push_back(frame.seconds);
    }
    report.AtMost("game: ride frame, draw calls (most of any frame)", std::ranges::max(draws), 150, "");
    report.AtMost("game: ride frame, triangles (most of any frame)", std::ranges::max(triangles), 80000, "");
    fmt::print("game: ride frame, triangles: median {:.0f}\n", Percentile(triangles, 0.5));
    fmt::print("game: ride frames per second, drawn in software and read back: {:.1f} (median frame {:.1f} ms)\n",
               1 / Percentile(seconds, 0.5), 1e3 * Percentile(seconds, 0.5));
}

SCRIMLANDS_BENCH(WholeGame) {
    StartPeak();
    Testing::TempFolder folder;
    {
        // A new player, who accepts the terms and downloads the content.
        Session first(folder.Path());
        first.StartToMainMenu();
    }

    std::vector<double> starts;
    for (int i = 0; i < 3; ++i) {
        Session again(folder.Path());
        starts.push_back(again.StartToMainMenu());
    }
    report.AtMost("game: start to main menu, content downloaded", Percentile(starts, 0.5), 3, "s");

    Session session(folder.Path());
    session.StartToMainMenu();
    Driver& driver = session.Drive();

    // Idle in the main menu, once whatever it opened has settled.
    session.CloseWelcome();
    driver.Step(600);
    std::vector<double> allocations;
    for (int frame = 0; frame < 120; ++frame) {
        allocations.push_back(double(Bench::CountAllocations([&] { driver.Step(1); })));
    }
    report.AtMost("game: idle main-menu frame, allocations (median of 2 s)", Percentile(allocations, 0.5), 0, "");
    report.AtMost("game: idle main-menu frames that allocate, in 2 s",
                  double(std::ranges::count_if(allocations, [](double count) { return count > 0; })), 2, "frames");

    // A ride of the home track, whose recording the ghosts then replay.
    const double enter = session.EnterTrack();
    report.AtMost("game: entering a track", enter, 1.5, "s");
    session.Ride();
    const Ptr<GhostData> recording = RecordingOfRun(session);

    const std::vector<Frame> frames = RideWithGhosts(session, recording, false);
    const auto column = [](const std::vector<Frame>& frames, double Frame::*field) {
        std::vector<double> values;
        for (const Frame& frame : frames) values.push_back(frame.*field);
        return values;
    };
    const std::vector<double> steps = column(frames, &Frame::seconds);
    report.AtMost("game: ride step with HUD and five ghosts, median / 1/60 s", Percentile(steps, 0.5) / STEP_SECONDS,
                  1.0 / 20, "x");
    report.AtMost("game: ride step with HUD and five ghosts, 99th percentile / 1/60 s",
                  Percentile(steps, 0.99) / STEP_SECONDS, 1.0 / 5, "x");

    // Runs, then restarts: what a run or a restart leaves behind grows the objects alive and the memory.
    const auto ride = [&] {
        session.EnterTrack();
        session.Ride();
    };
    for (int i = 0; i < WARM_UP; ++i) ride();
    driver.Step(60);
    const size_t objectsBefore = Object::LiveCount();
    const double residentBefore = ResidentMegabytes();
    const double heapBefore = HeapMegabytes();
    for (int i = 0; i < RUNS; ++i) ride();
    driver.Step(60);
    report.AtMost("game: heap in use grown over 100 runs", HeapMegabytes() - heapBefore, HEAP_NOISE, "MB");
    report.AtMost("game: objects left alive by 100 runs", double(Object::LiveCount()) - double(objectsBefore), 0, "");
    report.AtMost("game: memory grown over 100 runs", ResidentMegabytes() - residentBefore, MEMORY_NOISE, "MB");

    session.Restart();
    driver.Step(60);
    const size_t objectsBeforeRestarts = Object::LiveCount();
    const double residentBeforeRestarts = ResidentMegabytes();
    const double heapBeforeRestarts = HeapMegabytes();
    for (int i = 0; i < RESTARTS; ++i) session.Restart();
    driver.Step(60);
    report.AtMost("game: heap in use grown over 20 restarts", HeapMegabytes() - heapBeforeRestarts, HEAP_NOISE, "MB");
    report.AtMost("game: objects left alive by 20 restarts",
                  double(Object::LiveCount()) - double(objectsBeforeRestarts), 0, "");
    report.AtMost("game: memory grown over 20 restarts", ResidentMegabytes() - residentBeforeRestarts, MEMORY_NOISE,
                  "MB");
    report.AtMost("game: peak resident memory, without drawing", Testing::PeakResidentMegabytes(), 400, "MB");

    ReportDrawnRide(report, session, recording);
}

/// The drawn ride alone, without the menus, runs and restarts before it.
SCRIMLANDS_BENCH(RideFrame) {
    Testing::TempFolder folder;
    Session session(folder.Path());
    session.StartToMainMenu();
    session.CloseWelcome();
    session.EnterTrack();
    session.Ride();
    ReportDrawnRide(report, session, RecordingOfRun(session));
}

}  // namespace
}  // namespace Scrimlands
