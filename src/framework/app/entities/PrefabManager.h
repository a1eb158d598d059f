#pragma once

#include "engine/entities/System.h"
#include "framework/app/Manager.h"
#include "framework/app/entities/CatalogLoader.h"

namespace engine {
class SceneObject;
}

namespace Tolvex {

/// Keeps the entity templates of the application's world by name: those that the content scene has baked, and those
/// that it converts from scene-object templates when they are first asked for.
class PrefabManager : public Manager {
public:
    explicit PrefabManager(CatalogLoader catalog) : m_catalog(std::move(catalog)) {}

    /// Both refuse, with a line in the log, an entity that is no template and a name that is taken.
    void AddBakedPrefab(const std::string& name, engine::Entity prefab);
    void AddPrefab(const std::string& name, engine::Entity prefab);
    int GetBakedPrefabsCount() const { return static_cast<int>(m_bakedPrefabs.size()); }

    /// The template of this name; an unknown one is loaded from the resources or the catalog. Null when that fails.
    engine::Entity GetPrefab(const std::string& resourcePath, bool fromCatalog = false);

    /// A named instance, or the null entity.
    engine::Entity InstantiatePrefab(const std::string& resourcePath, bool fromCatalog = false);
    engine::Entity InstantiatePrefab(const std::string& resourcePath, float3 position, quaternion rotation,
                                     bool fromCatalog = false);

    /// A copy that is a template itself.
    engine::Entity ClonePrefab(engine::Entity prefab, std::string name);

    /// Makes a template of a tree's transforms, rigid meshes and box or mesh colliders. Other behaviours are ignored.
    engine::Entity ConvertGameObject(const engine::SceneObject& object, engine::Entity parent = {});
    void ConvertMeshAndMaterial(const engine::SceneObject& object, engine::Entity entity);
    void ConvertCollider(const engine::SceneObject& object, engine::Entity entity);

protected:
    void OnDispose() override;

private:
    using Table = std::unordered_map<std::string, engine::Entity>;

    static bool CanAdd(const Table& table, const std::string& name, engine::Entity prefab,
                       void (*reportDuplicate)(std::string_view));

    CatalogLoader m_catalog;
    Table m_bakedPrefabs;
    Table m_prefabs;
};

/// Hands the templates of a loaded content scene to the manager. It belongs last in the initialization group.
class RegisterPrefabsSystem : public engine::System {
public:
    explicit RegisterPrefabsSystem(PrefabManager& prefabs) : m_prefabs(&prefabs) {}

    /// Raised after each update that has registered something.
    Event<> OnBakedEntitiesRegistered;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Weak<PrefabManager> m_prefabs;
};

}  // namespace Tolvex
