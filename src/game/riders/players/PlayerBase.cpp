/*
 * Builds a rider's body, rig and ragdolls, records its pose, plays a recording back onto a ghost,
 * and takes it all down again. CreateBody must come first, because CreateRig attaches its
 * components to the body's entity and places the rig from the start position stored there.
 * RecordSample and ApplyValue share one layout of six floats, so a change to one needs the same
 * change in the other. Once m_destroyed is set, by Destroy or by a failed CreateRig, another
 * Destroy or a switch of the animations does nothing.
 */
#include "game/riders/players/PlayerBase.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "foundation/text/Strings.h"
#include "framework//app/entities/BridgeComponents.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/PrefabUtils.h"
#include "framework/app/physics/PhysicsData.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/physics/Triggers.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"

namespace Scrimlands {

namespace {

/// Riders sample their pose in steps 1, 5, 9 and so on of a recording.
constexpr int SAMPLE_INTERVAL = 4;
// ParseLook reads parts 0 to 11, so a shorter list has to be turned down before the first access.
// Parts after the twelfth are ignored.
constexpr int LOOK_PARTS = 12;

engine::EntityManager& Entities() {
    return Ecs::Entities();
}

/// A look from the twelve ids of a recording, in the order in which they are recorded.
std::optional<VisualCosmeticSet> ParseLook(std::string_view text) {
    // Position alone decides the slot: in a text that begins "a,b,c", a becomes the body, b the
    // lower body and c the upper body.
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < LOOK_PARTS) return std::nullopt;
    return VisualCosmeticSet{.body = parts[0],
                             .body_lower = parts[1],
                             .body_upper = parts[2],
                             .face = parts[3],
                             .feet = parts[4],
                             .hair = parts[5],
                             .hair_color = parts[6],
                             .hands = parts[7],
                             .skin = parts[8],
                             .headgear = parts[9],
                             .glasses = parts[10],
                             .sport_equipment = parts[11]};
}

}  // namespace

// Goes through the component that CreateRig adds, so a body that has no rig yet gives null.
engine::SceneObject* PlayerBase::RigObject() const {
    const auto* reference = Entities().TryGet<Tolvex::GameObjectReference>(m_playerEntity);
    return reference ? reference->gameObject.Get() : nullptr;
}

// Dereferences the rig references and the animator without a check, so it needs a successful
// CreateRig and a rig that has an animator. ApplyEvent, PrepareAnimator and SetAnimated test the
// animator instead.
engine::Animator& PlayerBase::Animator() const {
    return *References().animator;
}

void PlayerBase::EnableRagdoll() {
    DisableAnimations();
    // The disabling goes through the end-of-simulation commands, not straight to the entities, and
    // covers what is linked to the body as well as the body itself.
    Tolvex::AddComponentToLinked<engine::Disabled>(Entities(), Ecs::World().EndSimulationCommands(), m_playerEntity);
    // The body's velocity at this moment is handed over, so the ragdoll can carry on with the
    // rider's motion. Without a velocity component it is zero.
    PlayerUtils::EnableRagdoll(m_characterRagdollEntity, Velocity(), 0);
}

void PlayerBase::StartRecord(GhostRecorder& recorder) {
    recorder.RecordEvent(GhostKeys::START);
}

// Decides only when to sample. What a sample holds is up to RecordSample, which a sport can
// override without touching the interval.
void PlayerBase::RecordFrame(GhostRecorder& recorder) {
    if (recorder.FrameCount() % SAMPLE_INTERVAL == 1) RecordSample(recorder);
}

void PlayerBase::RecordSample(GhostRecorder& recorder) {
    const auto& transform = Entities().Get<engine::LocalTransform>(m_playerEntity);
    const quaternion r = transform.rotation;
    // Elements 0 and 1 are the position, 2 to 5 the quaternion in the order x, y, z, w. ApplyValue
    // reads them back by these indices.
    const std::array<float, 6> pose{transform.position.x, transform.position.y, r.x, r.y, r.z, r.w};
    recorder.RecordValue(GhostKeys::TRANSFORM, pose);
}

void PlayerBase::ApplyEvent(int key, int parameterIndex, const GhostData& data) {
    engine::Animator* animator = References().animator.Get();
    // Without an animator the whole event is dropped, a recorded look included.
    if (!animator) return;
    switch (key) {
        case GhostKeys::ANIMATION_SPEED: {
            // Normal speed, which holds if the lookup leaves the variable unwritten.
            float speed = 1;
            data.GetParameter(parameterIndex, speed);
            animator->SetSpeed(speed);
            break;
        }
        case GhostKeys::SET_PLAYER_VISUALS: ApplyRecordedLook(parameterIndex, data); break;
        default: break;
    }
}

