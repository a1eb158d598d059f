#pragma once

#include "framework/levels/model/LevelFeature.h"

namespace Scrimlands {

/// The blocks of a track: a handle for each, below which the instantiate system copies the block's template.
class SubLevelFeature final : public PlacementFeature {
public:
    struct Tag {};

    explicit SubLevelFeature(LevelBase& level) : PlacementFeature(level) {}

    /// The handles, from left to right when sorted.
    std::vector<engine::Entity> GetAll(bool sort) const;
    std::vector<std::string> GetAllIds() const;

    /// Answers the handle, or the null entity when the level store lacks the block.
    engine::Entity InstantiateLevel(const std::string& levelId, const engine::LocalTransform& localTransform);
    engine::Entity InstantiateLevel(const LevelBase& level, const engine::LocalTransform& localTransform);

    std::vector<LevelPlacement> Data() const override { return CollectPlacements<Tag, LevelIdentifier>(); }

private:
    engine::Entity Place(const std::string& identifier, const engine::LocalTransform& transform) override {
        return InstantiateLevel(identifier, transform);
    }
};

}  // namespace Scrimlands
