#pragma once

#include "game/meta/cosmetics/Cosmetic.h"
#include "game/protocol/messages/Appearance.h"

namespace Scrimlands {

/// The look that the backend keeps for the player: a body type and the equipped cosmetics of each sport.
class PlayerAppearance {
public:
    using SlotMap = std::map<CharacterVisualSlot, Cosmetic>;

    /// FEMALE, with an error log, for a sport without one.
    BodyType GetBodyTypeBySport(Sport sport) const;
    /// Null, with an error log, for a sport without one.
    const SlotMap* GetBySport(Sport sport) const;
    /// Replaces both maps from the answer; entries that do not parse, or name no cosmetic of the catalogue, are
    /// skipped with a log line.
    void SetFromResponse(const PlayerAppearanceResponseData& response, const std::vector<Cosmetic>& catalogue);

    std::map<Sport, BodyType> m_bodyTypeBySport;
    std::map<Sport, SlotMap> m_equippedCosmeticsBySportAndSlot;
};

}  // namespace Scrimlands
