/*
 * Sets up a small but complete world in which the riders' systems can be stepped and inspected.
 * The constructor joins the engine, the bridge, the physics and the rider systems, then puts three
 * hand-made rigs and one shared animator controller into the memory assets. A test next adds
 * ground or rails, creates a rider and calls Step(), which advances the world and the run's tick
 * count together. State then comes back through entity components, or through the run and
 * surroundings objects that the fixture shares with the world.
 */
#include "game/riders/support/RiderTest.h"

#include "engine/animation/SoftBone.h"
#include "engine/assets/GraphicsAssets.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/entities/PrefabUtils.h"
#include "game/riders/RiderDescriptions.h"
#include "game/riders/Riders.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/RigReferences.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/runs/level/SpotComponents.h"

namespace Scrimlands::Testing {

namespace {

using engine::Entity;

/// The bodies of each ragdoll, by the bones that they follow.
const std::map<std::string, std::vector<std::pair<std::string, float3>>, std::less<>> RAGDOLLS{
    {"player/ragdoll_character_skate", {{"pelvis", {0.3f, 0.3f, 0.3f}}, {"chest", {0.3f, 0.4f, 0.3f}}}},
    {"player/ragdoll_BMX_01", {{"frame", {0.6f, 0.2f, 0.1f}}, {"bars", {0.1f, 0.3f, 0.4f}}}},
    {"player/ragdoll_skate_01", {{"board", {0.8f, 0.05f, 0.2f}}}},
};

// The children's offsets add up along the chain: the pelvis at 0.95, the chest at 1.30 and the
// head at 1.65. The wheels lie 0.485 to either side of the origin along z.
engine::ObjectDescription BmxRig() {
    // Rigs face +z, and are turned to face along the track.
    engine::ObjectDescription rig{.name = "rig_bmx"};
    // Each of these strings names a child that is added further down, so a child and its entry
    // here have to be renamed together.
    rig.Add(BmxRigDescription{.animator = "skeleton",
                              .head = "head",
                              .skeleton = "skeleton",
                              .pelvis_offset = "pelvis_offset",
                              .wheel_back = "wheel_back",
                              .wheel_front = "wheel_front",
                              .follow_target = "follow_target",
                              .follow_transform = "follow_transform"});
    // Each child reference is used up before its parent gets another child, so nothing here
    // depends on children staying at one address.
    auto& skeleton = rig.AddChild("skeleton");
    skeleton.Add(engine::AnimatorDescription{std::string(RiderTest::CONTROLLER)});
    skeleton.Add(AnimationEventForwarderDescription{});
    auto& pelvis = skeleton.AddChild("pelvis", {0, 0.95f, -0.1f});
    pelvis.AddChild("chest", {0, 0.35f, 0.1f}).AddChild("head", {0, 0.35f, 0}).Add(engine::SoftBoneForce{});
    rig.AddChild("pelvis_offset");
    rig.AddChild("wheel_back", {0, 0.26f, -0.485f});
    rig.AddChild("wheel_front", {0, 0.26f, 0.485f});
    rig.AddChild("follow_target");
    rig.AddChild("follow_transform");
    auto& character = rig.AddChild("rig_character");
    auto& models = character.AddChild("ZV_characters");
    for (const char* model : {"root", "eyes", "hair_a", "cap"}) models.AddChild(model);
    // The names "frame" and "bars" are also the bone names in the RAGDOLLS entry for the BMX, as
    // "pelvis" and "chest" are for the character.
    auto& bike = character.AddChild("prefab_BMX_01");
    bike.AddChild("frame", {0, 0.45f, 0});
    bike.AddChild("bars", {0, 0.8f, 0.4f});
    return rig;
}

// The rig has only three bones to bend, so several fields share one: neck, shoulders and chest use
// "chest", while back, hips and waist use "pelvis". The animator sits on "character", and "board"
// is the bone that the skateboard's ragdoll names.
engine::ObjectDescription SkateRig() {
    engine::ObjectDescription rig{.name = "rig_skate"};
    rig.Add(SkateRigDescription{.character = "character",
                                .animator = "character",
                                .head = "head",
                                .pelvis_offset = "pelvis_offset",
                                .hands_level_control = "hands",
                                .follow_target = "pelvis_offset",
                                .follow_transform = "pelvis_offset",
                                .bend_head = "head",
                                .bend_neck = "chest",
                                .bend_shoulders = "chest",
                                .bend_chest = "chest",
                                .bend_back = "pelvis",
                                .bend_hips = "pelvis",
                                .bend_waist = "pelvis"});
    auto& character = rig.AddChild("character");
    character.Add(engine::AnimatorDescription{std::string(RiderTest::CONTROLLER)});
    auto& pelvis = character.AddChild("pelvis", {0, 0.9f, 0});
    pelvis.AddChild("chest", {0, 0.35f, 0}).AddChild("head", {0, 0.35f, 0});
    rig.AddChild("pelvis_offset");
    rig.AddChild("hands");
    rig.AddChild("rig_character").AddChild("prefab_skateboard_01").AddChild("board", {0, 0.2f, 0});
    return rig;
}

// Here "root" serves both as the animator's object and as the root field, and the body parts share
// the same three bones as in SkateRig().
engine::ObjectDescription FreerunRig() {
    engine::ObjectDescription rig{.name = "rig_freerun"};
    rig.Add(FreerunRigDescription{.animator = "root",
                                  .head = "head",
                                  .neck = "chest",
                                  .shoulders = "chest",
                                  .chest = "chest",
                                  .back = "pelvis",
                                  .hips = "pelvis",
                                  .waist = "pelvis",
                                  .hands = "chest",
                                  .feet = "pelvis",
                                  .root = "root"});
    auto& root = rig.AddChild("root");
    root.Add(engine::AnimatorDescription{std::string(RiderTest::CONTROLLER)});
    root.Add(AnimationEventForwarderDescription{});
    root.AddChild("pelvis", {0, 1, 0}).AddChild("chest", {0, 0.35f, 0}).AddChild("head", {0, 0.35f, 0});
    return rig;
}

// All three rigs name this one controller. The states carry nothing but their names, so they can
// be entered by name but play no clip from here.
engine::ControllerDescription BmxController() {
    engine::ControllerDescription controller;
    for (const char* state : {"default_pose", "bmx_rig_ride_pedal", "bmx_rig_ride_zoom", "bmx_rig_ride",
                              "bmx_rig_run_finish_brake", "bmx_rig_run_finish_step", "bmx_rig_run_finish_idle"}) {
        controller.states.push_back({.name = state});
    }
    // The only state with a slot, and the only one that a trigger leads to. The transition starts
    // from any state, so a trick can interrupt whatever is playing.
    controller.states.push_back({.name = "trick", .slot = "trick"});
    controller.anyStateTransitions.push_back({.to = "trick", .trigger = "trick"});
    return controller;
}

}  // namespace

// Looks the path up in RAGDOLLS and builds one dynamic body for each bone listed. A path that
// isn't there gives an empty entity instead of an error, so a caller has to compare the result
// with Entity().
Entity TestSurroundings::InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) {
    const auto found = RAGDOLLS.find(path);
    if (found == RAGDOLLS.end()) return {};
    engine::EntityManager& entities = Ecs::Entities();
    const Entity root = entities.CreateWith(engine::LocalTransform{position, rotation}, engine::LocalToWorld());
    for (const auto& [bone, size] : found->second) {
        // Every body starts at the root's own pose, not at its bone's, so the two bodies of the
        // character overlap until something places them.
        const Entity body = entities.CreateWith(engine::LocalTransform{position, rotation}, engine::LocalToWorld(),
                                                engine::PhysicsWorldIndex(), engine::PhysicsVelocity());
        const auto box = std::make_shared<engine::BoxCollider>(engine::BoxGeometry{.size = size});
        entities.Add(body, engine::PhysicsCollider{box, body});
        // Each body weighs 5 whatever its size, so the two-part ragdolls weigh 10 and the board 5.
        entities.Add(body, engine::PhysicsMass::CreateDynamic(box->GetMassProperties(), 5));
        entities.Add(body, Tolvex::GameObjectLink{.name = bone});
        Tolvex::LinkEntities(entities, root, body);
    }
    return root;
}

