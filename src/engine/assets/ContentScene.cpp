/*
 * Decodes a scene file, builds its objects, bakes them into entities and remembers those for
 * Unload. The file is decoded directly, so the asset source does not cache the scene itself.
 */
#include "engine/assets/ContentScene.h"

#include "engine/files/Files.h"
#include "engine/scene/Baker.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

std::string ContentScene::FileName(Guid id) {
    return id.ToString() + ".scene";
}

ContentScene ContentScene::Load(EntityManager& entities, const std::filesystem::path& folder, Guid id,
                                AssetSource& assets) {
    const Ptr<SceneTemplate> source = SceneTemplate::Decode({id.ToString(), ReadFile(folder / FileName(id)), assets});
    const Entity root = Baker::Bake(entities, *source->Build(), Baker::Mode::LIVE);

    // A scene's entities are independent: destroying its root must not take the others along.
    ContentScene scene;
    // The members are listed while the root still has its buffer of linked entities.
    scene.m_members = entities.LinkedTree(root);
    entities.Remove<DynamicBuffer<LinkedEntity>>(root);
    return scene;
}

void ContentScene::Unload(EntityManager& entities) {
    // Emptying the list means a second call destroys nothing more.
    entities.Destroy(std::exchange(m_members, {}));
}

}  // namespace engine
