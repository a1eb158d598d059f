#pragma once

#include "framework/services/serialization/FilePackage.h"

namespace Tolvex {

class LevelBase;

/// A package as an asset: its register and its files. No level can be made from one.
struct LevelPackageAsset {
    std::string levelPackage;
    std::vector<Bytes> files;
};

/// The folder that holds one level: its main file, and a file for each chunk of its terrain.
class LevelPackage : public Object, public FilePackage {
public:
    /// The name of the register, and the identifier of the main file.
    static constexpr char FILE_NAME[] = "level";

    /// An empty one, for a level that has never been saved.
    explicit LevelPackage(std::string id) : m_id(std::move(id)) {}
    /// Reads a folder of the data folder. Throws `FormatError` when its register is missing or damaged, or a file
    /// that it registers is missing.
    LevelPackage(std::string id, const std::filesystem::path& relativePath);
    /// Throws `NotSupportedError`.
    explicit LevelPackage(const LevelPackageAsset& asset);

    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    /// The level that it has filled, and that `Save` writes.
    LevelBase* Level() const { return m_level.Get(); }

    /// Fills a level from the main file. Without one, that is logged and the level stays empty.
    void InitializeLevel(LevelBase& level);

    std::string FileName() const override { return FILE_NAME; }

    /// With the folder that it was saved to.
    Event<LevelPackage&, const std::filesystem::path&> OnSaved;

protected:
    void Serialize() override;
    void OnSave(const std::filesystem::path& relativePath) override { OnSaved.Raise(*this, relativePath); }

private:
    std::string m_id;
    Weak<LevelBase> m_level;
};

}  // namespace Tolvex
