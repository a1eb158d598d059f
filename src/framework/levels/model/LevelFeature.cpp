/*
 * Creates the handles that stand for a level's placed things, and moves them to and from level
 * files. Saving collects the live handles as placements; loading places each one again and then
 * puts its stored components on the new handle.
 */
#include "framework/levels/model/LevelFeature.h"

#include "framework/app/App.h"
#include "framework/levels/model/LevelBase.h"
#include "framework/services/serialization/StoredComponent.h"

namespace Tolvex {

using engine::Entity;

void LevelFeatureHandle::Serialize(engine::Archive& archive) {
    archive("guid", id);
}

void LevelPlacement::Serialize(engine::Archive& archive) {
    archive("identifier", identifier)("transform", transform)("components", components);
}

bool LevelFeature::JoinTemplate(Entity handle) const {
    // A live level leaves the handle as it is, and the false tells CreatePlacedHandle to make it
    // selectable.
    if (!m_level.IsPrefab()) return false;
    LinkEntities(Ecs::Entities(), m_level.RootEntity(), handle);
    Ecs::Entities().Add<engine::Template>(handle);
    return true;
}

LevelTag LevelFeature::TagOfLevel() const {
    return {m_level.Id()};
}

Entity LevelFeature::CreateUntaggedHandle(std::string_view name) const {
    engine::EntityManager& entities = Ecs::Entities();
    const Entity handle = entities.Create(fmt::format("{}_handle", name));
    entities.Add(handle, TagOfLevel());
    // The identity is new each time; a stored one replaces it only if it is among the components
    // that SetData adds afterwards.
    entities.Add(handle, LevelFeatureHandle{engine::Guid::New()});
    entities.Add(handle, engine::Parent{m_level.RootEntity()});
    entities.Add(handle, engine::LocalToWorld{float4x4(0)});
    return handle;
}

void PlacementFeature::SetData(std::span<const LevelPlacement> data) {
    for (const LevelPlacement& placement : data) {
        const Entity handle = Place(placement.identifier, placement.transform);
        for (const auto& component : placement.components) {
            // Place may answer the null entity, and then the components of that entry are dropped
            // while the rest still load.
            if (handle && component) Ecs::Entities().AddBoxed(handle, component->Boxed());
        }
    }
}

void PlacementFeature::Serialize(engine::Archive& archive) {
    std::vector<LevelPlacement> data;
    if (archive.IsWriting()) data = Data();
    archive("data", data);
    // Only reading places things: doing so after a write would put a second copy of each into the
    // level.
    if (archive.IsReading()) SetData(data);
}

LevelPlacement PlacementFeature::PlacementOf(Entity handle, const std::string& identifier) {
    return {identifier, Ecs::Entities().Get<engine::LocalTransform>(handle),
            App::SerializationManager().GetSerializableComponents(handle)};
}

}  // namespace Tolvex
