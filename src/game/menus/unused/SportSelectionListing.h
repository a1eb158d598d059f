#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

class LeagueManager;
class SportManager;
class SportSelectionListingUIA;

/// What a sport's tab shows of the meta-game.
struct SportListingData {
    std::string leagueName;
    float leagueProgress = 0;
    std::string leagueGradient;
    int level = 1;
    bool selected = false;

    /// The player's standing in `sport`, while `selected` is the selected sport.
    static SportListingData From(const LeagueManager& leagues, const SportManager& sports, Sport selected, Sport sport);
    /// The same from the game's managers and selection.
    static SportListingData FromGame(Sport sport);
};

/// Fills one tab of the sport selection column for its sport and marks the tab of the selected sport. It lives as
/// long as the tab's layout.
class SportSelectionListing : public Object {
public:
    using Reader = std::function<SportListingData(Sport)>;

    /// The selected tab's height and colour, and the others'.
    static constexpr float SELECTED_HEIGHT = 160;
    static constexpr float UNSELECTED_HEIGHT = 120;
    static constexpr Color SELECTED_COLOR = "FFFFFF";
    static constexpr Color UNSELECTED_COLOR = "CECECE";

    explicit SportSelectionListing(SportSelectionListingUIA& listing, Reader read = &SportListingData::FromGame);

    /// Takes the sport: the badge follows the sport's notifications, the stripe its colour. Then updates.
    void Init(Sport sport);
    /// Shows the sport's league and level, and whether it is the selected one.
    void Update();

    Sport GetSport() const { return m_sport; }
    bool IsDestroyed() const override;

private:
    Weak<SportSelectionListingUIA> m_listing;
    Reader m_read;
    Sport m_sport = Sport::NONE;
};

}  // namespace Scrimlands
