/*
 * Steps the registered animations once for each update that is not paused, with frame times read
 * from the core. Each such pass has a number, which it leaves on the animations it reaches.
 */
#include "ui/core/animation/AnimationSystem.h"

#include "ui/core/animation/Animation.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

AnimationSystem::AnimationSystem(PravixCore& core, const PravixBuilder& builder)
    : m_core(&core), m_defaultFrameRate(builder.animationFrameRate) {
    // A frame rate below 1 gives way to the one that a fresh builder has.
    if (m_defaultFrameRate < 1) m_defaultFrameRate = PravixBuilder().animationFrameRate;
}

void AnimationSystem::Register(Animation& player) {
    m_players.Add(&player);
}

void AnimationSystem::Unregister(Animation& player) {
    m_players.Remove(&player);
}

void AnimationSystem::Update() {
    if (m_paused) return;
    ++m_pass;
    const float scaled = m_core->DeltaTime();
    const float unscaled = m_core->DeltaTimeUnscaled();
    m_players.ForEach([&](const Ptr<Animation>& player) {
        // One that a callback has started again is back in the list, but has had this frame's time.
        if (std::exchange(player->m_lastPass, m_pass) == m_pass) return;
        const float deltaTime = player->GetUsesUnscaledDeltaTime() ? unscaled : scaled;
        // A failed run finishes that animation, and the pass goes on to the next.
        if (!RunGuarded("UI animation", [&] { player->Run(deltaTime); })) player->Finish(false);
    });
}

}  // namespace Pravix
