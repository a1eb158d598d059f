#pragma once

#include "engine/entities/System.h"

namespace Tolvex {

class LevelBase;

/// Puts what moves back where it started, in the whole world and only when asked. Get it by `GetOrCreateSystem`.
class ResetLevelSystem : public engine::System {
public:
    void Reset();
    /// Stops every body.
    void ResetVelocity();
    /// Restores every `InitialTransform`.
    void ResetTransform();

protected:
    void OnUpdate() override {}
};

/// Picks what a level has placed, for an editor.
class SelectionSystem : public engine::System {
public:
    /// The nearest `EditorSelectable` whose radius reaches the position in the xy plane, or the null entity.
    engine::Entity Select(float3 position) const;

protected:
    void OnUpdate() override {}
};

enum class LevelMode { Edit, Play };

/// Hosts one level, to be edited or played.
class LevelSystem : public engine::System {
public:
    explicit LevelSystem(Ptr<LevelBase> level = {}) : m_currentLevel(std::move(level)) {}

    /// True once it has run.
    bool IsInitialized() const { return m_initialized; }
    LevelMode Mode() const { return m_mode; }
    void SetMode(LevelMode mode) { m_mode = mode; }
    /// Destroys the level, if there is one.
    void Unload();
    /// The host stores nothing: a level is saved through its package.
    void SaveCurrentLevel() {}

protected:
    void OnUpdate() override { m_initialized = true; }

private:
    bool m_initialized = false;
    LevelMode m_mode = LevelMode::Edit;
    Ptr<LevelBase> m_currentLevel;
};

}  // namespace Tolvex
