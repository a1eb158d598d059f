#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/files/Files.h"
#include "engine/scene/Baker.h"
#include "framework/app/entities/PrefabUtils.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/riders/support/RiderTest.h"

namespace Scrimlands::Testing {

inline std::filesystem::path BuiltCatalog() {
    return engine::ProgramPath().parent_path().parent_path() / "content" / "downloads" / "catalog.pack";
}

inline std::filesystem::path BuiltResources() {
    return engine::ProgramPath().parent_path().parent_path() / "content" / "resources";
}

/// Rigs and materials from the built catalog, the tricks' clips from the built resources, and ragdolls baked from its
/// templates as the content scene lists them.
class BuiltSurroundings : public TestSurroundings {
public:
    BuiltSurroundings(Ptr<::Testing::MemoryAssets> assets, engine::BehaviourRegistry& behaviours)
        : TestSurroundings(assets),
          m_assets(std::move(assets)),
          m_catalog(New<engine::AssetCatalog>(BuiltCatalog(), behaviours)) {}

    Ptr<engine::AnimationClip> LoadClip(const std::string& path) override {
        if (std::optional<Bytes> bytes =
                engine::ReadFileIfPresent(BuiltResources() / (path + std::string(engine::AnimationClip::EXTENSION)))) {
            m_assets->PutBytes(path, std::move(*bytes));
        }
        return TestSurroundings::LoadClip(path);
    }

    Ptr<engine::SceneTemplate> LoadRig(const std::string& address) override {
        return m_catalog->Load<engine::SceneTemplate>(address);
    }
    Ptr<engine::Material> LoadMaterial(const std::string& address) override {
        return m_catalog->Load<engine::Material>(address);
    }
    /// The look that a rig shows before it is dressed: a rider in a shirt, long trousers and sneakers.
    CharacterVisualAsset VisualAsset(CharacterVisualSlot slot, const VisualCosmeticSet*) override {
        static const std::map<CharacterVisualSlot, std::string> MODELS{
            {CharacterVisualSlot::FACE, "female_face"},        {CharacterVisualSlot::HANDS, "female_hands_01"},
            {CharacterVisualSlot::HAIR, "hair_ponytail"},      {CharacterVisualSlot::UPPER, "female_shirt_t"},
            {CharacterVisualSlot::LOWER, "female_pants_long"}, {CharacterVisualSlot::FEET, "female_shoes_sneakers"}};
        const auto found = MODELS.find(slot);
        return {.id = found == MODELS.end() ? "" : found->second,
                .prefabAssetName = found == MODELS.end() ? "" : found->second};
    }
    engine::Entity InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) override {
        return Instantiate("RemoteAssets/Ragdolls/" + path.substr(path.find('/') + 1) + ".prefab", position, rotation);
    }
    /// An instance of the catalog's template at that address, baked once as the game bakes it; null when it has none.
    engine::Entity Instantiate(const std::string& address, float3 position, quaternion rotation = {}) {
        auto& baked = m_templates[address];
        if (baked == engine::Entity()) {
            const auto source = m_catalog->Load<engine::SceneTemplate>(address);
            if (!source) return {};
            baked = engine::Baker::Bake(Ecs::Entities(), *source->Build(), engine::Baker::Mode::TEMPLATE);
        }
        const engine::Entity instance = Ecs::Entities().Instantiate(baked);
        Tolvex::PrefabUtils::SetTransform(instance, position, rotation);
        return instance;
    }

private:
    Ptr<::Testing::MemoryAssets> m_assets;
    Ptr<engine::AssetCatalog> m_catalog;
    std::map<std::string, engine::Entity> m_templates;
};

}  // namespace Scrimlands::Testing
