/*
 * Each test writes an object tree as descriptions, turns it into entities and reads the physics
 * outcome from components or ray casts. Instantiate builds a scene tree, bakes it into a template
 * and spawns a copy, so a fault in the descriptions surfaces as an exception from that call. Named
 * assets have to be put into the store before it. Ray casts come after a Step, while baked mass
 * can be read straight away.
 */
#include "engine/assets/GraphicsAssets.h"
#include "engine/physics/authoring/BodyAuthoring.h"
#include "engine/scene/Baker.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/PhysicsScene.h"

namespace engine {
namespace {

struct PhysicsAuthoringTest : testing::Test, Testing::PhysicsScene {
    PhysicsAuthoringTest() { RegisterPhysicsBehaviours(behaviours); }

    // The baked entity is only a template. What the tests get is a second entity tree copied from
    // it.
    Entity Instantiate(const ObjectDescription& root) {
        const Ptr<SceneObject> tree = New<SceneTemplate>(root, *assets)->Build();
        return entities.Instantiate(Baker::Bake(entities, *tree, Baker::Mode::TEMPLATE));
    }

    // Gives the first entity of that name in the tree, or an empty Entity if there is none, so
    // names within a test need to be distinct.
    Entity Member(Entity root, std::string_view name) {
        for (const Entity member : entities.LinkedTree(root)) {
            if (entities.Name(member) == name) return member;
        }
        return {};
    }

