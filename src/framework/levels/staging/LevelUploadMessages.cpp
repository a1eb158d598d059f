/*
 * Binds the fields of the level upload messages to their keys in an archive.
 */
#include "framework/levels/staging/LevelUploadMessages.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

// Start requests hold their levels by base pointer, so a derived message is reached through this
// override. One that adds fields has to call this version too, or the common fields are left out.
void BaseLevelUploadRequestData::Serialize(engine::Archive& archive) {
    archive("version", version)("levelId", levelId)("levelType", levelType)("sublevels", sublevels)("assets", assets);
}

void StartLevelUploadRequestData::Serialize(engine::Archive& archive) {
    archive("levels", levels);
}

void LevelUploadErrorResponseData::Serialize(engine::Archive& archive) {
    archive("levelId", levelId)("error", error);
}

void StartLevelUploadResponseData::Serialize(engine::Archive& archive) {
    archive("levelUploadIds", levelUploadIds)("assets", assets)("errors", errors);
}

void FinishLevelUploadRequestData::Serialize(engine::Archive& archive) {
    archive("levelUploadIds", levelUploadIds);
}

void FinishLevelUploadResponseData::Serialize(engine::Archive& archive) {
    archive("ok", ok);
}

void GetLevelAssetsRequestData::Serialize(engine::Archive& archive) {
    archive("levelId", levelId);
}

}  // namespace Tolvex
