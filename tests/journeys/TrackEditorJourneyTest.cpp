#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/graphics/Camera.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/messages/MessageManager.h"
#include "game/hometrack/editor/EditorState.h"
#include "game/hometrack/editor/TestVehicle.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/riders/SpotAirtimeMessage.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/Spot.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/HudState.h"
#include "game/runs/states/LevelState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/states/RunResultStates.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Kandrel::New;
using Kandrel::Ptr;
using Scrimlands::Game;
using Tolvex::App;

/// The track editor over the home track's loaded level, entered in place of the home track's game state, with its
/// test rides and its test vehicle.
class TrackEditorJourney : public ScreensJourney {
protected:
    static constexpr char KICKER[] = "bmx_driftwood_kicker";

    void EnterEditor() {
        m_levelState = Active<Scrimlands::LevelState>();
        ASSERT_TRUE(m_levelState && m_levelState->Level()) << Report();
        m_editor = New<Scrimlands::TrackEditorState>(m_levelState, "Levels/edited");
        m_levelState->ChangeSubState(m_editor);
        m_driver.Step(3);
    }

    /// A BMX rider who owns a track piece with a kicker, which the editor can put into the lane.
    void OwnAKicker() {
        Game::Instance().ChangeSport(Scrimlands::Sport::BMX);
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& a) {
            a.inventory.trackPieces.push_back(std::string(KICKER));
        });
        ASSERT_TRUE(RestartToMainMenu(60)) << Report();
        ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
        ASSERT_TRUE(Quieten()) << Report();
    }

    static size_t Tagged() {
        return Tolvex::Ecs::Entities().Query<Scrimlands::EditorTag>().IncludeDisabled().Entities().size();
    }

    /// Leaves the editor for the home track's main menu, as the game enters it.
    void BackToTheHomeTrack() {
        Game::HomeTrackManager().EnterHomeTrack(false);
        ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
        m_driver.Step(5);
        EXPECT_FALSE(m_editor->IsEntered());
        EXPECT_EQ(Tagged(), 0u);
    }

    Scrimlands::LevelState* m_levelState = nullptr;
    Ptr<Scrimlands::TrackEditorState> m_editor;
};

