#pragma once

#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class ZVContainerGameModesFreerunPopupUIA;
class ZVContainerSportCardUIA;
class ZVContainerStarterSportSelectionUIA;
class ZVContentSportCardUIA;

/// Lets a new player pick the first sport from three cards. A tap on a card selects it and shows its choose button,
/// which is the only way out: the popup always ends with a sport chosen.
class SportSelectionPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "SportSelectionPopup";

    SportSelectionPopup();

    /// Called with the chosen sport as the popup leaves; may be empty.
    std::function<void(Sport)> StarterSportSelected;

    /// Selects a card; nothing happens when it is the selected one already.
    void selectSport(Sport _sport);
    /// NONE until the first tap on a card.
    Sport SelectedSport() const { return m_selectedSport; }
    /// The card of a sport; null before entering.
    ZVContainerSportCardUIA* Card(Sport _sport) const;

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    Ptr<ZVContainerSportCardUIA> buildCard(Sport _sport, const char* image, const char* name, const char* color);

    Ptr<ZVContainerStarterSportSelectionUIA> m_container;
    Ptr<ZVContainerSportCardUIA> m_freerunCard;
    Ptr<ZVContainerSportCardUIA> m_skateCard;
    Ptr<ZVContainerSportCardUIA> m_bmxCard;
    Ptr<ZVContentSportCardUIA> m_freerunContent;
    Ptr<ZVContentSportCardUIA> m_skateContent;
    Ptr<ZVContentSportCardUIA> m_bmxContent;
    Sport m_selectedSport = Sport::NONE;
};

/// Tells that freerun is not there yet, and offers the game's Discord link. Left with the top bar's back button.
class FreerunDiscordPopup : public ZvPopupState {
public:
    FreerunDiscordPopup() = default;

    ZVContainerGameModesFreerunPopupUIA* Container() const { return m_container.Get(); }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void onDiscord();

    Ptr<ZVContainerGameModesFreerunPopupUIA> m_container;
};

}  // namespace Scrimlands
