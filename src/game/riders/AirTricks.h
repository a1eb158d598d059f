#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/runs/scoring/RunScoring.h"

namespace engine {
class Animator;
}

namespace Scrimlands {

class RiderRun;
struct AirSpotData;
struct PlayerSystemState;

/// An air trick that a rider has begun, with the clip that its animator now plays for "trick" (null when missing).
struct BegunAirTrick {
    AirTrickStart start;
    Ptr<engine::AnimationClip> clip;
};

/// Takes the air trick that the run hands out into the rider's state (its phase, kind and durations) and gives its
/// clip to the animator. None when the run hands out no trick.
std::optional<BegunAirTrick> BeginAirTrick(PlayerSystemState& s, RiderRun& run, engine::Animator& animator);

/// In a spot the trick is stretched over the air time that the spot is built for: its duration is fitted to that
/// time, and the speed returned plays the clip over it. None for a spot without an air time, or a missing clip,
/// which leave the trick at its own pace.
std::optional<float> FitToAirTime(PlayerSystemState& s, const AirSpotData* spot, const engine::AnimationClip* clip);

}  // namespace Scrimlands
