#pragma once

#include "ui/core/values/PassList.h"

namespace Pravix {

class Animation;
class PravixCore;
struct PravixBuilder;

/// Keeps the started animations of one core and steps those that run.
class AnimationSystem final : public Object {
public:
    AnimationSystem(PravixCore& core, const PravixBuilder& builder);

    PravixCore& Core() const { return *m_core; }
    int DefaultFrameRate() const { return m_defaultFrameRate; }

    bool Paused() const { return m_paused; }
    void Pause() { m_paused = true; }
    void Continue() { m_paused = false; }

    /// The started animations, in the order of their starting; a paused or finished one keeps its place until it is
    /// reset or destroyed.
    std::span<const Ptr<Animation>> Players() const { return m_players.Items(); }
    int PlayerCount() const { return static_cast<int>(m_players.Size()); }
    void Register(Animation& player);
    void Unregister(Animation& player);

    void Update();
    void Destroy() { m_players.Clear(); }

private:
    Weak<PravixCore> m_core;
    int m_defaultFrameRate;
    bool m_paused = false;
    uint64_t m_pass = 0;
    PassList<Ptr<Animation>> m_players;
};

}  // namespace Pravix
