#pragma once

#include "framework/app/states/State.h"
#include "game/runs/level/LevelInfo.h"
#include "game/shell/startup/StartupUIImpl.h"

namespace Tolvex {
class LevelPackage;
}

namespace Scrimlands {

class Level;

/// What the loading screen of a track shows.
using ContentLoadingParameters = StartupUIImpl::ContentLoadingParameters;

/// Owns the loaded level of a track: builds the voxel volume "track", instantiates the level in timed steps, tells
/// its listeners once the level stands, and destroys it again on a reset or on leaving. The game state of the track
/// runs as its sub-state.
class LevelState : public Tolvex::State {
public:
    /// Sets the start-up screen's loading text; a sport of NONE becomes BMX.
    LevelState(std::optional<Scrimlands::LevelInfo> levelInfo, Ptr<Tolvex::LevelPackage> levelPackage);
    /// Looks the info and the package up in the level manager.
    explicit LevelState(const std::string& levelId);

    /// Null until instantiated, and after the level has been destroyed.
    Scrimlands::Level* Level() const { return m_level.Get(); }
    const std::optional<Scrimlands::LevelInfo>& LevelInfo() const { return m_levelInfo; }
    Tolvex::LevelPackage* LevelPackage() const { return m_levelPackage.Get(); }

    /// Starts the timed creation of the level. Without parameters the loading screen is not shown.
    void CreateLevel(const ContentLoadingParameters* parameters);
    /// Destroys the level and keeps the new info and package; the caller creates the level or re-enters the state.
    void Reset(std::optional<Scrimlands::LevelInfo> levelInfo, Ptr<Tolvex::LevelPackage> levelPackage);
    void Reset(const std::string& levelId);

    /// Once the level stands. Its listeners are one-shot: all are removed after it has been raised.
    Event<LevelState&> OnLevelInitialized;
    /// At the end of leaving.
    Event<> OnExitState;

    /// The seconds between the steps of the creation.
    static constexpr float CREATION_STEP_DELAY = 0.1f;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void InstantiateLevel(int creation);
    void AnnounceLevel(int creation);
    void FinishCreation(int creation);
    void CancelCreation();
    void CreateMarchingCubesVolumes();
    void DestroyLevel();

    Ptr<Scrimlands::Level> m_level;
    std::optional<Scrimlands::LevelInfo> m_levelInfo;
    Ptr<Tolvex::LevelPackage> m_levelPackage;
    double m_stopwatchStart = 0;
    /// Counts creations, so that the steps of one that a reset has overtaken do nothing.
    int m_creation = 0;
    /// A creation has stopped the performance adaptation and not yet allowed it again.
    bool m_creationPending = false;
};

}  // namespace Scrimlands
