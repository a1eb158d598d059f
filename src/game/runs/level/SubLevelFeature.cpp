/*
 * Places blocks in a track and lists them. Each block is a handle entity with its level id and, if
 * the block has a root, a request to copy that root below it. The lists are gathered from the live
 * handles at each call, so nothing here needs to be kept in step.
 */
#include "game/runs/level/SubLevelFeature.h"

#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelManager.h"
#include "game/runs/level/Level.h"

namespace Scrimlands {

namespace {

/// From how far the editor picks a block.
constexpr float SELECTION_RADIUS = 10;

}  // namespace

std::vector<engine::Entity> SubLevelFeature::GetAll(bool sort) const {
    std::vector<engine::Entity> handles;
    for (const engine::Entity handle : Handles<Tag>()) {
        // A block that is being replaced is gone already, though its entities last until the next frame.
        if (Ecs::Entities().Has<LevelIdentifier>(handle) && !Ecs::Entities().Has<DestroyTag>(handle)) {
            handles.push_back(handle);
        }
    }
    // Blocks at the same x keep their query order, since the sort is stable.
    if (sort) std::ranges::stable_sort(handles, EntityComparer::PositionX());
    return handles;
}

std::vector<std::string> SubLevelFeature::GetAllIds() const {
    std::vector<std::string> ids;
    // A block placed twice appears twice. Get needs no check, as GetAll passes only handles with a
    // LevelIdentifier.
    for (const engine::Entity handle : GetAll(false)) ids.push_back(Ecs::Entities().Get<LevelIdentifier>(handle).value);
    return ids;
}

engine::Entity SubLevelFeature::InstantiateLevel(const std::string& levelId,
                                                 const engine::LocalTransform& localTransform) {
    const Ptr<Level> block = Level::Store().GetLevelPrefab<Level>(levelId);
    if (!block) return {};
    return InstantiateLevel(*block, localTransform);
}

engine::Entity SubLevelFeature::InstantiateLevel(const LevelBase& level, const engine::LocalTransform& localTransform) {
    const engine::Entity handle =
        CreatePlacedHandle<Tag>("sub_level", LevelIdentifier{level.Id()}, localTransform, SELECTION_RADIUS);
    // A level without a root entity still gets its handle, but nothing is copied below it.
    if (const engine::Entity root = level.RootEntity()) Ecs::Entities().Add(handle, InstantiateChild{root});
    return handle;
}

}  // namespace Scrimlands
