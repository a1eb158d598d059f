#pragma once

#include "engine/entities/System.h"

// The groups that every world has. A frame runs:
//
//     InitializationSystemGroup               then `World::EndInitializationCommands`
//     SimulationSystemGroup                   between `BeginSimulationCommands` and `EndSimulationCommands`
//         FixedStepSimulationSystemGroup
//         TransformSystemGroup                holds `LocalToWorldSystem`
//         LateSimulationSystemGroup
//     PresentationSystemGroup

namespace engine {

class InitializationSystemGroup : public SystemGroup {
protected:
    void UpdateSystems() override;
};

class SimulationSystemGroup : public SystemGroup {
protected:
    void UpdateSystems() override;
};

/// Starts with a `FixedRateManager` of `DEFAULT_TIMESTEP`.
class FixedStepSimulationSystemGroup : public SystemGroup {
public:
    static constexpr float DEFAULT_TIMESTEP = 1.0f / 60;

    FixedStepSimulationSystemGroup();
};

class TransformSystemGroup : public SystemGroup {};
class LateSimulationSystemGroup : public SystemGroup {};
class PresentationSystemGroup : public SystemGroup {};

}  // namespace engine
