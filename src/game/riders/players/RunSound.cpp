/*
 * Feeds one looping sound its speed, cutout and state. No parameter is sent while the path is
 * empty, which is the case before Start and after Stop. The count that spaces out the state lives
 * in PlayerSystemState, so the sending methods can be const.
 */
#include "game/riders/players/RunSound.h"

#include "game/riders/PlayerSystemState.h"
#include "game/riders/RiderSurroundings.h"

namespace Scrimlands {

namespace {

/// The state goes out at most once in so many steps.
constexpr int STATE_INTERVAL = 5;
constexpr float SPEED_SCALE = 20;

}  // namespace

void RunSound::Start(const std::string& path, std::string instance) {
    m_path = path;
    m_instance = std::move(instance);
    RiderSurroundings::Current().PlayLoop(m_path, m_instance);
}

void RunSound::Stop() {
    if (m_path.empty()) return;
    RiderSurroundings::Current().StopLoop(m_path);
    m_path.clear();
}

void RunSound::ChangeSpeed(float speed) const {
    // The speed goes out as a share of 20: STEADY_SPEED of 5 gives 0.25, and anything above 20
    // gives 1.
    SetParameter("run_speed", std::clamp(speed / SPEED_SCALE, 0.0f, 1.0f));
}

void RunSound::ChangeCutout(float cutout) const {
    SetParameter("run_cutout", cutout);
}

void RunSound::UpdateState(PlayerSystemState& state, RunStateSound next) const {
    state.runStateSoundNext = next;
    // The count falls under None too, so a real state that follows a long None goes out at once.
    state.runStateChangedTicks -= 1;
    if (state.runStateSoundNext == RunStateSound::None || state.runStateChangedTicks > 0) return;
    state.runStateSound = state.runStateSoundNext;
    state.runStateChangedTicks = STATE_INTERVAL;
    SetParameter("run_state", float(int(state.runStateSound)));
}

void RunSound::SetParameter(const std::string& name, float value) const {
    if (!m_path.empty()) RiderSurroundings::Current().SetLoopParameter(m_path, m_instance, name, value);
}

void RunSound::Fail(PlayerSystemState& state) const {
    ChangeSpeed(STEADY_SPEED);
    // UpdateState takes this to -1, so the fail state passes now and the next one waits five
    // steps.
    state.runStateChangedTicks = 0;
    UpdateState(state, RunStateSound::Fail);
}

}  // namespace Scrimlands
