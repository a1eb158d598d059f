/*
 * Measures how much faster than real time the physics steps one dynamic pair of wheels and six
 * ragdolls over a long ground. The scene is built once, with AddRagdoll adding the bodies that
 * only report overlaps; then batches of steps are timed and turned into simulated seconds per real
 * second.
 */
#include "harness/Bench.h"
#include "support/engine/PhysicsScene.h"

namespace {

using namespace engine;
using Testing::PhysicsScene;

constexpr int RIDERS = 6;
constexpr int RAGDOLL_PARTS = 18;
constexpr int STEPS = 600;

/// A ragdoll that follows its rider and only reports overlaps, as those of the rider and of every ghost do.
void AddRagdoll(PhysicsScene& scene, float3 position, float3 velocity) {
    for (int part = 0; part < RAGDOLL_PARTS; ++part) {
        const auto limb = std::make_shared<CapsuleCollider>(CapsuleGeometry{{}, {0.1f, 0.3f, 0}, 0.1f},
                                                            CollisionFilter{.groupIndex = -1}, PhysicsScene::TRIGGER);
        // The parts stack upwards 0.08 apart, so the last lies 17 * 0.08 = 1.36 above `position`.
        const Entity body = scene.AddStatic(limb, position + UP * (0.08f * float(part)));
        scene.entities.Add(body, PhysicsVelocity{velocity});
    }
}

}  // namespace

SCRIMLANDS_BENCH(Physics) {
    PhysicsScene scene;
    scene.AddGround({{-5, 0}, {2000, 0}});
    const float3 velocity(12, 0, 0);
    const auto wheels = std::make_shared<CompoundCollider>(
        std::vector<CompoundCollider::Part>{{scene.Sphere(0.26f, PhysicsScene::WHEEL), {.position = RIGHT * 0.485f}},
                                            {scene.Sphere(0.26f, PhysicsScene::WHEEL), {.position = RIGHT * -0.485f}}});
    wheels->SetFilter({.groupIndex = -1});
    scene.VelocityOf(scene.AddDynamic(wheels, UP * 0.26f)).linear = velocity;
    for (int rider = 0; rider < RIDERS; ++rider) AddRagdoll(scene, {0, 0.15f, 0.5f * float(rider)}, velocity);

    // The scene is not rebuilt between calls: each batch of 600 steps goes on from where the one
    // before ended, warm-up included.
    const double seconds = Bench::MedianSeconds(5, [&] { scene.Step(STEPS); });
    report.AtLeast("physics of a rider and five ghosts on 400 meshes", STEPS * PhysicsScene::STEP / seconds, 40,
                   "x real time");
}
