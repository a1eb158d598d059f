/*
 * Plays back the world's command buffers around the passes of the groups, and gives the fixed-step
 * group its rate manager.
 */
#include "engine/entities/SystemGroups.h"

#include "engine/entities/World.h"

namespace engine {

void InitializationSystemGroup::UpdateSystems() {
    SystemGroup::UpdateSystems();
    GetWorld().EndInitializationCommands().Playback(Entities());
}

void SimulationSystemGroup::UpdateSystems() {
    // Played back before the members run, in every pass of the group.
    GetWorld().BeginSimulationCommands().Playback(Entities());
    SystemGroup::UpdateSystems();
    GetWorld().EndSimulationCommands().Playback(Entities());
}

FixedStepSimulationSystemGroup::FixedStepSimulationSystemGroup() {
    SetRateManager(std::make_shared<FixedRateManager>(DEFAULT_TIMESTEP));
}

}  // namespace engine
