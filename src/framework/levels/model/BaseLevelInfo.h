#pragma once

#include "engine/serialization/TypeRegistry.h"
#include "engine/time/DateTime.h"

namespace Tolvex {

/// True for an id that can name a file or a folder of the level store, and nothing outside it.
bool IsValidLevelId(std::string_view levelId);

/// Describes a stored level. A game adds its own fields.
struct BaseLevelInfo : engine::Serializable {
    static constexpr std::string_view EXTENSION = "levelinfo";

    BaseLevelInfo() = default;
    BaseLevelInfo(std::string levelType, std::string levelId, int version, engine::DateTime modified,
                  std::vector<std::string> sublevels);

    static std::string FileNameOf(std::string_view levelId) { return fmt::format("{}.{}", levelId, EXTENSION); }
    std::string FileName() const { return FileNameOf(levelId); }

    void Serialize(engine::Archive& archive) override;

    std::string levelId;
    /// Such as "track".
    std::string levelType;
    int version = 0;
    engine::DateTime modified = engine::MIN_DATE_TIME;
    /// The ids of the levels that this one is built from.
    std::vector<std::string> sublevels;
};

}  // namespace Tolvex
