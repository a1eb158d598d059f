#pragma once

#include "framework/levels/model/LevelBase.h"
#include "framework/levels/model/PropFeatures.h"
#include "framework/levels/model/VoxelFeature.h"
#include "game/protocol/Enums.h"
#include "game/runs/level/SubLevelFeature.h"

namespace Tolvex {
class LevelManager;
}

namespace Scrimlands {

/// A block, or a track that is made of blocks. "LevelFormat.h" has the names in its package.
class Level : public LevelBase {
public:
    /// The application's store, from which tracks take their blocks.
    static LevelManager& Store();
    /// Destroys the scene objects of a level id's decals, in every copy of it.
    static void DestroyDecalGameObjects(const std::string& levelId);

    Scrimlands::Sport Sport() const { return m_sport; }
    void SetSport(Scrimlands::Sport sport);

    SubLevelFeature& SubLevels() { return m_subLevels; }
    PrefabFeature& Prefabs() { return m_prefabs; }
    DecalFeature& Decals() { return m_decals; }
    VoxelFeature& Voxels() { return m_voxels; }

    /// Where a rider enters and leaves it, from its own origin.
    float3 LeftCorner() const;
    float3 RightCorner() const;

    /// Writes its package and its info into a level store.
    FileOperationResult Save(const std::string& type, int version, const std::filesystem::path& relativePath);
    void Destroy() override;
    void Serialize(engine::Archive& archive) override;

protected:
    void OnInitialize() override;

private:
    float GridCoordinate(const char* key) const;

    Scrimlands::Sport m_sport = Scrimlands::Sport::BMX;
    SubLevelFeature m_subLevels{*this};
    PrefabFeature m_prefabs{*this};
    DecalFeature m_decals{*this};
    VoxelFeature m_voxels{*this};
};

}  // namespace Scrimlands
