/*
 * Checks ray, sphere and collider casts against bodies whose surfaces can be worked out by hand,
 * then the geometry and mass of colliders on their own. Each cast test adds its bodies and calls
 * Step before the first cast, so that the physics world knows them. A hit is judged by its
 * fraction, the part of the way from start to end that was covered, along with position, normal
 * and the leaf collider that was met.
 */
#include <thread>

#include "support/engine/PhysicsScene.h"

namespace engine {
namespace {

struct CastTest : testing::Test, Testing::PhysicsScene {};

std::vector<float3> CubeCorners(float half) {
    std::vector<float3> corners;
    // The three bits of i choose the signs: i = 5 has bits 1, 0, 1 for x, y, z and gives (1, -1,
    // 1) * half.
    for (int i = 0; i < 8; ++i) corners.push_back((float3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f) * half);
    return corners;
}

TEST_F(CastTest, RaysAndSweepsFindTheTopOfEveryKindOfCollider) {
    const std::vector<float3> triangle{{-2, 1, -2}, {0, 1, 2}, {2, 1, -2}};
    // Each shape has its top at height 1 before scaling. In the compound, the larger sphere
    // reaches 0.5 + 0.5 and hides the smaller one.
    const ColliderPtr colliders[] = {
        Sphere(1),
        Box(float3(2)),
        std::make_shared<CapsuleCollider>(CapsuleGeometry{-RIGHT, RIGHT, 1}),
        std::make_shared<HullCollider>(CubeCorners(1)),
        std::make_shared<MeshCollider>(triangle, std::vector{int3(0, 1, 2)}),
        std::make_shared<CompoundCollider>(
            std::vector<CompoundCollider::Part>{{Sphere(0.2f), {}}, {Sphere(0.5f), {.position = {0, 0.5f, 0}}}}),
    };
    const ColliderPtr cube = Box(float3(1));
    for (const ColliderPtr& collider : colliders) {
        SCOPED_TRACE(int(collider->Type()));
        const Entity body = AddStatic(collider, {200, 0, 0}, EulerDegrees({0, 30, 0}));
        // Doubling moves the top to y = 2. Scale, rotation and the distance from the origin all
        // have to be taken into account for the casts to agree.
        TransformOf(body).scale = 2;
        Step();

        const float3 start(200, 10, 0);
        const float3 end(200, 0, 0);
        // The ray covers 10 - 2 of 10 units, so 0.8. The sphere of radius 0.5 and the cube of side
        // 1 stop with their centres at 2.5, so 0.75.
        const std::pair<std::optional<CastHit>, float> casts[] = {
            {Physics().CastRay(start, end), 0.8f},
            {Physics().CastSphere(0.5f, start, end), 0.75f},
            {Physics().CastCollider(*cube, {}, start, end), 0.75f},
        };
        for (const auto& [hit, fraction] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->entity, body);
            EXPECT_NEAR(hit->fraction, fraction, 1e-3);
            EXPECT_NEAR(hit->position.y, 2, 2e-3);
            EXPECT_GT(hit->surfaceNormal.y, 0.999f);
        }
        // These stop 0.1 short of the top: the ray ends at 2.1, and the sphere's lowest point at
        // 2.6 - 0.5 = 2.1.
        EXPECT_FALSE(Physics().CastRay(start, {200, 2.1f, 0}));
        EXPECT_FALSE(Physics().CastRay(start, {220, 0, 0}));
        EXPECT_FALSE(Physics().CastSphere(0.5f, start, {200, 2.6f, 0}));
        // The next collider goes to the same place, so this one has to leave first.
        entities.Destroy(body);
    }
}

TEST_F(CastTest, NoRaySlipsThroughASeam) {
    AddGround({{0, 0}, {30, 10}});
    Step();
    for (int i = 1; i < 570; ++i) {
        // Moves by 1/19 a time, so the rays land on whole numbers as well as between them. The
        // ground rises 10 over 30, hence a height of x / 3.
        const float x = 30.0f * float(i) / 570;
        const auto hit = Physics().CastRay({x, 20, 0}, {x, -1, 0});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->position.y, x / 3, 1e-3);
    }
}

TEST_F(CastTest, ASphereCastOntoALedgeFindsItsEdge) {
    AddGround({{-5, 0}, {2, 0}, {2, 1.5f}, {6, 1.5f}});
    Step();
    // The sphere's lowest point is at 0.14, clear of the floor, so the first thing it can meet is
    // the wall at x = 2.
    const auto wall = Physics().CastSphere(0.14f, {0, 0.28f, 0}, {2.6f, 0.28f, 0});
    ASSERT_TRUE(wall);
    // Dropped at the x where the wall was found, this sphere is centred over the corner, so it
    // touches the edge itself at (2, 1.5).
    const auto top = Physics().CastSphere(0.3f, {wall->position.x, 5.25f, 0}, {wall->position.x, 0, 0});
    ASSERT_TRUE(top);
    EXPECT_LT(glm::distance(top->position, float3(2, 1.5f, 0)), 1e-3);
}

TEST_F(CastTest, ARestingShapeHitsOnlyByMovingIntoTheGroundAndOneInsideHitsAtOnce) {
    AddStatic(Box({10, 2, 10}), {0, -1, 0});
    Step();
    // The box's top is at 0, so the sphere touches it from the start. Sliding along is no hit,
    // while moving down is one at fraction 0.
    EXPECT_FALSE(Physics().CastSphere(0.5f, {0, 0.5f, 0}, {3, 0.5f, 0}));
    EXPECT_NEAR(Physics().CastSphere(0.5f, {0, 0.5f, 0}, {0, -1, 0}).value().fraction, 0, 1e-4);
    // Starting inside counts as a hit at exactly 0, even when the cast leads outwards.
    EXPECT_EQ(Physics().CastSphere(0.5f, {0, -0.5f, 0}, {0, 5, 0}).value().fraction, 0);
    EXPECT_EQ(Physics().CastRay({0, -0.5f, 0}, {0, 5, 0}).value().fraction, 0);
    // A ray without length, in free space, finds nothing and must not fail on its missing
    // direction.
    EXPECT_FALSE(Physics().CastRay({0, 1, 0}, {0, 1, 0}));
}

