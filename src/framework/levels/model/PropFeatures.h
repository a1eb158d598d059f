#pragma once

#include "framework/levels/model/LevelFeature.h"

namespace engine {
class SceneObject;
}

namespace Tolvex {

/// Places entity templates by name: spots, rails, triggers and props. One that is unknown stays invisible, and is
/// saved.
class PrefabFeature final : public PlacementFeature {
public:
    struct Tag {};

    explicit PrefabFeature(LevelBase& level) : PlacementFeature(level) {}

    /// Answers the handle, below which the instantiate system makes the copy. A name of the older form "Prefabs/x" is
    /// first moved to its category, such as "spot/x".
    engine::Entity InstantiatePrefab(const std::string& name, const engine::LocalTransform& transform);
    engine::Entity InstantiatePrefab(const std::string& name, float3 position, float3 eulerDegrees, float scale);

    std::vector<LevelPlacement> Data() const override { return CollectPlacements<Tag, PrefabIdentifier>(); }

private:
    engine::Entity Place(const std::string& identifier, const engine::LocalTransform& transform) override {
        return InstantiatePrefab(identifier, transform);
    }
};

/// Places textures of the catalog as scene objects that follow their handles. Destroying those is up to the level.
class DecalFeature final : public PlacementFeature {
public:
    struct Tag {};

    static constexpr char DECAL_ADDRESS[] = "RemoteAssets/Decals/DecalGO.prefab";
    static constexpr char MANAGER_ADDRESS[] = "RemoteAssets/Decals/DecalManagerGO.prefab";

    explicit DecalFeature(LevelBase& level) : PlacementFeature(level) {}

    engine::Entity InstantiateDecal(const std::string& textureKey, const engine::LocalTransform& transform);
    engine::Entity InstantiateDecal(const std::string& textureKey, float3 position, float3 eulerDegrees, float scale);

    std::vector<LevelPlacement> Data() const override { return CollectPlacements<Tag, DecalIdentifier>(); }

private:
    engine::Entity Place(const std::string& identifier, const engine::LocalTransform& transform) override {
        return InstantiateDecal(identifier, transform);
    }

    static void EnsureDecalManager();

    /// The scene owns it, and outlasts a restart.
    static inline Weak<engine::SceneObject> s_decalManager;
};

}  // namespace Tolvex
