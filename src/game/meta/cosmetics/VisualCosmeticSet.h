#pragma once

namespace Scrimlands {

/// The look that a rider is dressed in: the body's prefix, "MA_" or "FA_", and an asset id for each slot.
struct VisualCosmeticSet {
    std::string body, body_lower, body_upper, face, feet, hair, hair_color, hands, skin, headgear, glasses;
    std::string sport_equipment;

    bool operator==(const VisualCosmeticSet&) const = default;
};

}  // namespace Scrimlands