    // Declared before the assets, whose initializer takes it. The constructor body fills the
    // registry afterwards, still ahead of any Instantiate.
    BehaviourRegistry behaviours;
    Ptr<Testing::MemoryAssets> assets = New<Testing::MemoryAssets>(behaviours);
};

TEST_F(PhysicsAuthoringTest, ALooseColliderIsAStaticBodyOfItsOwnWithEveryScaleApplied) {
    assets->Put("floor", MeshDescription{.positions = {{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}}, .subMeshes = {{0, 1, 2}}});
    ObjectDescription root{.name = "block", .scale = float3(2)};
    // The root's scale of 2 carries the rail to x = 10 and makes it 6 wide and 1 high. It thus
    // spans x from 7 to 13 with its top at 0.5, which is why rays at 12.9 and 13.1 fall on either
    // side of its end.
    root.AddChild("rail", {5, 0, 0}).Add(BoxColliderDescription{}).scale = {3, 0.5f, 1};
    root.AddChild("floor").Add(MeshColliderDescription{.mesh = "floor"}).scale = {1, 4, 1};
    const Entity block = Instantiate(root);
    Step(2);

    const CastHit rail = Physics().CastRay({12.9f, 10, 0}, {12.9f, -10, 0}).value();
    EXPECT_EQ(rail.entity, Member(block, "rail"));
    EXPECT_NEAR(rail.position.y, 0.5, 1e-3);
    EXPECT_FALSE(Physics().CastRay({13.1f, 10, 0}, {13.1f, -10, 0}));
    // The triangle's height of 1 is scaled by 4 and then by 2, giving 8.
    EXPECT_NEAR(Physics().CastRay({0, 10, 0}, {}).value().position.y, 8, 1e-3);
}

TEST_F(PhysicsAuthoringTest, ABodyGathersTheCollidersBelowIt) {
    ObjectDescription root{.name = "cart"};
    root.Add(PhysicsBodyDescription{.mass = 4});
    root.AddChild("front", {3, 0, 0}).Add(SphereColliderDescription{});
    root.AddChild("rear", {1, 0, 0}).Add(SphereColliderDescription{});
    const Entity cart = Instantiate(root);
    Step();

    // One body in all: the two child colliders belong to the cart instead of becoming static
    // bodies of their own.
    EXPECT_EQ(Physics().Bodies().size(), 1u);
    // Equal spheres at x = 3 and x = 1 balance at 2.
    EXPECT_EQ(entities.Get<PhysicsMass>(cart).centerOfMass, float3(2, 0, 0));
    EXPECT_EQ(entities.Get<PhysicsMass>(cart).inverseMass, 0.25f);
    // Pairs follow the order of the children, so index 1 is the rear. A hit's collider key can be
    // looked up here to find the child that was struck.
    const PhysicsColliderKeyEntityPair rear = entities.Buffer<PhysicsColliderKeyEntityPair>(cart).at(1);
    EXPECT_EQ(rear.entity, Member(cart, "rear"));
    EXPECT_EQ(Physics().CastRay({1, 5, 0}, {1, 0, 0}).value().colliderKey, rear.key);
}

TEST_F(PhysicsAuthoringTest, ABodyMayGiveItsCentreOfMassInPlaceOfItsColliders) {
    // A cart that carries its load over its rear wheel.
    ObjectDescription root{.name = "cart"};
    root.Add(PhysicsBodyDescription{.mass = 4, .centerOfMass = float3(1, 0.5f, 0)});
    root.AddChild("front", {3, 0, 0}).Add(SphereColliderDescription{});
    root.AddChild("rear", {1, 0, 0}).Add(SphereColliderDescription{});
    const Entity cart = Instantiate(root);

    const PhysicsMass& mass = entities.Get<PhysicsMass>(cart);
    EXPECT_EQ(mass.centerOfMass, float3(1, 0.5f, 0));
    EXPECT_EQ(mass.inverseMass, 0.25f);
    // It turns about its load as hard as its wheels' reach from there makes it: each half of the mass (a wheel of
    // radius 0.5) is 2.06 or 0.5 away, not the 1 of the wheels' own middle.
    const float3x3 axes = glm::mat3_cast(mass.inertiaOrientation);
    const float3 i = mass.inverseInertia;
    // Turns the diagonal from the principal axes back into the body's axes, as the baked
    // orientation may order them differently.
    const float3x3 inverseInertia = axes * float3x3({i.x, 0, 0}, {0, i.y, 0}, {0, 0, i.z}) * glm::transpose(axes);
    // For two solid spheres of 2 each: 0.4 r² is 0.1, and the mean squared distance is 2.25, so
    // the inertia is 4 * 2.35 = 9.4. All offsets lie in the xy plane, so z is uncoupled and the
    // reciprocal of one element is enough.
    EXPECT_NEAR(1 / inverseInertia[2][2], 4 * (0.4f * 0.25f + (4.25f + 0.25f) / 2), 1e-3f);
}

TEST_F(PhysicsAuthoringTest, AHingeOfAnInstanceSwingsAboutItsAxisUpToItsLimit) {
    ObjectDescription root{.name = "gate"};
    ObjectDescription& post = root.AddChild("post", {0, 5, 0}, EulerDegrees({0, 40, 0}));
    // Kinematic, so that the post stays put while gravity pulls the arm down.
    post.Add(PhysicsBodyDescription{BodyMotion::KINEMATIC}).Add(SphereColliderDescription{});
    post.AddChild("arm")
        .Add(PhysicsBodyDescription{})
        .Add(CapsuleColliderDescription{{{}, RIGHT, 0.1f}})
        .Add(PhysicsJointDescription{
            .kind = JointKind::HINGE, .connectedBody = "post", .axis = FORWARD, .minDegrees = -30, .maxDegrees = 80});
    const Entity arm = Member(Instantiate(root), "arm");
    Step(120);

    // A moving body is cut loose from its parent, and only the joint still holds the arm at the
    // post.
    EXPECT_FALSE(entities.Has<Parent>(arm));
    EXPECT_LT(glm::distance(TransformOf(arm).position, float3(0, 5, 0)), 0.01);
    // The arm starts level and falls to its lower limit of -30 degrees, measured about the post's
    // axis, which is itself yawed by 40.
    EXPECT_LT(glm::distance(TransformOf(arm).Right(), EulerDegrees({0, 40, -30}) * RIGHT), 0.02);
}

TEST_F(PhysicsAuthoringTest, ImpossibleValuesAreRefused) {
    EXPECT_THROW(Instantiate(ObjectDescription().Add(PhysicsBodyDescription{.mass = 0})), FormatError);
    EXPECT_THROW(Instantiate(ObjectDescription().Add(PhysicsJointDescription{.connectedBody = "nobody"})), FormatError);
    EXPECT_THROW(Instantiate(ObjectDescription().Add(MeshColliderDescription{.mesh = "missing"})), FormatError);
}

}  // namespace
}  // namespace engine
