#pragma once

#include "engine/serialization/TypeRegistry.h"
#include "framework/services/uploads/AssetUploadMessages.h"

// Uploading levels: a start request lists their files, each file goes to its presigned address, and a finish request
// confirms the ids that the start has answered with.

namespace Tolvex {

/// One level. A game derives its own from it.
struct BaseLevelUploadRequestData : engine::Serializable {
    std::optional<int> version;
    std::string levelId;
    std::string levelType;
    std::vector<std::string> sublevels;
    std::vector<AssetUploadRequestData> assets;

    void Serialize(engine::Archive& archive) override;
};

struct StartLevelUploadRequestData {
    std::vector<std::shared_ptr<BaseLevelUploadRequestData>> levels;

    void Serialize(engine::Archive& archive);
};

/// A level that the backend has refused.
struct LevelUploadErrorResponseData {
    std::string levelId;
    std::string error;

    void Serialize(engine::Archive& archive);
};

struct StartLevelUploadResponseData {
    std::vector<std::string> levelUploadIds;
    std::vector<AssetUploadResponseData> assets;
    std::vector<LevelUploadErrorResponseData> errors;

    void Serialize(engine::Archive& archive);
};

struct FinishLevelUploadRequestData {
    std::vector<std::string> levelUploadIds;

    void Serialize(engine::Archive& archive);
};

using FinishLevelRequestData = FinishLevelUploadRequestData;

struct FinishLevelUploadResponseData {
    bool ok = false;

    void Serialize(engine::Archive& archive);
};

struct GetLevelAssetsRequestData {
    std::string levelId;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
