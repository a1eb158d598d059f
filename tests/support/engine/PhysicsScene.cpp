/*
 * Builds physics bodies as entities in a world that is either owned or borrowed, and steps that
 * world. Ground takes the longest path: the profile is cut into short cells, runs of cells become
 * mesh strips, and each strip is added as a static body.
 */
#include "support/engine/PhysicsScene.h"

#include "engine/entities/SystemGroups.h"

namespace Testing {

using namespace engine;

namespace {

constexpr float CELL = 0.5555556f;
constexpr size_t CELLS_PER_BODY = 9;
/// Cells on each side of z = 0, where a row of edges lies.
constexpr int HALF_WIDTH = 6;

// Rounds the number of cells up so that none is longer than `CELL`: a segment of length 2 gives 4
// cells of 0.5. A repeated point adds nothing. The profile must not be empty.
std::vector<float2> CutIntoCells(const std::vector<float2>& profile) {
    std::vector<float2> points{profile.front()};
    for (size_t i = 1; i < profile.size(); ++i) {
        const int cells = int(std::ceil(glm::distance(profile[i - 1], profile[i]) / CELL));
        for (int cell = 1; cell <= cells; ++cell) {
            points.push_back(profile[i - 1] + (profile[i] - profile[i - 1]) * (float(cell) / float(cells)));
        }
    }
    return points;
}

/// In the space of its first point.
ColliderPtr Strip(std::span<const float2> points) {
    std::vector<float3> vertices;
    std::vector<int3> triangles;
    for (size_t i = 1; i < points.size(); ++i) {
        const float2 from = points[i - 1] - points[0];
        const float2 to = points[i] - points[0];
        for (int row = -HALF_WIDTH; row < HALF_WIDTH; ++row) {
            const float near = float(row) * CELL;
            const float far = float(row + 1) * CELL;
            const int first = int(vertices.size());
            vertices.insert(vertices.end(), {{from, near}, {from, far}, {to, far}, {to, near}});
            // Each quad has its own four vertices. This winding makes the normals point up when
            // the profile runs from left to right.
            triangles.insert(triangles.end(), {first + int3(0, 1, 2), first + int3(0, 2, 3)});
        }
    }
    return std::make_shared<MeshCollider>(vertices, triangles, CollisionFilter(), PhysicsMaterial{.friction = 0.9f});
}

}  // namespace

// The owned world is declared before the reference, so it exists when the reference binds to it.
PhysicsScene::PhysicsScene() : m_ownWorld(std::make_unique<World>()), world(*m_ownWorld) {
    AddPhysicsSystems(world);
    entities.CreateWith(PhysicsStep{.solverIterationCount = 32});
}

PhysicsScene::PhysicsScene(World& existing) : world(existing) {
    if (!world.FindSystem<PhysicsSystemGroup>()) AddPhysicsSystems(world);
    entities.CreateWith(PhysicsStep{.solverIterationCount = 32});
}

ColliderPtr PhysicsScene::Sphere(float radius, const PhysicsMaterial& material) {
    return std::make_shared<SphereCollider>(SphereGeometry{.radius = radius}, CollisionFilter(), material);
}

ColliderPtr PhysicsScene::Box(float3 size, const PhysicsMaterial& material) {
    return std::make_shared<BoxCollider>(BoxGeometry{.size = size}, CollisionFilter(), material);
}

Entity PhysicsScene::AddStatic(ColliderPtr collider, float3 position, quaternion rotation) {
    const Entity body = entities.CreateWith(LocalTransform{position, rotation}, LocalToWorld(), PhysicsWorldIndex());
    // Added in a second step because the collider component names the body's own entity.
    entities.Add(body, PhysicsCollider{std::move(collider), body});
    return body;
}

Entity PhysicsScene::AddDynamic(ColliderPtr collider, float3 position, quaternion rotation) {
    // The collider is passed as a copy, since its mass properties are read afterwards.
    const Entity body = AddStatic(collider, position, rotation);
    entities.Add(body, PhysicsMass::CreateDynamic(collider->GetMassProperties(), 1));
    entities.Add<PhysicsVelocity>(body);
    return body;
}

std::vector<Entity> PhysicsScene::AddGround(const std::vector<float2>& profile) {
    const std::vector<float2> points = CutIntoCells(profile);
    std::vector<Entity> bodies;
    // Takes one point more than it advances, so neighbouring bodies meet without a gap: 21 points
    // give bodies of 10, 10 and 3 points. The condition stops before a lone last point, which has
    // no cell.
    for (size_t first = 0; first + 1 < points.size(); first += CELLS_PER_BODY) {
        const size_t count = std::min(CELLS_PER_BODY + 1, points.size() - first);
        // The strip's vertices are relative to its first point, so the body is placed there.
        bodies.push_back(AddStatic(Strip(std::span(points).subspan(first, count)), {points[first], 0}));
    }
    return bodies;
}

void PhysicsScene::Step(int count) {
    for (int i = 0; i < count; ++i) world.Update(STEP);
}

void PhysicsScene::SetTimestep(float seconds) {
    // Changes the interval of the fixed step group alone; `Step` still advances the world by
    // `STEP` each time.
    world.GetSystem<FixedStepSimulationSystemGroup>().GetRateManager()->SetTimestep(seconds);
}

}  // namespace Testing
