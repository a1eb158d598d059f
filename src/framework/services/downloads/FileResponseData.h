#pragma once

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/time/DateTime.h"

namespace Tolvex {

enum class FileLoadTypeData { PRELOAD, NORMAL, ONDEMAND };
ENUM_NAMES(FileLoadTypeData, PRELOAD, NORMAL, ONDEMAND)

/// A content file that the backend offers.
struct FileResponseData {
    /// The name without its extension.
    std::string basename;
    std::string name;
    int64_t size = 0;
    int version = 0;
    std::string url;
    FileLoadTypeData loadType = FileLoadTypeData::PRELOAD;
    /// 32 lower-case hexadecimal digits.
    std::string md5;
    bool isSd = false;

    void Serialize(engine::Archive& archive);
};

/// What the backend says of any level.
struct BaseLevelInfoResponseData {
    int version = 0;
    std::string levelId;
    std::string levelType;
    engine::DateTime lastModified;
    std::vector<std::string> sublevels;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
