#pragma once

#include "framework/app/states/State.h"
#include "framework/app/ui/VisualState.h"
#include "framework/services/messages/MessageManager.h"
#include "game/riders/SpotAirtimeMessage.h"

namespace Scrimlands {

class Level;
class LevelState;

/// Marks the entities that belong to the editing scene; they are destroyed when the editor is left.
struct EditorTag {};

/// Hosts the track editor over a loaded level: sets up the editing scene, keeps the air time of the air spots up to
/// date from test rides, and switches between edit mode and a test ride of the track.
class EditorState : public Tolvex::State {
public:
    static constexpr char ORIGIN_PREFAB[] = "proto/editor_origo";
    static constexpr float FIELD_OF_VIEW = 60;

    Scrimlands::LevelState* LevelState() const { return m_levelState.Get(); }
    /// The level being edited; null when it is not loaded.
    Scrimlands::Level* Level() const;
    const std::string& SavePath() const { return m_savePath; }
    float3 CameraEditPosition() const { return m_cameraEditPosition; }

    /// Starts a test ride: after the black screen has faded in, an editor game state over the level runs as this
    /// state's sub-state and begins in its lobby. Edit mode resumes when it exits.
    void EnterGameState();
    /// Enters edit mode; also runs whenever a test ride ends.
    virtual void EnterEditState() = 0;

    /// The last air time measured at a spot becomes its air time.
    void airTimeEvent(const SpotAirtimeMessage& _message);

protected:
    /// The level state is held weakly; without one there is nothing to test-ride.
    EditorState(Scrimlands::LevelState* _levelState, std::string _savePath);

    void OnEnter() override;
    void OnExit() override;

private:
    void StartTestRide();

    Weak<Scrimlands::LevelState> m_levelState;
    float3 m_cameraEditPosition{0, 16, -28};
    Ptr<Tolvex::MessageToken<SpotAirtimeMessage>> m_spotAirtimeMessageToken;
    std::string m_savePath;
};

/// The editor of a track. Its edit mode shows nothing of its own yet.
class TrackEditorState : public EditorState {
public:
    TrackEditorState(Scrimlands::LevelState* _levelState, std::string _savePath)
        : EditorState(_levelState, std::move(_savePath)) {}

    void EnterEditState() override {}
};

/// A screen of the editor over one layout `T`.
template <class T>
class EditState : public Tolvex::VisualState<T> {
protected:
    EditState() = default;
};

}  // namespace Scrimlands
