#include "engine/graphics/Mesh.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsData.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "support/engine/LogCapture.h"
#include "support/engine/PhysicsScene.h"

namespace Tolvex {
namespace {

using engine::CollisionResponse;
using engine::Entity;

struct PhysicsUtilsTest : testing::Test, Testing::PhysicsScene {
    PhysicsUtilsTest() { physics->EnablePhysics(); }

    engine::SimpleCollider& ColliderOf(Entity body) {
        return dynamic_cast<engine::SimpleCollider&>(*entities.Get<engine::PhysicsCollider>(body).value);
    }

    Entity AddBall(float3 position) {
        return PhysicsUtils::CreateDynamicBody(entities, position, {}, Sphere(0.5f), {}, {}, 2);
    }

    Ptr<PhysicsManager> physics = New<PhysicsManager>(world);
};

TEST(PhysicsManagerTest, PhysicsStartsOffAndBodiesKeepTheirStateWhileItIs) {
    Testing::PhysicsScene scene;
    DestroySingletonData<engine::PhysicsStep>(scene.entities);
    const auto physics = New<PhysicsManager>(scene.world);
    const Entity ball = scene.AddDynamic(scene.Sphere(1), {});
    scene.Step();
    EXPECT_FALSE(physics->IsPhysicsEnabled());
    EXPECT_EQ(scene.VelocityOf(ball).linear.y, 0);
    EXPECT_EQ(GetSingletonData<engine::PhysicsStep>(scene.entities).solverIterationCount, 32);

    physics->EnablePhysics();
    scene.Step();
    physics->DisablePhysics();
    scene.Step(5);
    EXPECT_FLOAT_EQ(scene.VelocityOf(ball).linear.y, -9.81f / 60);
}

TEST_F(PhysicsUtilsTest, AKinematicTreeGetsItsMassBack) {
    const Entity root = entities.Create();
    const Entity limb = AddBall({});
    const Entity hand = AddBall({5, 0, 0});
    LinkEntities(entities, root, limb);
    LinkEntities(entities, limb, hand);
    const engine::PhysicsMass before = entities.Get<engine::PhysicsMass>(hand);

    PhysicsUtils::SetKinematic(entities, root, CollisionResponse::NONE);
    PhysicsUtils::SetKinematic(entities, root, CollisionResponse::RAISE_TRIGGER_EVENTS);
    Step(5);
    EXPECT_EQ(TransformOf(hand).position.y, 0);
    EXPECT_EQ(ColliderOf(hand).GetMaterial().collisionResponse, CollisionResponse::RAISE_TRIGGER_EVENTS);

    PhysicsUtils::SetDynamic(entities, root, CollisionResponse::COLLIDE);
    EXPECT_EQ(entities.Get<engine::PhysicsMass>(hand).inverseMass, 0.5f);
    EXPECT_EQ(entities.Get<engine::PhysicsMass>(hand).inverseInertia, before.inverseInertia);
    EXPECT_EQ(ColliderOf(limb).GetMaterial().collisionResponse, CollisionResponse::COLLIDE);
}

TEST_F(PhysicsUtilsTest, ChangesReachTheMakersColliderButNoOtherInstance) {
    const engine::ColliderPtr made = Sphere(1);
    const Entity original = PhysicsUtils::CreateStaticBody(entities, {}, {}, made);
    const Entity rider = entities.Instantiate(original);
    const Entity ghost = entities.Instantiate(original);

    PhysicsUtils::SetCollisionFilterToLinked(entities, rider, {8, 11, -666});
    PhysicsUtils::SetCollisionResponseToLinked(entities, rider, CollisionResponse::NONE);
    EXPECT_EQ(ColliderOf(rider).Filter(), (engine::CollisionFilter{8, 11, -666}));
    EXPECT_EQ(ColliderOf(ghost).Filter(), engine::CollisionFilter());
    EXPECT_EQ(ColliderOf(ghost).GetMaterial().collisionResponse, CollisionResponse::COLLIDE);

    PhysicsUtils::SetCollisionFilter(entities, original, {4, 3});
    EXPECT_EQ(made->Filter().belongsTo, 4u);
}

TEST_F(PhysicsUtilsTest, AMeshKeepsItsResponseAndMustBeReadable) {
    const auto mesh = New<engine::Mesh>();
    mesh->SetName("ramp");
    mesh->SetVertices(std::vector<float3>{{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}});
    mesh->SetTriangles(std::vector{0, 1, 2});
    const Entity floor =
        PhysicsUtils::CreateStaticBody(entities, {}, {}, PhysicsUtils::CreateMeshCollider(*mesh, {}, {}));
    PhysicsUtils::SetCollisionResponse(entities, floor, CollisionResponse::NONE);
    const Entity ball = AddBall({0, 1, 0});
    Step(60);
    EXPECT_NEAR(TransformOf(ball).position.y, 0.5, 1e-3);

    mesh->SetVertexLayout(std::vector<engine::VertexAttribute>{{engine::VertexInput::POSITION, {}, 3, 1}}, 3);
    EXPECT_THROW(PhysicsUtils::CreateMeshCollider(*mesh, {}, {}), InvalidOperationError);
}

TEST_F(PhysicsUtilsTest, JointsToTheWorldHoldOnlyTheChosenAxes) {
    const engine::AxisSet none(false);
    const auto constraintCount = [&](Entity joint) {
        return entities.Get<engine::PhysicsJoint>(joint).constraints.size();
    };
    const Entity free = AddBall({});
    const Entity held = AddBall({5, 0, 0});
    EXPECT_EQ(constraintCount(PhysicsUtils::LockZ(entities, free, none, none)), 2u);
    EXPECT_EQ(constraintCount(PhysicsUtils::SetDegreesOfFreedomRelativeToWorld(entities, held, {0, 2, 0}, {},
                                                                               {false, true, false}, none)),
              1u);
    Step(60);
    EXPECT_LT(TransformOf(free).position.y, -4);
    EXPECT_NEAR(PhysicsUtils::GetLocalRigidTransform(entities, held).position.y, -2, 1e-3);
}

TEST_F(PhysicsUtilsTest, AScaledBodyIsReportedAndStillMade) {
    const Testing::LogCapture log;
    const Entity body = entities.Create();
    PhysicsUtils::AddBody(entities, body, Sphere(1), {}, {}, 2);
    PhysicsUtils::SetPlanetaryGravityToBody(entities, body, engine::UP, 1, 2, 3);
    EXPECT_TRUE(log.Contains("NOT IMPLEMENTED", engine::LogLevel::ERROR));
    EXPECT_EQ(TransformOf(body).scale, 2);
    EXPECT_EQ(entities.Get<PlanetGravity>(body), (PlanetGravity{engine::UP, 2, 3, 1, 0}));
}

TEST(PhysicsMaskTest, MasksGoToBinaryTextAndBack) {
    EXPECT_EQ(PhysicsUtils::GetBinaryString(5), "101");
    EXPECT_EQ(PhysicsUtils::GetUInt32("101"), 5u);
    EXPECT_THROW(PhysicsUtils::GetUInt32("102"), FormatError);
}

TEST(NarrowphaseContactsTest, AContactIsTurnedToTheFaceAndKeptOnlyWhenItAgreesWithIt) {
    const struct {
        float alignment;
        float3 velocity;
        bool disabled;
    } cases[] = {
        {1, {0, -9, 0}, false},   {-1, {}, true},          {0.34f, {9, 0, 0}, true}, {0.9f, {9, -1, 0}, false},
        {0.9f, {1, -9, 0}, true}, {0.9f, {1, 9, 0}, true}, {0.9f, {}, false},
    };
    for (const auto& [alignment, velocity, disabled] : cases) {
        engine::ContactManifold contact{.normal = {std::sqrt(1 - alignment * alignment), alignment, 0}};
        contact.points[0].distance = contact.points[1].distance = 0.1f;
        NarrowphaseContactsSystem::AlignWithFace(contact, engine::UP, velocity);
        EXPECT_EQ(contact.disabled, disabled) << alignment << " at " << velocity.y;
        EXPECT_EQ(contact.normal, engine::UP);
        EXPECT_FLOAT_EQ(contact.points[0].distance, 0.1f * alignment);
        EXPECT_EQ(contact.points[1].distance, 0.1f);
    }
}

TEST_F(PhysicsUtilsTest, OnlyTaggedTrianglesLetABodyThroughFromBehind) {
    const Entity tagged = AddGround({{-1, 1}, {1, 1}}).front();
    AddGround({{9, 1}, {11, 1}});
    const Entity box = AddStatic(Box({2, 0.2f, 2}), {20, 1.1f, 0});
    entities.Add<NarrowphaseContactsTag>(tagged);
    entities.Add<NarrowphaseContactsTag>(box);
    const Entity balls[] = {AddBall({0, 0, 0}), AddBall({10, 0, 0}), AddBall({20, 0, 0})};
    for (const Entity ball : balls) VelocityOf(ball).linear.y = 10;
    Step(15);
    EXPECT_GT(TransformOf(balls[0]).position.y, 1.5);
    EXPECT_LT(TransformOf(balls[1]).position.y, 0.5);
    EXPECT_LT(TransformOf(balls[2]).position.y, 0.5);

    const Testing::LogCapture log;
    const auto& system = world.GetSystem<NarrowphaseContactsSystem>();
    EXPECT_EQ(system.ColliderNormal(balls[1], {}, TransformOf(balls[1]).position + engine::RIGHT), engine::RIGHT);
    EXPECT_EQ(system.ColliderNormal(tagged, {0}, {}), engine::UP);
    EXPECT_EQ(system.ColliderNormal(box, {}, {}), float3());
    EXPECT_TRUE(log.Contains("Triangle") && log.Contains("Box"));
}

}  // namespace
}  // namespace Tolvex
