#pragma once

namespace engine {

class Archive;

/// Says what a collider or a cast may meet. The default one meets everything.
struct CollisionFilter {
    static constexpr uint32_t ALL = 0xFFFFFFFF;

    uint32_t belongsTo = ALL;
    uint32_t collidesWith = ALL;
    /// Overrules the masks: members of one positive group always meet, those of one negative group never.
    int32_t groupIndex = 0;

    constexpr bool Meets(const CollisionFilter& other) const {
        if (groupIndex != 0 && groupIndex == other.groupIndex) return groupIndex > 0;
        return (belongsTo & other.collidesWith) != 0 && (other.belongsTo & collidesWith) != 0;
    }

    void Serialize(Archive& archive);
    bool operator==(const CollisionFilter&) const = default;
};

}  // namespace engine
