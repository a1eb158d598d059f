/*
 * Runs ray-cast wheeled vehicles inside the physics step and builds two rigs that carry the
 * components for it. One system smooths the player's input into PlayerSteering; the other reads
 * that component, casts a ray for each wheel and turns a hit into impulses on the vehicle's rigid
 * body. Configuration, steering and the per-step body values live on the vehicle entity, and a
 * wheel reaches them through its Vehicle reference. Wheel transforms wait in a command buffer
 * until the last wheel is done. One rig is put together in code, the other is converted from a
 * tree of scene objects into template entities and then instantiated.
 */
#include "game/hometrack/editor/TestVehicle.h"

#include "engine/Engine.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/MeshRendering.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneTemplate.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "framework/levels/meshing/MeshUtils.h"
#include "game/riders/IPlayer.h"
#include "game/runs/PlayerInput.h"

namespace Scrimlands {

namespace MeshUtils = Tolvex::MeshUtils;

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

constexpr float4 RAY_COLOR{1, 1, 1, 1};
constexpr float4 SUSPENSION_COLOR{0, 1, 0, 1};
constexpr float4 DRIVE_COLOR{1, 0, 0, 1};
constexpr float4 FRICTION_COLOR{0, 0, 1, 1};

/// Where a vehicle that asks for it draws its rays and impulses; none without an engine.
engine::DebugDraw* DebugLines(const VehicleConfiguration& config) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return config.drawDebugInformation && engine ? &engine->Graphics().Debug() : nullptr;
}

/// The plain lit material of the debug shapes, from the resources.
Ptr<engine::Material> DebugMaterial() {
    // Current() is used without a null check, unlike the lookup in DebugLines, so the features'
    // Assemble methods need a running engine.
    return engine::Engine::Current().Assets().Load<engine::Material>("Materials/DebugLit");
}

}  // namespace

// Both values close a fixed share of the remaining gap at each call, with no time step involved,
// so the feel depends on how often this runs. With TopSpeed 5, SpeedDamping 0.9 and full throttle,
// DesiredSpeed goes from 0 to 4.5 and then to 4.95. A damping of 1 would jump straight to the
// target and 0 would never move.
void SteerTowards(PlayerSteering& steering, float throttle, float steeringX) {
    const float targetSpeed = throttle * steering.TopSpeed;
    // The flag follows the raw target, not the smoothed speed: releasing the throttle disengages
    // the drive at once, while DesiredSpeed is still running down towards zero.
    steering.DriveEngaged = targetSpeed != 0 ? 1 : 0;
    steering.DesiredSpeed += (targetSpeed - steering.DesiredSpeed) * steering.SpeedDamping;
    const float targetAngle = steeringX * steering.MaxSteeringAngle;
    steering.DesiredSteeringAngle += (targetAngle - steering.DesiredSteeringAngle) * steering.SteeringDamping;
    Log::Info(fmt::format("{}, {}", targetSpeed, targetAngle));
}

std::optional<float> SuspensionLift(const VehicleConfiguration& config, float3 compression, float3 relativeVelocity,
                                    float3 up) {
    // Spring plus damper, shared out over the wheels. With strength 500, invWheelCount 0.5 and the
    // ground reaching 0.4 past the ray's end along up, the spring part is 0.5 * 500 * 0.4 = 100. A
    // vehicle sinking at 2 over still ground has a relative velocity of +2 along up, so the damper
    // adds to the push.
    const float3 impulse =
        config.invWheelCount * (config.suspensionStrength * compression + config.suspensionDamping * relativeVelocity);
    const float lift = glm::dot(impulse, up);
    // The bound is strict: a small downward pull such as -0.2 still counts as a result, while
    // exactly -0.25 gives none. Callers must test the optional itself, because a lift of zero is a
    // valid answer.
    return lift > MIN_SUSPENSION_UP ? std::optional(lift) : std::nullopt;
}

void TestVehicleSystem::OnCreate() {
    // The gate is the component on the root of a converted vehicle, but the update then steers
    // every entity that has a PlayerSteering, whichever rig it belongs to.
    RequireForUpdate<TestVehicleComponent>();
}

