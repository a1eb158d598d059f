/*
 * Keeps one sport's blocks in order and derives from them the spots, markers and waypoints of the
 * lane. Changing blocks alters the entities and `m_blocks` alone; the positions and the derived
 * lists stay as they were until `RePositionBlocks` and `UpdateSpotPositions` run, in that order.
 * Collecting then goes from markers to spots to waypoints, because the last step needs the results
 * of the first two. The lookups by entity search the lists that were collected last.
 */
#include "game/hometrack/model/LaneControl.h"

#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/levels/model/LevelManager.h"
#include "game/hometrack/model/LaneLayout.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/runs/level/Level.h"

namespace Scrimlands {

namespace {

std::string PointText(float3 point) {
    return fmt::format("float3({}f, {}f, {}f)", point.x, point.y, point.z);
}

constexpr float INFINITE = std::numeric_limits<float>::infinity();

// The result is a plain pointer to a spot that the lists hold. Collecting makes new spots, so do
// not keep it across `UpdateSpotLists`.
template <class SpotKind>
SpotKind* FindSpot(const std::vector<Ptr<SpotKind>>& spots, engine::Entity entity) {
    if (!entity) return nullptr;
    const auto spot = std::ranges::find_if(spots, [&](const Ptr<SpotKind>& each) { return each->Entity() == entity; });
    return spot == spots.end() ? nullptr : spot->Get();
}

}  // namespace

LaneControl::LaneControl(TrackControl& track, Scrimlands::Sport sport, float3 offset)
    : m_track(&track), m_sport(sport), m_offset(offset), m_startPosition(INFINITE), m_endPosition(-INFINITE) {}

// A failed instantiation returns before the lane is touched. The index is clamped: in a lane of
// five blocks, 9 appends at 5 and -1 inserts at 0.
bool LaneControl::InsertBlock(int index, const std::string& blockId, float3 position) {
    engine::LocalTransform transform;
    transform.position = position;
    const engine::Entity handle = Track().Level().SubLevels().InstantiateLevel(blockId, transform);
    if (!handle) return false;
    engine::EntityManager& entities = Ecs::Entities();
    entities.Add(handle, SportIdComponent{engine::EnumName(m_sport)});
    // The block's content must exist at once, for its spots to be found.
    if (auto* instantiate = Ecs::World().FindSystem<InstantiateSystem>()) instantiate->Update();
    const int at = std::clamp(index, 0, int(m_blocks.size()));
    m_blocks.insert(m_blocks.begin() + at, New<LevelControl>(*this, handle));
    return true;
}

// Index and prefab are both checked before the old block goes, since its removal is not undone
// here.
bool LaneControl::ReplaceBlock(int index, const std::string& blockId) {
    if (index < 0 || index >= int(m_blocks.size())) return false;
    if (!Level::Store().GetLevelPrefab<Level>(blockId)) return false;
    // Copied before the removal, so the new block starts where the old one stood. Its corners may
    // differ, so the lane still needs laying out again.
    const engine::LocalTransform transform =
        Ecs::Entities().Get<engine::LocalTransform>(m_blocks[size_t(index)]->LevelEntity());
    RemoveBlock(index);
    const engine::Entity handle = Track().Level().SubLevels().InstantiateLevel(blockId, transform);
    Ecs::Entities().Add(handle, SportIdComponent{engine::EnumName(m_sport)});
    if (auto* instantiate = Ecs::World().FindSystem<InstantiateSystem>()) instantiate->Update();
    m_blocks.insert(m_blocks.begin() + index, New<LevelControl>(*this, handle));
    return true;
}

// A bad index, even a negative one, throws in `at` before anything is destroyed.
void LaneControl::RemoveBlock(int index) {
    m_blocks.at(size_t(index))->DestroyLevel();
    m_blocks.erase(m_blocks.begin() + index);
}

// The anchor block's left corner is fixed, and both walks start from that point. With seven
// blocks, 3 to 6 are laid rightwards and then 2 to 0 leftwards; with two blocks, block 1 is the
// anchor. If the anchor is at x = 90 and block 3 is 20 wide, block 4 begins at 110 and block 2
// ends at 90.
void LaneControl::RePositionBlocks() {
    if (m_blocks.empty()) return;
    const int anchorBlock = std::min(LaneLayout::ANCHOR_BLOCK, int(m_blocks.size()) - 1);
    const float3 anchor = LaneAnchor(m_offset);
    float3 point = anchor;
    for (size_t block = size_t(anchorBlock); block < m_blocks.size(); ++block)
        point = m_blocks[block]->PositionToRight(point);
    point = anchor;
    for (int block = anchorBlock - 1; block >= 0; --block) point = m_blocks[size_t(block)]->PositionToLeft(point);
}

// Moving a block writes only its local transform, while markers are read from `LocalToWorld`.
// Without this update they would be found at their old places.
void LaneControl::UpdateSpotPositions() {
    if (auto* transforms = Ecs::World().FindSystem<engine::TransformSystemGroup>()) transforms->Update();
    UpdateSpotLists();
}

// Leaves the two marker flags alone, and the next `UpdateSpotLists` overwrites these positions.
void LaneControl::SetStartAndEnd(float3 start, float3 end) {
    m_startPosition = start;
    m_endPosition = end;
}

// Searches the whole world, so markers of other sports are filtered out, and those of removed
// blocks are skipped by their tag. The leftmost start and the rightmost end win: starts at x = 4
// and x = 30 give 4. The infinite initial values let the first marker found replace them.
void LaneControl::FindStartAndEnd() {
    m_hasStartEntity = false;
    m_hasEndEntity = false;
    m_startPosition = float3(INFINITE);
    m_endPosition = float3(-INFINITE);
    engine::EntityManager& entities = Ecs::Entities();
    const std::string sport = engine::EnumName(m_sport);
    entities.Query<LevelStartTag, SportIdComponent, engine::LocalToWorld>().Without<DestroyTag>().ForEach(
        [&](engine::Entity, const LevelStartTag&, const SportIdComponent& id, const engine::LocalToWorld& toWorld) {
            if (id.value != sport) return;
            m_hasStartEntity = true;
            if (toWorld.Position().x < m_startPosition.x) m_startPosition = toWorld.Position();
        });
    entities.Query<LevelEndTag, SportIdComponent, engine::LocalToWorld>().Without<DestroyTag>().ForEach(
        [&](engine::Entity, const LevelEndTag&, const SportIdComponent& id, const engine::LocalToWorld& toWorld) {
            if (id.value != sport) return;
            m_hasEndEntity = true;
            if (toWorld.Position().x > m_endPosition.x) m_endPosition = toWorld.Position();
        });
}

void LaneControl::UpdateSpotLists() {
    m_allSpots.clear();
    m_airSpots.clear();
    m_grindSpots.clear();
    m_vaultSpots.clear();
    m_waypoints.clear();
    FindStartAndEnd();
    CollectSpots();
    CollectWaypoints();
    Log::Error(fmt::format("SPOT COUNT: {}", m_allSpots.size()));
    Log::Error(fmt::format("AIR SPOT COUNT: {}", m_airSpots.size()));
    Log::Error(fmt::format("GRIND SPOT COUNT: {}", m_grindSpots.size()));
    Log::Error(fmt::format("VAULT SPOT COUNT: {}", m_vaultSpots.size()));
    Log::Error(fmt::format("WAYPOINT COUNT: {}", m_waypoints.size()));
}

// One counter runs through all the blocks, so spot numbers do not begin again at each: if the
// first block uses 0 to 2, the second goes on from 3.
void LaneControl::CollectSpots() {
    int nextSpotIndex = 0;
    for (size_t block = 0; block < m_blocks.size(); ++block) {
        LevelControl& control = *m_blocks[block];
        control.FindTrickSpots(nextSpotIndex);
        for (const Ptr<Spot>& spot : control.Spots()) spot->UpdatePosition();
        // The first block's left corner is no seam, so seven blocks give six. The waypoint takes
        // its z from the lane, not from the block.
        if (block >= 1) {
            const float3 position = control.GetWorldPosition();
            const float3 left = control.LeftCornerOffset();
            m_waypoints.push_back({left.x + position.x, left.y + position.y, m_offset.z});
        }
    }
    for (const Ptr<LevelControl>& block : m_blocks) {
        for (const Ptr<Spot>& spot : block->Spots()) {
            m_allSpots.push_back(spot);
            m_waypoints.push_back(spot->Position());
            Log::Error(fmt::format("spot found: {}, {}, {}", engine::EnumName(spot->Type()),
                                   engine::EnumName(spot->Style()), PointText(spot->Position())));
            // The typed lists share their objects with `m_allSpots`, so a trick put on a spot
            // shows in both.
            if (auto* air = dynamic_cast<AirSpot*>(spot.Get())) m_airSpots.push_back(air);
            if (auto* vault = dynamic_cast<VaultSpot*>(spot.Get())) m_vaultSpots.push_back(vault);
            if (auto* grind = dynamic_cast<GrindSpot*>(spot.Get())) m_grindSpots.push_back(grind);
        }
    }
}

// The flags keep infinite positions out; a missing start would otherwise sort last and a missing
// end first. Sorting waits until everything is in, and points with equal x stay in the order they
// were added.
void LaneControl::CollectWaypoints() {
    if (m_hasStartEntity) {
        Log::Error("start found: " + PointText(m_startPosition));
        m_waypoints.push_back(m_startPosition);
    }
    if (m_hasEndEntity) {
        Log::Error("end found: " + PointText(m_endPosition));
        m_waypoints.push_back(m_endPosition);
    }
    std::ranges::stable_sort(m_waypoints, {}, &float3::x);
}

AirSpot* LaneControl::GetAirSpot(engine::Entity entity) const {
    return FindSpot(m_airSpots, entity);
}

GrindSpot* LaneControl::GetGrindSpot(engine::Entity entity) const {
    return FindSpot(m_grindSpots, entity);
}

VaultSpot* LaneControl::GetVaultSpot(engine::Entity entity) const {
    return FindSpot(m_vaultSpots, entity);
}

}  // namespace Scrimlands
