#pragma once

#include "game/protocol/Enums.h"

namespace engine {
class Archive;
}

namespace Scrimlands {

/// The tricks that lie on a track's spots, as they are stored.
struct DeckData {
    /// A trick id for each slot; none for an empty one.
    using SpotData = std::vector<std::optional<std::string>>;
    /// From left to right, both.
    using BlockData = std::vector<SpotData>;
    using SportData = std::vector<BlockData>;

    void AddSport(Sport sport, SportData deck) { sports[sport] = std::move(deck); }

    bool operator==(const DeckData&) const = default;

    std::map<Sport, SportData> sports;
};

/// Its document is the map itself.
void SerializeValue(engine::Archive& archive, DeckData& deck);

}  // namespace Scrimlands
