#include "autopilot/pilot/Autopilot.h"

#include "game/hometrack/model/LaneControl.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/scoring/GameplayRun.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

float AutopilotPolicy::TakeOff(const PilotView::Obstacle& obstacle) {
    switch (obstacle.type) {
        case SpotType::AIR: return obstacle.x + AIR_TAKE_OFF_PAST;
        case SpotType::GRIND: return obstacle.x - GRIND_TAKE_OFF_LEAD;
        default: return obstacle.x - TAKE_OFF_LEAD;
    }
}

PilotControls AutopilotPolicy::Decide(const PilotView& view) {
    if (view.finished) return {};
    while (m_nextObstacle < view.obstacles.size() && TakeOff(view.obstacles[m_nextObstacle]) < view.riderX - 1) {
        ++m_nextObstacle;  // passed without a jump, such as at the start
    }
    if (m_releaseSteps > 0) {
        --m_releaseSteps;
        return {};
    }
    if (!view.inAir) {
        if (std::abs(view.riderX - m_stuckX) > STUCK_DISTANCE) {
            m_stuckX = view.riderX;
            m_stuckSteps = 0;
        } else if (++m_stuckSteps >= STUCK_STEPS) {
            m_stuckSteps = 0;
            m_releaseSteps = RELEASE_STEPS - 1;
            return {};
        }
        if (m_nextObstacle < view.obstacles.size() && view.riderX >= TakeOff(view.obstacles[m_nextObstacle])) {
            ++m_nextObstacle;
            m_releaseSteps = RELEASE_STEPS - 1;
            return {};
        }
        return {true};
    }
    // In the air: press, and let go for a trick, again and again.
    const float tilt = m_landBadly ? -1.0f : 0.0f;
    if (view.stepsInState > 0 && view.stepsInState % TRICK_INTERVAL == 0) {
        m_releaseSteps = RELEASE_STEPS - 1;
        return {false, tilt};
    }
    return {true, tilt};
}

Autopilot::Autopilot(Ptr<GameplayRun> run, const LaneControl& lane, bool landBadly)
    : m_run(std::move(run)), m_policy(landBadly) {
    for (const Ptr<Spot>& spot : lane.AllSpots()) m_obstacles.push_back({spot->Type(), spot->Position().x});
    std::ranges::stable_sort(m_obstacles, {}, &PilotView::Obstacle::x);
    m_loop = New<UpdateLoop>("Autopilot", Bind(this, &Autopilot::Step));
}

void Autopilot::Stop() {
    if (UpdateLoop* loop = m_loop.Get()) loop->Destroy();
    m_loop = nullptr;
    SetControlHeld(Control::JUMP_KEY, false);
    SetControlHeld(Control::TILT_LEFT, false);
    m_run = nullptr;
}

void Autopilot::Step() {
    if (!m_run || !m_run->IsRunning() || !m_run->Player()) return;
    const bool inAir = m_run->IsOnAir();
    m_stepsInState = inAir == m_wasInAir ? m_stepsInState + 1 : 0;
    m_wasInAir = inAir;
    const PilotView view{PlayerExtensions::GetPosition(*m_run->Player()).x, inAir, m_stepsInState,
                         m_run->IsFinished() || m_run->Failed(), m_obstacles};
    const PilotControls controls = m_policy.Decide(view);
    SetControlHeld(Control::JUMP_KEY, controls.action);
    SetControlHeld(Control::TILT_LEFT, controls.tilt < 0);
}

}  // namespace Scrimlands