TEST_F(TrackEditorJourney, ATestRideWritesItsAirTimesIntoTheSpotsAndEndsBackInEditMode) {
    OwnAKicker();
    EnterEditor();
    EXPECT_EQ(m_levelState->SubState(), m_editor.Get());
    EXPECT_EQ(m_editor->Level(), m_levelState->Level());
    EXPECT_EQ(App::CameraManager().Camera().fieldOfView, Scrimlands::EditorState::FIELD_OF_VIEW);
    EXPECT_EQ(App::CameraManager().Camera().clear, engine::CameraClear::SKYBOX);
    EXPECT_EQ(Menu(), nullptr) << "the home track's menu went with its game state";

    // What the ride measures, as it arrives.
    std::map<engine::Entity, float> measured;
    auto token = Tolvex::MessageManager::Listen<Scrimlands::SpotAirtimeMessage>(
        [&measured](const Scrimlands::SpotAirtimeMessage& message) { measured[message.spotHandle] = message.airTime; });

    // The test ride starts in the editor's lobby, behind a black screen.
    m_editor->EnterGameState();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorLobbyState>() != nullptr; })) << Report();
    auto* ride = Active<Scrimlands::EditorGameState>();
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->ParentState(), m_editor.Get());
    const std::string sport = engine::EnumName(Game::SelectedSport());
    EXPECT_TRUE(m_driver.IsStateActive("EditorLobbyState." + sport)) << Report();
    ASSERT_TRUE(Until([this] { return m_driver.FindButton("start_run").has_value(); }, 20)) << Report();

    // The edit: the lane's second block becomes a piece with a kicker, once the unlocked pieces are in.
    Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    std::vector<std::string> kickers;
    for (const auto& piece : Game::HomeTrackManager().GetUnlockedTrackPieces(Game::SelectedSport()))
        if (!piece.spots.empty()) kickers.push_back(piece.blockId);
    ASSERT_FALSE(kickers.empty()) << Report();
    ASSERT_GE(lane.Blocks().size(), 2u);
    ASSERT_NE(std::ranges::find(kickers, KICKER), kickers.end());
    ASSERT_TRUE(
        Until([&] { return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(KICKER) != nullptr; }, 60))
        << Report();
    Active<Scrimlands::EditorLobbyState>()->ReplaceSelectedBlock(1, KICKER);
    m_driver.Step(5);
    // Its spots get tricks, as the lobby's fill gives them.
    EXPECT_TRUE(Active<Scrimlands::EditorLobbyState>()->UIA().CallAction("auto_fill"));
    m_driver.Step(5);
    ASSERT_FALSE(lane.AirSpots().empty()) << Report();

    // Rides until the rider has left a spot, going back to the lobby after each ride: from a finish through the
    // result's back button, from a bail by itself.
    std::vector<std::string> outcomes;
    while (measured.empty() && outcomes.size() < 3) {
        // Once the black screen has faded out.
        ASSERT_TRUE(Until([this] { return m_driver.FindButton("start_run").has_value(); }, 20)) << Report();
        ASSERT_TRUE(Press(m_driver.FindButton("start_run")->element));
        ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorPlayState>() != nullptr; })) << Report();
        // The player holds the throttle over the kicker, and rides on to the end.
        m_driver.Key("W", true);
        std::string outcome;
        ASSERT_TRUE(Until(
            [&] {
                if (Active<Scrimlands::EditorRunFinishState>()) outcome = "finished";
                if (Active<Scrimlands::EditorRunFailureState>() || Active<Scrimlands::EditorLobbyState>())
                    outcome = "failed";
                return !outcome.empty();
            },
            120))
            << Report();
        m_driver.Key("W", false);
        m_log << "the ride " << outcome << "\n";
        outcomes.push_back(outcome);
        if (outcome == "finished") {
            ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorRunFinishState>() != nullptr; })) << Report();
            EXPECT_TRUE(m_driver.IsStateActive("EditorRunFinishState." + sport));
            ASSERT_TRUE(Press(Game::ResourceOverlay()->BackButton().BaseElement()));
        }
        ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorLobbyState>() != nullptr; })) << Report();
        m_driver.Step(5);
    }
    ASSERT_FALSE(measured.empty()) << "the rider left no spot\n" << Report();
    EXPECT_EQ(outcomes.front(), "finished") << "a held throttle rolls over the kicker without a bail";
    Tolvex::Ecs::World().EndSimulationCommands().Playback(Tolvex::Ecs::Entities());
    m_driver.Step(2);
    for (const auto& [spot, airTime] : measured) {
        if (!Tolvex::Ecs::Entities().Exists(spot)) continue;
        ASSERT_TRUE(Tolvex::Ecs::Entities().Has<Scrimlands::AirSpotData>(spot));
        EXPECT_FLOAT_EQ(Tolvex::Ecs::Entities().Get<Scrimlands::AirSpotData>(spot).airTime, airTime);
    }
    Tolvex::MessageManager::StopListening(token);

    // A bail shows the failure screen, which goes back to the lobby by itself.
    ASSERT_TRUE(Until([this] { return m_driver.FindButton("start_run").has_value(); }, 20)) << Report();
    ASSERT_TRUE(Press(m_driver.FindButton("start_run")->element));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; })) << Report();
    m_driver.Step(30);
    (*App::EntityManager().TryGetSingleton<Ptr<Scrimlands::GameplayRun>>())->Fail();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorRunFailureState>() != nullptr; }, 5)) << Report();
    EXPECT_TRUE(m_driver.IsStateActive("EditorRunFailureState." + sport));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorLobbyState>() != nullptr; }, 10)) << Report();
    m_driver.Step(5);

    // The lobby's back button leaves the test ride, back to edit mode.
    ASSERT_TRUE(Press(Game::ResourceOverlay()->BackButton().BaseElement()));
    ASSERT_TRUE(Until([this] { return m_editor->SubState() == nullptr; })) << Report();
    EXPECT_EQ(&App::RootState().ActiveState(), m_editor.Get());
    EXPECT_EQ(Active<Scrimlands::GameState>(), nullptr);

    BackToTheHomeTrack();
    // The editor no longer listens.
    const engine::Entity spot = measured.begin()->first;
    if (Tolvex::Ecs::Entities().Exists(spot) && Tolvex::Ecs::Entities().Has<Scrimlands::AirSpotData>(spot)) {
        const float before = Tolvex::Ecs::Entities().Get<Scrimlands::AirSpotData>(spot).airTime;
        Tolvex::MessageManager::SubmitMessage(Scrimlands::SpotAirtimeMessage(spot, before + 7));
        EXPECT_EQ(Tolvex::Ecs::Entities().Get<Scrimlands::AirSpotData>(spot).airTime, before);
    }
}

