/*
 * Collects a level's members, metadata and chunk files, then lays them out as the entries of a
 * package. The setters fill two stores, the level's JSON and the file register, and `Files` joins
 * them without changing either. Every identifier made here is derived from the level's id and a
 * path of names, not drawn at random, which is what makes the output repeatable.
 */
#include "framework/levels/authoring/LevelWriter.h"

#include "framework/levels/model/LevelPackage.h"
#include "framework/levels/model/VoxelFeature.h"
#include "framework/levels/voxels/VoxelFeatureData.h"
#include "framework/services/serialization/StoredComponent.h"

namespace Tolvex {

LevelWriter::LevelWriter(std::string levelId, engine::TypeRegistry types)
    : m_levelId(std::move(levelId)), m_types(std::move(types)) {
    // The caller's registry may already name this type, so it is added only when absent.
    // `SetPlacements` needs it to write the handles.
    if (!m_types.Find(LevelFeatureHandle::TYPE_NAME)) {
        RegisterComponent<LevelFeatureHandle>(m_types, LevelFeatureHandle::TYPE_NAME);
    }
}

void LevelWriter::SetPlacements(std::string_view member, std::vector<LevelPlacement> placements) {
    for (size_t i = 0; i < placements.size(); ++i) {
        // The handle follows from the placement's index, so reordering the list or inserting into
        // it gives the later placements other handles.
        const LevelFeatureHandle handle{GuidOf(fmt::format("{}/{}", member, i))};
        auto& components = placements[i].components;
        components.insert(components.begin(), std::make_shared<StoredComponentOf<LevelFeatureHandle>>(handle));
    }
    SetFeature(member, engine::Write(placements, {&m_types, {}}));
}

void LevelWriter::SetTerrain(std::string_view member, const VoxelFeatureData& terrain) {
    VoxelFeature::SerializationData entry{terrain.Id()};
    for (const auto& [coordinate, chunk] : terrain.Chunks()) {
        // An empty chunk gets neither a file nor an entry in the map.
        if (chunk.IsEmpty()) continue;
        const engine::Guid key = CoordinateToGuid(coordinate);
        const engine::Guid file = GuidOf(fmt::format("{}/{}", member, key.ToString()));
        entry.chunkFileMap[key] = file;
        m_register.files[file].bytes = chunk.GetBytes();
    }

    engine::Json::Array data;
    // Terrain without a filled chunk is written as an empty list, not as an entry with an empty
    // map.
    if (!entry.chunkFileMap.empty()) data.push_back(engine::Write(entry));
    SetFeature(member, std::move(data));
}

std::vector<ZipEntry> LevelWriter::Files() const {
    const engine::Guid mainFile = GuidOf(LevelPackage::FILE_NAME);
    engine::Json level = m_level;
    level.Set("file_guid", mainFile.ToString());

    // Works on copies, so `Files` can be called again, or after further setters, and the main file
    // never enters the stored register.
    FilePackage::FileRegister contents = m_register;
    contents.identifiers[LevelPackage::FILE_NAME] = mainFile;
    contents.files[mainFile].bytes = ToBytes(level.ToString());

    // The package entry is written before the loop below moves the bytes out of `contents`. The
    // loop can dereference `bytes` because each file is given its bytes where it is registered.
    std::vector<ZipEntry> files{
        {fmt::format("{}.package", LevelPackage::FILE_NAME), ToBytes(engine::Write(contents).ToString())}};
    for (auto& [guid, file] : contents.files) files.push_back({guid.ToString(), std::move(*file.bytes)});
    return files;
}

void LevelWriter::SetFeature(std::string_view member, engine::Json data) {
    m_level.Set(member, engine::Json()).Set("data", std::move(data));
}

}  // namespace Tolvex
