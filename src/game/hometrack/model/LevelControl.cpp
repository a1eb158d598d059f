/*
 * Ties one block of a lane to its entities: it looks up the block's ids and corners once, moves
 * the block by those corners, and finds the spots below its handle. The corner offsets are
 * relative to the block's origin, so they hold wherever it is moved. Moves write the local
 * transform and leave the spots as they are, so the lane must refresh transforms and spots
 * afterwards.
 */
#include "game/hometrack/model/LevelControl.h"

#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/runs/level/Level.h"

namespace Scrimlands {

namespace {

/// How deep a spot may lie below its block's handle.
constexpr int MAX_DEPTH = 64;

// Climbs the parent links, and the ancestor itself counts as inside. The limit also ends a walk
// that would go round in a circle; an ancestor is found at most 63 links up.
bool IsInside(engine::EntityManager& entities, engine::Entity entity, engine::Entity ancestor) {
    for (int depth = 0; depth < MAX_DEPTH && entity; ++depth) {
        if (entity == ancestor) return true;
        const engine::Parent* parent = entities.TryGet<engine::Parent>(entity);
        if (!parent) return false;
        entity = parent->value;
    }
    return false;
}

}  // namespace

// Each lookup may fail without stopping the rest. A block that no piece uses keeps an empty level
// id, and one without a prefab keeps its default corners.
LevelControl::LevelControl(LaneControl& lane, engine::Entity levelEntity) : m_lane(&lane), m_levelEntity(levelEntity) {
    engine::EntityManager& entities = Ecs::Entities();
    if (const LevelIdentifier* identifier = entities.TryGet<LevelIdentifier>(levelEntity)) {
        m_blockId = identifier->value;
    }
    if (const HomeTrackManager* manager = App::GetManager<HomeTrackManager>()) {
        const auto& pieces = manager->GetTrackPieceConfigByBlockIdData();
        if (const auto piece = pieces.find(m_blockId); piece != pieces.end()) m_levelId = piece->second.id;
    }
    if (LevelManager* store = App::GetManager<LevelManager>(); store && !m_blockId.empty()) {
        if (const Ptr<Level> block = store->GetLevelPrefab<Level>(m_blockId)) {
            m_leftCornerOffset = block->LeftCorner();
            m_rightCornerOffset = block->RightCorner();
        }
    }
}

// Reads the local transform, so a move shows here at once, before the transform systems run.
float3 LevelControl::GetWorldPosition() const {
    return Ecs::Entities().Get<engine::LocalTransform>(m_levelEntity).position;
}

void LevelControl::SetPosition(float3 position) {
    Ecs::Entities().Get<engine::LocalTransform>(m_levelEntity).position = position;
}

// With corners at (-10, 2) and (10, 5), a left corner put at (90, 0) sets the origin to (100, -2)
// and returns (110, 3). The z is passed on unchanged, so corner depths do not add up along the
// lane.
float3 LevelControl::PositionToRight(float3 leftCorner) {
    const float3 left = m_leftCornerOffset;
    const float3 right = m_rightCornerOffset;
    SetPosition(leftCorner - left);
    return {leftCorner.x + right.x - left.x, leftCorner.y + right.y - left.y, leftCorner.z};
}

// The same block with its right corner at (90, 0) gets its origin at (80, -5) and returns (70,
// -3).
float3 LevelControl::PositionToLeft(float3 rightCorner) {
    const float3 left = m_leftCornerOffset;
    const float3 right = m_rightCornerOffset;
    SetPosition(rightCorner - right);
    return {rightCorner.x - (right.x - left.x), rightCorner.y + (left.y - right.y), rightCorner.z};
}

std::pair<float3, float3> LevelControl::PositionTo(float3 position) {
    SetPosition(position);
    return {position + m_leftCornerOffset, position + m_rightCornerOffset};
}

void LevelControl::FindTrickSpots(int& nextSpotIndex) {
    engine::EntityManager& entities = Ecs::Entities();
    std::vector<engine::Entity> candidates =
        entities.Query<SpotData, engine::LocalToWorld>().Without<DestroyTag>().Entities();
    // Sorting comes before numbering, so the numbers within a block rise from left to right.
    std::ranges::stable_sort(candidates, EntityComparer::PositionX());

    m_spots.clear();
    const Sport sport = Lane().Sport();
    for (const engine::Entity entity : candidates) {
        // A spot belongs to the block whose handle it lies below, be it of the same level as another block or not.
        if (!IsInside(entities, entity, m_levelEntity)) continue;
        Log::Error(
            fmt::format("FIND SPOTS: levelTag: {} - LevelId: {}, SPOT ENTITY: {}", m_blockId, m_blockId, entity.index));
        const int index = nextSpotIndex++;
        // The first matching kind wins, in the order grind, vault, air. The number is already
        // taken by then, so an entity of none of these kinds leaves a gap.
        if (entities.Has<GrindSpotData>(entity)) {
            m_spots.push_back(New<GrindSpot>(index, entity, m_blockId, sport));
        } else if (entities.Has<VaultSpotData>(entity)) {
            m_spots.push_back(New<VaultSpot>(index, entity, m_blockId, sport));
        } else if (entities.Has<AirSpotData>(entity)) {
            m_spots.push_back(New<AirSpot>(index, entity, m_blockId, sport));
        }
    }
}

void LevelControl::DestroyLevel() {
    Log::Error("destroy block");
    engine::EntityManager& entities = Ecs::Entities();
    // A block whose entities are already gone skips this part. The tag hides the entities from the
    // spot and marker queries straight away, while the destruction itself waits in a command
    // buffer.
    if (entities.Exists(m_levelEntity)) {
        AddComponentToHierarchy<DestroyTag>(entities, m_levelEntity);
        DestroyEntityHierarchy(entities, m_levelEntity, Ecs::World().EndInitializationCommands());
    }
    Level::DestroyDecalGameObjects(m_blockId);
}

}  // namespace Scrimlands
