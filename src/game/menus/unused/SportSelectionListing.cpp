/*
 * Keeps one sport tab in step with the player's league, level and selection. Init stores the sport
 * and sets what depends on it alone, then Update reads a fresh SportListingData through the reader
 * and pushes it to the layout. The reader is replaceable, so the tab can be filled without the
 * game's managers.
 */
#include "game/menus/unused/SportSelectionListing.h"

#include "engine/serialization/EnumNames.h"
#include "foundation/text/Strings.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"
#include "game/layouts/sports/SportSelectionListingUIA.h"
#include "game/menus/SportData.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

SportListingData SportListingData::From(const LeagueManager& leagues, const SportManager& sports, Sport selected,
                                        Sport sport) {
    const League league = leagues.GetLeague(sport);
    return {.leagueName = LeagueManager::GetName(league),
            .leagueProgress = leagues.GetLeagueProgress(sport),
            .leagueGradient = LeagueManager::GetGradient(league),
            .level = sports.GetLevel(sport),
            .selected = sport == selected};
}

SportListingData SportListingData::FromGame(Sport sport) {
    return From(Game::LeagueManager(), Game::SportManager(), Game::SelectedSport(), sport);
}

SportSelectionListing::SportSelectionListing(SportSelectionListingUIA& listing, Reader read)
    : m_listing(&listing), m_read(std::move(read)) {
    // The layout's element takes ownership of this object, so it must be created on the heap and
    // not be owned as a local or a member. The reference back to the layout is weak, which avoids
    // an ownership cycle.
    listing.BaseElement().Own(Ptr<Object>(this));
}

bool SportSelectionListing::IsDestroyed() const {
    return !m_listing || m_listing->IsDestroyed();
}

void SportSelectionListing::Init(Sport sport) {
    if (IsDestroyed()) return;
    // Stored before Update runs, because Update passes m_sport to the reader.
    m_sport = sport;
    // The notification key is the enum name in lower case, so BMX becomes "bmx".
    m_listing->NotificationElement().Init(ToLower(engine::EnumName(sport)));
    m_listing->SetParameterSportColor(SportData::GetSportColor(sport));
    Update();
}

void SportSelectionListing::Update() {
    if (IsDestroyed()) return;
    SportSelectionListingUIA& listing = *m_listing;
    const SportListingData data = m_read(m_sport);

    LeagueNameProgressUIA& league = listing.LeagueNameProgress();
    league.SetParameterLeague(data.leagueName);
    league.SetParameterLeagueProgress(data.leagueProgress);
    league.SetParameterLeagueGradient(data.leagueGradient);
    listing.SportLevel().SetParameterSportLevel(std::to_string(data.level));
    listing.SportLevel().SetParameterSportColor(SportData::GetSportColor(m_sport));

    listing.SetParameterActive(data.selected);
    listing.SetParameterTabColor(data.selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    listing.SetParameterTabHeight(data.selected ? SELECTED_HEIGHT : UNSELECTED_HEIGHT);
    // The selected tab keeps its badge hidden; a later Update with another sport selected lifts
    // that again.
    listing.NotificationElement().SetKeepHidden(data.selected);
}

}  // namespace Scrimlands
