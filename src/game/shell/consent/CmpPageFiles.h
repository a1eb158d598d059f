#pragma once

#include "engine/serialization/Json.h"

namespace Scrimlands {

/// The consent dialog's pages in the player's folder, and the data files that they load. Raises `IOError`.
class CmpPageFiles {
public:
    static constexpr std::string_view FOLDER = "CMP";

    CmpPageFiles();

    /// Replaces the pages with the shipped ones.
    void CopyPages() const;
    std::string UrlOf(std::string_view page) const;
    /// The folder of the pages and data files: "CMP" in the player's folder.
    const std::filesystem::path& CMPDATAFOLDER() const { return m_folder; }

    /// Each writes its data under a new name, which a web view cannot have cached, and points the pages at it.
    void WriteBannerData(engine::Json data) const;
    void WritePreferenceCenterData(engine::Json data) const;
    void WriteVendorListData(const engine::Json& data) const;

private:
    void AdoptLogo(engine::Json& data, std::string_view key) const;
    void WriteData(std::string_view kind, const engine::Json& data, std::initializer_list<const char*> pages) const;

    std::filesystem::path m_folder;
};

/// A value as script text: compact JSON without the characters that could end a script early.
std::string ToScriptLiteral(const engine::Json& value);

}  // namespace Scrimlands
