/*
 * Ties a level's sport, corners and features to its package, and stores it together with its info.
 * OnInitialize takes the sport from the package's metadata, and SetSport changes the member and
 * the metadata together. Save builds a LevelInfo from the block ids, or from the spots in the
 * entity world when there are no blocks, and writes the info before the package. Destroy clears
 * the decals' scene objects, first for the blocks and then for the level itself, before it hands
 * over to LevelBase.
 */
#include "game/runs/level/Level.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Archive.h"
#include "engine/time/Time.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/files/FileManager.h"
#include "game/runs/level/LevelFormat.h"
#include "game/runs/level/LevelInfo.h"
#include "game/runs/level/Spot.h"

namespace Scrimlands {

namespace {

std::string PointText(float3 point) {
    return fmt::format("float3({}f, {}f, {}f)", point.x, point.y, point.z);
}

// Of several matches only the first in query order counts, so a level info lists at most one start
// and one goal.
std::optional<engine::Entity> FirstWith(engine::EntityQuery query) {
    const std::vector<engine::Entity> entities = query.Entities();
    if (entities.empty()) return std::nullopt;
    return entities.front();
}

// The entity must have a LocalToWorld, which the queries in CollectSpots demand. Only x and y go
// into the spot; z is just logged. A marker takes no tricks, hence no style, a multiplier of 0 and
// 0 slots.
TrackPieceSpotData MarkerSpot(const char* type, engine::Entity entity, const char* log) {
    const float3 position = Ecs::Entities().Get<engine::LocalToWorld>(entity).Position();
    Log::Error(log + PointText(position));
    return {type, position.x, position.y, "none", 0.0f, 0};
}

/// The start, the goal and the trick spots of a block, as its level info lists them.
std::vector<TrackPieceSpotData> CollectSpots() {
    // The queries take no level id, so the list covers whatever the entity world holds at the time
    // of the call.
    engine::EntityManager& entities = Ecs::Entities();
    std::vector<TrackPieceSpotData> spots;
    if (const auto start = FirstWith(entities.Query<LevelStartTag, engine::LocalToWorld>())) {
        spots.push_back(MarkerSpot("START", *start, "FOUND START SPOT AT: "));
    }
    if (const auto goal = FirstWith(entities.Query<LevelEndTag, engine::LocalToWorld>())) {
        spots.push_back(MarkerSpot("GOAL", *goal, "FOUND GOAL SPOT AT: "));
    }
    entities.Query<SpotData, engine::LocalToWorld>().ForEach(
        [&](engine::Entity, const SpotData& data, const engine::LocalToWorld& toWorld) {
            const float3 position = toWorld.Position();
            Log::Error("FOUND TRICK SPOT AT: " + PointText(position));
            spots.push_back({engine::EnumName(data.type), position.x, position.y, LowerName(data.style),
                             Spot::STYLED_MULTIPLIER, data.slotCount});
        });
    return spots;
}

}  // namespace

LevelManager& Level::Store() {
    LevelManager* store = App::GetManager<LevelManager>();
    if (!store) throw InvalidOperationError("The application has no level store");
    return *store;
}

void Level::DestroyDecalGameObjects(const std::string& levelId) {
    engine::EntityManager& entities = Ecs::Entities();
    entities.Query<LevelTag, DecalFeature::Tag, DecalIdentifier, engine::LocalTransform>()
        .Where(LevelTag{levelId})
        .ForEach([&](engine::Entity decal, const LevelTag&, const DecalFeature::Tag&, const DecalIdentifier&,
                     const engine::LocalTransform&) {
            // A decal may have no scene object, or one that is destroyed already; both are passed
            // over. The decal entities themselves stay.
            const SyncGameObject* sync = entities.TryGet<SyncGameObject>(decal);
            if (sync && engine::IsAlive(sync->transform)) sync->transform->Destroy();
        });
}

void Level::OnInitialize() {
    m_sport = Sport::BMX;
    const engine::Json* sport = Package().GetMetadata(LevelFormat::SPORT);
    if (sport && sport->IsString()) {
        const std::string& name = sport->AsString();
        const std::optional<Scrimlands::Sport> parsed = engine::ParseEnum<Scrimlands::Sport>(name);
        // The name must match the enum's own spelling exactly, and "NONE" is refused although it
        // parses. In these cases, as with a missing or non-text value, BMX from above stands.
        if (parsed && *parsed != Sport::NONE && engine::EnumName(*parsed) == name) m_sport = *parsed;
    }
}

void Level::SetSport(Scrimlands::Sport sport) {
    m_sport = sport;
    Package().SetMetadata(LevelFormat::SPORT, engine::EnumName(sport));
}

// A missing or non-numeric entry counts as 0, so a level without this metadata has both corners at
// its origin.
float Level::GridCoordinate(const char* key) const {
    const engine::Json* value = Package().GetMetadata(key);
    return value && value->IsNumber() ? float(value->AsNumber()) : 0.0f;
}

float3 Level::LeftCorner() const {
    // Grid steps become world units: a minX of 18 gives 18 * 0.5555556, about 10.
    return {GridCoordinate(LevelFormat::MIN_X) * LevelFormat::GRID_PITCH,
            GridCoordinate(LevelFormat::MIN_Y) * LevelFormat::GRID_PITCH, 0};
}

float3 Level::RightCorner() const {
    return {GridCoordinate(LevelFormat::MAX_X) * LevelFormat::GRID_PITCH,
            GridCoordinate(LevelFormat::MAX_Y) * LevelFormat::GRID_PITCH, 0};
}

FileOperationResult Level::Save(const std::string& type, int version, const std::filesystem::path& relativePath) {
    const std::vector<std::string> sublevels = m_subLevels.GetAllIds();
    // A track's spots are those of its blocks, which have their own infos.
    std::vector<TrackPieceSpotData> spots = sublevels.empty() ? CollectSpots() : std::vector<TrackPieceSpotData>{};
    const engine::DateTime now = engine::Engine::Current().Time().UtcNow();
    const LevelInfo info(type, Id(), version, now, sublevels, {engine::EnumName(m_sport)}, std::move(spots));

    // The info goes first, and an error there ends the save before the package is touched. If the
    // package fails instead, the new info is already written.
    const FileOperationResult infoResult = App::FileManager().SaveText(
        engine::Write(info).ToString(), relativePath / LevelManager::INFO_FOLDER, info.FileName(), false);
    if (infoResult.HasErrors()) return infoResult;
    return Package().Save(relativePath / LevelManager::PACKAGE_FOLDER / Id());
}

void Level::Destroy() {
    // Decals are found by the id in their LevelTag, so each block needs a call under its own id
    // besides the level's. The block ids are read from live handle entities, which is why this
    // precedes LevelBase::Destroy.
    for (const std::string& block : m_subLevels.GetAllIds()) DestroyDecalGameObjects(block);
    DestroyDecalGameObjects(Id());
    LevelBase::Destroy();
}

void Level::Serialize(engine::Archive& archive) {
    archive(LevelFormat::SPORT, m_sport)(LevelFormat::SUB_LEVELS, m_subLevels)(LevelFormat::PREFABS, m_prefabs);
    archive(LevelFormat::DECALS, m_decals)(LevelFormat::VOXELS, m_voxels);
    // Terrain under the old name is read into the same feature. Writing skips that name, so a
    // package that is loaded and saved again has its terrain under the new one.
    if (archive.IsReading()) archive(LevelFormat::OLD_VOXELS, m_voxels);
    LevelBase::Serialize(archive);
}

}  // namespace Scrimlands
