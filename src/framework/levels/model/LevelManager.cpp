/*
 * Finds a level's files by its id, builds levels from them and keeps track of what it built.
 * Templates and live levels both go through Build: a template is cached by id and shared, while a
 * live level is built anew per call and put in a list. Build also keeps the stack of ids being
 * read, by which GetLevelPrefab notices a level that contains itself. A package that is missing or
 * damaged is logged, answered with null, and has its download forgotten.
 */
#include "framework/levels/model/LevelManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/FileUtils.h"

namespace Tolvex {
namespace {

constexpr std::string_view TAG = "LEVEL MANAGER";

std::string InvalidIdMessage(const std::string& levelId) {
    return "Not a valid level id: " + levelId;
}

// Hands back the same reference, so that the check can stand inside a path expression and throws
// before a path is made from a bad id.
const std::string& Checked(const std::string& levelId) {
    if (!IsValidLevelId(levelId)) throw FormatError(InvalidIdMessage(levelId));
    return levelId;
}

// The counterpart of Checked that logs instead of throwing. Once it has returned true, the path
// getters will not throw for that id.
bool Admit(const std::string& levelId) {
    const bool isValid = IsValidLevelId(levelId);
    if (!isValid) Log::Error(TAG, InvalidIdMessage(levelId));
    return isValid;
}

void LogMissing(std::string_view what, const std::string& levelId, const std::filesystem::path& path) {
    Log::Error(TAG, fmt::format("Failed to get level {}: {}  Path: {}", what, levelId, path.string()));
}

void LogUnreadable(const std::string& levelId, std::string_view cause) {
    Log::Error(TAG, fmt::format("Failed to read level {}: {}", levelId, cause));
}

/// A level whose files cannot be read is fetched again at the next start: the download that it came from is forgotten,
/// and its files are left as they are until then.
void FetchAgain(const std::string& levelId) {
    if (auto* versions = App::GetManager<LocalFileVersionManager>()) versions->ForgetFilesNamed(levelId);
}

}  // namespace

LevelManager::Path LevelManager::GetLevelInfoPath(const std::string& levelId) const {
    return m_relativePath / INFO_FOLDER / BaseLevelInfo::FileNameOf(Checked(levelId));
}

LevelManager::Path LevelManager::GetLevelPackagePath(const std::string& levelId) const {
    return m_relativePath / PACKAGE_FOLDER / Checked(levelId);
}

bool LevelManager::HasLevel(const std::string& levelId) const {
    // The order matters: GetLevelInfoPath throws for an id that is not valid, so the check must
    // come first to make the answer a plain false.
    return IsValidLevelId(levelId) && App::FileManager().FileExists(GetLevelInfoPath(levelId));
}

FileOperationResult LevelManager::SaveLevelInfo(const BaseLevelInfo& info) {
    if (!Admit(info.levelId)) return FileOperationResult(InvalidIdMessage(info.levelId));
    return App::FileManager().SaveText(JsonConversions::ToJson(info), m_relativePath / INFO_FOLDER, info.FileName(),
                                       false);
}

// The contents of info count only when this returns true; GetLevelInfo drops them otherwise.
bool LevelManager::ReadLevelInfo(const std::string& levelId, BaseLevelInfo& info) const {
    if (!Admit(levelId)) return false;

    const Path path = GetLevelInfoPath(levelId);
    const std::optional<std::string> text = App::FileManager().LoadText(path);
    if (!text) {
        LogMissing("info", levelId, path);
        return false;
    }
    if (JsonConversions::TryRead([&] { engine::ReadInto(engine::Json::Parse(*text), info); })) return true;
    FetchAgain(levelId);
    return false;
}

Ptr<LevelPackage> LevelManager::GetLevelPackage(const std::string& levelId) const {
    if (!Admit(levelId)) return nullptr;

    const Path path = GetLevelPackagePath(levelId);
    // Must come before the check for the folder. Otherwise a package whose save was cut short
    // would be taken for missing, and its download forgotten.
    if (FileUtils::RestoreReplacedDirectory(App::FileManager().ToAbsolutePath(path))) {
        Log::Error(TAG, "Put back the package of level " + levelId + ", whose last save was cut short");
    }
    if (!App::FileManager().DirectoryExists(path)) {
        LogMissing("package", levelId, path);
        FetchAgain(levelId);
        return nullptr;
    }
    // The constructor reads the register and checks that the registered files exist, so such
    // damage shows here. The main file becomes a level later, in LevelPackage::InitializeLevel.
    try {
        return New<LevelPackage>(levelId, path);
    } catch (const std::runtime_error& error) {
        LogUnreadable(levelId, error.what());
        FetchAgain(levelId);
        return nullptr;
    }
}

Ptr<LevelBase> LevelManager::GetLevelPrefab(const std::string& levelId, Factory create) {
    if (Ptr<LevelBase> cached = GetLoadedLevel(levelId)) return cached;
    // If A contains B and B contains A, the list is {A, B} when A is asked for again. A is not in
    // the cache yet, as it gets there after Build returns, so without this test the two would read
    // each other without end.
    if (std::ranges::count(m_levelsBeingRead, levelId) > 0) {
        LogUnreadable(levelId, "it contains itself");
        return nullptr;
    }

    const Ptr<LevelBase> level = Build(GetLevelPackage(levelId), true, create);
    // A failed build is not cached, so the next call reads the package again.
    if (level) m_levelPrefabCache[levelId] = level;
    return level;
}

Ptr<LevelBase> LevelManager::GetLoadedLevel(const std::string& levelId) const {
    const auto found = m_levelPrefabCache.find(levelId);
    return found == m_levelPrefabCache.end() ? nullptr : found->second;
}

void LevelManager::EvictLevelPrefab(const std::string& levelId) {
    // The entry leaves the cache before the level is destroyed, so a lookup made during Destroy
    // cannot find a dying template. The extracted node holds the level until the function returns.
    const auto evicted = m_levelPrefabCache.extract(levelId);
    if (!evicted) return Log::Error(TAG, "Failed to unload level: " + levelId);
    evicted.mapped()->Destroy();
}

void LevelManager::InvalidateLevelPrefabCache() {
    // The member is emptied first and the loop runs over the old map, so a change to the cache
    // during Destroy cannot upset the iteration.
    for (const auto& [id, level] : std::exchange(m_levelPrefabCache, {})) level->Destroy();
}

Ptr<LevelBase> LevelManager::InstantiateLevel(const Ptr<LevelPackage>& package, Factory create) {
    const Ptr<LevelBase> level = Build(package, false, create);
    if (level) m_levelInstances.push_back(level);
    return level;
}

void LevelManager::DestroyLevelInstance(LevelBase& level) {
    // Templates are not in this list, so passing one is logged and leaves it as it is.
    if (std::erase(m_levelInstances, &level) == 0) return Log::Error("Failed to destroy level instance.");
    level.Destroy();
}

void LevelManager::DestroyLevelInstances() {
    for (const Ptr<LevelBase>& level : std::exchange(m_levelInstances, {})) level->Destroy();
}

void LevelManager::OnDispose() {
    InvalidateLevelPrefabCache();
    DestroyLevelInstances();
}

Ptr<LevelBase> LevelManager::Build(const Ptr<LevelPackage>& package, bool isPrefab, Factory create) {
    if (!package) return nullptr;

    // Takes the id off again on every way out of Build, including exceptions that are not caught
    // below. Reads nest, so the last id is the one that this call added.
    struct Reading {
        std::vector<std::string>& levelIds;
        ~Reading() { levelIds.pop_back(); }
    };
    // The id goes in before the guard exists, so the guard cannot remove an entry that was not
    // added.
    m_levelsBeingRead.push_back(package->Id());
    const Reading reading{m_levelsBeingRead};

    const Ptr<LevelBase> level = create();
    try {
        level->Initialize(package, isPrefab);
        return level;
    } catch (const FormatError& error) {
        LogUnreadable(package->Id(), error.what());
        FetchAgain(package->Id());
        // Initialize may have built part of the level before it threw. The level is in neither the
        // cache nor the list of instances, so it has to be destroyed here.
        level->Destroy();
        return nullptr;
    }
}

}  // namespace Tolvex
