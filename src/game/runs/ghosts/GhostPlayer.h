#pragma once

#include "game/runs/ghosts/GhostData.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

class IPlayer;

/// Replays a recording on a translucent rider of its own, one step per simulation step. It starts paused.
class GhostPlayer : public Object {
public:
    static constexpr float FADE_IN_TIME = 1;
    static constexpr float FADE_OUT_TIME = 0.5f;
    /// How much of the world a fully shown ghost still lets through: its materials' alpha is its opacity times this.
    static constexpr float GHOST_ALPHA = 0.45f;

    /// Makes the rider at a lane's depth. Throws `NotSupportedError` for a recording without a sport.
    GhostPlayer(Ptr<GhostData> data, float zPosition);
    /// Takes over a rider.
    GhostPlayer(Ptr<GhostData> data, Ptr<IPlayer> player);

    /// None once it is destroyed.
    const Ptr<IPlayer>& Player() const { return m_player; }
    int Score() const { return m_score; }

    void Play() { m_play = true; }
    void Pause() { m_play = false; }
    /// Pauses and rewinds.
    void Reset();
    /// Advances the replay, unless it is paused.
    void Update(float deltaTime);
    /// Multiplies the fades at the replay's two ends.
    void SetOpacity(float value);

    void Destroy();
    bool IsDestroyed() const override { return !m_player; }

    Event<int> OnScoreChanged;
    Event<float> OnOpacityChanged;
    Event<> OnCompleted;

private:
    struct GhostRenderer {
        Weak<engine::Renderer> renderer;
        bool castsShadows;
    };

    void Step();
    void ApplyDueEvents();
    void ApplyValues();
    /// The first TIME entry of the value stream after an entry, or the stream's end.
    int NextFrame(int entry) const;
    float FrameTime(int entry) const;
    void MakeTranslucent();
    void ApplyOpacity();
    void ShowOpacity() const;

    Ptr<GhostData> m_ghostData;
    Ptr<IPlayer> m_player;
    Weak<UpdateLoop> m_updateLoop;
    bool m_play = false;
    /// Where the replay ends, in seconds.
    float m_end = 0;
    float m_time = 0;
    int m_nextEventIndex = 0;
    /// The TIME entry of the frame that is being interpolated.
    int m_lastValueIndex = 0;
    /// The last sampled frame has been applied, and the pose is held.
    bool m_heldLastFrame = false;
    int m_score = 0;
    float m_opacity = 1;
    float m_inOutOpacity = 1;
    float m_finalOpacity = 1;
    std::vector<GhostRenderer> m_renderers;
    std::vector<Ptr<engine::Material>> m_materials;
};

}  // namespace Scrimlands
