/*
 * Gives the layers separate bits, so that they combine into the masks of a collision filter.
 */
#pragma once

#include "engine/physics/colliders/CollisionFilter.h"

namespace Scrimlands {

/// What a collider is, and what it may touch.
enum class PhysicsLayers : uint32_t {
    NONE = 0,
    STATIC = 1,
    DYNAMIC = 2,
    PLAYER = 4,
    RAGDOLL = 8,
    SPOT_TRIGGER = 16,
    FAIL_TRIGGER = 32,
    FTUE_TRIGGER = 64,
    ALL = 0xFFFFFFFF
};

// An `enum class` has no `|` of its own: `STATIC | PLAYER` is 1 | 4 = 5, a valid value without a
// name.
constexpr PhysicsLayers operator|(PhysicsLayers a, PhysicsLayers b) {
    return PhysicsLayers(uint32_t(a) | uint32_t(b));
}

constexpr engine::CollisionFilter LayerFilter(PhysicsLayers belongsTo, PhysicsLayers collidesWith,
                                              int32_t groupIndex = 0) {
    return {uint32_t(belongsTo), uint32_t(collidesWith), groupIndex};
}

}  // namespace Scrimlands
