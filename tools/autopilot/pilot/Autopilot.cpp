#include "autopilot/pilot/Autopilot.h"

#include "framework/app/entities/Ecs.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/physics/Casts.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/level/Spot.h"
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
    // The turn of this flight, whole turns included.
    m_turn = view.inAir && m_wasInAir ? m_turn + std::remainder(view.pitch - m_lastPitch, 2 * glm::pi<float>()) : 0;
    m_lastPitch = view.pitch;
    if (m_wasInAir && !view.inAir) {
        m_flipping = false;
        m_flightTime = 0;
    }
    m_wasInAir = view.inAir;
    if (view.inAir) {
        m_takeOffSteps = 0;
    } else if (m_takeOffSteps > 0 && --m_takeOffSteps == 0) {
        // The jump never left the ground. What was planned for its flight goes with it: a lean held on would start a
        // flip as the rider next rolls or runs off an edge, too late to finish it.
        m_hopFlip = m_flipping = false;
        m_flightTime = 0;
    }
    if (view.carried) {
        // The runner takes no jump while a move carries it: a let-go now would be lost.
        if (!m_carried) m_carriedFrom = view.riderX;
        m_carried = true;
        m_levelSteps = 0;
        m_stuckSteps = 0;
        m_releaseSteps = 0;
        return {true, 0};
    }
    // A take-off that came due while a move carried the rider is made now, at its end.
    const float passed = m_carried ? std::min(view.riderX, m_carriedFrom) - 1 : view.riderX - 1;
    m_carried = false;
    while (m_nextObstacle < view.obstacles.size() && TakeOff(view.obstacles[m_nextObstacle]) < passed) {
        ++m_nextObstacle;  // passed without a jump, such as at the start
    }
    if (m_releaseSteps > 0) {
        --m_releaseSteps;
        return Hold(view, false);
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
            const PilotView::Obstacle& obstacle = view.obstacles[m_nextObstacle++];
            const bool clear = m_nextObstacle == view.obstacles.size() ||
                               TakeOff(view.obstacles[m_nextObstacle]) - view.riderX >= FLIP_RUN_OUT;
            m_flipping = obstacle.type == SpotType::AIR && obstacle.airTime >= FLIP_AIR_TIME && clear;
            m_flightTime = obstacle.type == SpotType::AIR ? obstacle.airTime : 0;
            m_releaseSteps = RELEASE_STEPS - 1;
            m_takeOffSteps = TAKE_OFF_STEPS;
            m_lastJumpX = view.riderX;
            return Hold(view, false);
        }
        // On open ground, a hop now and then for a quick trick.
        const float ahead = m_nextObstacle < view.obstacles.size()
                                ? TakeOff(view.obstacles[m_nextObstacle]) - view.riderX
                                : std::numeric_limits<float>::infinity();
        m_levelSteps = std::abs(view.pitch) < HOP_LEVEL ? m_levelSteps + 1 : 0;
        if (m_hops != Hops::NONE && view.levelAhead && ahead >= HOP_ROOM && view.riderX - m_lastJumpX >= HOP_SPACING &&
            m_levelSteps >= HOP_SETTLE) {
            m_releaseSteps = RELEASE_STEPS - 1;
            m_takeOffSteps = TAKE_OFF_STEPS;
            m_lastJumpX = view.riderX;
            m_levelSteps = 0;
            m_hopFlip = m_hops == Hops::FRONT_FLIP;
            return Hold(view, false);
        }
        return Hold(view, true);
    }
    m_levelSteps = 0;
    m_hopFlip = false;
    // In the air: press, and let go for another trick while the flight that the spot gives leaves time to land it.
    if (view.stepsInState > 0 && view.stepsInState % TRICK_INTERVAL == 0 &&
        float(view.stepsInState + TRICK_STEPS) <= m_flightTime * 60) {
        m_releaseSteps = RELEASE_STEPS - 1;
        return Hold(view, false);
    }
    return Hold(view, true);
}

PilotControls AutopilotPolicy::Hold(const PilotView& view, bool action) const {
    if (m_landBadly) return {action, view.inAir && m_turn < glm::pi<float>() ? -1.0f : 0.0f};
    // A flip leans back from its take-off until the rider is nearly round.
    if (m_flipping && m_turn < FLIP_STOP_TURN) return {action, -1};
    // A runner's flip, once started, turns on by itself and ends at the next pass of upright.
    if (m_hopFlip) return {action, 1};
    return {action, 0};
}

