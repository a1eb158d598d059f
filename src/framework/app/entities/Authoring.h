#pragma once

#include "engine/entities/Component.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Guid.h"

namespace engine {
class SceneTemplate;
}

// The behaviours by which templates and content scenes say what they are baked into, and the data that they bake.

namespace Tolvex {

/// Registers `PrefabAuthoring`, `SceneRef`, `EntityLink` and `NarrowphaseContactsAuthoring` under those names.
void RegisterAuthoringBehaviours(engine::BehaviourRegistry& registry);

/// The asset that lists the content scenes, in JSON.
struct ECSContentBuildConfig {
    std::vector<engine::Guid> ecsSceneReferences;
    std::string editorOnlyECSBakingScenePath = "Assets/Assets-EditorOnly/Scenes/ECSAssetsScene";
    std::string buildDirectory = "ServerAssets/RemoteAssets-ECS";

    void Serialize(engine::Archive& archive);
};

/// An element of the buffer in which a content scene hands its entity templates to `RegisterPrefabsSystem`.
struct BakedPrefab {
    engine::Entity prefab;
    std::string name;
};

/// Scene-object templates that become entity templates, each named by the id, a slash and its root object's name.
struct PrefabCollection {
    std::string id;
    /// Their addresses.
    std::vector<std::string> prefabs;

    void Serialize(engine::Archive& archive);
};

struct PrefabAuthoringDescription {
    static constexpr std::string_view TYPE = "PrefabAuthoring";

    std::vector<PrefabCollection> prefabsCollections;

    void Serialize(engine::Archive& archive);
};

/// Bakes its collections into a buffer of `BakedPrefab`.
class PrefabAuthoring : public engine::Behaviour {
public:
    void Load(engine::Archive& archive) override;
    void Bake(engine::Baker& baker) override;

private:
    std::vector<std::pair<std::string, Ptr<engine::SceneTemplate>>> m_templates;
};

struct SceneComponentData {
    engine::Guid scene;
};

/// Bakes a reference to a content scene into `SceneComponentData`.
class SceneRef : public engine::Behaviour {
public:
    engine::Guid scene;

    void Load(engine::Archive& archive) override;
    void Bake(engine::Baker& baker) override;
};

/// Bakes a `GameObjectLink` with its object's name.
class EntityLink : public engine::Behaviour {
public:
    void Bake(engine::Baker& baker) override;
};

/// Bakes a tag component.
class TagAuthoring : public engine::Behaviour {
public:
    virtual engine::BoxedComponent Tag() const = 0;

    void Bake(engine::Baker& baker) override;
};

/// The authoring of one tag: `class GrindTagAuthoring : public TagBaker<GrindTag> {};`
template <class T>
class TagBaker : public TagAuthoring {
public:
    engine::BoxedComponent Tag() const override { return engine::BoxedComponent::Of(T()); }
};

}  // namespace Tolvex
