#include "autopilot/pilot/Autopilot.h"

#include "game/hometrack/model/LaneControl.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/scoring/GameplayRun.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

PilotControls AutopilotPolicy::Decide(const PilotView& view) {
    if (view.finished) return {};
    while (m_nextObstacle < view.obstacles.size() && view.obstacles[m_nextObstacle].x + TAKE_OFF_LEAD < view.riderX) {
        ++m_nextObstacle;  // passed without a jump, such as at the start
    }
    if (m_releaseSteps > 0) {
        --m_releaseSteps;
        return {};
    }
    if (!view.inAir) {
        if (m_nextObstacle < view.obstacles.size() && view.riderX >= view.obstacles[m_nextObstacle].x - TAKE_OFF_LEAD) {
            ++m_nextObstacle;
            m_releaseSteps = RELEASE_STEPS - 1;
            return {};
        }
        return {true};
    }
    // In the air: press, and let go for a trick, again and again.
    if (view.stepsInState > 0 && view.stepsInState % TRICK_INTERVAL == 0) {
        m_releaseSteps = RELEASE_STEPS - 1;
        return {};
    }
    return {true};
}

Autopilot::Autopilot(Ptr<GameplayRun> run, const LaneControl& lane) : m_run(std::move(run)) {
    for (const Ptr<Spot>& spot : lane.AllSpots()) m_obstacles.push_back({spot->Type(), spot->Position().x});
    std::ranges::stable_sort(m_obstacles, {}, &PilotView::Obstacle::x);
    m_loop = New<UpdateLoop>("Autopilot", Bind(this, &Autopilot::Step));
}

void Autopilot::Stop() {
    if (UpdateLoop* loop = m_loop.Get()) loop->Destroy();
    m_loop = nullptr;
    SetControlHeld(Control::JUMP_KEY, false);
    m_run = nullptr;
}

void Autopilot::Step() {
    if (!m_run || !m_run->IsRunning() || !m_run->Player()) return;
    const bool inAir = m_run->IsOnAir();
    m_stepsInState = inAir == m_wasInAir ? m_stepsInState + 1 : 0;
    m_wasInAir = inAir;
    const PilotView view{PlayerExtensions::GetPosition(*m_run->Player()).x, inAir, m_stepsInState,
                         m_run->IsFinished() || m_run->Failed(), m_obstacles};
    SetControlHeld(Control::JUMP_KEY, m_policy.Decide(view).action);
}

}  // namespace Scrimlands
