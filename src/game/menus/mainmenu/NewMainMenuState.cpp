#include "game/menus/mainmenu/NewMainMenuState.h"

#include "engine/graphics/Camera.h"
#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/shop/ZVButtonContentShopButtonUIA.h"
#include "game/layouts/sports/SportSelection.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/customisation/CustomizeState.h"
#include "game/menus/mainmenu/GameModeButtons.h"
#include "game/menus/mainmenu/SportSelectionButtonUI.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mail/TXMailManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/shop/ShopManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/camera/CameraSystem.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/dev/DEV.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

constexpr char SHOP_CLICK[] = "main_menu_shop";
constexpr float2 SHOP_BUTTON_OFFSET{-120, 40};

/// Where the camera stands off the rider, by sport.
float3 CameraOffset(Sport sport) {
    switch (sport) {
        case Sport::SKATE: return {0.25f, 0.1f, -3.5f};
        case Sport::FREERUN: return {0.25f, 0.0f, -3.5f};
        default: return {0.25f, -0.2f, -2.5f};
    }
}

bool HasOngoingJams(Sport sport) {
    return !Game::JamManager().GetOngoingJams(sport).empty();
}

bool HasRankPoints(Sport sport) {
    return Game::LeagueManager().GetRankPoints(sport) > 0;
}

bool IsTrialOnTimer(Sport sport) {
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    return challenge && challenge->IsOnTimer();
}

/// Where a game-mode button's finger stands off the middle of the button. The bottom-right tap lands at the upper left
/// of a wide button, on its header's words; moved right it taps the free room between the words and the badge, the
/// hand over the button's top edge. Each button has its own measure: the jams' header, "COMPETITIVE", reaches nearly to
/// the badge, and at the trials' measure the hand lay over its end; their finger taps the top of the badge.
constexpr Float2 RANK_TRIALS_FINGER_OFFSET{165, -20};
constexpr Float2 JAMS_FINGER_OFFSET{250, 0};

Ptr<ZVTutorialFingerUIA> CreateFinger(UIElement parent, Float2 offset) {
    auto finger = New<ZVTutorialFingerUIA>(parent);
    finger->SetParameterCurrentAnimation(finger->Parameters().m_animationBottomRight);
    finger->BaseElement().SetOffset(offset);
    return finger;
}

}  // namespace

NewMainMenuState::NewMainMenuState(GameState* gameState) : m_gameState(gameState) {}

NewMainMenuState::~NewMainMenuState() = default;

std::optional<std::string> NewMainMenuState::GetStateIDForAnalytics() const {
    return "MainMenuState." + engine::EnumName(Game::SelectedSport());
}

SportSelectionButtonUI* NewMainMenuState::SportButton(Sport sport) const {
    switch (sport) {
        case Sport::FREERUN: return m_freerunSelectionButton.Get();
        case Sport::SKATE: return m_skateSelectionButton.Get();
        case Sport::BMX: return m_bmxSelectionButton.Get();
        default: return nullptr;
    }
}

// Entering

void NewMainMenuState::OnEnter() {
    SportManager& sports = Game::SportManager();
    m_hasNotProgressed = std::ranges::all_of(std::array{Sport::FREERUN, Sport::SKATE, Sport::BMX},
                                             [&](Sport sport) { return sports.GetLevel(sport) == 1; });
    PopupManager& popups = Game::Popups();
    // The process keeps the choice for itself; the player's data keeps it over a new start of the game.
    if (!Game::SportSelected()) Game::SetSportSelected(!m_hasNotProgressed || Game::PlayerData().StarterSportChosen());

    Game::FTUEManager().MarkFTUEDisabled();
    Game::Instance().PreventAutoPerf(false);
    State::OnEnter();

    m_baseElement = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    m_baseElement.SetName("MainMenu");
    DEV::CREATE_DEV_TOOL_BUTTON(m_baseElement);
    DEV::FETCH_DEV_BLOCKS();

    m_gameModeContainer = New<ZVContainerGameModesUIA>(m_baseElement);
    CreateGameModeButtons();
    m_sportSelectionContainer = New<ZVMenuSportSelectionUIA>(m_baseElement);
    CreateSportButtons();
    CreateShopButton();

    Game::JamManager().FetchJams(Bind(this, &NewMainMenuState::onJamsFetched));
    Game::Instance().OnSportChanged.Add(this, &NewMainMenuState::onSportChanged);
    Game::SportManager().OnChallengeTimerChange.Add(this, &NewMainMenuState::onChallengeTimerChange);
    // Opened under the starter sport's picker, a forced mail would be marked seen while hidden, its gift out of
    // reach, and never open again if the game closed there: it waits until the picker has closed.
    m_forcedMailWaits = m_hasNotProgressed && !Game::SportSelected();
    if (!m_forcedMailWaits) m_hasForcedMail = Game::MailManager().ShowForcedMail(popups);
    ApplyOfferRule();
    if (GameState* gameState = m_gameState.Get(); gameState && gameState->Run()) gameState->Run()->Reset();
}