TEST_F(TrackEditorJourney, TheDriversPilotJumpsTheKickerWithItsTrickAndFliesNoShorterThanTheSpotIsBuiltFor) {
    // The kicker's style of tricks, for its spot.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& a) {
        for (const char* trick : {"bmxAirTrickBarspin", "bmxAirTrickCanCan", "bmxAirTrickTurndown"})
            a.inventory.tricks[trick] = 1;
    });
    OwnAKicker();
    EnterEditor();
    m_editor->EnterGameState();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::EditorLobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(Until([this] { return m_driver.FindButton("start_run").has_value(); }, 20)) << Report();
    ASSERT_TRUE(
        Until([&] { return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(KICKER) != nullptr; }, 60))
        << Report();
    Active<Scrimlands::EditorLobbyState>()->ReplaceSelectedBlock(1, KICKER);
    m_driver.Step(5);
    EXPECT_TRUE(Active<Scrimlands::EditorLobbyState>()->UIA().CallAction("auto_fill"));
    m_driver.Step(5);
    Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    ASSERT_EQ(lane.AirSpots().size(), 1u) << Report();
    const Ptr<Scrimlands::AirSpot> spot = lane.AirSpots().front();
    ASSERT_TRUE(spot->Tricks().front()) << "the fill put a trick on the kicker";
    const float builtFor = Tolvex::Ecs::Entities().Get<Scrimlands::AirSpotData>(spot->Entity()).airTime;

    float flown = 0;
    auto token = Tolvex::MessageManager::Listen<Scrimlands::SpotAirtimeMessage>(
        [&flown](const Scrimlands::SpotAirtimeMessage& message) { flown = message.airTime; });
    ASSERT_TRUE(Press(m_driver.FindButton("start_run")->element));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; })) << Report();
    const auto [outcome, score] = m_driver.Ride();
    Tolvex::MessageManager::StopListening(token);
    EXPECT_EQ(outcome, "finished") << Report();
    EXPECT_GT(score, 0);
    // The spot is built for a rider at cruising speed who jumps at the lip; the pilot comes faster, and flies longer,
    // so a trick that fits the spot's clocks lands.
    EXPECT_GE(flown, builtFor) << Report();
}

TEST_F(TrackEditorJourney, TheTestVehicleDrivesUnderTheKeysAndGoesWithTheEditor) {
    EnterEditor();
    Scrimlands::TestVehicle rig(*m_editor->Level(), {std::string(Scrimlands::TestVehicle::DEBUG_BIKE), {0, 20, 0}});
    engine::EntityCommandBuffer unused;
    rig.Assemble(unused);
    const engine::Entity vehicle = rig.Vehicle();
    engine::EntityManager& entities = Tolvex::Ecs::Entities();
    ASSERT_TRUE(entities.Exists(vehicle));
    // It belongs to the editing scene.
    Tolvex::AddComponentToLinked<Scrimlands::EditorTag>(entities, vehicle);
    const size_t parts = Tagged();
    EXPECT_GT(parts, 1u);

    // Throttle and right, held on the keyboard.
    m_driver.Key("W", true);
    m_driver.Key("D", true);
    m_driver.Step(30);
    const Scrimlands::PlayerSteering& held = entities.Get<Scrimlands::PlayerSteering>(vehicle);
    EXPECT_NEAR(held.DesiredSpeed, held.TopSpeed, 0.05f);
    EXPECT_NEAR(held.DesiredSteeringAngle, held.MaxSteeringAngle, 0.05f);
    EXPECT_EQ(held.DriveEngaged, 1);
    m_driver.Key("W", false);
    m_driver.Key("D", false);
    m_driver.Step(30);
    const Scrimlands::PlayerSteering& released = entities.Get<Scrimlands::PlayerSteering>(vehicle);
    EXPECT_NEAR(released.DesiredSpeed, 0, 0.05f);
    EXPECT_NEAR(released.DesiredSteeringAngle, 0, 0.05f);
    EXPECT_EQ(released.DriveEngaged, 0);

    BackToTheHomeTrack();
    EXPECT_FALSE(entities.Exists(vehicle));
}

}  // namespace
}  // namespace Journeys
