/*
 * Ties the fields of the file and level listings to their serialized keys; each key matches its
 * field's name, so renaming a field must leave its key alone.
 */
#include "framework/services/downloads/FileResponseData.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void FileResponseData::Serialize(engine::Archive& archive) {
    archive("basename", basename)("name", name)("size", size)("version", version)("url", url)("loadType", loadType);
    archive("md5", md5)("isSd", isSd);
}

void BaseLevelInfoResponseData::Serialize(engine::Archive& archive) {
    archive("version", version)("levelId", levelId)("levelType", levelType)("lastModified", lastModified);
    archive("sublevels", sublevels);
}

}  // namespace Tolvex
