#include "game/riders/WheeledStep.h"

#include "engine/entities/Transforms.h"
#include "framework/app/Log.h"
#include "framework/app/utilities/MathUtils.h"
#include "game/riders/RiderRun.h"
#include "game/riders/physics/Triggers.h"
#include "game/runs/level/SpotComponents.h"

namespace Scrimlands::WheeledStages {

namespace {

constexpr float PI = 3.1415927f;
constexpr float QUARTER_TURN = 1.5707964f;
constexpr float THREE_QUARTER_TURN = 4.712389f;

}  // namespace

engine::Entity ParentOf(engine::EntityManager& entities, engine::Entity trigger) {
    const auto* parent = entities.TryGet<engine::Parent>(trigger);
    return parent ? parent->value : engine::Entity();
}

void CheckFinishLine(WheeledStep& step) {
    if (step.s.finished) return;
    const float endX = step.run.FinishX();
    if (step.p.x < endX) return;
    Log::Warning(fmt::format("finish line reached at: {}, current({})", endX, step.p.x));
    step.s.wasJumpDown = false;
    step.s.m_jumpPressed = false;
    step.s.finished = true;
}

void ReportManualAndGrind(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    if (step.startManual) {
        step.run.StartManual(step.p, s.rearAirTime > s.frontAirTime);
    } else if (step.endManual) {
        step.run.EndManual();
    }
    if (step.startGrind) {
        step.run.StartGrind(step.p);
    } else if (step.endGrind) {
        step.run.EndGrind();
    }
    s.manual = step.manualHolds;
    s.grind = step.grindContact;
}

void CountFlips(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    if (!step.grounded) {
        const float delta = MathUtils::AngleSigned(s.lastUpVector, step.up);
        if (std::isnormal(delta)) s.flipRotation += delta;
    }
    const float tilt = MathUtils::Angle360(step.up);
    if (tilt > THREE_QUARTER_TURN || tilt < QUARTER_TURN) {
        if (step.omega2 > 0 && s.flipRotation >= PI) {
            s.flipRotation = 0;
            step.run.BackFlipDone();
        } else if (step.omega2 <= 0 && s.flipRotation <= -PI) {
            s.flipRotation = 0;
            step.run.FrontFlipDone();
        }
    }
    if (step.grounded && !step.jumpStep) s.flipRotation = 0;
    s.lastUpVector = step.up;
}

void FindGrindSpot(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    engine::Entity spot;
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && step.entities.Has<GrindSpotData>(parent)) {
            spot = parent;
            break;
        }
    }
    // Leaving a rail's spot counts only once the rider is down and off the rail.
    const bool canLeave = step.grounded && s.lastJumpTime >= 11 && !s.grind;
    if (spot == s.activeGrindSpot || (spot == engine::Entity() && !canLeave)) return;
    s.activeGrindSpot = spot;
    step.run.SetActiveGrindSpot(spot);
}

void FindFailTrigger(WheeledStep& step) {
    for (const TriggerData& trigger : step.data.Triggers()) {
        const engine::Entity parent = ParentOf(step.entities, trigger.trigger);
        if (parent != engine::Entity() && step.entities.Has<FailTriggerTag>(parent)) step.failTrigger = true;
    }
}

void PullTowardRail(WheeledStep& step, float maxLinearVelocity) {
    const PlayerSystemState& s = step.s;
    const bool railNear = s.trickPhase == TrickPhase::COMPLETED && (step.railAhead || step.railBelow);
    float pull = -0.05f;
    bool applies = step.grindContact;
    if (s.lastGrindTime < s.lastJumpTime) {
        if (railNear) pull = -0.15f;
        applies = railNear || step.grindContact;
    }
    if (!applies) return;
    float3& linear = step.data.velocity.linear;
    linear.y += pull;
    linear = glm::clamp(linear, float3(-maxLinearVelocity), float3(maxLinearVelocity));
}

void AdvanceCounters(WheeledStep& step) {
    PlayerSystemState& s = step.s;
    for (int* counter : {&s.lastJumpTime, &s.m_stateChanged, &s.ftueTick, &s.airTime, &s.onGroundTime, &s.frontAirTime,
                         &s.rearAirTime, &s.lastGrindTime}) {
        *counter += 1;
    }
}

}  // namespace Scrimlands::WheeledStages