TEST_F(CastTest, AColliderCastMeetsTheTriggerItStartsInUnlessItsFilterIsGiven) {
    const Entity ground = AddStatic(Box({10, 2, 10}), {0, -1, 0});
    const ColliderPtr volume = Box({4, 4, 4}, TRIGGER);
    volume->SetFilter({.belongsTo = 2});
    const Entity trigger = AddStatic(volume, {0, 1, 0});
    Step();
    const ColliderPtr body = Sphere(0.5f);
    body->SetFilter({.belongsTo = 4, .collidesWith = 1 | 2});

    // The start at 1.5 lies inside the trigger, which reaches from -1 to 3, and the collider's own
    // filter includes the trigger's category 2.
    const std::optional<CastHit> own = Physics().CastCollider(*body, {}, {0, 1.5f, 0}, {0, -0.5f, 0});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->entity, trigger);
    EXPECT_EQ(own->fraction, 0);
    // The given filter replaces the collider's own and leaves out category 2. The sphere then
    // meets the ground with its centre at 0.5, after 1 of 2 units: 0.5.
    const std::optional<CastHit> solid =
        Physics().CastCollider(*body, {}, {0, 1.5f, 0}, {0, -0.5f, 0}, {.belongsTo = 4, .collidesWith = 1});
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->entity, ground);
    EXPECT_NEAR(solid->fraction, 0.5f, 1e-3);
}

TEST_F(CastTest, EachLeafHasItsOwnKeyFilterAndMaterial) {
    const ColliderPtr upper = Sphere(0.5f, {.customTags = 7});
    const ColliderPtr lower = Sphere(0.5f);
    const auto inner = std::make_shared<CompoundCollider>(
        std::vector<CompoundCollider::Part>{{lower, {}}, {upper, {.position = {0, 2, 0}}}});
    const auto outer = std::make_shared<CompoundCollider>(std::vector<CompoundCollider::Part>{{inner, {}}});
    AddStatic(outer);
    Step();
    // The ray comes from above, so it meets the upper sphere first, at 2.5, unless the filter lets
    // it through to the lower one.
    const auto cast = [&](CollisionFilter filter) { return Physics().CastRay({0, 5, 0}, {}, filter).value(); };
    const auto leafHit = [&](CollisionFilter filter) { return outer->FindLeaf(cast(filter).colliderKey)->collider; };

    EXPECT_EQ(cast({}).material.customTags, 7);
    // No Step follows: a changed filter counts from the next cast on, even for a leaf two
    // compounds deep.
    upper->SetFilter({.belongsTo = 2, .groupIndex = -3});
    EXPECT_EQ(leafHit({.collidesWith = 2}), upper.get());
    EXPECT_EQ(leafHit({.collidesWith = 1}), lower.get());
    // An equal negative group never collides, whatever the masks say, so the upper sphere is
    // skipped.
    EXPECT_EQ(leafHit({.groupIndex = -3}), lower.get());
    // Set on the outer compound, the filter reaches the leaves. Its masks match nothing, but an
    // equal positive group collides regardless of them.
    outer->SetFilter({0, 0, 5});
    EXPECT_EQ(leafHit({.groupIndex = 5}), upper.get());
    EXPECT_FALSE(outer->FindLeaf({}));
}

TEST(ColliderTest, BadGeometryIsRefusedOrSkippedOnAnyThread) {
    std::thread([] {
        const std::vector<float3> flat{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
        EXPECT_THROW(HullCollider{flat}, std::invalid_argument);
        EXPECT_THROW(MeshCollider(flat, std::vector{int3(0, 1, -1)}), std::out_of_range);
        // A triangle that uses a point twice has no area. It is skipped without an error, unlike a
        // bad index, and leaves the bounds empty.
        EXPECT_TRUE(MeshCollider(flat, std::vector{int3(0, 1, 1)}).Bounds().IsEmpty());
        EXPECT_EQ(MeshCollider(flat, std::vector{int3(0, 2, 1)}).Bounds().max, float3(1, 0, 1));
    }).join();
}

TEST(ColliderTest, ACompoundHasTheInertiaOfItsPartsAboutItsPrincipalAxes) {
    for (const float3& direction : {RIGHT, glm::normalize(float3(1, 2, 3))}) {
        const CompoundCollider dumbbell({{Testing::PhysicsScene::Sphere(0.5f), {.position = UP + direction}},
                                         {Testing::PhysicsScene::Sphere(0.5f), {.position = UP - direction}}});
        const MassProperties mass = dumbbell.GetMassProperties();
        EXPECT_LT(glm::distance(mass.transform.position, UP), 1e-5);
        for (int axis = 0; axis < 3; ++axis) {
            const float along = glm::dot(glm::mat3_cast(mass.transform.rotation)[axis], direction);
            // For unit mass, a sphere of radius 0.5 has 0.4 * 0.25 = 0.1 about its centre. Across
            // the dumbbell, each sphere's distance of 1 adds 1, giving 1.1. The order of the
            // principal axes is not fixed, so the long one is recognised by its direction.
            EXPECT_NEAR(mass.inertia[axis], std::abs(along) > 0.999f ? 0.1f : 1.1f, 1e-4);
        }
    }
}

}  // namespace
}  // namespace engine