Autopilot::Autopilot(Ptr<GameplayRun> run, const LaneControl& lane, bool landBadly)
    : Autopilot(std::move(run), Obstacles(lane), landBadly) {}

std::vector<PilotView::Obstacle> Autopilot::Obstacles(const LaneControl& lane) {
    std::vector<PilotView::Obstacle> obstacles;
    for (const Ptr<Spot>& spot : lane.AllSpots()) {
        const AirSpotData* air = Ecs::Entities().TryGet<AirSpotData>(spot->Entity());
        obstacles.push_back({spot->Type(), spot->Position().x, air ? air->airTime : 0});
    }
    std::ranges::stable_sort(obstacles, {}, &PilotView::Obstacle::x);
    return obstacles;
}

Autopilot::Autopilot(Ptr<GameplayRun> run, std::vector<PilotView::Obstacle> obstacles, bool landBadly)
    : Autopilot(std::move(run), std::move(obstacles), AutopilotPolicy(landBadly)) {}

Autopilot::Autopilot(Ptr<GameplayRun> run, std::vector<PilotView::Obstacle> obstacles, AutopilotPolicy policy)
    : m_run(std::move(run)), m_policy(policy), m_obstacles(std::move(obstacles)) {
    std::ranges::stable_sort(m_obstacles, {}, &PilotView::Obstacle::x);
    m_loop = New<UpdateLoop>("Autopilot", Bind(this, &Autopilot::Step));
}

void Autopilot::Stop() {
    if (UpdateLoop* loop = m_loop.Get()) loop->Destroy();
    m_loop = nullptr;
    SetControlHeld(Control::JUMP_KEY, false);
    SetControlHeld(Control::TILT_LEFT, false);
    SetControlHeld(Control::TILT_RIGHT, false);
    m_run = nullptr;
}

void Autopilot::Step() {
    if (!m_run || !m_run->IsRunning() || !m_run->Player()) return;
    const bool inAir = m_run->IsOnAir();
    m_stepsInState = inAir == m_wasInAir ? m_stepsInState + 1 : 0;
    m_wasInAir = inAir;
    const IPlayer& player = *m_run->Player();
    const PilotView view{PlayerExtensions::GetPosition(player).x,
                         Pitch(player),
                         inAir,
                         !inAir && LevelAhead(player),
                         m_stepsInState,
                         m_run->IsFinished() || m_run->Failed(),
                         m_obstacles,
                         Carried(player)};
    const PilotControls controls = m_policy.Decide(view);
    SetControlHeld(Control::JUMP_KEY, controls.action);
    SetControlHeld(Control::TILT_LEFT, controls.tilt < 0);
    SetControlHeld(Control::TILT_RIGHT, controls.tilt > 0);
}

bool Autopilot::LevelAhead(const IPlayer& player) {
    // Down from above the rider's head, every quarter of a metre ahead: closer than a wall to vault is thick.
    constexpr float ABOVE = 2, DEPTH = 4, TOLERANCE = 0.05f, EVERY = 0.25f;
    const Raycast here = PlayerExtensions::RayCast(player, {0, ABOVE, 0}, {0, -DEPTH, 0});
    if (!here) return false;
    for (float ahead = EVERY; ahead <= AutopilotPolicy::HOP_LENGTH; ahead += EVERY) {
        const Raycast there = PlayerExtensions::RayCast(player, {ahead, ABOVE, 0}, {0, -DEPTH, 0});
        if (!there || std::abs(there.hit.position.y - here.hit.position.y) > TOLERANCE) return false;
    }
    return true;
}

bool Autopilot::Carried(const IPlayer& player) {
    const auto* state = Ecs::Entities().TryGet<PlayerSystemState>(player.PlayerEntity());
    return state && IsMove(state->m_freerunState);
}

float Autopilot::Pitch(const IPlayer& player) {
    const float3 up = PlayerExtensions::GetRotation(player) * float3(0, 1, 0);
    return std::atan2(-up.x, up.y);
}

}  // namespace Scrimlands