void TestVehicleSystem::OnUpdate() {
    // There is one input for the whole world, so all steered vehicles receive the same throttle
    // and steering.
    const PlayerInput input = GetSingletonData<PlayerInput>(Entities());
    for (const engine::Entity entity : Entities().Query<PlayerSteering>().Entities())
        SteerTowards(Entities().Get<PlayerSteering>(entity), input.throttle, input.steering.x);
}

void VehicleMechanicsSystem::OnCreate() {
    RequireForUpdate<VehicleConfiguration>();
}

namespace {

/// The centre of mass and the slope of every vehicle, for this step.
void UpdateVehicleBodies(engine::EntityManager& entities) {
    // Runs before any wheel moves, because MoveWheel copies VehicleBody and would otherwise work
    // with the values of the step before.
    for (const engine::Entity vehicle :
         entities.Query<VehicleBody, VehicleConfiguration, engine::PhysicsMass, engine::LocalTransform>().Entities()) {
        const engine::LocalTransform& transform = entities.Get<engine::LocalTransform>(vehicle);
        const engine::PhysicsMass& mass = entities.Get<engine::PhysicsMass>(vehicle);
        VehicleBody& body = entities.Get<VehicleBody>(vehicle);
        // The mass stores its centre in the body's own space, so it has to be rotated before the
        // position is added.
        body.WorldCenterOfMass = transform.position + transform.rotation * mass.centerOfMass;
        // The height of the body's up axis is the cosine of its tilt. The fourth power makes grip
        // fade quickly: upright gives 1, a tilt of 60 degrees gives 0.5 and so a factor of 0.0625.
        // The absolute value makes an overturned body count like an upright one.
        const float up = std::abs((transform.rotation * UP).y);
        body.SlopeSlipFactor = up * up * up * up;
    }
}

/// What the driver asks of a vehicle; nothing for a vehicle without steering.
struct DriverRequest {
    float steeringAngle = 0;
    float desiredSpeed = 0;
    bool engaged = false;
};

// The values are copied out, so the request stays valid whatever happens to the component later in
// the step.
DriverRequest RequestOf(engine::EntityManager& entities, engine::Entity vehicle) {
    const PlayerSteering* steering = entities.TryGet<PlayerSteering>(vehicle);
    if (!steering) return {};
    return {steering->DesiredSteeringAngle, steering->DesiredSpeed, steering->DriveEngaged != 0};
}

/// A wheel that touches the ground: where its ray met it, the point of the vehicle that the wheel pushes at, the
/// wheel's frame after steering and its speeds along that frame.
struct WheelContact {
    // A reference to the caller's hit, so a contact must not outlive the call that it is built
    // for.
    const engine::CastHit& hit;
    float3 rayEnd;
    float3 wheelPoint;
    float3 velocity;
    float3 up, forward, right;
    float forwardSpeed, rightSpeed;
};

/// The suspension's lift, then the grip of the tyre along the wheel and, for a driven wheel, across it; what the
/// vehicle gets, the ground it stands on gets back.
void GripGround(engine::PhysicsWorld& physics, engine::RigidBody& vehicle, const VehicleConfiguration& config,
                const VehicleBody& body, const WheelContact& c, float desiredSpeed, bool drives,
                engine::DebugDraw* debug) {
    // A negative index means that the ray hit something without a rigid body; the ground then
    // counts as standing still and receives no impulse.
    engine::RigidBody* ground = c.hit.bodyIndex >= 0 ? &physics.Bodies()[size_t(c.hit.bodyIndex)] : nullptr;
    const float upSpeed = glm::dot(c.velocity, c.up);
    const float3 groundVelocity = ground ? ground->VelocityAt(c.hit.position) : float3(0);
    // Only the vehicle's speed along up is subtracted, so sliding sideways does not feed the
    // damper. The compression is zero when the ground just touches the ray's end and grows as the
    // ground comes closer to the mount.
    if (const std::optional<float> lift =
            SuspensionLift(config, c.hit.position - c.rayEnd, groundVelocity - c.up * upSpeed, c.up)) {
        vehicle.ApplyImpulse(c.up * *lift, c.rayEnd);
        if (debug) debug->Line(c.rayEnd, c.rayEnd + c.up * *lift, SUSPENSION_COLOR);
    }

    // Turns a wanted change of speed into an impulse: the effective mass is what the body opposes
    // at that point and in that direction, and invWheelCount leaves each wheel its share. The
    // ground gets the exact opposite at the same point.
    const auto push = [&](float3 direction, float delta, float4 color) {
        const float3 impulse =
            direction * delta * vehicle.EffectiveMass(direction, c.wheelPoint) * config.invWheelCount;
        vehicle.ApplyImpulse(impulse, c.wheelPoint);
        if (ground) ground->ApplyImpulse(-impulse, c.wheelPoint);
        if (debug) debug->Line(c.wheelPoint, c.wheelPoint + impulse, color);
    };
    // The limit applies to the speed difference, before mass comes in. At a desired speed of 5 and
    // an actual 3 the difference of 2 passes a limit of 10 unchanged; friction 0.5 on level ground
    // then leaves a change of 1 for the push.
    const float along =
        std::clamp(desiredSpeed - c.forwardSpeed, -config.wheelMaxImpulseForward, config.wheelMaxImpulseForward) *
        config.wheelFrictionForward * body.SlopeSlipFactor;
    push(c.forward, along, DRIVE_COLOR);
    if (drives) {
        // The target sideways speed is zero, so this works against whatever sideways slip the
        // wheel has.
        const float across = std::clamp(-c.rightSpeed, -config.wheelMaxImpulseRight, config.wheelMaxImpulseRight) *
                             config.wheelFrictionRight * body.SlopeSlipFactor;
        push(c.right, across, FRICTION_COLOR);
    }
}

/// Casts a wheel's suspension ray, turns and spins the wheel, pushes its vehicle and records where the wheel and its
/// picture go. False for a wheel without a moving vehicle.
bool MoveWheel(engine::EntityManager& entities, engine::PhysicsWorld& physics, engine::Entity wheelEntity,
               engine::EntityCommandBuffer& commands) {
    const Wheel wheel = entities.Get<Wheel>(wheelEntity);
    // An unset Vehicle is tested first, so the physics world is only asked about real entities.
    // The index also has to belong to a dynamic body, as the impulses are meant for something that
    // can move.
    const std::optional<int> vehicleIndex = wheel.Vehicle ? physics.IndexOf(wheel.Vehicle) : std::optional<int>();
    if (!vehicleIndex || !physics.Bodies()[size_t(*vehicleIndex)].IsDynamic()) return false;
    engine::RigidBody& vehicle = physics.Bodies()[size_t(*vehicleIndex)];

    // The vehicle must carry both VehicleConfiguration and VehicleBody; they are fetched here
    // without a check, unlike the steering, which may be absent.
    const VehicleConfiguration config = entities.Get<VehicleConfiguration>(wheel.Vehicle);
    const VehicleBody body = entities.Get<VehicleBody>(wheel.Vehicle);
    // Position and rotation come from the physics body rather than from the entity's
    // LocalTransform, so the ray starts where the simulation has the vehicle.
    const float3 position = vehicle.placement.position;
    const quaternion rotation = vehicle.placement.rotation;
    const DriverRequest request = RequestOf(entities, wheel.Vehicle);
    const float3 up = rotation * UP;
    float3 forward = rotation * FORWARD;
    float3 right = rotation * RIGHT;

    const float3 rayStart = position + rotation * wheel.ChassisFromSuspension.position;
    // The ray covers the suspension and the wheel's radius, since it has to reach the ground under
    // the tyre and not just the axle. Length 1 and radius 0.5 give a ray of 1.5.
    const float3 rayEnd = rayStart - up * (config.suspensionLength + config.wheelBase);
    const std::optional<engine::CastHit> hit = physics.CastRay(rayStart, rayEnd, TestVehicleMasks::FILTER);
    engine::DebugDraw* debug = DebugLines(config);
    if (debug) debug->Line(rayStart, rayEnd, RAY_COLOR);

    const float3 contact = hit ? hit->position : rayEnd;
    // The contact shifted by the offset from the body's origin to its centre of mass. When the two
    // coincide this is the contact itself. In the air the ray's end stands in for the contact, so
    // the speeds below are still defined.
    const float3 wheelPoint = contact - (position - body.WorldCenterOfMass);
    const float3 velocity = vehicle.VelocityAt(wheelPoint);

    engine::LocalTransform transform = entities.Get<engine::LocalTransform>(wheelEntity);
    if (wheel.UsedForSteering) {
        // The frame for the forces turns about the vehicle's up in world space, while the wheel's
        // own rotation is set about plain UP.
        const quaternion turn = glm::angleAxis(request.steeringAngle, up);
        right = turn * right;
        forward = turn * forward;
        transform.rotation = glm::angleAxis(request.steeringAngle, UP);
    }
    const float forwardSpeed = glm::dot(velocity, forward);
    const float rightSpeed = glm::dot(velocity, right);
    const bool drives = wheel.UsedForDriving && request.engaged;
    // A driven wheel turns at the speed the driver wants, even when the vehicle lags behind it;
    // any other wheel rolls with the ground speed along its forward axis.
    const float spin = drives ? request.desiredSpeed : forwardSpeed;
    // Speed over radius is taken as degrees for this update: a speed of 5 on a radius of 0.5 turns
    // the wheel by 10 degrees. Multiplying on the right makes it spin about its own axle after
    // steering has been applied. The radius must not be zero.
    transform.rotation = transform.rotation * glm::angleAxis(spin / config.wheelBase * DEGREES_TO_RADIANS, RIGHT);

    if (!hit) {
        const float3 rest = rayStart - up * config.suspensionLength;
        const float3 mount = vehicle.placement.ToWorld(wheel.ChassisFromSuspension.TransformPoint(position));
        Log::Info(PointText(rest) + " " + PointText(mount));
        // Without ground the wheel hangs at the full suspension length and no impulse is applied.
        transform.position = rest;
    } else {
        // Lifts the wheel's centre one radius above the contact. With radius 0.5 and length 1 a
        // hit at fraction 0.8 lies 1.2 below the mount; subtracting a third leaves 0.4667 of 1.5,
        // which is 0.7 below it.
        const float fraction = hit->fraction - config.wheelBase / (config.wheelBase + config.suspensionLength);
        transform.position = rayStart + (rayEnd - rayStart) * fraction;
        GripGround(physics, vehicle, config, body,
                   {*hit, rayEnd, wheelPoint, velocity, up, forward, right, forwardSpeed, rightSpeed},
                   request.desiredSpeed, drives, debug);
    }
    commands.Add(wheelEntity, transform);
    // The picture gets the same transform as the wheel, so it has to live in the same space as the
    // wheel entity.
    if (wheel.GraphicalRepresentation) commands.Add(wheel.GraphicalRepresentation, transform);
    return true;
}

}  // namespace

