/*
 * Places prefabs and decals in a level. Both features first make a handle entity that carries the
 * identifier to be saved, then add an InstantiateChild to it, which asks for the visible copy.
 * Decals also need a manager object in the scene, which is made on demand and shared by all decal
 * features.
 */
#include "framework/levels/model/PropFeatures.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "foundation/text/Utf.h"
#include "framework/app/App.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/managers/AddressableManager.h"

namespace Tolvex {
namespace {

using engine::Entity;
using engine::LocalTransform;

constexpr float SELECTION_RADIUS = 3;

/// The first word that a name contains decides.
constexpr std::pair<std::string_view, std::string_view> CATEGORIES_BY_WORD[] = {
    {"spot", "spot"},     {"rail", "spot"},    {"level_", "spot"},  {"rig_", "player"},    {"ragdoll_", "player"},
    {"proto__", "proto"}, {"_origo", "proto"}, {"ground", "proto"}, {"trigger", "trigger"}};

// Names without the old prefix pass unchanged, so a converted name can be put through again.
// "Prefabs/rail_ground" becomes "spot/rail_ground", because "rail" stands before "ground" in the
// table, and "Prefabs/bench" matches no word and becomes "prop/bench".
std::string Categorize(std::string_view path) {
    constexpr std::string_view OLD_FOLDER = "Prefabs/";
    if (!path.starts_with(OLD_FOLDER)) return std::string(path);

    path.remove_prefix(OLD_FOLDER.size());
    // Keeps the part up to the next slash and drops the rest: "bench/old" gives "bench". Without a
    // slash the whole remainder is the name.
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& [word, category] : CATEGORIES_BY_WORD) {
        if (name.find(word) != name.npos) return fmt::format("{}/{}", category, name);
    }
    return fmt::format("prop/{}", name);
}

}  // namespace

std::string CutPlacedName(std::string_view name) {
    return std::string(TruncateUtf8(name, PLACED_NAME_MAX_BYTES));
}

Entity PrefabFeature::InstantiatePrefab(const std::string& name, const LocalTransform& transform) {
    // The handle carries the converted name, so a level read with an old name is saved with the
    // new one.
    const PrefabIdentifier identifier{Categorize(name)};
    const Entity handle = CreatePlacedHandle<Tag>("prefab", identifier, transform, SELECTION_RADIUS);
    if (const Entity prefab = App::PrefabManager().GetPrefab(identifier.value)) {
        Ecs::Entities().Add(handle, InstantiateChild{prefab});
    }
    return handle;
}

Entity PrefabFeature::InstantiatePrefab(const std::string& name, float3 position, float3 eulerDegrees, float scale) {
    return InstantiatePrefab(name, {position, engine::EulerDegrees(eulerDegrees), scale});
}

Entity DecalFeature::InstantiateDecal(const std::string& textureKey, const LocalTransform& transform) {
    const Entity handle = CreatePlacedHandle<Tag>("decal", DecalIdentifier{textureKey}, transform, SELECTION_RADIUS);
    EnsureDecalManager();
    // Where a prefab passes its template entity, a decal passes its own handle, with the address
    // of the scene asset and the texture to show.
    Ecs::Entities().Add(handle, InstantiateChild{handle, DECAL_ADDRESS, textureKey});
    return handle;
}

Entity DecalFeature::InstantiateDecal(const std::string& textureKey, float3 position, float3 eulerDegrees,
                                      float scale) {
    return InstantiateDecal(textureKey, {position, engine::EulerDegrees(eulerDegrees), scale});
}

void DecalFeature::EnsureDecalManager() {
    // The reference is empty before the first decal, and may also point to an object that has
    // since been destroyed; both cases lead to a new manager.
    if (s_decalManager && !s_decalManager->IsDestroyed()) return;
    // If the asset does not load, the reference is left as it was, so the next decal tries again.
    if (const auto source = App::AddressableManager().LoadAsset<engine::SceneTemplate>(MANAGER_ADDRESS)) {
        s_decalManager = &engine::Engine::Current().Scene().Instantiate(*source);
    }
}

}  // namespace Tolvex
