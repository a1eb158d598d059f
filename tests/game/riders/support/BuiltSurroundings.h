#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/files/Files.h"
#include "engine/scene/Baker.h"
#include "framework/app/entities/PrefabUtils.h"
#include "game/riders/support/RiderTest.h"

namespace Scrimlands::Testing {

inline std::filesystem::path BuiltCatalog() {
    return engine::ProgramPath().parent_path().parent_path() / "content" / "downloads" / "catalog.pack";
}

/// Rigs and materials from the built catalog, and ragdolls baked from its templates as the content scene lists them.
class BuiltSurroundings : public TestSurroundings {
public:
    BuiltSurroundings(Ptr<::Testing::MemoryAssets> assets, engine::BehaviourRegistry& behaviours)
        : TestSurroundings(std::move(assets)), m_catalog(New<engine::AssetCatalog>(BuiltCatalog(), behaviours)) {}

    Ptr<engine::SceneTemplate> LoadRig(const std::string& address) override {
        return m_catalog->Load<engine::SceneTemplate>(address);
    }
    Ptr<engine::Material> LoadMaterial(const std::string& address) override {
        return m_catalog->Load<engine::Material>(address);
    }
    engine::Entity InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) override {
        const std::string name = path.substr(path.find('/') + 1);
        auto& baked = m_templates[name];
        if (baked == engine::Entity()) {
            const auto source = m_catalog->Load<engine::SceneTemplate>("RemoteAssets/Ragdolls/" + name + ".prefab");
            if (!source) return {};
            baked = engine::Baker::Bake(Ecs::Entities(), *source->Build(), engine::Baker::Mode::TEMPLATE);
        }
        const engine::Entity instance = Ecs::Entities().Instantiate(baked);
        Tolvex::PrefabUtils::SetTransform(instance, position, rotation);
        return instance;
    }

private:
    Ptr<engine::AssetCatalog> m_catalog;
    std::map<std::string, engine::Entity> m_templates;
};

}  // namespace Scrimlands::Testing