void VehicleMechanicsSystem::OnUpdate() {
    engine::EntityManager& entities = Entities();
    UpdateVehicleBodies(entities);

    engine::PhysicsWorld& physics = engine::GetPhysicsWorld(GetWorld());
    engine::EntityCommandBuffer commands;
    for (const engine::Entity wheelEntity : entities.Query<engine::LocalTransform, Wheel>().Entities()) {
        // A wheel without a moving vehicle ends the update; what was recorded for earlier wheels is dropped.
        if (!MoveWheel(entities, physics, wheelEntity, commands)) return;
    }
    // Played back after the loop, so the wheel query is not disturbed by component writes while it
    // is being walked.
    commands.Playback(entities);
}

void AddTestVehicleSystems(engine::World& world) {
    const auto beforeSimulation = engine::SystemOrder::Before<engine::PhysicsSimulationGroup>();
    world.AddSystem<TestVehicleSystem, engine::PhysicsSystemGroup>(beforeSimulation);
    world.AddSystem<VehicleMechanicsSystem, engine::PhysicsSystemGroup>(beforeSimulation);
}

namespace {

/// Dynamic bodies of the rigs: light damping and full gravity.
engine::Entity MakeDynamic(engine::EntityManager& entities, engine::Entity body, float mass) {
    PhysicsUtils::MakeBodyDynamic(entities, body,
                                  {.mass = mass, .linearDamping = 0.01f, .angularDamping = 0.05f, .gravityFactor = 1});
    return body;
}

/// An outline drawn by an entity of its own, turned to face along z.
engine::Entity CreateOutline(engine::EntityManager& entities, std::string name, const Ptr<engine::Mesh>& mesh,
                             const Ptr<engine::Material>& material, float3 position) {
    const engine::Entity entity = entities.Create(std::move(name));
    // The quarter turn takes the mesh's x axis onto z, the direction in which the rigs are long.
    entities.Add(entity, engine::LocalTransform{position, glm::angleAxis(glm::radians(-90.0f), UP), 1});
    entities.Add(entity, engine::LocalToWorld{float4x4(1)});
    // Without a material the entity still exists with its transforms and simply draws nothing.
    if (material) entities.Add(entity, engine::MeshRendering{.mesh = mesh, .materials = {material}});
    return entity;
}

/// A band along the inside of an outline, black all over.
Ptr<engine::Mesh> BandMesh(const MeshUtils::Path& outline) {
    constexpr float BAND_WIDTH = 0.25f;
    return MeshUtils::CreatePathMesh(outline, BAND_WIDTH, MeshUtils::Position::Inside, true, {}, float4(0), float4(0));
}

}  // namespace

