#include "framework/levels/model/LevelBase.h"

#include "engine/entities/Transforms.h"
#include "engine/serialization/Archive.h"
#include "framework/app/entities/Ecs.h"

namespace Tolvex {

void LevelBase::Initialize(Ptr<LevelPackage> package, bool isPrefab) {
    m_levelPackage = std::move(package);
    m_isPrefab = isPrefab;
    m_fileGuid = engine::Guid::New();

    engine::EntityManager& entities = Ecs::Entities();
    m_rootEntity = entities.Create("level:" + Id());
    entities.Add(m_rootEntity, engine::LocalToWorld{float4x4(0)});
    entities.Add<engine::LocalTransform>(m_rootEntity);
    if (isPrefab) entities.Add<engine::Template>(m_rootEntity);

    OnInitialize();
    m_levelPackage->InitializeLevel(*this);
}

void LevelBase::Destroy() {
    engine::EntityManager& entities = Ecs::Entities();
    const engine::Entity root = std::exchange(m_rootEntity, {});
    // The transform system lists a root's children only in its next run, so a level that is destroyed before then,
    // as one that fails to read is, finds its handles by their parent.
    std::vector<engine::Entity> handles;
    entities.Query<engine::Parent>().ForEach([&](engine::Entity handle, const engine::Parent& parent) {
        if (root && parent.value == root) handles.push_back(handle);
    });
    DestroyEntityHierarchy(entities, root);
    for (const engine::Entity handle : handles) DestroyEntityHierarchy(entities, handle);
}

void LevelBase::Serialize(engine::Archive& archive) {
    archive("file_guid", m_fileGuid);
}

}  // namespace Tolvex
