/*
 * Message bodies for fetching files by name and for saving the home track in two steps. The start
 * response hands out a levelUploadId and the uploads to carry out, and the finish request sends
 * back nothing but that id.
 */
#pragma once

#include "framework/services/uploads/AssetUploadMessages.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

struct GetFilesRequest {
    std::vector<std::string> names;

    void Serialize(engine::Archive& archive);
};

struct GetFilesResponse {
    std::vector<FileResponseData> files;

    void Serialize(engine::Archive& archive);
};

struct StartHomeTrackSaveRequest {
    std::vector<std::string> sublevels;
    std::string assetMd5;

    void Serialize(engine::Archive& archive);
};

struct StartHomeTrackSaveResponse {
    std::string levelUploadId;
    std::vector<AssetUploadResponseData> assets;

    void Serialize(engine::Archive& archive);
};

struct FinishHomeTrackSaveRequest {
    std::string levelUploadId;

    void Serialize(engine::Archive& archive);
};

// Holds the full track record, so the caller needs no further request for its level infos and
// files.
struct FinishHomeTrackSaveResponse {
    TrackResponseData track;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
