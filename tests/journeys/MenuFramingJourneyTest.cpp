#include <glm/trigonometric.hpp>

#include "engine/graphics/Camera.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/states/StateTree.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// A new player on a 4:3 screen, at the main menu and then in the lobby of the home track.
class NarrowScreenFramingJourney : public Journey {
protected:
    NarrowScreenFramingJourney() : Journey("LinuxPlayer", {1024, 768}) {}

    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
    }

    static Scrimlands::GameplayRun* Run() {
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run ? run->Get() : nullptr;
    }

    /// Where the rider's feet are on the screen, as a fraction of its height from the bottom.
    static float FeetHeight() {
        const engine::Camera& camera = App::CameraManager().Camera();
        const engine::float3 feet = Scrimlands::PlayerExtensions::GetPosition(*Run()->Player());
        return App::CameraManager().WorldToScreenPoint(feet).y / float(camera.PixelRect().height);
    }

    /// How far to the sides the camera sees, as the tangent of half its horizontal angle.
    static float HalfWidth() {
        const engine::Camera& camera = App::CameraManager().Camera();
        return std::tan(glm::radians(camera.fieldOfView) / 2) * camera.Aspect();
    }
};

TEST_F(NarrowScreenFramingJourney, TheMenuAndTheLobbySeeAsFarToTheSidesAsOnAWideScreenAndTheFeetAboveTheCards) {
    ASSERT_TRUE(m_driver.RunUntil(
        [] { return Scrimlands::Driver::ActiveState<Scrimlands::NewMainMenuState>() && Run() && Run()->Player(); }, 60))
        << Report();
    m_driver.Step(60);
    const float wide = 16.0f / 9;
    // The mentor cards and the lobby's strip of pieces cover the bottom fifth of the screen.
    const auto tanOf = [](float degrees) { return std::tan(glm::radians(degrees) / 2); };
    EXPECT_NEAR(HalfWidth(), tanOf(Scrimlands::NewMainMenuState::MENU_FIELD_OF_VIEW) * wide, 1e-4f);
    EXPECT_GT(FeetHeight(), 0.2f) << Report();

    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(m_driver.RunUntil(
        [] { return Scrimlands::Driver::ActiveState<Scrimlands::HomeTrackLobbyState>() && Run() && Run()->Player(); },
        60))
        << Report();
    m_driver.Step(60);
    EXPECT_NEAR(HalfWidth(), tanOf(Scrimlands::NewMainMenuState::DEFAULT_FIELD_OF_VIEW) * wide, 1e-4f);
    EXPECT_GT(FeetHeight(), 0.2f) << Report();
}

}  // namespace
}  // namespace Journeys
