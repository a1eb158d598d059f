/*
 * Begins a rider's air trick and stretches it over a spot's air time. BeginAirTrick has to run
 * first, as FitToAirTime reworks the trickDuration that it sets.
 */
#include "game/riders/AirTricks.h"

#include "engine/animation/Animator.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

std::optional<BegunAirTrick> BeginAirTrick(PlayerSystemState& s, RiderRun& run, engine::Animator& animator) {
    AirTrickStart start = run.StartAirTrick();
    // Returns before the rider's state or the animator is touched.
    if (!start.trick) return std::nullopt;
    const Trick& trick = *start.trick;
    s.grindAnimation = false;
    s.trickTime = 0;
    s.trickMore = !start.isLastTrick;
    s.trickPhase = TrickPhase::STARTED;
    s.trickType = TrickType::airSpot;
    s.trickDuration = trick.GetDuration();
    Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(trick.animation);
    // Without a clip the trick still begins, and the animator keeps the override it had.
    if (clip) animator.SetOverride("trick", clip);
    return BegunAirTrick{std::move(start), std::move(clip)};
}

std::optional<float> FitToAirTime(PlayerSystemState& s, const AirSpotData* spot, const engine::AnimationClip* clip) {
    if (!spot || spot->airTime <= 0) return std::nullopt;
    // With an animation of 1.2, a trick of 0.9 and an air time of 1.5, the tail is 0.3 and the
    // trick gets 1.2.
    const float tail = s.trickDuration.animation - s.trickDuration.trick;
    s.trickDuration = TrickDuration(spot->airTime - tail, tail);
    // The duration is already fitted here; only the speed is withheld.
    if (!clip || clip->Length() <= 0) return std::nullopt;
    return clip->Length() / spot->airTime;
}

}  // namespace Scrimlands