// The 2.5 is a world height, so the drop is that high only over ground at y = 0. The position
// along x and z stays as it was.
void RiderTest::CrashUpsideDown(const IPlayer& player) {
    auto& transform = entities.Get<engine::LocalTransform>(player.PlayerEntity());
    transform.position.y = 2.5f;
    transform.rotation = engine::EulerDegrees({0, 0, 180});
    // Only the spin is cleared. The linear velocity is kept, so the rider goes on moving as it
    // turns over.
    Velocity(player).angular = {};
    // The failure is tested before each step, so a rider that has failed already is not stepped at
    // all. The loop also ends quietly after 120 steps, which leaves it to the test to check
    // State(player).failed.
    for (int step = 0; step < 120 && !State(player).failed; ++step) Step();
}

RiderTest::RiderTest() {
    RegisterRiderBehaviours(host.Behaviours());
    // Each loader holds its own Ptr to the assets. The host is declared before `assets` and so is
    // destroyed after it; the copies keep the assets alive for as long as the systems can ask for
    // them.
    Tolvex::AddBridgeSystems(
        host.World(), {[source = assets](const std::string& a) { return source->Load<engine::SceneTemplate>(a); },
                       [source = assets](const std::string& a) { return source->Load<engine::Material>(a); },
                       [source = assets](const std::string& a) { return source->Load<engine::Texture2D>(a); }});
    scene.emplace(host.World());
    physics = New<Tolvex::PhysicsManager>(host.World());
    physics->EnablePhysics();
    AddRiderStepSystems(host.World());

    // LoadRig() finds the rigs by these addresses, so they have to be in place before a rider asks
    // for one.
    assets->Put(std::string(CONTROLLER), BmxController());
    assets->Put(std::string(BmxPlayer::RIG), BmxRig());
    assets->Put(std::string(SkatePlayer::RIG), SkateRig());
    assets->Put(std::string(FreerunPlayer::RIG), FreerunRig());

    // The world gets the same objects that the test holds, under their base types. That is how a
    // test can set `run->paused` or read `surroundings->sounds` and share them with the systems.
    Tolvex::SetSingleton<RiderRun>(entities, run);
    Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(surroundings));
    Tolvex::GetSingletonData<BoostData>(entities);
    Tolvex::GetSingletonData<PlayerInput>(entities);
    Tolvex::GetSingletonData<ActivePlayer>(entities);
    Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities);
}