void NewMainMenuState::CreateGameModeButtons() {
    const UIElement column = m_gameModeContainer->BaseElement();
    m_rankTrialsButton = New<RankTrialsButtonUI>(column);
    m_leagueButton = New<LeagueButtonUI>(column);
    m_eventButtons = New<EventButtonsUI>(column);
}

void NewMainMenuState::DestroyGameModeButtons() {
    TryToDestroy(std::exchange(m_rankTrialsFTUEFinger, nullptr));
    TryToDestroy(std::exchange(m_jamsFTUEFinger, nullptr));
    if (m_eventButtons) m_eventButtons->Destroy();
    if (m_leagueButton) m_leagueButton->Destroy();
    if (m_rankTrialsButton) m_rankTrialsButton->Destroy();
}

void NewMainMenuState::CreateSportButtons() {
    const UIElement row = m_sportSelectionContainer->BaseElement();
    m_freerunSelectionButton = New<SportSelectionButtonUI>(row, Sport::FREERUN, false);
    m_skateSelectionButton = New<SportSelectionButtonUI>(row, Sport::SKATE, false);
    m_bmxSelectionButton = New<SportSelectionButtonUI>(row, Sport::BMX, false);
}

void NewMainMenuState::CreateShopButton() {
    m_shopButtonContainer =
        UIElement::Create(m_baseElement, FixedSize(SHOP_BUTTON_SIZE).PivotAndAlignment(1).Offset(SHOP_BUTTON_OFFSET.x),
                          FixedSize(SHOP_BUTTON_SIZE).PivotAndAlignment(0).Offset(SHOP_BUTTON_OFFSET.y));
    auto button = New<ZVButtonBaseUIA>(m_shopButtonContainer);
    button->SetParameterButtonControllerEnabled(true);
    button->SetParameterOuterOutlineVisible(true);
    button->SetParameterButtonAction(SHOP_CLICK);
    button->SetAction(SHOP_CLICK, Bind(this, &NewMainMenuState::onShopClicked));
    New<ZVButtonContentShopButtonUIA>(button->ContentContainer());
}

void NewMainMenuState::onShopClicked() {
    // The opening sound goes with the opening: a press that the tutorial holds back gets its hint instead.
    FTUE::Press(FTUE::SHOP_BUTTON, [] {
        Game::PlaySound("/UI/os-open-shop");
        Game::Popups().OpenShop();
    });
}

// Focus

void NewMainMenuState::OnFocus() {
    State::OnFocus();
    Game::Instance().PreventAutoPerf(false);
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowSettingsButton();
        overlay->ShowMessagingButton();
        overlay->ShowSeasonProgression();
        overlay->ShowBaseAndTicketResources();
        overlay->ShowCustomizeButton(Bind(this, &NewMainMenuState::enterCustomizationState));
        overlay->ShowMentors(false);
    }
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->ShowMentors();
    m_shopButtonContainer.SetActivity(true);
    m_sportSelectionContainer->BaseElement().SetActivity(true);

    if (m_hasNotProgressed && !Game::SportSelected()) {
        Game::Popups().OpenSportSelection([](Sport) {});
        Game::SetSportSelected(true);
    } else if (showWaitingForcedMail()) {
        // The checks below run when the mail closes.
    } else if (!checkMentorUnlock()) {
        // Dropped with the menu when it is left first: run over the next screen, the check would take over the
        // tutorial's hold on that screen's buttons.
        After(POPUP_DELAY_SECONDS, Bind(this, &NewMainMenuState::CheckTutorialPopup));
    }

    m_gameModeContainer->BaseElement().SetActivity(true);
    m_offFocus = false;
    PlaceCamera();
    UpdateFingers(true);
}

