/*
 * Indexes the folder of downloads once, at construction, and answers lookups from that index. Add
 * sorts each file by its name: rides and level infos are parsed for the backend's own use, and the
 * rest are described for the game with size, digest and load type. File contents are not kept, so
 * Read goes back to the disk.
 */
#include "backend/data/Downloads.h"

#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"

namespace Scrimlands::Backend {
namespace {

constexpr std::string_view RIDES_FILE = "rides.json";
// Decides both which files load on demand and, in this order, what FilesOfLevel returns.
constexpr std::array LEVEL_ENDINGS{".block", ".track", ".thumbnail.png"};

FileLoadTypeData LoadTypeOf(const std::string& name) {
    const auto hasEnding = [&](const char* ending) { return name.ends_with(ending); };
    if (hasEnding(".i18n")) return FileLoadTypeData::PRELOAD;
    if (hasEnding(".ghost") || std::ranges::any_of(LEVEL_ENDINGS, hasEnding)) return FileLoadTypeData::ONDEMAND;
    return FileLoadTypeData::NORMAL;
}

}  // namespace

// The quoted names are the keys in the rides file, so changing one breaks the files already
// written.
void Ride::Serialize(engine::Archive& archive) {
    archive("track", track)("sport", sport)("rival", rival)("score", score)("file", file);
}

FileResponseData DescribeFile(const std::string& name, ByteSpan bytes, std::string url) {
    // One version serves for all, since the game also fetches a file again when its digest has changed.
    return {.basename = name.substr(0, name.find('.')),
            .name = name,
            .size = int64_t(bytes.size()),
            .version = 1,
            .url = std::move(url),
            .loadType = LoadTypeOf(name),
            .md5 = ToHex(Md5(bytes))};
}

Downloads::Downloads(std::filesystem::path folder) : m_folder(std::move(folder)) {
    for (const std::string& name : engine::ListFiles(m_folder)) {
        try {
            Add(name);
        } catch (const FormatError& error) {
            // Raised again with the file's name in front, since the parser's message does not tell
            // which file was at fault.
            throw FormatError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void Downloads::Add(const std::string& name) {
    if (name.find('/') != std::string::npos) throw FormatError("the game knows downloads by their bare names");
    const Bytes bytes = engine::ReadFile(m_folder / name);
    if (name == RIDES_FILE) {
        engine::ReadInto(engine::Json::Parse(AsText(bytes)), m_rides);
    } else if (name.ends_with(".levelinfo")) {
        const auto info = engine::Read<LevelInfoResponseData>(engine::Json::Parse(AsText(bytes)));
        // Filed under the id inside the info, not the file's name. A second info with the same id
        // replaces the first.
        m_levels[info.levelId] = info;
    } else {
        m_files[name] = DescribeFile(name, bytes, std::string(URL_PREFIX) + name);
    }
}

const FileResponseData* Downloads::FindFile(const std::string& name) const {
    const auto found = m_files.find(name);
    return found == m_files.end() ? nullptr : &found->second;
}

std::optional<Bytes> Downloads::Read(const std::string& name) const {
    // Only names in the index reach the disk, so the rides and level infos cannot be had this way.
    // The digest dates from construction, so the files should not change while this object lives.
    return FindFile(name) ? engine::ReadFileIfPresent(m_folder / name) : std::nullopt;
}

const LevelInfoResponseData* Downloads::FindLevel(const std::string& id) const {
    const auto found = m_levels.find(id);
    return found == m_levels.end() ? nullptr : &found->second;
}

std::vector<FileResponseData> Downloads::FilesOfLevel(const std::string& id) const {
    std::vector<FileResponseData> files;
    for (const char* ending : LEVEL_ENDINGS) {
        // Endings without a file are passed over, so a level may have fewer than three.
        if (const FileResponseData* file = FindFile(id + ending)) files.push_back(*file);
    }
    return files;
}

std::vector<TrackPieceSpotData> Downloads::TrickSpotsOf(const std::string& blockId) const {
    // A copy, since it is filtered and sorted below. An unknown block raises std::out_of_range, so
    // callers check first.
    std::vector<TrackPieceSpotData> spots = m_levels.at(blockId).spots;
    std::erase_if(spots, [](const auto& spot) { return spot.spotType == "START" || spot.spotType == "GOAL"; });
    // Left to right, the order in which the game data must list them. Spots at the same position
    // keep the order of the file.
    std::ranges::stable_sort(spots, {}, &TrackPieceSpotData::positionX);
    return spots;
}

}  // namespace Scrimlands::Backend
