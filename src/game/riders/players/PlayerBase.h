#pragma once

#include "engine/physics/colliders/Collider.h"
#include "game/riders/IPlayer.h"
#include "game/riders/players/RigReferences.h"
#include "game/riders/players/RunSound.h"

namespace Scrimlands {

/// What the riders of all sports are made of: a body held in its lane, a rig that follows it, and ragdolls that follow
/// the rig until a bail. The body carries its rider as a `Ptr` of its own class, by which its sport's system finds it.
class PlayerBase : public IPlayer {
public:
    static constexpr float WEIGHT = 80;

    engine::Entity RootEntity() const final { return m_rootEntity; }
    engine::Entity PlayerEntity() const final { return m_playerEntity; }
    engine::Entity CharacterRagdollEntity() const { return m_characterRagdollEntity; }
    /// The joint that holds the body in its lane.
    engine::Entity LimitsEntity() const { return m_limitsEntity; }
    engine::Collider& PhysicsCollider() const final { return *m_physicsCollider; }
    engine::SceneObject* RigObject() const final;
    engine::Animator& Animator() const;
    const RunSound& Sound() const { return m_runSound; }
    /// Where the body began.
    float3 StartPos() const { return m_startPos; }

    bool IsGhost() const final { return m_isGhost; }
    void SetIsGhost(bool isGhost) final { m_isGhost = isGhost; }

    void EnableAnimations() final { SetAnimated(true); }
    void DisableAnimations() final { SetAnimated(false); }
    void EnableRagdoll() override;

    void StartRecord(GhostRecorder& recorder) final;
    void RecordFrame(GhostRecorder& recorder) final;
    void ApplyEvent(int key, int parameterIndex, const GhostData& data) override;
    void ApplyValue(int key, const Interpolator& value) override;

    void Destroy() final;
    bool IsDestroyed() const final { return m_destroyed; }

    /// Where its rig is: in the catalog, and on the ragdolls' side.
    static constexpr std::string_view CHARACTER_RAGDOLL = "player/ragdoll_character_skate";

protected:
    struct BodySettings {
        /// Begins the names of the entities.
        std::string_view name;
        float3 position;
        engine::ColliderPtr collider;
        float linearDamping;
        float3 centerOfMass;
        bool canPitch;
    };

    /// Out of everything's way, for a ragdoll that has yet to find its bones.
    static constexpr float3 RAGDOLL_PARKING{4, 25, 0};
    /// Rigs and ragdolls face +z; riders face +x.
    static constexpr float3 FACING_DEGREES{0, 90, 0};

    explicit PlayerBase(bool isGhost) : m_isGhost(isGhost) {}

    // The stages of a rider's making, in their order.
    void CreateBody(const BodySettings& settings);
    /// Throws `InvalidOperationError`, leaving nothing behind, when the template is not a rig of this sport.
    template <class References>
    References& CreateRig(const std::string& address, float3 offset);
    /// Takes the body out again and throws `InvalidOperationError` with the reason.
    [[noreturn]] void AbandonBody(const std::string& reason);
    void CreateCharacterRagdoll(float3 position, const engine::SceneObject& bones);
    engine::Entity CreateRagdoll(const std::string& path, float3 position, const engine::SceneObject& bones);
    /// Poses the rig as its controller starts.
    void PrepareAnimator();
    /// Adds the body and the ragdolls to the root's group, which goes with the root.
    void LinkRider(std::initializer_list<engine::Entity> members);
    /// Does nothing for a ghost.
    void StartSounds(const std::string& runSound, std::string instance);
    /// After `Destroy` has removed the entities, for a sport to forget its own.
    virtual void OnDestroyed() {}

    RigReferences& References() const { return *m_references; }
    float3 Velocity() const;

    virtual void RecordSample(GhostRecorder& recorder);
    virtual void OnAnimationEvent(const std::string& name);

private:
    void SetAnimated(bool animated);
    void ApplyRecordedLook(int parameterIndex, const GhostData& data);

    engine::Entity m_rootEntity;
    engine::Entity m_playerEntity;
    engine::Entity m_characterRagdollEntity;
    engine::Entity m_limitsEntity;
    engine::ColliderPtr m_physicsCollider;
    Weak<RigReferences> m_references;
    RunSound m_runSound;
    float3 m_startPos;
    bool m_isGhost;
    bool m_destroyed = false;
};

}  // namespace Scrimlands