engine::Entity AssembleTestPlayer(engine::EntityManager& entities, const Ptr<engine::Material>& material) {
    using namespace TestVehicleMasks;
    const float3 position{0, 0, 0};
    // The bike is built along its own z, and turned so that it rides along the world's x, the one way that the
    // side-on world leaves it free to go.
    const quaternion heading = glm::angleAxis(glm::radians(90.0f), UP);
    const Ptr<engine::Mesh> frameMesh = BandMesh(MeshUtils::GetRect(4, 1, {}, false));
    const engine::Entity visual = CreateOutline(entities, "TestPlayerVisual", frameMesh, material, position);

    const engine::Entity frame = entities.Create("TestPlayer");
    if (material) entities.Add(frame, engine::MeshRendering{.mesh = frameMesh, .materials = {material}});
    entities.Add(frame, engine::LocalToWorld{float4x4(1)});
    // As a child of the frame the outline follows the body without any code of its own.
    entities.Add(visual, engine::Parent{frame});
    engine::PhysicsMaterial bodyMaterial;
    bodyMaterial.friction = 0.5f;
    bodyMaterial.restitution = 0.5f;
    PhysicsUtils::AddBody(
        entities, frame,
        std::make_shared<engine::BoxCollider>(engine::BoxGeometry{float3(0), quaternion(1, 0, 0, 0), float3(1, 1, 4)},
                                              FILTER, bodyMaterial),
        position, heading);
    MakeDynamic(entities, frame, 500);
    // It moves only in the x-y plane, and turns only about z: the joint's frame is the world's, whatever the
    // frame's heading.
    PhysicsUtils::SetDegreesOfFreedomRelativeToWorld(entities, frame, {0, 0, position.z}, glm::conjugate(heading),
                                                     {false, false, true}, {true, true, false});
    // In field order: radius 0.5, both frictions 0.5, both limits 10, suspension length 1,
    // strength 500, damping 0.1, a half share for each of two wheels, and debug drawing on. Adding
    // a tyre below means adjusting the share.
    entities.Add(frame, VehicleConfiguration{0.5f, 0.5f, 0.5f, 10, 10, 1, 500, 0.1f, 0.5f, 1});
    entities.Add(frame, VehicleBody{1, float3(0)});
    entities.Add(frame, PlayerSteering{45, 0, 0.9f, 5, 0, 0.9f, 0});

    const Ptr<engine::Mesh> tyreMesh = BandMesh(MeshUtils::GetCircle(1, 8, {}, false));
    const struct {
        float3 position;
        // The rear tyre drives and the front one steers. The positions are in the bike's own
        // space: the heading takes the rear one from z = -1.5 to x = -1.5 in the world.
        uint8_t steers, drives;
    } tyres[] = {{{0, -1, -1.5f}, 0, 1}, {{0, -1, 1.5f}, 1, 0}};
    for (const auto& tyre : tyres) {
        const engine::Entity outline =
            CreateOutline(entities, "TestPlayerTyre", tyreMesh, material, heading * tyre.position);
        engine::LocalTransform& turned = entities.Get<engine::LocalTransform>(outline);
        // The heading goes on the left so that it acts after the outline's own turn. Here +90 and
        // -90 degrees about the same axis cancel, which leaves the tyre flat in the world's x-y
        // plane.
        turned.rotation = heading * turned.rotation;
        const engine::Entity wheel = entities.Create("TestPlayerWheel");
        engine::LocalTransform transform;
        transform.position = heading * tyre.position;
        entities.Add(wheel, transform);
        entities.Add(wheel, engine::LocalToWorld{float4x4(1)});
        // The mount sits a suspension's length above the tyre, in the space of the frame at the origin.
        entities.Add(
            wheel,
            Wheel{
                frame, engine::Entity(), tyre.steers, tyre.drives, {quaternion(1, 0, 0, 0), {0, 0, tyre.position.z}}});
    }
    return frame;
}

