/*
 * Runs small scenes through the physics step and compares the outcome with results worked out by
 * hand: motion, mass, friction, joints, triggers and contact hooks. Bodies are entities, so a test
 * sets velocities or components, calls Step and reads the transforms back; 60 steps make one
 * second unless SetTimestep says otherwise. Events and contacts belong to the latest step and have
 * to be read before the next. The last test needs no scene and checks how bodies are divided
 * between two solvers.
 */
#include "engine/physics/simulation/BulletSolver.h"
#include "support/engine/PhysicsScene.h"

namespace engine {
namespace {

struct DynamicsTest : testing::Test, Testing::PhysicsScene {
    // A joint is an entity of its own that refers to both bodies, so neither body has to carry
    // anything for it.
    Entity Join(Entity a, Entity b, PhysicsJoint joint) {
        return entities.CreateWith(joint, PhysicsConstrainedBodyPair{a, b}, PhysicsWorldIndex());
    }
};

TEST_F(DynamicsTest, AStepIsExactlyAsLongAsItIsGiven) {
    for (const int rate : {60, 1200}) {
        SetTimestep(1.0f / float(rate));
        const Entity body = AddDynamic(Sphere(0.1f), {});
        entities.Add(body, PhysicsGravityFactor{0.5f});
        const Entity damped = AddDynamic(Sphere(0.1f), {0, 0, 5});
        entities.Add(damped, PhysicsDamping{.linear = 0.2f});
        VelocityOf(body).linear.x = VelocityOf(damped).linear.x = 3;
        // A quarter of a second at either rate, 15 or 300 steps, so the same expectations hold for
        // both.
        Step(rate / 4);
        EXPECT_NEAR(TransformOf(body).position.x, 0.75, 1e-4);
        // Half of gravity over a quarter of a second: 9.81 * 0.5 * 0.25 = 9.81 / 8.
        EXPECT_NEAR(VelocityOf(body).linear.y, -9.81 / 8, 1e-4);
        // Damping decays exponentially with time, not by a share per step: exp(-0.2 * 0.25) =
        // exp(-0.05).
        EXPECT_NEAR(VelocityOf(damped).linear.x, 3 * std::exp(-0.05), 1e-3);
    }
}

TEST_F(DynamicsTest, ABodyTurnsAboutItsCentreOfMassAndStaysPutWhenThatMoves) {
    const Entity body = AddDynamic(Sphere(0.1f), {});
    entities.Add(body, PhysicsGravityFactor{0});
    // Moving the centre of mass changes what the body turns about, but must not shift its
    // transform, as the next check shows.
    entities.Get<PhysicsMass>(body).centerOfMass = UP;
    Step();
    EXPECT_EQ(TransformOf(body).position, float3());

    VelocityOf(body).angular.z = glm::radians(90.0f);
    Step(60);
    // The origin hangs 1 below the centre of mass at (0, 1, 0). A quarter turn swings that offset
    // from (0, -1, 0) to (1, 0, 0), so the body ends at (1, 1, 0).
    EXPECT_LT(glm::distance(TransformOf(body).position, float3(1, 1, 0)), 1e-3);
}

TEST_F(DynamicsTest, AnImpulseOfTheEffectiveMassChangesThePointsSpeedByOne) {
    const Entity entity = AddDynamic(Box({1, 2, 4}), {5, 5, 5}, EulerDegrees({10, 20, 30}));
    // The physics world lists the entity among its bodies after this step; IndexOf has no value to
    // give before.
    Step();
    RigidBody& body = Physics().Bodies()[Physics().IndexOf(entity).value()];
    const float3 point(6, 5.5f, 4);
    body.ApplyImpulse(RIGHT * body.EffectiveMass(RIGHT, point), point);
    EXPECT_NEAR(body.VelocityAt(point).x, 1, 1e-4);
    // The point lies off the centre of mass, so part of the impulse goes into spin and the centre
    // gains less speed than the point.
    EXPECT_LT(body.velocity.linear.x, 0.9);
}

TEST_F(DynamicsTest, TumblingBodiesComeToRestOnMeshesAndBoxes) {
    AddGround({{-20, 0}, {20, 0}});
    AddStatic(Box({40, 2, 8}), {0, -1, 20});
    std::vector<std::pair<Entity, float>> heights;
    // The same bodies fall twice: at z = 0 onto the ground mesh and at z = 20 onto a box whose top
    // is also at height 0.
    for (const float z : {0.0f, 20.0f}) {
        const auto capsule = std::make_shared<CapsuleCollider>(CapsuleGeometry{-RIGHT / 2.0f, RIGHT / 2.0f, 0.1f});
        heights.emplace_back(AddDynamic(Box(float3(1)), {-5, 6, z}, EulerDegrees({5, 35, 25})), 0.5f);
        heights.emplace_back(AddDynamic(capsule, {0, 6, z}, EulerDegrees({0, 0, 50})), 0.1f);
        heights.emplace_back(AddDynamic(Box(float3(1)), {5, 0.5f, z}), 0.5f);
        // Lands on the cube beside it, so it rests at 1 + 0.6 / 2 = 1.3.
        heights.emplace_back(AddDynamic(Box(float3(0.6f)), {5.1f, 2, z}, EulerDegrees({0, 20, 0})), 1.3f);
    }
    Step(300);
    for (const auto& [body, height] : heights) {
        SCOPED_TRACE(body.index);
        EXPECT_NEAR(TransformOf(body).position.y, height, 0.005);
        EXPECT_LT(glm::length(VelocityOf(body).linear), 0.02);
    }
}

TEST_F(DynamicsTest, FrictionAndRestitutionFollowTheCombinedMaterials) {
    AddStatic(Box({100, 2, 20}, {.friction = 0.8f, .restitution = 1}), {0, -1, 0});
    const Entity slider = AddDynamic(Box({1, 0.2f, 1}, {.friction = 0.2f}), {0, 0.1f, 0});
    const Entity ball = AddDynamic(Sphere(0.5f, {.restitution = 0.25f}), {0, 0.6f, 5});
    VelocityOf(slider).linear.x = 5;
    // The gap below the ball is 0.1, and at this speed a step covers about 0.17, so the bounce
    // falls within the first step.
    VelocityOf(ball).linear.y = -10;
    Step();
    // Restitution combines as a geometric mean: sqrt(1 * 0.25) = 0.5, so 10 downwards becomes 5
    // upwards.
    EXPECT_NEAR(VelocityOf(ball).linear.y, 5, 0.1);
    Step(59);
    // Friction combines the same way, sqrt(0.8 * 0.2) = 0.4, and brakes for one second in all, 1 +
    // 59 steps.
    EXPECT_NEAR(VelocityOf(slider).linear.x, 5 - 0.4 * 9.81, 0.02);
}

TEST_F(DynamicsTest, AKinematicBodyPushesAndIsNotPushed) {
    const Entity pusher = AddStatic(Box(float3(1)));
    // A velocity on a body without dynamic mass makes it kinematic: it moves as told, whatever it
    // runs into.
    entities.Add(pusher, PhysicsVelocity{.linear = RIGHT});
    const Entity ball = AddDynamic(Sphere(0.5f), {1.5f, 0, 0});
    entities.Add(ball, PhysicsGravityFactor{0});
    Step(120);
    EXPECT_LT(glm::distance(TransformOf(pusher).position, float3(2, 0, 0)), 1e-3);
    // After 2 seconds the pusher is at 2, and the ball's centre stays half a cube plus a radius
    // ahead: 2 + 0.5 + 0.5 = 3.
    EXPECT_NEAR(TransformOf(ball).position.x, 3, 0.02);
}

TEST_F(DynamicsTest, ACapsuleThatGrowsIntoTheGroundIsLiftedWithoutBeingLaunched) {
    AddGround({{-5, 0}, {5, 0}});
    const auto capsule = std::make_shared<CapsuleCollider>(CapsuleGeometry{{0, 0.5f, 0}, {0, 1.45f, 0}, 0.3f});
    const Entity body = AddDynamic(capsule, {0.1f, -0.2f, 0});
    // No inverse inertia means that no contact can turn the capsule, so it stays upright.
    entities.Get<PhysicsMass>(body).inverseInertia = {};
    Step(5);
    // The lowest point drops from 0.5 - 0.3 = 0.2 to 0 in the capsule's own space. With the body
    // at -0.2, it is suddenly 0.2 deep in the ground.
    capsule->SetGeometry({{0, 0.3f, 0}, {0, 1.45f, 0}, 0.3f});
    for (int i = 0; i < 20; ++i) {
        Step();
        // Checked after each step: the overlap has to be removed by shifting the body, without
        // leaving it any speed that would throw it upwards.
        EXPECT_LT(glm::length(VelocityOf(body).linear), 0.01);
    }
    EXPECT_LT(glm::distance(TransformOf(body).position, float3(0.1f, 0, 0)), 0.002);
}

TEST_F(DynamicsTest, TriggersReportEachPairOnceAndStopNothing) {
    AddGround({{-5, 0}, {5, 0}});
    const Entity ball = AddDynamic(Sphere(1, TRIGGER), {-2.5f, 0.5f, 0});
    // Overlaps both the ground and the trigger sphere, but with no response at all it neither
    // collides nor raises an event.
    AddDynamic(Sphere(1, {.collisionResponse = CollisionResponse::NONE}), {-2.5f, 0.5f, 0});
    Step();
    // The sphere cuts deep into the ground and may touch several of its triangles, yet the pair is
    // reported once.
    ASSERT_EQ(Physics().TriggerEvents().size(), 1u);
    EXPECT_EQ(Physics().TriggerEvents()[0].a.entity, ball);
    Step(60);
    // The list describes the last step alone, and by then the ball has fallen clear of the ground.
    EXPECT_TRUE(Physics().TriggerEvents().empty());
    EXPECT_LT(TransformOf(ball).position.y, -4);
}

TEST_F(DynamicsTest, AThrownChainKeepsItsJointsAndLimitsAndSettles) {
    constexpr float CONE = 0.6f;
    constexpr float TWIST = 0.3f;
    AddGround({{-10, 0}, {4, 0}, {4, 0.5f}, {30, 0.5f}});
    std::vector<Entity> links;
    for (int i = 0; i < 6; ++i) {
        const auto link = std::make_shared<CapsuleCollider>(CapsuleGeometry{RIGHT * -0.2f, RIGHT * 0.2f, 0.1f});
        // Turned by 90 degrees, each link stands upright, and its lower end meets the upper end of
        // the link before: centres are 0.4 apart, half-lengths are 0.2.
        links.push_back(AddDynamic(link, {0, 1 + 0.4f * float(i), 0}, EulerDegrees({0, 0, 90})));
        entities.Add(links[i], PhysicsDamping{0.01f, 2});
        // Each link spins 3 faster than the one below, so the joints are twisted from the first
        // step on.
        VelocityOf(links[i]) = {{10, 0, 0.2f}, {0, float(i * 3), 0}};
        if (i == 0) continue;
        // The frames put both anchors on the shared end. The link may twist by 0.3 either way
        // about its length and swing by up to 0.6 across it, and the linear constraint holds the
        // ends together on all axes.
        Join(links[i], links[i - 1],
             {{.position = RIGHT * -0.2f},
              {.position = RIGHT * 0.2f},
              {JointConstraint::Angular({true, false, false}, -TWIST, TWIST),
               JointConstraint::Angular({false, true, true}, 0, CONE), JointConstraint::Linear(AxisSet(true))}});
    }
    float widestGap = 0;
    float widestSwing = 0;
    for (int step = 0; step < 420; ++step) {
        Step();
        for (size_t i = 1; i < links.size(); ++i) {
            const LocalTransform& a = TransformOf(links[i]);
            const LocalTransform& b = TransformOf(links[i - 1]);
            widestGap =
                std::max(widestGap, glm::distance(a.TransformPoint(RIGHT * -0.2f), b.TransformPoint(RIGHT * 0.2f)));
            // Rounding can push the dot product of two unit vectors just over 1, where acos would
            // give NaN, so it is capped.
            widestSwing = std::max(widestSwing, std::acos(std::min(glm::dot(a.Right(), b.Right()), 1.0f)));
        }
    }
    EXPECT_LT(widestGap, 0.05);
    // The swing must come close to its limit at least once, or the upper bound below would prove
    // nothing.
    EXPECT_GT(widestSwing, CONE - 0.05);
    EXPECT_LT(widestSwing, CONE + 0.25);
    for (const Entity link : links) {
        // A link lying on the ground has its centre at its radius, 0.1, so this allows 0.01 of
        // sinking.
        EXPECT_GT(TransformOf(link).position.y, 0.09);
        EXPECT_LT(glm::length(VelocityOf(link).linear), 0.1);
    }
}

/// Runs between finding the contacts and solving them.
class ContactHook : public System {
public:
    explicit ContactHook(std::function<void(ContactManifold&)> edit) : m_edit(std::move(edit)) {}

protected:
    void OnUpdate() override {
        // Takes the contacts by reference, so an edit reaches the solver and not a copy.
        for (ContactManifold& contact : GetPhysicsWorld(GetWorld()).Contacts()) m_edit(contact);
    }

private:
    std::function<void(ContactManifold&)> m_edit;
};

TEST_F(DynamicsTest, AHookMayDropOrEditAContactBeforeItIsSolved) {
    AddGround({{-5, 0}, {5, 0}});
    std::vector<Entity> balls;
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        balls.push_back(AddDynamic(Sphere(0.5f, WHEEL), {x, 0.5f, 0}));
        // The balls already touch the ground, so the first step has contacts to hand to the hook.
        VelocityOf(balls.back()).linear.y = -6;
    }
    const Entity plain = balls[0], dropped = balls[1], bouncy = balls[2];
    std::vector<Entity> seen;
    // The order matters: before contacts are created there would be nothing to edit, and the hook
    // belongs to the same group as the simulation.
    world.AddSystem<ContactHook, PhysicsSimulationGroup>(SystemOrder::After<CreateContactsSystem>(),
                                                         [&](ContactManifold& contact) {
                                                             seen.push_back(contact.a.entity);
                                                             // Uses |= so that a contact disabled by something
                                                             // else stays disabled.
                                                             contact.disabled |= contact.a.entity == dropped;
                                                             if (contact.a.entity == bouncy) {
                                                                 contact.material.restitution = 1;
                                                             }
                                                         });
    Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::ranges::is_sorted(seen, {}, &Entity::index)) << "in the order of the moving bodies";
    EXPECT_TRUE(std::ranges::includes(seen, std::vector{plain, bouncy}, {}, {}, {}));
    EXPECT_NEAR(VelocityOf(plain).linear.y, 0, 0.05);
    // With restitution 1, the contact returns the whole speed: 6 downwards becomes 6 upwards.
    EXPECT_NEAR(VelocityOf(bouncy).linear.y, 6, 0.2);
    std::set<Entity> touched;
    for (const CollisionEvent& event : Physics().CollisionEvents()) touched.insert(event.a.entity);
    EXPECT_TRUE(std::ranges::is_sorted(Physics().CollisionEvents(), {}, [](const CollisionEvent& event) {
        return event.a.body;
    })) << "events come in the order of the moving bodies";
    // Read before the next Step, as events last for one step.
    EXPECT_EQ(touched, (std::set{plain, bouncy})) << "a dropped contact raises no event";

