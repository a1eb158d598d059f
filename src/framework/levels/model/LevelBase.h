#pragma once

#include "engine/entities/Entity.h"
#include "framework/levels/model/LevelPackage.h"

namespace Tolvex {

/// A piece of track in the entity world: a root, with a handle below it for each thing that its features have placed.
/// The level manager makes it, either live or as a template for other levels to copy. See docs/levels.md.
class LevelBase : public Object, public IJsonFile {
public:
    /// Builds the level from its package, once. Throws `FormatError` when that is damaged.
    void Initialize(Ptr<LevelPackage> package, bool isPrefab);
    /// Removes its entities.
    virtual void Destroy();

    const std::string& Id() const { return m_levelPackage->Id(); }
    LevelPackage& Package() const { return *m_levelPackage; }
    /// Null before `Initialize` and after `Destroy`.
    engine::Entity RootEntity() const { return m_rootEntity; }
    bool IsPrefab() const { return m_isPrefab; }

    engine::Guid FileGuid() const override { return m_fileGuid; }
    /// A level lists its own members and features, and then calls this.
    void Serialize(engine::Archive& archive) override;

protected:
    /// The root and the package's metadata are there; the features have not been read yet.
    virtual void OnInitialize() = 0;

private:
    engine::Guid m_fileGuid;
    Ptr<LevelPackage> m_levelPackage;
    engine::Entity m_rootEntity;
    bool m_isPrefab = false;
};

}  // namespace Tolvex
