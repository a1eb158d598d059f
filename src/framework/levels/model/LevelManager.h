#pragma once

#include "framework/app/Manager.h"
#include "framework/levels/model/BaseLevelInfo.h"
#include "framework/levels/model/LevelBase.h"

namespace Tolvex {

class Operation;

/// Something that can fetch a level into the store.
class ILevelDownloader {
public:
    virtual ~ILevelDownloader() = default;
    virtual Ptr<Operation> DownloadLevel(const std::string& levelId) = 0;
};

/// The store of levels on disk, and the owner of those that are built from it. Whatever is missing or damaged is
/// logged and answered with none; no reading changes the store.
class LevelManager : public Manager {
public:
    using Path = std::filesystem::path;

    static constexpr char INFO_FOLDER[] = "Info";
    static constexpr char PACKAGE_FOLDER[] = "Package";
    static constexpr char THUMBNAIL_FOLDER[] = "Thumbnail";

    /// Takes a folder of the data folder.
    explicit LevelManager(Path relativePath) : m_relativePath(std::move(relativePath)) {}

    /// Both throw `FormatError` for an id that is not valid.
    Path GetLevelInfoPath(const std::string& levelId) const;
    Path GetLevelPackagePath(const std::string& levelId) const;

    /// Whether its info is stored. The package is not looked at.
    bool HasLevel(const std::string& levelId) const;
    FileOperationResult SaveLevelInfo(const BaseLevelInfo& info);

    template <class Info>
    std::optional<Info> GetLevelInfo(const std::string& levelId) const {
        Info info;
        return ReadLevelInfo(levelId, info) ? std::optional(std::move(info)) : std::nullopt;
    }

    /// Read afresh each time.
    Ptr<LevelPackage> GetLevelPackage(const std::string& levelId) const;

    /// The template of a level, built on first use. None too for a level that is asked for while it is being read.
    template <class Level>
    Ptr<Level> GetLevelPrefab(const std::string& levelId) {
        return Cast<Level>(GetLevelPrefab(levelId, &Create<Level>));
    }
    /// The template, if it has been built.
    Ptr<LevelBase> GetLoadedLevel(const std::string& levelId) const;
    void EvictLevelPrefab(const std::string& levelId);
    void InvalidateLevelPrefabCache();

    /// A live level.
    template <class Level>
    Ptr<Level> InstantiateLevel(const Ptr<LevelPackage>& package) {
        return Cast<Level>(InstantiateLevel(package, &Create<Level>));
    }
    /// Drops the level's template first.
    template <class Level>
    Ptr<Level> InstantiateLevel(const std::string& levelId) {
        if (GetLoadedLevel(levelId)) EvictLevelPrefab(levelId);
        return InstantiateLevel<Level>(GetLevelPackage(levelId));
    }
    void DestroyLevelInstance(LevelBase& level);
    void DestroyLevelInstances();

protected:
    void OnDispose() override;

private:
    using Factory = Ptr<LevelBase> (*)();

    template <class Level>
    static Ptr<LevelBase> Create() {
        return New<Level>();
    }

    template <class Level>
    static Ptr<Level> Cast(const Ptr<LevelBase>& level) {
        return level ? &dynamic_cast<Level&>(*level) : nullptr;
    }

    bool ReadLevelInfo(const std::string& levelId, BaseLevelInfo& info) const;
    Ptr<LevelBase> GetLevelPrefab(const std::string& levelId, Factory create);
    Ptr<LevelBase> InstantiateLevel(const Ptr<LevelPackage>& package, Factory create);
    Ptr<LevelBase> Build(const Ptr<LevelPackage>& package, bool isPrefab, Factory create);

    std::map<std::string, Ptr<LevelBase>> m_levelPrefabCache;
    std::vector<Ptr<LevelBase>> m_levelInstances;
    /// The ids of the levels that are being read, each inside the one before.
    std::vector<std::string> m_levelsBeingRead;
    Path m_relativePath;
};

}  // namespace Tolvex
