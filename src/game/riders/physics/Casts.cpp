/*
 * Runs casts through the physics world and draws them for debugging. `Raycast::Cast` turns the
 * engine's optional hit into a record that can be asked for its result, and both drawing functions
 * stay within what that record holds.
 */
#include "game/riders/physics/Casts.h"

#include "engine/Engine.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsSystems.h"
#include "framework/app/entities/Ecs.h"

namespace Scrimlands {

namespace {

/// A cross of lines through a point, each `size` long.
void Cross(engine::DebugDraw& draw, float3 at, float size, float4 color) {
    // The lines are the diagonals of a square in the XY plane: a size of 2 reaches 1 unit along x
    // and y.
    const float half = size / 2;
    draw.Line(at - float3(half, half, 0), at + float3(half, half, 0), color);
    draw.Line(at - float3(half, -half, 0), at + float3(half, -half, 0), color);
}

}  // namespace

void CastRecord::DebugDraw(float4 color) const {
    // After a miss `hit` holds only default values, so there is no point to draw to.
    if (!result) return;
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->Graphics().Debug().Line(start, start + HitDirection(), color);
    }
}

Raycast Raycast::Cast(float3 start, float3 end, const engine::CollisionFilter& filter) {
    return {start, end, engine::GetPhysicsWorld(Ecs::World()).CastRay(start, end, filter)};
}

void DebugDrawExtensions::CAST(engine::DebugDraw& draw, float radius, const ColliderCast& cast, float4 color) {
    draw.Line(cast.start, cast.end, color);
    draw.SolidCircle(cast.start, {}, radius, color);
    draw.SolidCircle(cast.end, {}, radius, color);
    if (!cast.result) return;
    // The fraction runs along the path: from x 0 to x 10, a fraction of 0.25 puts the sphere at
    // 2.5.
    draw.SolidCircle(cast.start + (cast.end - cast.start) * cast.hit.fraction, {}, radius, color);
    Cross(draw, cast.hit.position, radius, color);
}

}  // namespace Scrimlands