void NewMainMenuState::CheckTutorialPopup() {
    const Sport sport = Game::SelectedSport();
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_MAIN_MENU, GetStateIDForAnalytics().value_or(""),
                     HasOngoingJams(sport) || HasRankPoints(sport));
    FTUE::Press(
        FTUE::TUTORIAL_POPUP_MAIN_MENU, [] {}, true);
}

void NewMainMenuState::OnUnfocus() {
    State::OnUnfocus();
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideCustomizeButton();
    m_offFocus = true;
}

void NewMainMenuState::OnExecute() {
    State::OnExecute();
    DEV::READ_HOTKEYS();
}

void NewMainMenuState::OnExit() {
    State::OnExit();
    if (m_baseElement) m_baseElement.Destroy();
    m_baseElement = {};
    Game::Instance().OnSportChanged.Remove(this);
    Game::SportManager().OnChallengeTimerChange.Remove(this);
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
    // Leaving for a lobby skips the unfocus; the button would stay over the next screen, bound to a gone menu.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideCustomizeButton();
    CameraManager& camera = App::CameraManager();
    camera.SetVerticalFov(CameraSystem::FieldOfViewForScreen(DEFAULT_FIELD_OF_VIEW, camera.Camera().Aspect()));
    Game::Shop().ClearOfferAtMainMenuCoroutines();
}

// The popups that the menu opens by itself

bool NewMainMenuState::showWaitingForcedMail() {
    if (!std::exchange(m_forcedMailWaits, false)) return false;
    m_hasForcedMail = Game::MailManager().ShowForcedMail(Game::Popups());
    return m_hasForcedMail;
}

bool NewMainMenuState::checkMentorUnlock() {
    const Sport sport = Game::SelectedSport();
    if (!Game::MentorsManager().IsUnlockAvailable(sport)) return false;
    Game::Popups().OpenMentorUnlock(sport);
    return true;
}

void NewMainMenuState::ApplyOfferRule() {
    if (m_hasForcedMail || m_hasNotProgressed || !Game::SportSelected()) return;
    if (Game::MentorsManager().IsUnlockAvailable(Game::SelectedSport())) return;
    // Dropped with the menu when it is left first: the offer belongs to the menu, and would otherwise open over the
    // lobby or the run that the player went to.
    After(POPUP_DELAY_SECONDS, Bind(this, &NewMainMenuState::OfferAtMainMenu));
}

void NewMainMenuState::OfferAtMainMenu() {
    // The offer is the menu's: once a screen has come over the menu, or is about to, in the half second that the
    // offer waits, it would open over the screen that the player went to. It waits for a later stay on the menu.
    if (m_offFocus || Game::Popups().HasWaitingPopups()) return;
    // A press in progress belongs to the button it began on: an offer that opened under it would take it away.
    if (IsPointerHeld()) {
        After(0, Bind(this, &NewMainMenuState::OfferAtMainMenu));
        return;
    }
    Game::Shop().OfferAtMainMenuIfPossible();
}

bool NewMainMenuState::IsPointerHeld() {
    const Pravix::PravixCore* core = App::PravixCore();
    if (!core) return false;
    const Pravix::InputSystem& input = core->Inputs();
    return input.GetMouseButtonRetain() ||
           std::ranges::any_of(input.Touches(), [](const Pravix::Touch& touch) { return touch.IsDown(); });
}

void NewMainMenuState::enterCustomizationState() {
    ChangeSubState(New<CustomizeState>());
}

