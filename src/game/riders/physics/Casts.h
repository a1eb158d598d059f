#pragma once

#include "engine/physics/simulation/CollisionWorld.h"

namespace engine {
class DebugDraw;
}

namespace Scrimlands {

/// A cast through the world of the last physics step, and what it met first. True when it met something.
struct CastRecord {
    CastRecord() = default;
    CastRecord(float3 start, float3 end, const std::optional<engine::CastHit>& hit)
        : start(start), end(end), result(hit.has_value()), hit(hit.value_or(engine::CastHit{})) {}

    float3 start;
    float3 end;
    bool result = false;
    engine::CastHit hit;

    explicit operator bool() const { return result; }

    /// From the start to the point that was hit.
    float3 HitDirection() const { return hit.position - start; }
    /// Draws `HitDirection` for one frame, if there was a hit.
    void DebugDraw(float4 color) const;
};

struct Raycast : CastRecord {
    using CastRecord::CastRecord;

    static Raycast Cast(float3 start, float3 end, const engine::CollisionFilter& filter);

    float HitDistance() const { return glm::length(HitDirection()); }
};

struct ColliderCast : CastRecord {
    using CastRecord::CastRecord;

    /// How far the shape travelled before it hit.
    float HitDistance() const { return glm::distance(start, end) * hit.fraction; }
};

namespace DebugDrawExtensions {
/// Draws the path of a sphere cast, with the sphere at both ends and where it hit.
void CAST(engine::DebugDraw& draw, float radius, const ColliderCast& cast, float4 color);
}  // namespace DebugDrawExtensions

}  // namespace Scrimlands
