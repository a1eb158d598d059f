/*
 * Declares the records exchanged when asset uploads are arranged; the set response nests single
 * asset responses under one upload id, and each record serializes its own fields.
 */
#pragma once

namespace engine {
class Archive;
}

namespace Tolvex {

struct AssetUploadRequestData {
    std::string fileName;
    std::string md5;

    void Serialize(engine::Archive& archive);
};

struct AssetUploadResponseData {
    std::string asset;
    std::string presignedUrl;

    void Serialize(engine::Archive& archive);
};

struct AssetSetUploadResponseData {
    std::string uploadId;
    std::vector<AssetUploadResponseData> assets;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
