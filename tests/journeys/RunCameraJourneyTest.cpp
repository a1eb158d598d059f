#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/layouts/LayoutProbes.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/physics/Casts.h"
#include "game/runs/level/Level.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/RunResultStates.h"
#include "game/shell/Game.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// Runs on a lane of the player's own home track, with the run's camera looked at as it films.
class RunCameraJourney : public ScreensJourney {
protected:
    static Scrimlands::GameplayRun* ActiveRun() {
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run ? run->Get() : nullptr;
    }

    /// A rider of the sport past the tutorial, in the lobby before GO!; with a piece, one who owns it and has put it
    /// first in the lane.
    void InTheLobbyWith(Sport sport, const std::string& piece = "") {
        App::SettingsManager().SetSetting(std::string(Game::TUTORIAL_KEY), 0);
        App::SettingsManager().Save();
        Game::Instance().ChangeSport(sport);
        EditAndRestart([&](Scrimlands::Backend::Account& account) {
            account.careers[sport].level = 3;
            if (!piece.empty()) account.inventory.trackPieces.push_back(piece);
        });
        ASSERT_EQ(Game::SelectedSport(), sport);
        Active<Scrimlands::HomeTrackGameState>()->EnterLobbyState();
        ASSERT_TRUE(Until([this] {
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            return Active<Scrimlands::HomeTrackLobbyState>() && m_driver.FindButton("action_go").has_value();
        })) << Report();
        if (piece.empty()) return;
        ASSERT_TRUE(
            Until([&] { return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(piece) != nullptr; }, 60))
            << Report();
        Active<Scrimlands::HomeTrackLobbyState>()->ReplaceSelectedBlock(1, piece);
        m_driver.Step(5);
    }

    /// A rider of the sport past the tutorial, off from GO! on a run of the home track.
    void RideOff(Sport sport) {
        InTheLobbyWith(sport);
        if (HasFatalFailure()) return;
        const auto go = m_driver.FindButton("action_go");
        ASSERT_TRUE(go && Press(go->element)) << Report();
        ASSERT_TRUE(Until([] { return ActiveRun() && ActiveRun()->IsRunning(); }, 30)) << Report();
    }

    struct BodyPoint {
        engine::float3 at;
        /// A hand or a foot, which may rest in the corner of the wall that the runner ran into.
        bool limb;
    };

    /// The points of the rider's body that a player looks for.
    static std::vector<BodyPoint> BodyPoints(const Scrimlands::IPlayer& rider) {
        std::vector<BodyPoint> points;
        const std::pair<const char*, bool> bones[] = {{"head", false},  {"chest", false}, {"hips", false},
                                                      {"hand_l", true}, {"hand_r", true}, {"foot_l", true},
                                                      {"foot_r", true}};
        for (const auto& [bone, limb] : bones) {
            if (const engine::SceneObject* part = rider.RigObject()->FindDescendant(bone))
                points.push_back({engine::float3(part->LocalToWorldMatrix()[3]), limb});
        }
        return points;
    }
};

// A runner who runs into the Alley Gap without a jump falls into it and bails; while the bail's message stands on
// screen, the camera stays over the roofs and shows the fallen runner: every part of the body lies on the screen,
// with no wall or roof between its trunk and the camera.
TEST_F(RunCameraJourney, ARunnerWhoFallsIntoTheAlleyGapStaysInSightWithNoWallBetween) {
    InTheLobbyWith(Sport::FREERUN, "freerun_alley_gap");
    if (HasFatalFailure()) return;
    const auto go = m_driver.FindButton("action_go");
    ASSERT_TRUE(go && Press(go->element)) << Report();
    ASSERT_TRUE(Until([] { return ActiveRun() && ActiveRun()->IsRunning(); }, 30)) << Report();

    // Space held for speed, let go to vault the start's low wall, and held on into the pit (whose far side the
    // falling runner then sees as a wall ahead).
    int pits = 0, walls = 0, sinceLetGo = 100;
    bool overPit = false, atWall = false;
    // The roof that the runner last stood on: the rim of the pit it falls into.
    float rim = 0;
    m_driver.Key("space", true);
    for (int step = 0; step < 3000 && ActiveRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
        const Scrimlands::IPlayer& runner = *ActiveRun()->Player();
        rim = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity()).lastGroundPosition.y;
        // A pit ahead of a runner on the roof, not the pit's own floor under a falling one.
        const bool pit = !Scrimlands::PlayerExtensions::RayCast(runner, {1.2f, 0.5f, 0}, {0, -3, 0}) &&
                         Scrimlands::PlayerExtensions::GetPosition(runner).y > rim - 0.3f;
        const bool wall = bool(Scrimlands::PlayerExtensions::RayCast(runner, {0, 0.4f, 0}, {2.2f, 0, 0}));
        if (wall && !atWall && ++walls == 1) {
            m_driver.Key("space", false);
            sinceLetGo = 0;
        }
        pits += pit && !overPit;
        overPit = pit;
        atWall = wall;
        if (++sinceLetGo == 5) m_driver.Key("space", true);
        m_driver.Step(1);
    }
    m_driver.Key("space", false);
    ASSERT_TRUE(ActiveRun() && ActiveRun()->Failed()) << "the runner did not fall\n" << Report();
    ASSERT_EQ(pits, 1) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackRunFailureState>() != nullptr; }, 5)) << Report();

    const engine::float2 screen = engine::float2(m_host.Engine().Screen().Size());
    for (int frame = 0; frame <= 48; frame += 12) {
        ASSERT_NE(Active<Scrimlands::HomeTrackRunFailureState>(), nullptr) << frame << "\n" << Report();
        if (frame == 24) Picture("run-camera-alley-gap-bail");
        const engine::float3 camera = App::CameraManager().Position();
        m_log << "frame " << frame << ": the camera at " << camera.x << " " << camera.y << " " << camera.z
              << ", the pit's rim at height " << rim << "\n";
        // Down in the pit, the camera would face the building's front from a few steps away.
        EXPECT_GT(camera.y, rim) << "frame " << frame << "\n" << m_log.str();
        for (const auto& [point, limb] : BodyPoints(*ActiveRun()->Player())) {
            const engine::float2 seen = App::CameraManager().WorldToScreenPoint(point);
            EXPECT_TRUE(seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y)
                << "frame " << frame << ": a part of the body at " << seen.x << " " << seen.y << " is off the screen";
            if (limb) continue;
            // The body may lie against a wall; what hides it stands well before it.
            const Scrimlands::Raycast between =
                Scrimlands::Raycast::Cast(camera, point, Scrimlands::PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
            EXPECT_FALSE(between && between.HitDistance() < glm::distance(camera, point) - 0.2f)
                << "frame " << frame << ": a wall at " << between.hit.position.x << " " << between.hit.position.y << " "
                << between.hit.position.z << " hides the body at " << point.x << " " << point.y << " " << point.z;
        }
        m_driver.Step(12);
    }
}