// Camera and tutorial fingers

void NewMainMenuState::PlaceCamera() {
    GameState* gameState = m_gameState.Get();
    if (!gameState) return;
    float3 rotation{};
    const float3 position =
        gameState->CalculateCameraPositionBetweenSpots(rotation, -std::numeric_limits<float>::infinity());
    CameraManager& camera = App::CameraManager();
    camera.TweenTo(position + CameraOffset(Game::SelectedSport()), quaternion(1, 0, 0, 0), CAMERA_TWEEN_SECONDS);
    // As a run's camera does, a screen narrower than 16:9 sees as far to the sides as a 16:9 one: kept as a vertical
    // angle, a 4:3 screen would lose a quarter of the width and show the rider's feet and wheels only behind the cards.
    camera.SetVerticalFov(CameraSystem::FieldOfViewForScreen(MENU_FIELD_OF_VIEW, camera.Camera().Aspect()));
}

void NewMainMenuState::UpdateFingers(bool onFocus) {
    TryToDestroy(std::exchange(m_rankTrialsFTUEFinger, nullptr));
    TryToDestroy(std::exchange(m_jamsFTUEFinger, nullptr));
    const Sport sport = Game::SelectedSport();
    const std::string stateId = FTUE::ActiveStateId();

    // A trial on its cooldown cannot be ridden now: no finger leads to it, and so it holds no other button back.
    const bool rankSkip = Game::MentorsManager().CanUpgradeAnyMentor(sport) || IsTrialOnTimer(sport);
    if (m_rankTrialsButton && m_rankTrialsButton->UIA() &&
        FTUE::ShowFinger(FTUE::MAIN_MENU_RANK_TRIALS_BUTTON, stateId, rankSkip)) {
        m_rankTrialsFTUEFinger =
            CreateFinger(m_rankTrialsButton->UIA()->ZVButtonBase().ContentContainer(), RANK_TRIALS_FINGER_OFFSET);
    }

    const bool jamsSkip = onFocus ? Game::SportManager().GetRank(sport) == 1 || HasOngoingJams(sport) ||
                                        Game::PlayerData().CanChangeName() || HasRankPoints(sport)
                                  : HasOngoingJams(sport) || HasRankPoints(sport);
    if (m_leagueButton && m_leagueButton->UIA() && FTUE::ShowFinger(FTUE::MAIN_MENU_JAMS_BUTTON, stateId, jamsSkip)) {
        m_jamsFTUEFinger = CreateFinger(m_leagueButton->UIA()->ZVButtonBase().ContentContainer(), JAMS_FINGER_OFFSET);
    }
}

void NewMainMenuState::onChallengeTimerChange(Sport sport, const std::string&, int gemPrice) {
    // The cooldown is over (no price left to skip it): the finger comes back to the trial that can be ridden again.
    if (gemPrice < 1 && sport == Game::SelectedSport() && !m_offFocus) UpdateFingers(true);
}

// A change of sport

void NewMainMenuState::onSportChanged(Sport, Sport) {
    Game::FTUEManager().MarkFTUEDisabled();
    for (const Sport sport : {Sport::FREERUN, Sport::BMX, Sport::SKATE}) {
        if (SportSelectionButtonUI* button = SportButton(sport)) button->UpdateContent();
    }
    DestroyGameModeButtons();
    CreateGameModeButtons();
    if (GameState* gameState = m_gameState.Get(); gameState && gameState->Run()) gameState->Run()->OnSportChanged();
    if (m_offFocus) {
        m_gameModeContainer->BaseElement().SetActivity(false);
    } else {
        PlaceCamera();
    }
    checkMentorUnlock();
    // The customisation's finger is the old sport's tutorial's: the button is shown again for the new sport, whose
    // tutorial decides whether it points there.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay(); overlay && !m_offFocus) {
        overlay->ShowCustomizeButton(Bind(this, &NewMainMenuState::enterCustomizationState));
    }
    UpdateFingers(false);
    ApplyOfferRule();
}

}  // namespace Scrimlands
