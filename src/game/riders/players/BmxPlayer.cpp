/*
 * Assembles the BMX rider: a body made of two wheels, then the rig with its looks and animator,
 * the ragdolls and the sounds. The order matters, since the ragdolls are built from the rig and
 * linking needs every entity.
 */
#include "game/riders/players/BmxPlayer.h"

#include "engine/animation/SoftBone.h"
#include "engine/physics/colliders/CompoundCollider.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/bmx/BmxPlayerSystem.h"

namespace Scrimlands {

namespace {

/// The rig sits on the ground, a wheel's radius below the body.
constexpr float3 RIG_OFFSET{0, -BmxPlayer::WHEEL_RADIUS, 0};
constexpr engine::SoftBoneForce HEAD_FORCE{.strength = -0.5f, .turbulence{1, 1, 1}, .timeCycle = 2};

}  // namespace

Ptr<BmxPlayer> BmxPlayer::Create(float3 position, bool isGhost) {
    Ptr<BmxPlayer> player = New<BmxPlayer>(position, isGhost);
    // Done here and not in the constructor, because the shared pointer exists only once
    // construction is over.
    Ecs::Entities().Add(player->PlayerEntity(), player);
    return player;
}

BmxPlayer::BmxPlayer(float3 position, bool isGhost) : WheeledPlayer(isGhost, BIKE_RAGDOLL_GROUP) {
    // With the ground at 0 the body is at 0.26, so the wheels touch the ground and `RIG_OFFSET`
    // brings the rig back to 0.
    const float3 raised = position + float3(0, WHEEL_RADIUS, 0);
    m_front.wheel = PlayerUtils::CreateWheelCollider(WHEEL_RADIUS);
    m_rear.wheel = PlayerUtils::CreateWheelCollider(WHEEL_RADIUS);
    // The wheels' centres are 2 * 0.485 = 0.97 apart along x.
    const auto bike = std::make_shared<engine::CompoundCollider>(std::vector<engine::CompoundCollider::Part>{
        {m_front.wheel, {.position = {WHEEL_OFFSET, 0, 0}}}, {m_rear.wheel, {.position = {-WHEEL_OFFSET, 0, 0}}}});
    CreateVehicle("bmx", raised, bike);

    BmxRigReferences& rig = CreateRig<BmxRigReferences>(std::string(RIG), RIG_OFFSET);
    // A virtual call in a constructor is fine here, as the class is final and this is its own
    // version.
    Dress();
    PrepareAnimator();
    if (engine::SceneObject* head = rig.head.Get()) {
        if (auto* field = head->GetBehaviour<engine::SoftBoneForceField>()) field->force = HEAD_FORCE;
    }

    engine::SceneObject& bones = *RigObject();
    CreateCharacterRagdoll(RAGDOLL_PARKING, bones);
    m_vehicleRagdollEntity = CreateRagdoll(std::string(BIKE_RAGDOLL), raised, bones);
    LinkRider({PlayerEntity(), CharacterRagdollEntity(), m_vehicleRagdollEntity});
    StartSounds(std::string(RUN_SOUND), std::string(BmxPlayerSystem::RUN_SOUND_INSTANCE));
}

void BmxPlayer::Dress(const VisualCosmeticSet* look) {
    if (engine::SceneObject* rig = RigObject()) UpdateVisuals(*rig, look);
}

}  // namespace Scrimlands
