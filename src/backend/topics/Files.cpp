/*
 * Serves the game's files and takes in the two kinds that players send: ghosts and home tracks.
 * Sending takes three steps that share an Upload record in the store. Allow records the announced
 * digest and gives a signed address, ReceiveUpload accepts the matching bytes there and keeps them
 * under a pending name, and a finishing call uses TakeUpload to end the record and Publish to
 * store the file under its lasting name. Other functions describe levels with their files, and
 * HomeTrackOf chooses between the built home track and the saved one.
 */
#include "backend/topics/Files.h"

#include "backend/server/Router.h"
#include "backend/topics/Jams.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "game/protocol/messages/Files.h"

namespace Scrimlands::Backend {
namespace {

constexpr std::string_view UPLOAD_PREFIX = "/uploads/";
constexpr std::string_view PLAYER_FILE_PREFIX = "/player-files/";
constexpr std::string_view UPLOAD_PURPOSE = "upload";

constexpr std::chrono::hours UPLOAD_LIFETIME{1};
constexpr size_t MAX_UPLOAD_BYTES = 4 << 20;
/// A player's uploads that are not finished. A new one ends the oldest beyond these.
constexpr size_t MAX_PENDING_UPLOADS = 4;
constexpr size_t MD5_DIGITS = 32;
/// Three lanes, each with a start and an end.
constexpr size_t MAX_BLOCKS_IN_TRACK = SPORTS.size() * (PIECES_PER_LANE + 2);

std::string LastSegment(const Request& request) {
    // The part after the last slash, so "/uploads/abc" gives "abc". A path without a slash is
    // given whole, since npos + 1 is 0.
    return request.path.substr(request.path.rfind('/') + 1);
}

Response ServeDownload(Call& call) {
    return {.body = std::string(AsText(RequireFound(call.downloads.Read(LastSegment(call.request)), "file")))};
}

Response ServePlayerFile(Call& call) {
    return {.body = std::string(AsText(RequireFound(call.store.ReadFile(LastSegment(call.request)), "file")))};
}

GetFilesResponse GetFiles(PlayerCall& call, const GetFilesRequest& request) {
    GetFilesResponse response;
    for (const std::string& name : request.names)
        response.files.push_back(call.Served(RequireFound(call.downloads.FindFile(name), "file")));
    return response;
}

void AddLevel(const Call& call, const std::string& id, TrackResponseData& track) {
    if (const LevelInfoResponseData* info = call.downloads.FindLevel(id)) track.levelInfos.push_back(*info);
    for (const FileResponseData& file : call.downloads.FilesOfLevel(id)) track.assets.push_back(call.Served(file));
}

/// Where an upload's bytes wait for the player to confirm them. With its slash, no address leads to it.
std::string PendingName(const Upload& upload) {
    return "pending/" + upload.id;
}

/// Completes and stores the permission, and gives the address to send the file to.
std::string Allow(PlayerCall& call, Upload& upload) {
    // Lower case only, as ReceiveUpload compares the digest as text with what ToHex writes.
    Require(upload.md5.size() == MD5_DIGITS && upload.md5.find_first_not_of("0123456789abcdef") == std::string::npos,
            Status::BAD_REQUEST, "The digest is malformed");
    // Uploads that have run out go first, so they do not count among the pending ones.
    call.store.DeleteExpired(call.now);
    std::vector<Upload> pending = call.store.UploadsOf(call.account.id);
    // Makes room for the new one. With 4 pending, 0 + 4 < 5 ends one and 1 + 4 < 5 stops; with 3,
    // nothing ends. Adding on both sides avoids a subtraction, which would wrap round for an
    // unsigned size.
    for (size_t ended = 0; ended + MAX_PENDING_UPLOADS < pending.size() + 1; ++ended) {
        call.store.DeleteFile(PendingName(pending[ended]));
        call.store.DeleteUpload(pending[ended].id);
    }
    upload.id = NewId();
    upload.accountId = call.account.id;
    upload.expiresAt = call.now + UPLOAD_LIFETIME;
    call.store.Save(upload);
    return fmt::format("{}{}{}?signature={}", call.serverUrl, UPLOAD_PREFIX, upload.id,
                       call.Sign(UPLOAD_PURPOSE, upload.id));
}

Response ReceiveUpload(Call& call) {
    const std::string id = LastSegment(call.request);
    // The route is open, so the signature takes the place of a session. It covers the id, so one
    // upload's signature does not fit another.
    Require(call.IsSigned(UPLOAD_PURPOSE, id, call.request.Query("signature")), Status::FORBIDDEN,
            "The signature is wrong");
    const Upload upload = RequireFound(call.store.FindUpload(id), "upload");
    const ByteSpan bytes = AsBytes(call.request.body);
    Require(call.now < upload.expiresAt, Status::FORBIDDEN, "The address has expired");
    Require(bytes.size() <= MAX_UPLOAD_BYTES, Status::TOO_LARGE, "The file is too large");
    Require(ToHex(Md5(bytes)) == upload.md5, Status::BAD_REQUEST, "This is not the file that was announced");
    // Kept no longer than the permission, so bytes that are never confirmed expire with it.
    call.store.SaveFile(PendingName(upload), bytes, upload.accountId, upload.expiresAt);
    return {};
}

/// Ends one of the player's uploads, and gives what was sent.
std::pair<Upload, Bytes> TakeUpload(PlayerCall& call, const std::string& id, bool isGhost) {
    const Upload upload = RequireFound(call.store.FindUpload(id), "upload");
    // jamId tells the two kinds apart: a ghost has one, a home track has none. A track therefore
    // cannot be finished as a ghost, and another player's upload is answered as an unknown one.
    Require(upload.accountId == call.account.id && upload.jamId.empty() != isGhost, Status::NOT_FOUND,
            "Unknown upload");
    const std::optional<Bytes> bytes = call.store.ReadFile(PendingName(upload));
    // Comes before the deletions, so a player who confirms too early can still send the file and
    // finish.
    Require(bytes.has_value(), Status::CONFLICT, "The file has not arrived");
    call.store.DeleteFile(PendingName(upload));
    call.store.DeleteUpload(id);
    return {upload, *bytes};
}

FileResponseData Publish(PlayerCall& call, const std::string& name, ByteSpan bytes,
                         std::optional<engine::DateTime> expiresAt) {
    call.store.SaveFile(name, bytes, call.account.id, expiresAt);
    return DescribeFile(name, bytes, std::string(PLAYER_FILE_PREFIX) + name);
}

EmptyResponse FinishGhostUpload(PlayerCall& call, const FinishGhostUploadRequest& request) {
    const auto [upload, bytes] = TakeUpload(call, request.ghostUploadId, true);
    Jam jam = LoadOwnJam(call, upload.jamId);
    JamEntry& entry = *FindBy(jam.entries, &JamEntry::tag, call.account.tag);
    // The ghost must belong to the score that stands. If it was allowed for 900 and the entry has
    // since reached 1200, it is dropped, though the upload is used up and the answer is a success.
    if (upload.score == entry.score && entry.score > 0) {
        // The game keeps decoded ghosts by name, so each needs a new one.
        entry.ghost = Publish(call, upload.id + ".ghost", bytes, jam.expiresAt);
        call.store.Save(jam);
    }
    return {};
}

/// The package of a player's home track, the first one too: the game keeps its own changes in the folder of the
/// package that it loaded, which no other account on the device may share.
std::string HomePackageName(const Account& account) {
    return fmt::format("home_{}.track", account.tag);
}

StartHomeTrackSaveResponse StartTrackSave(PlayerCall& call, const StartHomeTrackSaveRequest& request) {
    Require(request.sublevels.size() <= MAX_BLOCKS_IN_TRACK, Status::BAD_REQUEST, "The track has too many blocks");
    for (const std::string& block : request.sublevels) {
        Require(call.downloads.IsBlock(block), Status::NOT_FOUND, "Unknown block");
        const auto* piece = FindBy(call.data.catalogues.trackPieces, &TrackPieceResponseData::blockId, block);
        // A block that belongs to no piece cannot be owned, so it is allowed to everyone.
        Require(!piece || Holds(call.account.inventory.trackPieces, piece->id), Status::FORBIDDEN,
                "A piece is not owned");
    }
    // The blocks wait in the record for FinishTrackSave, which takes them from there and not from
    // its own request.
    Upload upload{.md5 = request.assetMd5, .blocks = request.sublevels};
    const std::string url = Allow(call, upload);
    return {upload.id, {{HomePackageName(call.account), url}}};
}

FinishHomeTrackSaveResponse FinishTrackSave(PlayerCall& call, const FinishHomeTrackSaveRequest& request) {
    const auto [upload, bytes] = TakeUpload(call, request.levelUploadId, false);
    std::optional<SavedTrack>& saved = call.account.homeTrack;
    FileResponseData package = Publish(call, HomePackageName(call.account), bytes, std::nullopt);
    // The package keeps its name from save to save, so the version is what marks a new one: after
    // 3 comes 4. A first save keeps the version that DescribeFile gave.
    if (saved) package.version = saved->package.version + 1;
    saved = {package, upload.blocks, call.now};
    return {HomeTrackOf(call)};
}

}  // namespace

void AddFileRoutes(Router& router) {
    router.Open("GET", fmt::format("{}*", Downloads::URL_PREFIX), ServeDownload);
    router.Open("GET", fmt::format("{}*", PLAYER_FILE_PREFIX), ServePlayerFile);
    router.Open("PUT", fmt::format("{}*", UPLOAD_PREFIX), ReceiveUpload);
    router.Post("/v1/file/get", GetFiles, Repeat::HARMLESS);
    // A second run of a finishing call finds no upload, and a second start makes another one, so
    // these three are not marked HARMLESS.
    router.Post("/v1/ghost/upload/finish", FinishGhostUpload);
    router.Post("/v1/track/save/start", StartTrackSave);
    router.Post("/v1/track/save/finish", FinishTrackSave);
}

std::vector<FileResponseData> StartupFiles(const Call& call) {
    std::vector<FileResponseData> files;
    for (const auto& [name, file] : call.downloads.Files()) {
        if (file.loadType != FileLoadTypeData::ONDEMAND) files.push_back(call.Served(file));
    }
    return files;
}

BlocksResponseData AllBlocks(const Call& call) {
    BlocksResponseData blocks;
    for (const auto& [id, info] : call.downloads.Levels()) {
        if (!call.downloads.IsBlock(id)) continue;
        blocks.levelInfos.push_back(info);
        for (const FileResponseData& file : call.downloads.FilesOfLevel(id))
            blocks.assets[id].push_back(call.Served(file));
    }
    return blocks;
}

TrackResponseData BuiltTrack(const Call& call, const std::string& id) {
    TrackResponseData track{.trackId = id, .trackAsset = id + ".track"};
    AddLevel(call, id, track);
    if (const LevelInfoResponseData* info = call.downloads.FindLevel(id)) {
        // Goes one level down: the track's blocks are added, but no sublevels of theirs.
        for (const std::string& block : info->sublevels) AddLevel(call, block, track);
    }
    return track;
}

TrackResponseData HomeTrackOf(const PlayerCall& call) {
    // The id never changes: the game keeps the placed tricks and the best scores under it.
    const std::string& id = call.data.tracks.homeTrack;
    const std::optional<SavedTrack>& saved = call.account.homeTrack;
    if (!saved) {
        // Under the player's own name, lest the next player on the device load this one's changes.
        TrackResponseData track = BuiltTrack(call, id);
        const std::string name = HomePackageName(call.account);
        for (FileResponseData& asset : track.assets) {
            // Only the name changes, so the asset still points to the built file. trackAsset has
            // to change with it, as it names this asset.
            if (asset.name == track.trackAsset) asset.name = name;
        }
        track.trackAsset = name;
        return track;
    }

    LevelInfoResponseData info{{saved->package.version, id, "track", saved->savedAt, saved->blocks}};
    for (Sport sport : SPORTS) info.sports.push_back(engine::EnumName(sport));
    TrackResponseData track{id, saved->package.name, {info}, {call.Served(saved->package)}};
    // The set adds each block once however often the track uses it, while info keeps the full
    // list: for A, B, A the files of A and B are added.
    for (const std::string& block : std::set(saved->blocks.begin(), saved->blocks.end())) AddLevel(call, block, track);
    return track;
}

GhostUploadResponseData AllowGhostUpload(PlayerCall& call, const Jam& jam, int score, const std::string& md5) {
    // The score is kept for FinishGhostUpload, which compares it with the entry's score at that
    // time.
    Upload upload{.md5 = md5, .jamId = jam.id, .score = score};
    const std::string url = Allow(call, upload);
    return {upload.id, url};
}

}  // namespace Scrimlands::Backend
