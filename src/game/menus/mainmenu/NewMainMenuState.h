#pragma once

#include "framework/app/states/State.h"
#include "game/protocol/Enums.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class EventButtonsUI;
class GameState;
class LeagueButtonUI;
class RankTrialsButtonUI;
class SportSelectionButtonUI;
class ZVContainerGameModesUIA;
class ZVMenuSportSelectionUIA;
class ZVTutorialFingerUIA;

/// The game's main menu over the home track: the game-mode column, the sport buttons, the shop button and the top
/// bar. It opens by itself the forced mail, the starter sport choice, the mentor unlock, the main-menu tutorial popup
/// and the main-menu offer, and frames the rider with the camera.
class NewMainMenuState : public Tolvex::State {
public:
    static constexpr float MENU_FIELD_OF_VIEW = 25;
    static constexpr float DEFAULT_FIELD_OF_VIEW = 55;
    static constexpr float CAMERA_TWEEN_SECONDS = 0.5f;
    static constexpr float POPUP_DELAY_SECONDS = 0.5f;
    static constexpr float SHOP_BUTTON_SIZE = 200;

    explicit NewMainMenuState(GameState* gameState);
    ~NewMainMenuState() override;

    /// "MainMenuState." and the selected sport's name.
    std::optional<std::string> GetStateIDForAnalytics() const override;

    ZVContainerGameModesUIA* GameModeContainer() const { return m_gameModeContainer.Get(); }
    ZVMenuSportSelectionUIA* SportSelectionContainer() const { return m_sportSelectionContainer.Get(); }
    UIElement ShopButtonContainer() const { return m_shopButtonContainer; }
    RankTrialsButtonUI* RankTrialsButton() const { return m_rankTrialsButton.Get(); }
    LeagueButtonUI* LeagueButton() const { return m_leagueButton.Get(); }
    EventButtonsUI* EventButtons() const { return m_eventButtons.Get(); }
    SportSelectionButtonUI* SportButton(Sport sport) const;
    bool HasForcedMail() const { return m_hasForcedMail; }
    bool HasNotProgressed() const { return m_hasNotProgressed; }
    bool IsOffFocus() const { return m_offFocus; }

    /// Opens the mentor unlock when the selected sport has one; says whether it did.
    bool checkMentorUnlock();
    /// The customise button's action: the customisation screen as this state's sub-state.
    void enterCustomizationState();
    void onJamsFetched() {}

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnUnfocus() override;
    void OnExecute() override;
    void OnExit() override;

private:
    void onSportChanged(Sport oldSport, Sport newSport);
    void onChallengeTimerChange(Sport sport, const std::string& timeText, int gemPrice);
    void CreateGameModeButtons();
    void DestroyGameModeButtons();
    void CreateSportButtons();
    void CreateShopButton();
    void onShopClicked();
    void PlaceCamera();
    void UpdateFingers(bool onFocus);
    void ApplyOfferRule();
    void OfferAtMainMenu();
    void CheckTutorialPopup();
    /// Opens the forced mail held back while the starter sport's picker was up; says whether one opened.
    bool showWaitingForcedMail();
    /// A finger or the mouse button is down.
    static bool IsPointerHeld();

    UIElement m_baseElement;
    Ptr<ZVContainerGameModesUIA> m_gameModeContainer;
    Ptr<RankTrialsButtonUI> m_rankTrialsButton;
    Ptr<LeagueButtonUI> m_leagueButton;
    Ptr<EventButtonsUI> m_eventButtons;
    Ptr<ZVMenuSportSelectionUIA> m_sportSelectionContainer;
    Ptr<SportSelectionButtonUI> m_freerunSelectionButton;
    Ptr<SportSelectionButtonUI> m_skateSelectionButton;
    Ptr<SportSelectionButtonUI> m_bmxSelectionButton;
    UIElement m_shopButtonContainer;
    Weak<GameState> m_gameState;
    bool m_hasForcedMail = false;
    bool m_forcedMailWaits = false;
    bool m_hasNotProgressed = false;
    bool m_offFocus = false;
    Ptr<ZVTutorialFingerUIA> m_rankTrialsFTUEFinger;
    Ptr<ZVTutorialFingerUIA> m_jamsFTUEFinger;
};

}  // namespace Scrimlands
