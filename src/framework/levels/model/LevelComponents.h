#pragma once

#include "engine/serialization/Guid.h"

namespace engine {
class Archive;
}

namespace Tolvex {

/// The lasting identity of something that a level has placed.
struct LevelFeatureHandle {
    /// Its name in level files, under which the game registers it.
    static constexpr char TYPE_NAME[] = "level_feature_handle";

    engine::Guid id;

    void Serialize(engine::Archive& archive);
};

/// The level that an entity belongs to. Copies of a template keep the template's.
struct LevelTag {
    std::string id;

    bool operator==(const LevelTag&) const = default;
};

// What a handle stands for: another level, an entity template, or the texture of a decal.

struct LevelIdentifier {
    std::string value;
};

/// The most bytes that the name of a template or decal keeps. A longer name is cut between two characters.
inline constexpr size_t PLACED_NAME_MAX_BYTES = 125;
std::string CutPlacedName(std::string_view name);

struct PrefabIdentifier {
    PrefabIdentifier() = default;
    explicit PrefabIdentifier(std::string_view name) : value(CutPlacedName(name)) {}

    std::string value;
};

struct DecalIdentifier {
    DecalIdentifier() = default;
    explicit DecalIdentifier(std::string_view key) : value(CutPlacedName(key)) {}

    std::string value;
};

/// From how far an editor can pick the entity.
struct EditorSelectable {
    float radius = 0;
};

}  // namespace Tolvex
