#pragma once

#include "game/riders/PlayerSystem.h"
#include "game/riders/WheeledTutorial.h"

namespace Scrimlands {

class RiderRun;
struct BoostData;

/// What one step of a wheeled rider, on a bike or a board, works on and finds out, as far as both sports share it. Each
/// system's own step adds its rider, rig and wheel or truck contacts.
struct WheeledStep {
    engine::EntityManager& entities;
    PlayerSystemData& data;
    PlayerSystemState& s;
    RiderRun& run;
    BoostData& boost;
    float dt;

    // The body at the start of the step.
    float2 v;
    float vz = 0;
    float omega = 0;
    float2 p;
    float2 up;
    float2 right;
    bool J = false;

    // Contacts
    bool grindContact = false;
    bool grounded = false;
    bool landed = false;
    int A = 0;
    bool N = false;

    TutorialSpeedLimit limit;
    bool startGrind = false, endGrind = false;
    bool manualHolds = false, startManual = false, endManual = false;
    float S = 0;
    float zoom = 1;

    // The new motion
    float2 d;
    float2 n;
    float2 v2;
    float omega2 = 0;
    bool jumpStep = false;
    float3 oldPreviousVelocity;

    // Rails, tricks and failing
    bool railAhead = false, railBelow = false;
    bool railBackwards = false, castHit = false, failTrigger = false;
};

/// The stages that the BMX and skate steps run alike, each at its place in their order.
namespace WheeledStages {

/// The parent of a trigger volume, which carries what the volume stands for.
engine::Entity ParentOf(engine::EntityManager& entities, engine::Entity trigger);

/// Past the lane's end the rider has finished, and lets go of the button.
void CheckFinishLine(WheeledStep& step);
/// Tells the run of the manual and the grind that start or end.
void ReportManualAndGrind(WheeledStep& step);
/// Adds up the turn of a flight, and scores a flip once it is half round and the rider within a quarter of upright.
void CountFlips(WheeledStep& step);
/// The rail's spot under the rider; leaving one counts only once the rider is down and off the rail.
void FindGrindSpot(WheeledStep& step);
void FindFailTrigger(WheeledStep& step);
/// Near a rail the rider is pulled down onto it, and its speed is held within `maxLinearVelocity`.
void PullTowardRail(WheeledStep& step, float maxLinearVelocity);
void AdvanceCounters(WheeledStep& step);

}  // namespace WheeledStages

}  // namespace Scrimlands
