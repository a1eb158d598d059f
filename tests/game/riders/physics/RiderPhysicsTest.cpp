/*
 * Steps small physics scenes and checks what the rider systems write onto entities: contact lists,
 * overlap lists, overlap counters and collision filters. The fixture registers those systems, then
 * a test places bodies, calls Step and reads the results. Buffers are held by reference, so the
 * same variable shows the state after the next Step. Lists and counters describe the latest step
 * alone, which the tests prove by parting the bodies and expecting nothing left. The last test
 * follows filters from object descriptions through baking to an instance.
 */
#include "engine/physics/authoring/BodyAuthoring.h"
#include "engine/scene/Baker.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "framework/app/physics/PhysicsData.h"
#include "game/riders/physics/RiderPhysics.h"
#include "game/riders/physics/SetPhysicsLayer.h"
#include "game/riders/physics/Triggers.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/PhysicsScene.h"

namespace Scrimlands {
namespace {

using engine::Entity;

struct RiderPhysicsTest : testing::Test, Testing::PhysicsScene {
    RiderPhysicsTest() { AddRiderPhysicsSystems(world); }

    // Built as a static body with a velocity component on top; the tests then move such a rider by
    // writing its transform.
    Entity AddKinematic(engine::ColliderPtr collider, float3 position) {
        const Entity body = AddStatic(std::move(collider), position);
        entities.Add<engine::PhysicsVelocity>(body);
        return body;
    }
};

TEST_F(RiderPhysicsTest, EachWheelsContactIsListedForOneStep) {
    const Entity ground = AddGround({{-4, 0}, {0, 0}}).front();
    const Entity rail = AddStatic(Box(float3(1)), {1, -0.5f, 0});
    const engine::ColliderPtr rear = Sphere(0.25f, WHEEL);
    const engine::ColliderPtr front = Sphere(0.25f, WHEEL);
    // With the bike at y = 0.25 and a radius of 0.25, both wheels just touch y = 0. The ground
    // ends at x = 0, so the rear wheel at x = -1 rests on it, while the front wheel at x = 1 rests
    // on the rail, a unit box centred at y = -0.5 whose top is also at 0.
    const std::vector<engine::CompoundCollider::Part> wheels{{rear, {.position = -engine::RIGHT}},
                                                             {front, {.position = engine::RIGHT}}};
    const Entity bike = AddDynamic(std::make_shared<engine::CompoundCollider>(wheels), {0, 0.25f, 0});
    const auto& contacts = entities.Buffer<CollisionData>(bike);
    const auto& railContacts = entities.Buffer<CollisionData>(rail);
    Step(3);

    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].collider, rear.get());
    EXPECT_EQ(contacts[0].entity, ground);
    EXPECT_EQ(contacts[0].tringleIndex, Physics().CollisionEvents()[0].b.key.value >> 27);
    EXPECT_LT(glm::distance(contacts[0].position, -engine::RIGHT), 1e-3);
    EXPECT_EQ(contacts[1].collider, front.get());
    EXPECT_EQ(contacts[1].entity, rail);
    EXPECT_EQ(contacts[1].tringleIndex, 0u);
    EXPECT_EQ(contacts[1].normal, engine::UP);
    ASSERT_EQ(railContacts.size(), 1u);
    // The rail's list names the bike, yet the normal is still up: it is not flipped for the other
    // side of the contact.
    EXPECT_EQ(railContacts[0].entity, bike);
    EXPECT_EQ(railContacts[0].normal, engine::UP);

    VelocityOf(bike).linear.y = 3;
    Step();
    EXPECT_TRUE(contacts.empty() && railContacts.empty());
}

TEST_F(RiderPhysicsTest, OverlapsAreASnapshotOfEachStep) {
    const Entity spot = AddStatic(Box(float3(2), TRIGGER), {-1, 0, 0});
    const Entity pit = AddStatic(Box(float3(2), TRIGGER), {1, 0, 0});
    // The boxes span x from -2 to 0 and from 0 to 2, so a sphere of radius 0.3 at the origin
    // reaches into both.
    const Entity rider = AddKinematic(Sphere(0.3f), {});
    const auto& overlaps = entities.Buffer<TriggerData>(rider);
    const auto& visitors = entities.Buffer<TriggerData>(pit);
    Step(2);
    EXPECT_EQ(overlaps, (std::vector<TriggerData>{{rider, spot}, {rider, pit}}));
    EXPECT_EQ(visitors, (std::vector<TriggerData>{{pit, rider}}));

    // The sphere's near side is now at 2.4 - 0.3 = 2.1, just past the pit's face at 2.
    TransformOf(rider).position.x = 2.4f;
    Step();
    EXPECT_TRUE(overlaps.empty() && visitors.empty());
}

