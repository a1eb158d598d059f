/*
 * Sets up the editing scene on entry, tears it down on exit, and runs test rides as sub-states in
 * between. Entities made for the editor carry EditorTag, which is how OnExit finds them.
 * EnterGameState fades to black and then calls StartTestRide, whose game state leads back to
 * EnterEditState when it exits. Air times measured meanwhile arrive as messages and are written to
 * the spots.
 */
#include "game/hometrack/editor/EditorState.h"

#include "engine/graphics/Camera.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/shell/Game.h"

namespace Scrimlands {

EditorState::EditorState(Scrimlands::LevelState* _levelState, std::string _savePath)
    : m_levelState(_levelState), m_savePath(std::move(_savePath)) {}

// The return type is qualified because inside the class the name Level means this method.
Scrimlands::Level* EditorState::Level() const {
    return m_levelState ? m_levelState->Level() : nullptr;
}

void EditorState::OnEnter() {
    State::OnEnter();
    if (Game::TryInstance()) {
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    }
    engine::Camera& camera = App::CameraManager().Camera();
    camera.clear = engine::CameraClear::SKYBOX;
    camera.fieldOfView = FIELD_OF_VIEW;
    App::PhysicsManager().EnablePhysics();

    engine::EntityManager& entities = Ecs::Entities();
    const engine::Entity origin = App::PrefabManager().InstantiatePrefab(ORIGIN_PREFAB, false);
    // Tags the linked entities too, so that OnExit destroys the whole prefab and not just its
    // root.
    if (origin) AddComponentToLinked<EditorTag>(entities, origin);

    m_spotAirtimeMessageToken = MessageManager::Listen<SpotAirtimeMessage>(Bind(this, &EditorState::airTimeEvent));
    // Comes last, so a derived state enters edit mode with the camera, physics and scene ready.
    EnterEditState();
}

void EditorState::OnExit() {
    State::OnExit();
    if (m_spotAirtimeMessageToken) MessageManager::StopListening(m_spotAirtimeMessageToken);
    DestroyEntitiesWithComponent<EditorTag>(Ecs::Entities());
}

void EditorState::EnterGameState() {
    App::UI().BlackScreenTweenIn(Bind(this, &EditorState::StartTestRide));
}

void EditorState::StartTestRide() {
    // Checked here rather than before the fade, because the weakly held level state can go away
    // while the screen darkens.
    if (!m_levelState) return;
    auto gameState = New<EditorGameState>(*m_levelState);
    // The handler is stored in the game state's own event, so capturing a strong pointer would
    // make the state keep itself alive.
    const Weak<EditorGameState> ride = gameState;
    gameState->OnEnterState.Add(this, [ride] {
        if (ride) ride->EnterLobbyState();
    });
    gameState->OnExitState.Add(this, &EditorState::EnterEditState);
    // Both handlers are attached before this, so that entering the sub-state cannot raise
    // OnEnterState unheard.
    ChangeSubState(gameState);
}

void EditorState::airTimeEvent(const SpotAirtimeMessage& _message) {
    engine::EntityManager& entities = Ecs::Entities();
    // The spot may have been destroyed since the message was sent.
    if (!entities.Exists(_message.spotHandle)) return;
    if (entities.Has<AirSpotData>(_message.spotHandle)) {
        ModifyComponent<AirSpotData>(entities, _message.spotHandle,
                                     [&](AirSpotData& spot) { spot.airTime = _message.airTime; });
    } else {
        // Adding a component changes the entity's layout, so it is queued as a command; the branch
        // above only overwrites a value in place.
        Ecs::World().EndSimulationCommands().Add(_message.spotHandle, AirSpotData{_message.airTime});
    }
}

}  // namespace Scrimlands