    Step(30);
    // The hook stays in place for these steps too, so the dropped ball keeps falling through the
    // ground.
    EXPECT_LT(TransformOf(dropped).position.y, -1);
    EXPECT_NEAR(TransformOf(plain).position.y, 0.5, 0.01);
}

TEST_F(DynamicsTest, DisabledBodiesAndTheirJointsTakeNoPart) {
    const Entity hook = AddStatic(Sphere(0.1f), UP);
    const Entity weight = AddDynamic(Sphere(0.1f), {});
    Join(weight, hook, {.constraints = {JointConstraint::Linear(AxisSet(true), 0, 1.5f)}});
    Step(60);
    // The joint allows a distance from 0 to 1.5. The hook is at 1, so the weight hangs at 1 - 1.5
    // = -0.5.
    EXPECT_NEAR(TransformOf(weight).position.y, -0.5, 1e-3);
    entities.Add<Disabled>(hook);
    Step(60);
    // With the hook disabled, the joint no longer holds: a second of free fall adds about 4.9 to
    // the 0.5 below zero.
    EXPECT_LT(TransformOf(weight).position.y, -5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SolverChoiceTest, WhatIsHeldToTheWorldAndAllThatItTouchesStaysWithOurOwnSolver) {
    const auto body = [](bool dynamic) {
        RigidBody made;
        if (dynamic) made.mass.inverseMass = 1;
        return made;
    };
    // 0 is held to its lane, 1 leans on it, 2 and 3 are a free pair, 4 is kinematic.
    const std::vector<RigidBody> bodies = {body(true), body(true), body(true), body(true), body(false)};
    std::vector<ContactManifold> contacts(3);
    contacts[0].a.body = 1, contacts[0].b.body = 0;
    contacts[1].a.body = 2, contacts[1].b.body = 4;
    // Index 7 lies past the five bodies, which marks a body that does not move.
    contacts[2].a.body = 3, contacts[2].b.body = 7;  // something fixed
    const std::vector<BodyJoint> joints = {{.bodyA = 0, .bodyB = BodyJoint::WORLD}, {.bodyA = 2, .bodyB = 3}};

    const SolverChoice choice = SolverChoice::Make(bodies, contacts, joints);
    // Body 0 has a joint to the world, and the contact passes the choice on to 1. Body 2 touches
    // the kinematic 4, which is marked itself but hands nothing on, so 2 and its partner 3 stay
    // free.
    EXPECT_EQ(choice.ownSolver, std::vector<bool>({true, true, false, false, true}));
    EXPECT_FALSE(choice.IsOwn(BodyJoint::WORLD));

    // This contact was the sole link between 1 and 0, so without it body 1 is no longer drawn in.
    contacts[0].disabled = true;
    EXPECT_FALSE(SolverChoice::Make(bodies, contacts, joints).IsOwn(1)) << "a disabled contact joins nothing";
}

}  // namespace
}  // namespace engine
