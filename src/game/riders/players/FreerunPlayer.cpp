/*
 * Builds the freerunner from a capsule body, a rig, a ragdoll and sounds, reshapes the capsule as
 * the runner moves, and records and replays the rig for ghosts. Compressing raises the capsule's
 * lower end, `vertex0`, and leaves the upper one in place. The amount is not stored but read back
 * from the geometry, so the capsule is the only state. `RecordSample` and `ApplyValue` have to
 * agree on the order of the rig's values.
 */
#include "game/riders/players/FreerunPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/RiderSurroundings.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"

namespace Scrimlands {

namespace {

engine::EntityManager& Entities() {
    return Ecs::Entities();
}

}  // namespace

Ptr<FreerunPlayer> FreerunPlayer::Create(float3 position, bool isGhost) {
    Ptr<FreerunPlayer> player = New<FreerunPlayer>(position, isGhost);
    Entities().Add(player->PlayerEntity(), player);
    return player;
}

FreerunPlayer::FreerunPlayer(float3 position, bool isGhost) : PlayerBase(isGhost) {
    const engine::ColliderPtr capsule = PlayerUtils::CreateCapsuleCollider(COLLIDER_RADIUS, {0, REST_BOTTOM, 0},
                                                                           {0, REST_BOTTOM + REST_LENGTH, 0}, false);
    CreateBody({.name = "freerun",
                .position = position,
                .collider = capsule,
                .linearDamping = LINEAR_DAMPING,
                .centerOfMass = MASS_OFFSET,
                .canPitch = false});
    Entities().Add<engine::PhysicsGraphicalSmoothing>(PlayerEntity());

    CreateRig<FreerunRigReferences>(std::string(RIG), {});
    engine::SceneObject& rig = *RigObject();
    if (auto* forwarder = rig.GetBehaviourInTree<AnimationEventForwarder>(true)) forwarder->m_isGhost = isGhost;
    // A ghost is not dressed here; a recording can bring its looks as a `SET_PLAYER_VISUALS`
    // event.
    if (!isGhost) Dress();
    PrepareAnimator();

    CreateCharacterRagdoll(RAGDOLL_PARKING, rig);
    LinkRider({PlayerEntity(), CharacterRagdollEntity()});
    StartSounds(std::string(RUN_SOUND), std::string(RUN_SOUND_INSTANCE));
}

engine::CapsuleCollider& FreerunPlayer::Collider() const {
    // The cast holds because the constructor gives the body a capsule; a collider of another type
    // would break it.
    return static_cast<engine::CapsuleCollider&>(PhysicsCollider());
}

std::pair<float3, float3> FreerunPlayer::GetColliderPositions() const {
    const float3 position = Entities().Get<engine::LocalTransform>(PlayerEntity()).position;
    const engine::CapsuleGeometry& capsule = Collider().Geometry();
    // Only the position is added, not the body's rotation.
    return {position + capsule.vertex0, position + capsule.vertex1};
}

float FreerunPlayer::GetColliderCompression() const {
    return Collider().Geometry().vertex0.y - REST_BOTTOM;
}

void FreerunPlayer::SetColliderCompression(float compression) {
    engine::CapsuleGeometry capsule = Collider().Geometry();
    // Counted from the rest shape, so repeated calls do not add up, and 0 restores the full
    // length.
    capsule.vertex0.y = REST_BOTTOM + compression;
    Collider().SetGeometry(capsule);
}

void FreerunPlayer::DecompressCollider(float step, bool keepColliderPosition) {
    engine::CapsuleGeometry capsule = Collider().Geometry();
    const float old = capsule.vertex0.y;
    // The last step is cut short so that the end stops exactly at rest: a compression of 0.25 with
    // steps of 0.1 goes to 0.15, 0.05 and 0.
    capsule.vertex0.y = old - REST_BOTTOM <= step ? REST_BOTTOM : old - step;
    Collider().SetGeometry(capsule);
    if (keepColliderPosition) {
        // The end moved down within the body, so raising the body by as much keeps it at the same
        // height in the world and the upper end goes up instead.
        Entities().Get<engine::LocalTransform>(PlayerEntity()).position.y += old - capsule.vertex0.y;
    }
}

void FreerunPlayer::ScaleCollider(float capsuleScale) {
    engine::CapsuleGeometry capsule = Collider().Geometry();
    capsule.vertex0.y = REST_BOTTOM;
    // Any compression is dropped first. The scale applies to the distance between the ends and not
    // to the radius, so 0.5 leaves more than half of the total height.
    capsule.vertex1 = {capsule.vertex0.x, REST_BOTTOM + REST_LENGTH * capsuleScale, capsule.vertex0.z};
    Collider().SetGeometry(capsule);
}

void FreerunPlayer::Dress(const VisualCosmeticSet* look) {
    if (engine::SceneObject* rig = RigObject()) UpdateVisuals(*rig, look);
}

void FreerunPlayer::ApplyEvent(int key, int parameterIndex, const GhostData& data) {
    engine::Animator* animator = References().animator.Get();
    if (!animator) return;
    switch (key) {
        case GhostKeys::START:
            // An earlier `ANIMATION_SPEED` event may have left another speed behind.
            animator->SetSpeed(1);
            animator->Play("main.stand");
            break;
        case GhostKeys::ANIMATION_CROSS_FADE: {
            std::span<const int> indices;
            std::string state;
            float duration = 0;
            // The event's parameter is itself a list of two indices, to the state's name and to
            // the duration; a shorter list drops the event.
            if (!data.GetParameter(parameterIndex, 2, indices) || indices.size() < 2) break;
            data.GetParameter(indices[0], state);
            data.GetParameter(indices[1], duration);
            animator->CrossFade(state, duration);
            break;
        }
        case GhostKeys::ANIMATION_SPEED:
        case GhostKeys::SET_PLAYER_VISUALS: PlayerBase::ApplyEvent(key, parameterIndex, data); break;
        // Other keys end here and are not passed to the base class.
        default: break;
    }
}

void FreerunPlayer::ApplyValue(int key, const Interpolator& value) {
    if (key != GhostKeys::RIG) {
        PlayerBase::ApplyValue(key, value);
        return;
    }
    if (engine::Animator* animator = References().animator.Get()) {
        animator->SetFloat(RUN_SPEED_PARAMETER, value.Read(0));
    }
    if (auto* sync = Entities().TryGet<Tolvex::SyncGameObject>(PlayerEntity())) {
        // Value 0 is the run speed, 1 and 2 are the offset's x and y, and 3 to 6 the rotation. The
        // offset's z is not recorded, hence the 0.
        sync->positionOffset = {value.Read(1), value.Read(2), 0};
        sync->rotationOffset = value.ReadQuaternion(3);
    }
}

void FreerunPlayer::RecordSample(GhostRecorder& recorder) {
    PlayerBase::RecordSample(recorder);
    const engine::Animator* animator = References().animator.Get();
    const auto* sync = Entities().TryGet<Tolvex::SyncGameObject>(PlayerEntity());
    const float3 offset = sync ? sync->positionOffset : float3(0);
    const quaternion turn = sync ? sync->rotationOffset : quaternion();
    // The sample has seven values even without an animator or a sync component, so the indices
    // that `ApplyValue` reads stay the same.
    const std::array<float, 7> rig{
        animator ? animator->GetFloat(RUN_SPEED_PARAMETER) : 0, offset.x, offset.y, turn.x, turn.y, turn.z, turn.w};
    recorder.RecordValue(GhostKeys::RIG, rig);
}

void FreerunPlayer::OnAnimationEvent(const std::string& name) {
    if (name == "step") {
        RiderSurroundings::Current().PlaySound("/SFX/os-footstep");
        // Footsteps are handled entirely here; the base class sees only the other events.
        return;
    }
    PlayerBase::OnAnimationEvent(name);
}

}  // namespace Scrimlands
