#pragma once

#include "engine/entities/System.h"
#include "engine/physics/colliders/CollisionFilter.h"
#include "engine/physics/geometry/RigidTransform.h"
#include "framework/levels/model/LevelFeature.h"

namespace engine {
class AssetSource;
class Material;
class World;
}  // namespace engine

namespace Scrimlands {

/// How a ray-cast wheeled vehicle rides.
struct VehicleConfiguration {
    /// The wheel radius: ray length, wheel placement and spin.
    float wheelBase = 0;
    float wheelFrictionRight = 0;
    float wheelFrictionForward = 0;
    float wheelMaxImpulseRight = 0;
    float wheelMaxImpulseForward = 0;
    float suspensionLength = 0;
    float suspensionStrength = 0;
    float suspensionDamping = 0;
    /// Every wheel impulse is scaled by it.
    float invWheelCount = 0;
    uint8_t drawDebugInformation = 0;
};

/// Refreshed every step.
struct VehicleBody {
    float SlopeSlipFactor = 1;
    float3 WorldCenterOfMass;
};

struct Wheel {
    engine::Entity Vehicle;
    engine::Entity GraphicalRepresentation;
    uint8_t UsedForSteering = 0;
    uint8_t UsedForDriving = 0;
    /// The suspension mount in the chassis' space.
    engine::RigidTransform ChassisFromSuspension{quaternion(1, 0, 0, 0), float3(0)};

    void RemapEntities(const engine::EntityRemap& remap) {
        remap(Vehicle);
        remap(GraphicalRepresentation);
    }
};

struct PlayerSteering {
    float MaxSteeringAngle = 0;
    /// Applied as radians.
    float DesiredSteeringAngle = 0;
    float SteeringDamping = 0;
    float TopSpeed = 0;
    float DesiredSpeed = 0;
    float SpeedDamping = 0;
    uint8_t DriveEngaged = 0;
};

/// On the root of a test vehicle built from a hierarchy; required by its input system.
struct TestVehicleComponent {
    engine::Entity m_bodyCollider, m_steering, m_wheelColliderFront, m_wheelColliderBack;
    float3 m_suspensionFrontStartFromSteering, m_suspensionFrontEndFromSteering;
    float3 m_suspensionBackStartFromBody, m_suspensionBackEndFromBody;
    float m_suspensionFrontStrength = 0, m_suspensionFrontDamping = 0;
    float m_suspensionBackStrength = 0, m_suspensionBackDamping = 0;

    void RemapEntities(const engine::EntityRemap& remap) {
        for (engine::Entity* entity : {&m_bodyCollider, &m_steering, &m_wheelColliderFront, &m_wheelColliderBack})
            remap(*entity);
    }
};

/// Kept on each converted object below the root while a test vehicle is assembled, and removed after.
struct ParentInfoData {
    engine::Entity m_parent;
    float3 m_localPosition;
    quaternion m_localRotation;
    float3 m_localScale{1};

    void RemapEntities(const engine::EntityRemap& remap) { remap(m_parent); }
};

/// The layers of the test rig, the same as the game's physics layers.
namespace TestVehicleMasks {
constexpr uint32_t MASK_ALL = 0xFFFFFFFF;
constexpr uint32_t MASK_NONE = 0;
constexpr uint32_t MASK_STATIC = 1;
constexpr uint32_t MASK_DYNAMIC = 2;
constexpr uint32_t MASK_PLAYER = 4;
/// Every collider and the suspension ray.
constexpr engine::CollisionFilter FILTER{MASK_PLAYER, MASK_STATIC | MASK_DYNAMIC, 0};
}  // namespace TestVehicleMasks

/// Turns the player input into a target speed and steering angle.
class TestVehicleSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Suspension, tyre friction, drive, steering and wheel spin of ray-cast wheels.
class VehicleMechanicsSystem : public engine::System {
protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Puts both systems into the physics step, after the physics world is built and before it is simulated.
void AddTestVehicleSystems(engine::World& world);

/// One step of the input smoothing, as the input system runs it.
void SteerTowards(PlayerSteering& steering, float throttle, float steeringX);

/// The push of a suspension along the vehicle's up, from how far the ground reaches past the ray's end and the ground's
/// velocity less the vehicle's along up. None when it would pull the vehicle down by 0.25 or more.
std::optional<float> SuspensionLift(const VehicleConfiguration& config, float3 compression, float3 relativeVelocity,
                                    float3 up);

/// Builds the debug bike: a box body limited to the X-Y plane with two ray-cast wheels, drawn as outlines in
/// `material` (none: not drawn). Returns the frame.
engine::Entity AssembleTestPlayer(engine::EntityManager& entities, const Ptr<engine::Material>& material);

/// Where a test vehicle comes from: the resource path of its tree of scene objects, and where it stands.
struct TestVehicleData {
    std::string m_rig;
    float3 m_pos;
};

/// Builds a test vehicle from the tree at `data.m_rig`: its body and tyres get mesh colliders, its root the vehicle's
/// components. Returns the live vehicle, or the null entity when the tree cannot be loaded.
engine::Entity AssembleTestVehicle(engine::EntityManager& entities, engine::AssetSource& assets,
                                   const TestVehicleData& data);

/// The debug bike as a feature of a level. Nothing places it; its assembly works on the level's entities.
class TestPlayer : public Tolvex::LevelFeature {
public:
    explicit TestPlayer(Tolvex::LevelBase& _level) : LevelFeature(_level) {}

    /// Builds the bike; the command buffer is not used.
    void Assemble(engine::EntityCommandBuffer& _ecb);
    void Disassemble(engine::EntityCommandBuffer& /*_ecb*/) {}

    engine::Entity Frame() const { return m_frame; }

private:
    engine::Entity m_frame;
};

/// A test vehicle built from a tree of scene objects in the resources, as a feature of a level. Nothing places it.
class TestVehicle : public Tolvex::LevelFeature {
public:
    /// The debug bike that the content ships.
    static constexpr std::string_view DEBUG_BIKE = "rigs/test_vehicle";

    TestVehicle(Tolvex::LevelBase& _level, TestVehicleData data) : LevelFeature(_level), m_data(std::move(data)) {}

    /// Builds the vehicle from its tree; the command buffer is not used.
    void Assemble(engine::EntityCommandBuffer& _ecb);

    /// The live vehicle, once assembled.
    engine::Entity Vehicle() const { return m_vehicle; }

private:
    TestVehicleData m_data;
    engine::Entity m_vehicle;
};

}  // namespace Scrimlands
