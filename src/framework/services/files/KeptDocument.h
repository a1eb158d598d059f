#pragma once

#include "framework/app/Log.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {

/// A text document of the data folder that is kept twice: under its name, and under the name followed by ".copy". The
/// two are written one after the other, each whole, so that whatever happens to one, the other holds the document as
/// it was at the last save or the one before. A damaged one is set aside and written again from the other.
class KeptDocument {
public:
    static constexpr std::string_view COPY_SUFFIX = ".copy";

    /// Reads a text into a value. Raises `FormatError` for a text that is damaged.
    template <class T>
    using Reader = std::function<T(const std::string& text)>;

    KeptDocument(FileManager& files, std::filesystem::path folder, std::string name)
        : m_files(files), m_folder(std::move(folder)), m_name(std::move(name)) {}

    /// Whether either of the two is there.
    bool Exists() const { return m_files.FileExists(m_folder, m_name) || m_files.FileExists(m_folder, CopyName()); }
    /// Encrypted. The first error ends it.
    FileOperationResult Save(std::string_view text) const;

    /// None when both are missing or damaged.
    template <class T>
    std::optional<T> Load(const Reader<T>& read) const {
        std::string text, copyText;
        const std::optional<T> value = LoadOne(m_name, read, text);
        const std::optional<T> copy = LoadOne(CopyName(), read, copyText);
        if (value && copyText != text) Write(CopyName(), text);
        if (!value && copy) {
            Log::Error(fmt::format("{} is read from its copy.", m_name));
            Write(m_name, copyText);
        }
        return value ? value : copy;
    }

private:
    std::string CopyName() const { return m_name + std::string(COPY_SUFFIX); }
    FileOperationResult Write(const std::string& file, std::string_view text) const;

    template <class T>
    std::optional<T> LoadOne(const std::string& file, const Reader<T>& read, std::string& text) const {
        try {
            if (std::optional<std::string> loaded = m_files.LoadText(m_folder, file)) {
                T value = read(*loaded);
                text = std::move(*loaded);
                return value;
            }
        } catch (const FormatError& error) {
            Log::Error(fmt::format("Failed to load {}: {}", file, error.what()));
            m_files.SetAside(m_folder, file);
        }
        return std::nullopt;
    }

    FileManager& m_files;
    std::filesystem::path m_folder;
    std::string m_name;
};

}  // namespace Tolvex