// Members go in reverse order of declaration, with the scene first and the host last, so the world
// outlives everything that refers to it.
RiderTest::~RiderTest() = default;

// There is one ActivePlayer for the world, so a second call makes the new rider the driven one in
// place of the first.
Ptr<BmxPlayer> RiderTest::CreateLiveBmx(float3 position) {
    Ptr<BmxPlayer> player = BmxPlayer::Create(position, false);
    Tolvex::SetSingletonData(entities, ActivePlayer(*player));
    return player;
}

std::vector<Entity> RiderTest::AddGround(const std::vector<float2>& profile) {
    std::vector<Entity> ground = scene->AddGround(profile);
    // This tag is all that sets the pieces apart from the plain ground of the scene. AddRail()
    // gives its box a GrindTag instead.
    for (const Entity piece : ground) entities.Add<Tolvex::NarrowphaseContactsTag>(piece);
    return ground;
}

// The rail lies at z = 0, and fromX must be less than toX for the box to have a positive length.
// From 2 to 6 with its top at 1, the box is 4 long and 0.1 thick, centred on (4, 0.95, 0).
Entity RiderTest::AddRail(float fromX, float toX, float top) {
    const float3 size{toX - fromX, 0.1f, 0.1f};
    const Entity rail = scene->AddStatic(::Testing::PhysicsScene::Box(size), {(fromX + toX) / 2, top - size.y / 2, 0});
    entities.Add<GrindTag>(rail);
    return rail;
}

// The tick goes up after its frame, so the first frame runs with RunTicks() at 0 and Step(3)
// leaves it at 3. Calling host.Frames() directly would move the world on without the run's clock.
void RiderTest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        host.Frames(1);
        ++run->ticks;
    }
}

// A wheel can have several contacts in one step, so the colliders are gathered in a set. Three
// contacts on the rear wheel and one on the front give 2, and contacts of other colliders are
// passed over.
int RiderTest::WheelsDown(const BmxPlayer& player) {
    std::set<const engine::Collider*> wheels;
    for (const Tolvex::CollisionData& contact : entities.Buffer<Tolvex::CollisionData>(player.PlayerEntity())) {
        if (contact.collider == &player.FrontWheel() || contact.collider == &player.RearWheel()) {
            wheels.insert(contact.collider);
        }
    }
    return int(wheels.size());
}

}  // namespace Scrimlands::Testing
