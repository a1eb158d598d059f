/*
 * Turns authored behaviours into entity data in two steps: `Load` reads a behaviour's settings
 * from an archive, and `Bake` then hands the result to a baker as components. `PrefabAuthoring`
 * resolves its templates while loading, and bakes from the list kept in between. The `Serialize`
 * methods fix the keys of the stored data, so renaming a key breaks existing assets.
 */
#include "framework/app/entities/Authoring.h"

#include "engine/log/Log.h"
#include "engine/scene/Baker.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateFields.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/physics/NarrowphaseContacts.h"

namespace Tolvex {

void RegisterAuthoringBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<PrefabAuthoring>(PrefabAuthoringDescription::TYPE);
    registry.Register<SceneRef>("SceneRef");
    registry.Register<EntityLink>("EntityLink");
    registry.Register<NarrowphaseContactsAuthoring>(NarrowphaseContactsAuthoring::TYPE);
}

void ECSContentBuildConfig::Serialize(engine::Archive& archive) {
    archive("ecsSceneReferences", ecsSceneReferences);
    archive("editorOnlyECSBakingScenePath", editorOnlyECSBakingScenePath)("buildDirectory", buildDirectory);
}

void PrefabCollection::Serialize(engine::Archive& archive) {
    archive("id", id)("prefabs", prefabs);
}

void PrefabAuthoringDescription::Serialize(engine::Archive& archive) {
    archive("prefabsCollections", prefabsCollections);
}

void PrefabAuthoring::Load(engine::Archive& archive) {
    PrefabAuthoringDescription description;
    archive.Value(description);
    for (const PrefabCollection& collection : description.prefabsCollections) {
        for (const std::string& address : collection.prefabs) {
            const auto source = AssetsOf(archive).Require<engine::SceneTemplate>(address);
            // With a collection id of `blocks` and a root object named `Ramp`, the name is
            // `blocks/Ramp`. Equal names are not merged.
            m_templates.emplace_back(collection.id + '/' + source->Name(), source);
        }
    }
}

void PrefabAuthoring::Bake(engine::Baker& baker) {
    auto& baked = baker.Add<engine::DynamicBuffer<BakedPrefab>>();
    for (const auto& [name, source] : m_templates) baked.push_back({baker.BakeTemplate(*source), name});
}

void SceneRef::Load(engine::Archive& archive) {
    archive("scene", scene);
}

void SceneRef::Bake(engine::Baker& baker) {
    baker.Add(SceneComponentData{scene});
    engine::LogWarning("SCENE BAKED: " + scene.ToString());
}

// Only the name is set. `master` stays false, so once the link is bound, the scene object drives
// the entity.
void EntityLink::Bake(engine::Baker& baker) {
    baker.Add(GameObjectLink{Owner().Name()});
}

// The tag is boxed because only the derived class knows its type.
void TagAuthoring::Bake(engine::Baker& baker) {
    baker.Entities().AddBoxed(baker.GetEntity(*this), Tag());
}

}  // namespace Tolvex
