/*
 * Merges the materials of two touching colliders into one, with the same result whichever of them
 * comes first.
 */
#include "engine/physics/colliders/PhysicsMaterial.h"

namespace engine {

namespace {

float Combine(float a, float b, CombinePolicy policy) {
    switch (policy) {
        case CombinePolicy::GEOMETRIC_MEAN: return std::sqrt(a * b);
        case CombinePolicy::MINIMUM: return std::min(a, b);
        case CombinePolicy::MAXIMUM: return std::max(a, b);
        case CombinePolicy::ARITHMETIC_MEAN: break;
    }
    return (a + b) / 2;
}

}  // namespace

PhysicsMaterial PhysicsMaterial::CombinedWith(const PhysicsMaterial& other) const {
    // `std::max` relies on the order of the enumerators, so reordering them changes which side
    // wins. `customTags` is not merged and stays 0.
    PhysicsMaterial combined{.collisionResponse = std::max(collisionResponse, other.collisionResponse),
                             .frictionCombine = std::max(frictionCombine, other.frictionCombine),
                             .restitutionCombine = std::max(restitutionCombine, other.restitutionCombine)};
    // The policy must be settled first: 0.2 and 0.8 give 0.4 by geometric mean, but 0.8 if either
    // asks for the maximum.
    combined.friction = Combine(friction, other.friction, combined.frictionCombine);
    combined.restitution = Combine(restitution, other.restitution, combined.restitutionCombine);
    return combined;
}

}  // namespace engine