void PlayerBase::ApplyValue(int key, const Interpolator& value) {
    if (key != GhostKeys::TRANSFORM) return;
    // A ghost keeps the depth of its own lane, which is never recorded.
    const float z = Entities().Get<engine::LocalTransform>(m_playerEntity).position.z;
    PlayerExtensions::SetPosition(*this, {value.Read(0), value.Read(1), z});
    PlayerExtensions::SetRotation(*this, value.ReadQuaternion(2));
}

void PlayerBase::ApplyRecordedLook(int parameterIndex, const GhostData& data) {
    std::string text;
    data.GetParameter(parameterIndex, text);
    const std::optional<VisualCosmeticSet> look = ParseLook(text);
    try {
        // Thrown inside the try on purpose of control flow: a look that does not parse and a Dress
        // that throws both end in the log line below, and playback goes on.
        if (!look) throw FormatError("a look has twelve ids");
        Dress(&*look);
    } catch (const std::exception& error) {
        Log::Error("ghost data not compatible");
    }
}

void PlayerBase::Destroy() {
    // Makes a second call harmless, and also covers a root that something else has already
    // removed.
    if (m_destroyed || !Entities().Exists(m_rootEntity)) return;
    m_destroyed = true;
    // The rig is found through a component of the body, so this has to run before the entities are
    // destroyed. The forwarder's callback is bound to this player and must not be raised after it
    // is gone.
    if (engine::SceneObject* rig = RigObject()) {
        if (auto* forwarder = rig->GetBehaviourInTree<AnimationEventForwarder>(true)) {
            forwarder->OnAnimationEvent.Remove(this);
        }
    }
    Tolvex::DestroyEntityHierarchy(Entities(), m_rootEntity);
    // Cleared before OnDestroyed, so an override sees empty ids here and cannot reach the removed
    // entities through them.
    m_rootEntity = m_playerEntity = m_characterRagdollEntity = {};
    OnDestroyed();
    if (m_isGhost) return;
    m_runSound.Stop();
}

void PlayerBase::CreateBody(const BodySettings& settings) {
    engine::EntityManager& entities = Entities();
    m_rootEntity = entities.Create(std::string(settings.name) + "_root");
    m_playerEntity = entities.Create(std::string(settings.name) + "_player");
    // Kept for CreateRig, which places the rig relative to it.
    m_startPos = settings.position;
    m_physicsCollider = settings.collider;

    entities.Add(m_playerEntity, engine::LocalTransform{.position = settings.position});
    entities.Add(m_playerEntity, engine::LocalToWorld{engine::TRS(settings.position, {})});
    entities.Add(m_playerEntity, Tolvex::InitialTransform{.position = settings.position});
    entities.Add(m_playerEntity, PlayerSystemState::Default);
    entities.Buffer<Tolvex::CollisionData>(m_playerEntity);

    PhysicsUtils::AddBody(entities, m_playerEntity, settings.collider, settings.position);
    PhysicsUtils::MakeBodyDynamic(
        entities, m_playerEntity,
        {.mass = WEIGHT, .linearDamping = settings.linearDamping, .massOffset = settings.centerOfMass});

    // The lane holds the body at its start depth, upright; a wheeled body may still pitch.
    const engine::AxisSet lockLinear{false, false, true};
    // Riders face +x, so pitching is a turn about z, the one axis that depends on the sport. With
    // canPitch the set is {true, true, false}, without it all three are locked.
    const engine::AxisSet lockAngular{true, true, !settings.canPitch};
    m_limitsEntity = PhysicsUtils::LockZ(entities, m_playerEntity, lockLinear, lockAngular);
    // A body that starts at z = 2 is held at z = 2, not at the world's origin.
    PhysicsUtils::SetLockOffsetZ(entities, m_limitsEntity, settings.position.z, {}, lockLinear, lockAngular);
    Tolvex::LinkEntities(entities, m_playerEntity, m_limitsEntity);
    entities.Buffer<TriggerData>(m_playerEntity);
}

