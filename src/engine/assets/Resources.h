#pragma once

#include <filesystem>

namespace engine {

/// The built content that ships with the program. A resource is named by its path below "resources" in the content
/// folder, in any letter case, and its kind by its extension: `Load("images/solids/rect", ".png")`.
/// Nothing is cached, so there is nothing to unload. Safe on any thread.
class Resources {
public:
    static constexpr std::string_view RESOURCES_FOLDER = "resources";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "streaming";

    /// "content" beside the folder of the running program.
    static std::filesystem::path DefaultContentFolder();

    /// The file of a resource, relative to the content folder.
    static std::string FileOf(std::string_view path, std::string_view extension = {});

    explicit Resources(std::filesystem::path contentFolder = DefaultContentFolder());

    const std::filesystem::path& ContentFolder() const { return m_contentFolder; }

    /// The read-only files that the game opens as plain files, under their exact names.
    std::filesystem::path StreamingAssetsFolder() const { return m_contentFolder / STREAMING_ASSETS_FOLDER; }

    bool Exists(std::string_view path, std::string_view extension = {}) const;

    /// None when there is no such resource, or when it cannot be read, which is logged.
    std::optional<Bytes> Load(std::string_view path, std::string_view extension = {}) const;
    std::optional<std::string> LoadText(std::string_view path, std::string_view extension = {}) const;

    /// The sorted paths, without the extension, of the resources of one kind at any depth below a folder.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;

private:
    std::filesystem::path m_contentFolder;
};

}  // namespace engine