void TestPlayer::Assemble(engine::EntityCommandBuffer& /*_ecb*/) {
    m_frame = AssembleTestPlayer(Ecs::Entities(), DebugMaterial());
}

namespace {

/// A yaw of about 116.6 degrees.
const quaternion TEST_VEHICLE_ROTATION(0.52532196f, 0, 0.8509035f, 0);
constexpr size_t NAME_CAPACITY = 128;

/// The entities of a tree of scene objects, by the objects' names, in the order in which they were made.
struct ConvertedTree {
    std::unordered_map<std::string, engine::Entity> byName;
    std::vector<engine::Entity> inOrder;

    engine::Entity Find(const std::string& name) const {
        // An absent name gives the null entity, so callers test the result before they use it.
        const auto found = byName.find(name);
        return found == byName.end() ? engine::Entity() : found->second;
    }
};

/// Makes a template entity of an object, placed in the world, that remembers its parent for later.
void ConvertObject(engine::EntityManager& entities, const engine::SceneObject& object, engine::Entity parent,
                   ConvertedTree& tree) {
    const engine::Entity entity = entities.Create(object.Name());
    // When several objects share a name the first one met keeps it; the later ones are still in
    // inOrder but cannot be found by name.
    tree.byName.try_emplace(object.Name(), entity);
    tree.inOrder.push_back(entity);
    entities.Add<engine::Template>(entity);
    entities.Add(entity, engine::LocalToWorld{float4x4(1)});
    // The transform is in world space for now, and its single scale is taken from x, so objects
    // are expected to be scaled evenly.
    entities.Add(entity, engine::LocalTransform{object.Position(), object.Rotation(), object.LocalScale().x});
    // The root has no parent and so never gets a ParentInfoData, which is how ParentTheRest knows
    // to leave it alone.
    if (parent) {
        entities.Add(entity,
                     ParentInfoData{parent, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    }
    const auto* renderer = object.GetBehaviour<engine::MeshRenderer>();
    if (renderer && renderer->GetMesh() && !renderer->Materials().empty()) {
        const Ptr<engine::Mesh>& mesh = renderer->GetMesh();
        entities.Add(entity, engine::MeshRendering{.mesh = mesh,
                                                   .materials = {renderer->Materials().front()},
                                                   .layer = engine::LAYER_WORLD,
                                                   .castShadows = true,
                                                   .receiveShadows = false,
                                                   .bounds = mesh->Bounds()});
    }
    // Parents are recorded before their children, so the root is first in inOrder;
    // AssembleTestVehicle relies on that.
    for (const Ptr<engine::SceneObject>& child : object.Children()) ConvertObject(entities, *child, entity, tree);
}

/// A mesh collider from the mesh that the entity draws. False, with a line in the log, when it draws none.
bool AddMeshCollider(engine::EntityManager& entities, engine::Entity entity, int32_t groupIndex,
                     const engine::PhysicsMaterial& material) {
    const auto* rendering = entities.TryGet<engine::MeshRendering>(entity);
    if (!rendering || !rendering->mesh) {
        Log::Error(fmt::format("Test vehicle: {} has no mesh for its collider", entities.Name(entity)));
        return false;
    }
    // Works on a copy of the shared filter, of which only the group differs between the body and
    // the tyres.
    engine::CollisionFilter filter = TestVehicleMasks::FILTER;
    filter.groupIndex = groupIndex;
    const engine::ColliderPtr collider = PhysicsUtils::CreateMeshCollider(*rendering->mesh, filter, material);
    entities.Add(entity, engine::PhysicsCollider{.value = collider, .owner = entity});
    entities.Add(entity, engine::PhysicsWorldIndex{0});
    return true;
}

/// Colliders for the body and the tyres, and the vehicle's components on the root.
void ConstructVehicle(engine::EntityManager& entities, engine::Entity root, const ConvertedTree& tree) {
    // The names must match those of the rig's objects exactly. A part that is not found is skipped
    // below and stays a null reference in TestVehicleComponent.
    const engine::Entity body = tree.Find("collider_mesh_body");
    const engine::Entity steering = tree.Find("steering_front");
    const engine::Entity front = tree.Find("art_tire_front");
    const engine::Entity back = tree.Find("art_tire_back");

    engine::PhysicsMaterial solid;
    solid.friction = 0.5f;
    solid.restitution = 0.5f;
    // The body becomes dynamic only once it has a collider; a failed collider leaves it as plain
    // scenery.
    if (body && AddMeshCollider(entities, body, 0, solid)) MakeDynamic(entities, body, 100);
    engine::PhysicsMaterial ghostly;
    // The tyres have colliders but no collision response, so they do not push against what they
    // touch.
    ghostly.collisionResponse = engine::CollisionResponse::NONE;
    ghostly.friction = 0;
    ghostly.restitution = 0;
    for (const engine::Entity tyre : {back, front}) {
        if (tyre) AddMeshCollider(entities, tyre, 1, ghostly);
    }

    constexpr float SUSPENSION_STRENGTH = 1000, SUSPENSION_DAMPING = 0.1f;
    entities.Add(
        root, TestVehicleComponent{body, steering, front, back, float3(0), float3(0), float3(0), float3(0),
                                   SUSPENSION_STRENGTH, SUSPENSION_DAMPING, SUSPENSION_STRENGTH, SUSPENSION_DAMPING});
    entities.Add(root, PlayerSteering{45, 0, 0.9f, 10, 0, 0.9f, 0});
}

/// Parents what has no collider; bodies with colliders stay in world space.
void ParentTheRest(engine::EntityManager& entities, const ConvertedTree& tree) {
    for (const engine::Entity entity : tree.inOrder) {
        const ParentInfoData* info = entities.TryGet<ParentInfoData>(entity);
        if (!info) continue;
        if (!entities.Has<engine::PhysicsCollider>(entity)) {
            // Copied first, so that nothing reads through the pointer while components are being
            // added to the same entity.
            const ParentInfoData kept = *info;
            entities.Add(entity, engine::Parent{kept.m_parent});
            // Replaces the world-space transform from the conversion with the local one, now that
            // it is relative to a parent.
            entities.Add(entity,
                         engine::LocalTransform{kept.m_localPosition, kept.m_localRotation, kept.m_localScale.x});
        }
        entities.Remove<ParentInfoData>(entity);
    }
}

}  // namespace

engine::Entity AssembleTestVehicle(engine::EntityManager& entities, engine::AssetSource& assets,
                                   const TestVehicleData& data) {
    const Ptr<engine::SceneTemplate> source = assets.Load<engine::SceneTemplate>(data.m_rig);
    if (!source) {
        Log::Error("Test vehicle: no tree of scene objects at " + data.m_rig);
        return {};
    }
    const Ptr<engine::SceneObject> instance = source->Build();
    // The placement has to come before the conversion, which reads the world positions of the
    // objects.
    instance->SetPosition(data.m_pos);
    instance->SetRotation(TEST_VEHICLE_ROTATION);

    ConvertedTree tree;
    tree.byName.reserve(NAME_CAPACITY);
    ConvertObject(entities, *instance, {}, tree);
    const engine::Entity root = tree.inOrder.front();
    ConstructVehicle(entities, root, tree);
    // Must follow ConstructVehicle: whether an entity has a collider by then decides if it is
    // parented or stays in world space.
    ParentTheRest(entities, tree);
    // The root is left out, since the others are linked to it. This has to be done before the root
    // is instantiated.
    for (const engine::Entity entity : std::span(tree.inOrder).subspan(1)) LinkEntities(entities, root, entity);
    instance->Destroy();

    entities.Add(root, ActivePlayer());
    // The result is the new instance, not the template root that was built above.
    return entities.Instantiate(root);
}

void TestVehicle::Assemble(engine::EntityCommandBuffer& /*_ecb*/) {
    m_vehicle = AssembleTestVehicle(Ecs::Entities(), engine::Engine::Current().Assets(), m_data);
}

}  // namespace Scrimlands
