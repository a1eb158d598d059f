/*
 * Copies a catalogue entry into constant fields and derives from them the clocks, price, texts and
 * icon path that others ask for.
 */
#include "game/runs/scoring/Trick.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/scoring/TrickManager.h"

namespace Scrimlands {

Trick::Trick(const TrickResponseData& data)
    : id(data.trickId),
      family(data.family),
      rarity(data.rarity),
      sport(data.sport),
      style(data.style),
      type(data.trickType),
      baseScore(data.baseScore),
      animation(data.animation),
      length(data.lengthSeconds),
      tail(data.tailSeconds) {}

void Trick::Upgraded() {
    // Cleared before the event, so that a listener sees the trick as free and an upgrade started
    // in a handler keeps its flag.
    m_isUpgrading = false;
    OnUpgrade.Raise();
}

// A length of 1.25 gives 2.5 and so 2 clocks, 1.75 gives 3.5 and so 4; a length of 0 still gives
// 1.
int Trick::GetClockCount() const {
    // Half-second clocks; the default rounding mode sends halves to the even neighbour.
    return std::clamp(int(std::nearbyint(length * 2)), 1, 6);
}

std::optional<std::string_view> Trick::GetStatistic() const {
    switch (type) {
        case TrickType::quickTrick: return "quick_trick";
        case TrickType::defaultGrind: return "default_grind";
        case TrickType::defaultVault: return "default_vault";
        default: return std::nullopt;
    }
}

TrickScore Trick::GetScore(int level) const {
    return {float(TrickManager::GetTrickScore(*this, level))};
}

std::string Trick::GetName() const {
    // The text id stands in when there is no app, and also when the lookup finds nothing.
    if (!App::TryInstance()) return family;
    return App::LocalizationManager().GetString(family).value_or(family);
}

std::string Trick::GetIcon() const {
    return "images/trick_images/" + LowerName(sport) + "/trick_" + family;
}

}  // namespace Scrimlands
