#pragma once

#include "game/protocol/Enums.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands::Backend {

/// A recorded ride of one of the rivals, which they bring to the jams on its track.
struct Ride {
    std::string track;
    Sport sport = Sport::NONE;
    /// The name of the rival who rode it.
    std::string rival;
    int score = 0;
    /// The name of its ghost among the downloads.
    std::string file;

    void Serialize(engine::Archive& archive);
};

/// The record of a file that is served at `url`.
FileResponseData DescribeFile(const std::string& name, ByteSpan bytes, std::string url);

/// The built files that the game downloads. A level is the files "ID.levelinfo", "ID.block" or "ID.track" and
/// optionally "ID.thumbnail.png"; "rides.json" lists the recorded rides. Addresses are paths, without the host.
class Downloads {
public:
    static constexpr std::string_view URL_PREFIX = "/downloads/";

    /// Raises `IOError` or `FormatError`.
    explicit Downloads(std::filesystem::path folder);

    const std::map<std::string, FileResponseData>& Files() const { return m_files; }
    /// Null, or none, for a name that is not listed.
    const FileResponseData* FindFile(const std::string& name) const;
    std::optional<Bytes> Read(const std::string& name) const;

    const std::map<std::string, LevelInfoResponseData>& Levels() const { return m_levels; }
    const LevelInfoResponseData* FindLevel(const std::string& id) const;
    bool IsBlock(const std::string& id) const { return FindLevel(id) && FindFile(id + ".block"); }
    std::vector<FileResponseData> FilesOfLevel(const std::string& id) const;
    /// Those of a block's spots that take a trick, from left to right.
    std::vector<TrackPieceSpotData> TrickSpotsOf(const std::string& blockId) const;

    const std::vector<Ride>& Rides() const { return m_rides; }

private:
    void Add(const std::string& name);

    std::filesystem::path m_folder;
    std::map<std::string, FileResponseData> m_files;
    std::map<std::string, LevelInfoResponseData> m_levels;
    std::vector<Ride> m_rides;
};

}  // namespace Scrimlands::Backend
