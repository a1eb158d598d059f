/*
 * Finds shipped content on disk by turning a resource name and extension into one lower-case path
 * below the content folder. Lookups and listings pass that path through JoinContained and treat an
 * empty result as absence. Load leans on Exists for that check, then reads the file, and LoadText
 * builds on Load.
 */
#include "engine/assets/Resources.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "foundation/text/Strings.h"

namespace engine {

std::filesystem::path Resources::DefaultContentFolder() {
    return ProgramPath().parent_path().parent_path() / "content";
}

// For example, "Images/Rect" with ".PNG" gives "resources/images/rect.png", so on a case-sensitive
// disk the built files need lower-case names.
std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    return ToLower(fmt::format("{}/{}{}", RESOURCES_FOLDER, path, extension));
}

Resources::Resources(std::filesystem::path contentFolder) : m_contentFolder(std::move(contentFolder)) {}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
    const auto file = JoinContained(m_contentFolder, FileOf(path, extension));
    // With an error code the query reports failure as absence and does not throw.
    std::error_code absent;
    return file && std::filesystem::is_regular_file(*file, absent);
}

std::optional<Bytes> Resources::Load(std::string_view path, std::string_view extension) const {
    if (!Exists(path, extension)) return std::nullopt;
    try {
        // This plain join has no containment check of its own, so it must stay behind Exists.
        return ReadFile(m_contentFolder / FileOf(path, extension));
    } catch (const IOError& error) {
        LogError(error.what());
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) const {
    const auto bytes = Load(path, extension);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    const auto root = JoinContained(m_contentFolder, FileOf(folder));
    if (!root) return paths;
    for (std::string& file : ListFiles(*root)) {
        if (!file.ends_with(extension)) continue;
        // Below "images", the file "solids/rect.png" is listed as "images/solids/rect", which Load
        // accepts again with the same extension.
        file.resize(file.size() - extension.size());
        paths.push_back((std::filesystem::path(folder) / file).string());
    }
    return paths;
}

}  // namespace engine
