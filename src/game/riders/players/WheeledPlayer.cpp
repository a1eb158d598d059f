/*
 * Holds what the bike and the board share: a body that can pitch, a ragdoll of the vehicle's own,
 * and the playback of recorded animation. ApplyEvent turns each recorded key and its parameter
 * into animator calls and leaves the keys it does not handle to PlayerBase. A subclass sets the
 * vehicle's ragdoll entity, which EnableRagdoll later uses and OnDestroyed clears.
 */
#include "game/riders/players/WheeledPlayer.h"

#include "engine/animation/Animator.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/RiderSurroundings.h"
#include "game/runs/ghosts/GhostData.h"

namespace Scrimlands {

namespace {

constexpr float LINEAR_DAMPING = 0.08f;
constexpr float3 CENTER_OF_MASS{0, 0.5f, 0};

// The parameter holds the clip's path. The slot is filled before the caller sets its trigger, so
// that the trigger starts the new clip and not the last one.
void PutClip(engine::Animator& animator, std::string_view slot, int parameterIndex, const GhostData& data) {
    std::string path;
    data.GetParameter(parameterIndex, path);
    // A clip that the resources lack leaves the slot as it is; the trigger still goes.
    if (const Ptr<engine::AnimationClip> clip = RiderSurroundings::Current().LoadClip(path)) {
        animator.SetOverride(slot, clip);
    }
}

}  // namespace

void WheeledPlayer::CreateVehicle(std::string_view name, float3 position, engine::ColliderPtr collider) {
    CreateBody({.name = name,
                .position = position,
                .collider = std::move(collider),
                .linearDamping = LINEAR_DAMPING,
                .centerOfMass = CENTER_OF_MASS,
                .canPitch = true});
}

void WheeledPlayer::EnableRagdoll() {
    // Read before the base switches over, so that the vehicle's ragdoll gets the speed the rider
    // had until then.
    const float3 velocity = Velocity();
    PlayerBase::EnableRagdoll();
    PlayerUtils::EnableRagdoll(m_vehicleRagdollEntity, velocity, m_vehicleRagdollGroup);
}

void WheeledPlayer::ApplyEvent(int key, int parameterIndex, const GhostData& data) {
    engine::Animator* animator = References().animator.Get();
    // Without an animator no event is handled, not even those meant for the base.
    if (!animator) return;
    switch (key) {
        case GhostKeys::START:
            animator->SetSpeed(1);
            animator->Play("default_pose");
            break;
        case GhostKeys::START_TRICK:
            PutClip(*animator, "trick", parameterIndex, data);
            animator->SetTrigger("trick");
            break;
        case GhostKeys::START_GRIND:
            PutClip(*animator, "grind", parameterIndex, data);
            // A trigger still pending from a trick or an earlier way out could otherwise take the
            // animator off the grind.
            animator->ResetTrigger("trick");
            animator->ResetTrigger("grind_out");
            animator->SetTrigger("grind_in");
            break;
        case GhostKeys::END_GRIND:
            animator->ResetTrigger("trick");
            animator->ResetTrigger("grind_in");
            animator->SetTrigger("grind_out");
            break;
        case GhostKeys::START_ANIMATION: {
            std::string state;
            data.GetParameter(parameterIndex, state);
            // The parameter is the name of an animator state, such as those SkatePlayerSystem
            // records, and it is entered without a blend.
            animator->CrossFade(state, 0);
            break;
        }
        default: PlayerBase::ApplyEvent(key, parameterIndex, data); break;
    }
}

void WheeledPlayer::OnDestroyed() {
    m_vehicleRagdollEntity = {};
}

}  // namespace Scrimlands
