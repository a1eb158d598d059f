#include "framework/levels/model/LevelPackage.h"

#include "framework/levels/model/LevelBase.h"

namespace Tolvex {

LevelPackage::LevelPackage(std::string id, const std::filesystem::path& relativePath) : m_id(std::move(id)) {
    Load(relativePath);
    // A level without one of its files would be built with a hole in it.
    if (!HasAllFiles()) throw FormatError("The package of " + m_id + " is missing some of its files");
}

LevelPackage::LevelPackage(const LevelPackageAsset& asset) : FilePackage(AsBytes(asset.levelPackage)) {
    throw NotSupportedError("A level package cannot be made from an asset");
}

void LevelPackage::InitializeLevel(LevelBase& level) {
    m_level = &level;
    DeserializeFile(level, FILE_NAME);
}

void LevelPackage::Serialize() {
    // A destroyed level has no handles left, and would overwrite the stored one with nothing.
    if (!m_level || !m_level->RootEntity()) throw InvalidOperationError("The package has no level to save: " + m_id);
    SerialiseFile(*m_level, FILE_NAME);
}

}  // namespace Tolvex