// A skater or a BMX rider who hops and keeps leaning forward into the landing bails; while the bail's message stands,
// the camera, which hangs well before the lane, looks over the ground that runs on before it, and the lane's own side
// fills no part of the picture below the fallen rider.
TEST_F(RunCameraJourney, ABailIsFilmedOverGroundThatRunsOnBeforeTheLane) {
    for (const Sport sport : {Sport::SKATE, Sport::BMX}) {
        SCOPED_TRACE(engine::EnumName(sport));
        RideOff(sport);
        if (HasFatalFailure()) return;

        m_driver.Key("space", true);
        m_driver.Step(60);
        m_driver.Key("space", false);
        m_driver.Step(3);
        m_driver.Key("d", true);
        for (int step = 0; step < 600 && ActiveRun() && !ActiveRun()->Failed(); ++step) m_driver.Step(1);
        m_driver.Key("d", false);
        ASSERT_TRUE(ActiveRun() && ActiveRun()->Failed()) << "the rider did not bail\n" << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackRunFailureState>() != nullptr; }, 5)) << Report();

        const engine::Camera& camera = *m_host.Engine().Graphics().MainCamera();
        const float lane = Scrimlands::PlayerExtensions::GetPosition(*ActiveRun()->Player()).z;
        for (int frame = 0; frame <= 48; frame += 12) {
            ASSERT_NE(Active<Scrimlands::HomeTrackRunFailureState>(), nullptr) << frame << "\n" << Report();
            if (frame == 24) Picture(std::string("run-camera-bail-") + std::string(engine::EnumName(sport)));
            // Down the screen's middle: the rows that meet a side turned to the camera before the lane.
            int rows = 0, side = 0;
            for (int y = 0; y < camera.PixelHeight(); y += 4, ++rows) {
                const engine::Ray ray = camera.ScreenPointToRay({camera.PixelWidth() / 2.0f, float(y)});
                const Scrimlands::Raycast hit = Scrimlands::Raycast::Cast(
                    ray.origin, ray.GetPoint(200), Scrimlands::PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
                if (hit && hit.hit.surfaceNormal.z < -0.7f && hit.hit.position.z < lane - 0.5f) ++side;
            }
            EXPECT_LE(side * 10, rows) << "frame " << frame << ": " << side << " of " << rows
                                       << " rows show the lane's side";
            m_driver.Step(12);
        }
    }
}

// A finished run's result stands over the rider: its score block, down to the track-best strip, ends above the top of
// the rider's helmet, and the wheels or the board stay on the screen.
TEST_F(RunCameraJourney, AFinishedRidersHelmetStandsBelowTheResultsTrackBest) {
    for (const Sport sport : {Sport::BMX, Sport::SKATE}) {
        SCOPED_TRACE(engine::EnumName(sport));
        RideOff(sport);
        if (HasFatalFailure()) return;
        const auto [outcome, score] = m_driver.Ride(120);
        ASSERT_EQ(outcome, "finished") << score << "\n" << Report();
        ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackRunFinishState>() != nullptr; }, 10)) << Report();
        m_driver.Step(120);  // the camera settles over the rider
        Picture(std::string("run-camera-finish-") + std::string(engine::EnumName(sport)));

        const std::vector<Pravix::UIElement> best = m_driver.ElementsNamed("Best Score");
        ASSERT_FALSE(best.empty()) << Report();
        const float strip = Testing::DrawnRect(best.front()).y;
        const Scrimlands::IPlayer& rider = *ActiveRun()->Player();
        const engine::SceneObject* head = rider.RigObject()->FindDescendant("head");
        ASSERT_NE(head, nullptr);
        // The helmet's crown stands a third of a metre over the head's joint.
        const engine::float3 crown = engine::float3(head->LocalToWorldMatrix()[3]) + engine::float3(0, 0.33f, 0);
        const float top = App::CameraManager().WorldToScreenPoint(crown).y;
        EXPECT_LT(top, strip) << "the helmet's top at " << top << ", the strip's foot at " << strip;
        const float feet = App::CameraManager().WorldToScreenPoint(Scrimlands::PlayerExtensions::GetPosition(rider)).y;
        EXPECT_GT(feet, 0) << "the wheels off the screen's foot";
        // Back to the lobby for the next sport.
        Active<Scrimlands::HomeTrackGameState>()->EnterLobbyState();
        m_driver.Step(30);
    }
}

}  // namespace
}  // namespace Journeys
