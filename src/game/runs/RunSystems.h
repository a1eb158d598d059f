#pragma once

#include "engine/entities/System.h"

namespace Scrimlands {

/// Gives a new world the systems below. Call it after adding the riders' systems and those of physics.
void AddRunSystems(engine::World& world);

/// Runs last in the fixed step.
class GameplaySystemGroup : public engine::SystemGroup {};

/// Updates the `GameplayRun` singleton.
class GameplaySystem : public engine::System {
protected:
    void OnUpdate() override;
};

/// Lets W, S, A, D and Space drive the `PlayerInput`, and P hide the UI.
class PlayerInputSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Which of its keys hold their controls.
    std::array<bool, 5> m_held{};
};

}  // namespace Scrimlands
