/*
 * Registers the run's systems with a world and, while there is an App, has the current run updated
 * once per update of its system.
 */
#include "game/runs/RunSystems.h"

#include "engine/entities/World.h"
#include "framework/app/App.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "game/runs/scoring/GameplayRun.h"

namespace Scrimlands {

void AddRunSystems(engine::World& world) {
    world.AddSystem<PlayerInputSystem, InputSystemGroup>(engine::SystemOrder::Last());
    world.AddSystem<GameplaySystemGroup, engine::FixedStepSimulationSystemGroup>(engine::SystemOrder::Last());
    world.AddSystem<GameplaySystem, GameplaySystemGroup>(engine::SystemOrder::Last());
}

void GameplaySystem::OnUpdate() {
    // Without an App the singleton is not looked up, and without a run nothing is updated.
    if (!App::TryInstance()) return;
    if (const Ptr<GameplayRun> run = Ecs::GetSingleton<GameplayRun>()) run->Update();
}

}  // namespace Scrimlands