template <class References>
References& PlayerBase::CreateRig(const std::string& address, float3 offset) {
    const Ptr<engine::SceneTemplate> rigTemplate = RiderSurroundings::Current().LoadRig(address);
    // AbandonBody never returns, so the template can be dereferenced below.
    if (!rigTemplate) AbandonBody("The rig " + address + " cannot be loaded.");
    engine::SceneObject& rig = engine::Engine::Current().Scene().Instantiate(*rigTemplate);
    References* references = rig.GetBehaviourInTree<References>(true);
    if (!references) {
        // The references can be looked for only once the rig exists. AbandonBody removes entities,
        // not scene objects, so the rig has to be destroyed here first.
        rig.Destroy();
        AbandonBody("The rig " + address + " has no references of its sport.");
    }
    m_references = references;

    engine::EntityManager& entities = Entities();
    // RigObject reads this component, and Destroy relies on it to unsubscribe from the rig.
    entities.Add(m_playerEntity, Tolvex::GameObjectReference{&rig});
    entities.Add(m_playerEntity, Rig<References>{references});
    entities.Add(m_playerEntity, Tolvex::SyncGameObject(rig, offset, engine::EulerDegrees(FACING_DEGREES), float3(1),
                                                        true, true, false));
    // Puts the rig in place right away, with the same offset and facing that the sync component
    // was given.
    rig.SetPosition(m_startPos + offset);
    rig.SetRotation(engine::EulerDegrees(FACING_DEGREES));

    // The flag is read once, here: a later SetIsGhost neither adds nor removes this subscription.
    if (!m_isGhost) {
        if (auto* forwarder = rig.GetBehaviourInTree<AnimationEventForwarder>(true)) {
            forwarder->OnAnimationEvent.Add(this, &PlayerBase::OnAnimationEvent);
        }
    }
    return *references;
}

// Undoes CreateBody for a rig that failed. Setting m_destroyed before the throw turns a later
// Destroy into a no-op on ids that are already empty.
void PlayerBase::AbandonBody(const std::string& reason) {
    Entities().Destroy(m_playerEntity);
    Entities().Destroy(m_rootEntity);
    m_rootEntity = m_playerEntity = m_limitsEntity = {};
    m_destroyed = true;
    throw InvalidOperationError(reason);
}

// CreateRig is defined in this source file, so other sources can link only against the versions
// instantiated here. A sport with a new references type needs its own line.
template BmxRigReferences& PlayerBase::CreateRig<BmxRigReferences>(const std::string&, float3);
template SkateRigReferences& PlayerBase::CreateRig<SkateRigReferences>(const std::string&, float3);
template FreerunRigReferences& PlayerBase::CreateRig<FreerunRigReferences>(const std::string&, float3);

void PlayerBase::PrepareAnimator() {
    // Advances the animator by no time at all: the pose is evaluated, but no clip moves on.
    if (engine::Animator* animator = References().animator.Get()) animator->Update(0);
}

void PlayerBase::CreateCharacterRagdoll(float3 position, const engine::SceneObject& bones) {
    m_characterRagdollEntity = CreateRagdoll(std::string(CHARACTER_RAGDOLL), position, bones);
}

engine::Entity PlayerBase::CreateRagdoll(const std::string& path, float3 position, const engine::SceneObject& bones) {
    const engine::Entity ragdoll = PlayerUtils::CreateRagdoll(path, position, FACING_DEGREES);
    // An empty entity means there is no ragdoll to link. It is returned as it is, and LinkRider
    // skips it.
    if (ragdoll != engine::Entity()) Tolvex::PrefabUtils::LinkToGameObject(ragdoll, bones);
    return ragdoll;
}

void PlayerBase::LinkRider(std::initializer_list<engine::Entity> members) {
    for (const engine::Entity member : members) {
        if (member != engine::Entity()) Tolvex::LinkEntities(Entities(), m_rootEntity, member);
    }
}

void PlayerBase::StartSounds(const std::string& runSound, std::string instance) {
    if (m_isGhost) return;
    m_runSound.Start(runSound, std::move(instance));
}

float3 PlayerBase::Velocity() const {
    const auto* velocity = Entities().TryGet<engine::PhysicsVelocity>(m_playerEntity);
    return velocity ? velocity->linear : float3(0);
}

void PlayerBase::OnAnimationEvent(const std::string& name) {
    if (name == "can_catch") RiderSurroundings::Current().PlaySound("/UI/os-open-shop");
}

void PlayerBase::SetAnimated(bool animated) {
    // The references are tested as well, so switching animations before CreateRig has run does
    // nothing.
    if (m_destroyed) return;
    if (engine::Animator* animator = m_references ? m_references->animator.Get() : nullptr) {
        animator->SetEnabled(animated);
    }
}

}  // namespace Scrimlands
