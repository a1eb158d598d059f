/*
 * Checks level ids before they serve as file names, and reads or writes the description of a level
 * through one list of named fields.
 */
#include "framework/levels/model/BaseLevelInfo.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

bool IsValidLevelId(std::string_view levelId) {
    constexpr size_t MAX_LENGTH = 125;
    // Taking the byte as unsigned matters: the bytes of non-ASCII UTF-8 text are 128 or more, and
    // as negative chars they would count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !levelId.empty() && levelId.size() <= MAX_LENGTH && levelId != "." && levelId != ".." &&
           std::ranges::none_of(levelId, isForbidden);
}

BaseLevelInfo::BaseLevelInfo(std::string levelType, std::string levelId, int version, engine::DateTime modified,
                             std::vector<std::string> sublevels)
    : levelId(std::move(levelId)),
      levelType(std::move(levelType)),
      version(version),
      modified(modified),
      sublevels(std::move(sublevels)) {}

void BaseLevelInfo::Serialize(engine::Archive& archive) {
    archive("levelId", levelId)("levelType", levelType)("version", version)("modified", modified);
    archive("sublevels", sublevels);
}

}  // namespace Tolvex
