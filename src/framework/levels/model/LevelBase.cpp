/*
 * Sets up and tears down a level's entities: first the root, then the subclass's own preparation,
 * and last the package's content.
 */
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
    // Id() reads the package, so that must be stored before this.
    m_rootEntity = entities.Create("level:" + Id());
    entities.Add(m_rootEntity, engine::LocalToWorld{float4x4(0)});
    entities.Add<engine::LocalTransform>(m_rootEntity);
    if (isPrefab) entities.Add<engine::Template>(m_rootEntity);

    OnInitialize();
    m_levelPackage->InitializeLevel(*this);
}

void LevelBase::Destroy() {
    // The member is cleared as its old value is passed on, so RootEntity() no longer names a
    // destroyed entity.
    DestroyEntityHierarchy(Ecs::Entities(), std::exchange(m_rootEntity, {}));
}

void LevelBase::Serialize(engine::Archive& archive) {
    archive("file_guid", m_fileGuid);
}

}  // namespace Tolvex
