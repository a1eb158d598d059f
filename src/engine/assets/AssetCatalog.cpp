/*
 * Reads a JSON catalog into two maps, from address to file path and from label to addresses. The
 * constructor checks and fills both; afterwards Locate turns a key into addresses, and Read
 * fetches the bytes of one when the base class asks.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"

namespace engine {

void CatalogDescription::Entry::Serialize(Archive& archive) {
    archive("address", address)("file", file)("labels", labels);
}

void CatalogDescription::Serialize(Archive& archive) {
    if (archive.IsReading() && !archive.Node().Find("entries")) archive.Fail("not a catalog");
    archive("entries", entries);
}

AssetCatalog::AssetCatalog(const std::filesystem::path& catalogFile, const BehaviourRegistry& behaviours)
    : AssetSource(behaviours) {
    for (const auto& entry : engine::Read<CatalogDescription>(Json::Parse(ReadTextFile(catalogFile))).entries) {
        // Both forms are resolved against the catalog's folder, so an address used as a path must
        // stay inside it as well.
        const auto file = JoinContained(catalogFile.parent_path(), entry.file.empty() ? entry.address : entry.file);
        if (!file)
            throw FormatError(fmt::format("The file of \"{}\" lies outside the catalog's folder", entry.address));
        // emplace keeps the first entry and reports the clash, so a repeated address is refused
        // before its labels are added.
        if (!m_files.emplace(entry.address, *file).second) {
            throw FormatError(fmt::format("The catalog lists \"{}\" twice", entry.address));
        }
        for (const std::string& label : entry.labels) m_addressesByLabel.emplace(label, entry.address);
    }
}

std::vector<std::string> AssetCatalog::Locate(std::string_view key) const {
    std::vector<std::string> addresses;
    if (Contains(key)) addresses.emplace_back(key);
    for (auto [labelled, end] = m_addressesByLabel.equal_range(key); labelled != end; ++labelled) {
        // An address that is also its own label is already in the list.
        if (labelled->second != key) addresses.push_back(labelled->second);
    }
    return addresses;
}

// The extension goes unused, since the catalog names whole files.
std::optional<Bytes> AssetCatalog::Read(std::string_view address, std::string_view) const {
    const auto found = m_files.find(address);
    return found == m_files.end() ? std::nullopt : std::optional(ReadFile(found->second));
}

}  // namespace engine
