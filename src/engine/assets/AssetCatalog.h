#pragma once

#include "engine/assets/AssetSource.h"

namespace engine {

class Archive;

/// The catalog file, in JSON.
struct CatalogDescription {
    struct Entry {
        std::string address;
        /// Relative to the catalog file's folder. Empty when it is the address itself.
        std::string file = {};
        std::vector<std::string> labels = {};

        void Serialize(Archive& archive);
    };

    std::vector<Entry> entries;

    void Serialize(Archive& archive);
};

/// A folder of assets that a catalog file lists by address and label.
class AssetCatalog : public AssetSource {
public:
    /// Reads the catalog; the assets are read when they are asked for. Raises `IOError`, or `FormatError` for a
    /// malformed catalog, an address given twice or a file outside the catalog's folder.
    AssetCatalog(const std::filesystem::path& catalogFile, const BehaviourRegistry& behaviours);

    bool Contains(std::string_view address) const { return m_files.contains(address); }

    /// The addresses that a key stands for: itself when it is an address, then those that carry it as a label.
    std::vector<std::string> Locate(std::string_view key) const;

protected:
    std::optional<Bytes> Read(std::string_view address, std::string_view extension) const override;

private:
    std::map<std::string, std::filesystem::path, std::less<>> m_files;
    std::multimap<std::string, std::string, std::less<>> m_addressesByLabel;
};

}  // namespace engine