TEST_F(RiderPhysicsTest, ARagdollCountsTheOverlapsOfAllItsBodies) {
    const Entity ground = AddGround({{-2, 0}, {2, 0}}).front();
    // The odd start of 9 shows that the count is replaced, not added to: three overlapping bodies
    // must give 3, even after two steps.
    const Entity root = entities.CreateWith(SimpleTriggerCounter{9});
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        entities.Add(AddKinematic(Sphere(0.3f, TRIGGER), {x, 0.2f, 0}), SimpleTriggerListener{root});
    }
    // This sphere overlaps the ground too, but its listener names another entity, so it must not
    // raise the root's count.
    entities.Add(AddKinematic(Sphere(0.3f, TRIGGER), {0, 0.2f, 2}), SimpleTriggerListener{ground});
    Step(2);
    EXPECT_EQ(entities.Get<SimpleTriggerCounter>(root).value, 3);

    // The spheres reach down to 0.2 - 0.3 = -0.1, so a ground at -0.11 clears them by 0.01.
    TransformOf(ground).position.y = -0.11f;
    Step();
    EXPECT_EQ(entities.Get<SimpleTriggerCounter>(root).value, 0);

    // The new sphere's bottom at 0.4 dips into the middle one, whose top is at 0.5. Both listen
    // for the same root, so this one overlap is counted from each side and gives 2.
    entities.Add(AddKinematic(Sphere(0.3f, TRIGGER), {0, 0.7f, 0}), SimpleTriggerListener{root});
    Step();
    EXPECT_EQ(entities.Get<SimpleTriggerCounter>(root).value, 2);
}

TEST_F(RiderPhysicsTest, LayersReachTheCollidersAndCompoundPartsOfATemplateOnce) {
    engine::BehaviourRegistry behaviours;
    engine::RegisterPhysicsBehaviours(behaviours);
    RegisterRiderPhysicsBehaviours(behaviours);
    const auto assets = New<Testing::MemoryAssets>(behaviours);
    const engine::BoxColliderDescription box{.filter = {.groupIndex = -4}};
    const PhysicsLayerDescription spot{PhysicsLayers::SPOT_TRIGGER, PhysicsLayers::PLAYER};

    engine::ObjectDescription prop{.name = "prop"};
    prop.Add(engine::PhysicsBodyDescription{engine::BodyMotion::STATIC}).Add(box);
    // This child has colliders but no body, so its two boxes become parts of the parent's
    // compound. The next child has a layer and no collider, and the last has a body of its own and
    // keeps its collider there.
    prop.AddChild("part").Add(box).Add(box).Add(spot);
    prop.AddChild("bare").Add(spot);
    prop.AddChild("body").Add(engine::PhysicsBodyDescription{engine::BodyMotion::STATIC}).Add(box).Add(spot);
    const Entity baked = engine::Baker::Bake(entities, *New<engine::SceneTemplate>(prop, *assets)->Build(),
                                             engine::Baker::Mode::TEMPLATE);
    Step();
    // The request must be gone from the templates themselves. The instance below is checked
    // without another step, so its filters can only come from the template.
    EXPECT_TRUE(entities.Query<SetPhysicsLayer>().IncludeTemplates().IsEmpty());

    const std::vector<Entity> instance = entities.LinkedTree(entities.Instantiate(baked));
    const auto colliderOf = [&](Entity entity) { return entities.Get<engine::PhysicsCollider>(entity).value.get(); };
    const auto parts = dynamic_cast<engine::CompoundCollider&>(*colliderOf(instance.front())).Children();
    // The layer replaces the first two values and keeps the box's own group index of -4.
    const engine::CollisionFilter layered{16, 4, -4};
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].collider->Filter(), box.filter);
    EXPECT_EQ(parts[1].collider->Filter(), layered);
    EXPECT_EQ(parts[2].collider->Filter(), layered);
    EXPECT_EQ(colliderOf(instance.back())->Filter(), layered);
}

}  // namespace
}  // namespace Scrimlands
