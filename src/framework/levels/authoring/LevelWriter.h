#pragma once

#include "foundation/compression/Zip.h"
#include "framework/levels/model/LevelFeature.h"
#include "framework/services/serialization/FilePackage.h"

namespace Tolvex {

class VoxelFeatureData;

/// Writes a level package from plain data, without an engine or an application. The same calls give the same bytes.
/// The members are those that the game's level type lists.
class LevelWriter {
public:
    /// `types` names the components that placements carry.
    explicit LevelWriter(std::string levelId, engine::TypeRegistry types = {});

    void SetMetadata(const std::string& key, engine::Json value) { m_register.metadata[key] = std::move(value); }
    void SetMember(std::string_view member, engine::Json value) { m_level.Set(member, std::move(value)); }
    /// The member of a `PlacementFeature`. Each placement is given its `LevelFeatureHandle`.
    void SetPlacements(std::string_view member, std::vector<LevelPlacement> placements);
    /// The member of a `VoxelFeature`, and the files of its chunks.
    void SetTerrain(std::string_view member, const VoxelFeatureData& terrain);

    /// What the package's folder holds. `WriteZip` makes a download of it.
    std::vector<ZipEntry> Files() const;

private:
    engine::Guid GuidOf(std::string_view part) const {
        return engine::Guid::FromName(fmt::format("{}/{}", m_levelId, part));
    }
    void SetFeature(std::string_view member, engine::Json data);

    std::string m_levelId;
    engine::TypeRegistry m_types;
    engine::Json m_level;
    FilePackage::FileRegister m_register;
};

}  // namespace Tolvex
