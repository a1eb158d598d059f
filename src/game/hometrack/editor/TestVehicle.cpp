#include "game/hometrack/editor/TestVehicle.h"

#include "engine/entities/SystemGroups.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "game/runs/PlayerInput.h"

namespace Scrimlands {

namespace {

constexpr float3 UP{0, 1, 0};
constexpr float3 FORWARD{0, 0, 1};
constexpr float3 RIGHT{1, 0, 0};
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
/// A suspension that would pull the vehicle down harder than this is ignored.
constexpr float MIN_SUSPENSION_UP = -0.25f;

std::string PointText(float3 p) {
    return fmt::format("float3({0}f, {1}f, {2}f)", p.x, p.y, p.z);
}

}  // namespace

void SteerTowards(PlayerSteering& steering, float throttle, float steeringX) {
    const float targetSpeed = throttle * steering.TopSpeed;
    steering.DriveEngaged = targetSpeed != 0 ? 1 : 0;
    steering.DesiredSpeed += (targetSpeed - steering.DesiredSpeed) * steering.SpeedDamping;
    const float targetAngle = steeringX * steering.MaxSteeringAngle;
    steering.DesiredSteeringAngle += (targetAngle - steering.DesiredSteeringAngle) * steering.SteeringDamping;
    Log::Info(fmt::format("{}, {}", targetSpeed, targetAngle));
}

void TestVehicleSystem::OnCreate() {
    RequireForUpdate<TestVehicleComponent>();
}

void TestVehicleSystem::OnUpdate() {
    const PlayerInput input = GetSingletonData<PlayerInput>(Entities());
    for (const engine::Entity entity : Entities().Query<PlayerSteering>().Entities())
        SteerTowards(Entities().Get<PlayerSteering>(entity), input.throttle, input.steering.x);
}

void VehicleMechanicsSystem::OnCreate() {
    RequireForUpdate<VehicleConfiguration>();
}

void VehicleMechanicsSystem::OnUpdate() {
    engine::EntityManager& entities = Entities();

    // The centre of mass and the slope of every vehicle, for this step.
    for (const engine::Entity vehicle :
         entities.Query<VehicleBody, VehicleConfiguration, engine::PhysicsMass, engine::LocalTransform>().Entities()) {
        const engine::LocalTransform& transform = entities.Get<engine::LocalTransform>(vehicle);
        const engine::PhysicsMass& mass = entities.Get<engine::PhysicsMass>(vehicle);
        VehicleBody& body = entities.Get<VehicleBody>(vehicle);
        body.WorldCenterOfMass = transform.position + transform.rotation * mass.centerOfMass;
        const float up = std::abs((transform.rotation * UP).y);
        body.SlopeSlipFactor = up * up * up * up;
    }

    engine::PhysicsWorld& physics = engine::GetPhysicsWorld(GetWorld());
    engine::EntityCommandBuffer commands;
    for (const engine::Entity wheelEntity : entities.Query<engine::LocalTransform, Wheel>().Entities()) {
        const Wheel wheel = entities.Get<Wheel>(wheelEntity);
        const std::optional<int> vehicleIndex = wheel.Vehicle ? physics.IndexOf(wheel.Vehicle) : std::optional<int>();
        // A wheel without a moving vehicle ends the update; what was recorded for earlier wheels is dropped.
        if (!vehicleIndex || !physics.Bodies()[size_t(*vehicleIndex)].IsDynamic()) return;
        engine::RigidBody& vehicle = physics.Bodies()[size_t(*vehicleIndex)];

        const VehicleConfiguration config = entities.Get<VehicleConfiguration>(wheel.Vehicle);
        const VehicleBody body = entities.Get<VehicleBody>(wheel.Vehicle);
        const float3 position = vehicle.placement.position;
        const quaternion rotation = vehicle.placement.rotation;
        float steeringAngle = 0, desiredSpeed = 0;
        bool engaged = false;
        if (const PlayerSteering* steering = entities.TryGet<PlayerSteering>(wheel.Vehicle)) {
            steeringAngle = steering->DesiredSteeringAngle;
            desiredSpeed = steering->DesiredSpeed;
            engaged = steering->DriveEngaged != 0;
        }
        const float3 up = rotation * UP;
        float3 forward = rotation * FORWARD;
        float3 right = rotation * RIGHT;

        const float3 rayStart = position + rotation * wheel.ChassisFromSuspension.position;
        const float3 rayEnd = rayStart - up * (config.suspensionLength + config.wheelBase);
        const std::optional<engine::CastHit> hit = physics.CastRay(rayStart, rayEnd, TestVehicleMasks::FILTER);

        const float3 contact = hit ? hit->position : rayEnd;
        const float3 wheelPoint = contact - (position - body.WorldCenterOfMass);
        const float3 velocity = vehicle.VelocityAt(wheelPoint);

        engine::LocalTransform transform = entities.Get<engine::LocalTransform>(wheelEntity);
        if (wheel.UsedForSteering) {
            const quaternion turn = glm::angleAxis(steeringAngle, up);
            right = turn * right;
            forward = turn * forward;
            transform.rotation = glm::angleAxis(steeringAngle, UP);
        }
        const float forwardSpeed = glm::dot(velocity, forward);
        const float rightSpeed = glm::dot(velocity, right);
        const bool drives = wheel.UsedForDriving && engaged;
        const float spin = drives ? desiredSpeed : forwardSpeed;
        transform.rotation = transform.rotation * glm::angleAxis(spin / config.wheelBase * DEGREES_TO_RADIANS, RIGHT);

        if (!hit) {
            const float3 rest = rayStart - up * config.suspensionLength;
            const float3 mount = vehicle.placement.ToWorld(wheel.ChassisFromSuspension.TransformPoint(position));
            Log::Info(PointText(rest) + " " + PointText(mount));
            transform.position = rest;
        } else {
            const float fraction = hit->fraction - config.wheelBase / (config.wheelBase + config.suspensionLength);
            transform.position = rayStart + (rayEnd - rayStart) * fraction;

            engine::RigidBody* ground = hit->bodyIndex >= 0 ? &physics.Bodies()[size_t(hit->bodyIndex)] : nullptr;
            const float upSpeed = glm::dot(velocity, up);
            const float3 groundVelocity = ground ? ground->VelocityAt(hit->position) : float3(0);
            const float3 suspension =
                config.invWheelCount * (config.suspensionStrength * (hit->position - rayEnd) +
                                        config.suspensionDamping * (groundVelocity - up * upSpeed));
            const float suspensionUp = glm::dot(suspension, up);
            if (suspensionUp > MIN_SUSPENSION_UP) vehicle.ApplyImpulse(up * suspensionUp, rayEnd);

            const auto push = [&](float3 direction, float delta) {
                const float3 impulse =
                    direction * delta * vehicle.EffectiveMass(direction, wheelPoint) * config.invWheelCount;
                vehicle.ApplyImpulse(impulse, wheelPoint);
                if (ground) ground->ApplyImpulse(-impulse, wheelPoint);
            };
            const float along =
                std::clamp(desiredSpeed - forwardSpeed, -config.wheelMaxImpulseForward, config.wheelMaxImpulseForward) *
                config.wheelFrictionForward * body.SlopeSlipFactor;
            push(forward, along);
            if (drives) {
                const float across =
                    std::clamp(-rightSpeed, -config.wheelMaxImpulseRight, config.wheelMaxImpulseRight) *
                    config.wheelFrictionRight * body.SlopeSlipFactor;
                push(right, across);
            }
        }
        commands.Add(wheelEntity, transform);
        if (wheel.GraphicalRepresentation) commands.Add(wheel.GraphicalRepresentation, transform);
    }
    commands.Playback(entities);
}

void AddTestVehicleSystems(engine::World& world) {
    const auto beforeSimulation = engine::SystemOrder::Before<engine::PhysicsSimulationGroup>();
    world.AddSystem<TestVehicleSystem, engine::PhysicsSystemGroup>(beforeSimulation);
    world.AddSystem<VehicleMechanicsSystem, engine::PhysicsSystemGroup>(beforeSimulation);
}

engine::Entity AssembleTestPlayer(engine::EntityManager& entities) {
    using namespace TestVehicleMasks;
    const float3 position{0, 0, 0};
    engine::PhysicsMaterial material;
    material.friction = 0.5f;
    material.restitution = 0.5f;
    const engine::Entity frame = entities.Create("TestPlayer");
    PhysicsUtils::AddBody(
        entities, frame,
        std::make_shared<engine::BoxCollider>(engine::BoxGeometry{float3(0), quaternion(1, 0, 0, 0), float3(1, 1, 4)},
                                              FILTER, material),
        position, quaternion(1, 0, 0, 0));
    PhysicsUtils::MakeBodyDynamic(entities, frame,
                                  {.mass = 500, .linearDamping = 0.01f, .angularDamping = 0.05f, .gravityFactor = 1});
    PhysicsUtils::SetDegreesOfFreedomRelativeToWorld(entities, frame, {0, 0, position.z}, quaternion(1, 0, 0, 0),
                                                     {false, false, true}, {true, true, false});
    entities.Add(frame, VehicleConfiguration{0.5f, 0.5f, 0.5f, 10, 10, 1, 500, 0.1f, 0.5f, 1});
    entities.Add(frame, VehicleBody{1, float3(0)});
    entities.Add(frame, PlayerSteering{45, 0, 0.9f, 5, 0, 0.9f, 0});

    const struct {
        float3 position;
        uint8_t steers, drives;
    } tyres[] = {{{0, -1, -1.5f}, 0, 1}, {{0, -1, 1.5f}, 1, 0}};
    for (const auto& tyre : tyres) {
        const engine::Entity wheel = entities.Create("TestPlayerWheel");
        engine::LocalTransform transform;
        transform.position = tyre.position;
        entities.Add(wheel, transform);
        entities.Add(wheel, engine::LocalToWorld{float4x4(1)});
        entities.Add(
            wheel,
            Wheel{
                frame, engine::Entity(), tyre.steers, tyre.drives, {quaternion(1, 0, 0, 0), {0, 0, tyre.position.z}}});
    }
    return frame;
}

void TestPlayer::Assemble(engine::EntityCommandBuffer& /*_ecb*/) {
    m_frame = AssembleTestPlayer(Ecs::Entities());
}

}  // namespace Scrimlands
