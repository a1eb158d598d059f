#pragma once

#include "engine/entities/Entity.h"
#include "engine/serialization/Guid.h"

namespace engine {

class AssetSource;
class EntityManager;

/// A tree of scene objects that has been loaded as entities, with the entity templates that its behaviours baked.
/// The file is an `ObjectDescription` in JSON, named after the scene's id.
class ContentScene {
public:
    static std::string FileName(Guid id);

    /// Bakes the scene of this id from a folder; the addresses in it lead to `assets`.
    /// Raises `IOError` or `FormatError`, and then leaves no entity behind.
    static ContentScene Load(EntityManager& entities, const std::filesystem::path& folder, Guid id,
                             AssetSource& assets);

    /// Destroys what is left of the scene's entities and templates. Instances of the templates stay.
    void Unload(EntityManager& entities);

private:
    std::vector<Entity> m_members;
};

}  // namespace engine
