/*
 * Binds the fields of the upload messages to the keys they carry in an archive, so renaming a key
 * changes the format both sides must share.
 */
#include "framework/services/uploads/AssetUploadMessages.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void AssetUploadRequestData::Serialize(engine::Archive& archive) {
    archive("fileName", fileName)("md5", md5);
}

void AssetUploadResponseData::Serialize(engine::Archive& archive) {
    archive("asset", asset)("presignedUrl", presignedUrl);
}

void AssetSetUploadResponseData::Serialize(engine::Archive& archive) {
    archive("uploadId", uploadId)("assets", assets);
}

}  // namespace Tolvex
