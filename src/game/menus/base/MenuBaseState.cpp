/*
 * Runs the frame shared by the menu screens: it ties the frame's buttons to their actions,
 * switches its parts on and off, and fills them for the selected sport, a finished run or a jam.
 * Entering the state registers the actions, and the handlers then open popups, change the sport or
 * act on the game state. The content methods read the current sport, run or jam when called and
 * write it straight to the interface, so they have to run again after a change. The game state can
 * be gone, so methods that need it test it first. Leaving the state takes down the track overview
 * and the jam timer.
 */
#include "game/menus/base/MenuBaseState.h"

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/managers/NotificationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/missions/MissionStats.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/SportData.h"
#include "game/menus/base/PanelTexts.h"
#include "game/menus/jams/JamButtonUI.h"
#include "game/menus/jams/JamPopup.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/ghosts/GhostController.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "ui/elements/controllers/Button.h"

namespace Scrimlands {

namespace {

constexpr std::string_view IDLE_ANIMATION = "main.idle_menu";

// An element that tests false is passed over, so callers can switch a part without checking first
// that it is there.
void SetActive(UIElement element, bool active) {
    if (element) element.SetActivity(active);
}

}  // namespace

MenuBaseState::MenuBaseState(GameState* _gameState) : m_gameState(_gameState) {}

MenuBaseState::~MenuBaseState() = default;

// Hands out a borrowed pointer that may be null, so callers must test it.
GameState* MenuBaseState::OwningGameState() const {
    return m_gameState.Get();
}

void MenuBaseState::OnEnter() {
    VisualState::OnEnter();
    // Allowed while the menu is up; StartRun takes this permission back when a run begins.
    Game::Instance().SetCanUpscaleAutoPerf(true);
    RegisterActions();
}

// The names on the left are the keys by which the interface calls these handlers, so renaming one
// here alone would leave its button without effect.
void MenuBaseState::RegisterActions() {
    RegisterAction("start_match", Bind(this, &MenuBaseState::openJamPopup));
    RegisterAction("open_home_level", Bind(this, &MenuBaseState::openHomeLevel));
    RegisterAction("action_freerun", Bind(this, [this] { changeSport(Sport::FREERUN); }));
    RegisterAction("action_bmx", Bind(this, [this] { changeSport(Sport::BMX); }));
    RegisterAction("action_skate", Bind(this, [this] { changeSport(Sport::SKATE); }));
    RegisterAction("open_collection", Bind(this, &MenuBaseState::openCollection));
    RegisterAction("open_mentors", Bind(this, &MenuBaseState::openMentors));
    // This button goes through the tutorial first: FTUE::Press receives the opening of the rank
    // popup as its follow-up instead of the popup being opened directly.
    RegisterAction("open_rank_progression", Bind(this, [this] {
                       FTUE::Press(FTUE::LOBBY_RANK_TRIALS_PROGRESSION_BUTTON,
                                   Bind(this, &MenuBaseState::openRankProgression));
                   }));
    RegisterAction("open_league_progression", Bind(this, &MenuBaseState::openLeagueProgression));
    RegisterAction("open_stats", Bind(this, &MenuBaseState::openStats));
    RegisterAction("skip_challenge_timer", Bind(this, &MenuBaseState::skipChallengeTimer));
    RegisterAction("open_shop", Bind(this, &MenuBaseState::openShop));
}

void MenuBaseState::OnExecute() {
    VisualState::OnExecute();
}

void MenuBaseState::OnExit() {
    VisualState::OnExit();
    // The overview may already have been destroyed by other means, so it is tested before Destroy.
    // Clearing the pointer and the flag afterwards means that a late TrackOverviewActive(false)
    // finds nothing to close and does not refocus a screen that has been left.
    if (m_trackOverviewUI && !m_trackOverviewUI->IsDestroyed()) {
        Log::Error("DESTROY TRACK OVERVIEW");
        m_trackOverviewUI->Destroy();
    }
    m_trackOverviewUI = nullptr;
    m_trackOverviewActive = false;
    // The timer's events call back into this screen, so it is stopped here and must not go on
    // ticking once the screen has been left.
    if (m_jamTimer) m_jamTimer->Dispose();
    m_jamTimer = nullptr;
}

// The frame's actions

void MenuBaseState::openJamPopup() {
    // The popup runs as a sub-state of this screen and is given the callback that ends it;
    // onJamPopupClosed leaves the sub-state again.
    ChangeSubState(New<JamPopup>(Bind(this, &MenuBaseState::onJamPopupClosed)));
}

void MenuBaseState::onJamPopupClosed() {
    ExitSubState();
}

void MenuBaseState::openHomeLevel() {
    if (GameState* gameState = m_gameState.Get()) gameState->EnterLobbyState();
}

void MenuBaseState::openCollection() {
    Log::Info("TODO");
}

void MenuBaseState::openMentors() {
    Game::Popups().OpenMentors();
}

void MenuBaseState::openRankProgression() {
    Game::Popups().OpenRankProgression();
}

void MenuBaseState::openLeagueProgression() {
    Game::Popups().OpenLeagueProgression();
}

void MenuBaseState::openStats() {
    Log::Info("TODO");
}

void MenuBaseState::openShop() {
    Game::Popups().OpenShop();
}

void MenuBaseState::openOutOfResourcesPopup(const std::string& location) {
    Game::Popups().OpenOutOfResources(location);
}

// The frame's parts

void MenuBaseState::Show(bool _sportSelection, bool _trickCatalog, bool _blockCatalog, bool _missions, bool _runResults,
                         bool _competeAndEvents, bool _rankChallenge, bool _mentors, bool _editHomeTrack,
                         bool _collectAndCustomise, bool _trackOverview, bool _rankProgression, bool _startButton,
                         bool _claimButton, bool _shopButton, bool _autoFillButton) {
    // Each flag is applied in both directions, so one call describes the whole frame: a part
    // passed as false is switched off even if an earlier call had shown it. The order of the
    // sixteen flags matters, since the compiler cannot tell two swapped bools apart.
    MenuBaseUIA& ui = UIA();
    SetActive(ui.SportSelectionSidebar().BaseElement(), _sportSelection);
    SetActive(ui.TricksMenuContainer(), _trickCatalog);
    SetActive(ui.TrackPieceMenuContainer(), _blockCatalog);
    // The sizer serves both catalogues, so it is on as soon as one of them is shown.
    SetActive(ui.TrickMenuSizer(), _trickCatalog || _blockCatalog);
    const UIElement missions = ui.MissionsContainer().BaseElement();
    SetActive(missions, _missions);
    // The position is set on each call, also when the panel is hidden, so a panel moved by other
    // code is back in place the next time it appears.
    missions.SetOffset(MISSIONS_OFFSET_X, 0);
    SetActive(ui.ScoreAndTexts().BaseElement(), _runResults);
    SetActive(ui.CompeteContainer().BaseElement(), _competeAndEvents);
    SetActive(ui.RankChallenge().BaseElement(), _rankChallenge);
    SetActive(ui.Mentors().BaseElement(), _mentors);
    SetActive(ui.EditHomeTrackButton().BaseElement(), _editHomeTrack);
    SetActive(ui.Collection().BaseElement(), _collectAndCustomise);
    SetActive(ui.TrackOverviewContainer(), _trackOverview);
    SetActive(ui.RankProgressionAndHomeLevel().BaseElement(), _rankProgression);
    SetActive(ui.StartRunButton().BaseElement(), _startButton);
    // The start button's countdown is off by default. updateJamStartRunButtons switches it on for
    // a jam, so it has to run after Show, or its setting is lost.
    ui.StartRunButton().SetParameterTimer(false);
    SetActive(ui.ClaimButton().BaseElement(), _claimButton);
    SetActive(ui.ShopButton().BaseElement(), _shopButton);
    SetActive(ui.AutoFill().BaseElement(), _autoFillButton);
}

void MenuBaseState::HideAll() {
    // Switches the parts off without keeping a record of which were on; a later Show has to state
    // the full set again.
    MenuBaseUIA& ui = UIA();
    for (const UIElement part :
         {ui.SportSelectionSidebar().BaseElement(), ui.MissionsContainer().BaseElement(),
          ui.ScoreAndTexts().BaseElement(), ui.CompeteContainer().BaseElement(), ui.RankChallenge().BaseElement(),
          ui.Mentors().BaseElement(), ui.EditHomeTrackButton().BaseElement(), ui.Collection().BaseElement(),
          ui.TrackOverviewContainer(), ui.RankProgressionAndHomeLevel().BaseElement(),
          ui.StartRunButton().BaseElement(), ui.ClaimButton().BaseElement(), ui.ShopButton().BaseElement(),
          ui.AutoFill().BaseElement(), ui.TrickMenuSizer(), ui.TricksMenuContainer()}) {
        SetActive(part, false);
    }
}

// The track overview

void MenuBaseState::createTrackOverview(bool _isJam) {
    // An overview left from an earlier call is destroyed first, so the container does not end up
    // holding two. The new one is handed this screen and is taken down in OnExit.
    if (m_trackOverviewUI && !m_trackOverviewUI->IsDestroyed()) m_trackOverviewUI->Destroy();
    m_trackOverviewUI =
        New<NewTrackOverviewUI>(UIA().TrackOverviewContainer(), *this, TrackOverviewState::Lobby, _isJam);
}

void MenuBaseState::TrackOverviewActive(bool _value) {
    MenuBaseUIA& ui = UIA();
    // Opening hides the parts that would lie over the overview. Closing does not show them again
    // one by one; it calls OnFocus and leaves it to the screen to build up its own set.
    if (_value) {
        for (const UIElement part :
             {ui.MissionsContainer().BaseElement(), ui.Mentors().BaseElement(), ui.StartRunButton().BaseElement(),
              ui.AutoFill().BaseElement(), ui.ClaimButton().BaseElement(), ui.RankChallenge().BaseElement(),
              ui.CompeteContainer().BaseElement()}) {
            SetActive(part, false);
        }
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
            overlay->SetSeasonProgressionVisible(false);
            overlay->SetBackButtonVisible(false);
        }
        m_trackOverviewActive = true;
        if (GhostController* ghosts = JamLobbyGhosts()) ghosts->StopGhostFollow();
    } else if (m_trackOverviewActive) {
        // Cleared before OnFocus, so that code run from there already sees the overview as closed.
        m_trackOverviewActive = false;
        OnFocus();
        if (GhostController* ghosts = JamLobbyGhosts()) ghosts->SetGhostFollow(0);
    }
}

void MenuBaseState::OnFocusAfterTrackOverview() {
    // Brings back the two overlay parts that TrackOverviewActive(true) hides. The closing branch
    // there does not touch the overlay itself, so a screen has to call this when it takes the
    // focus again. The overlay may be absent.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->SetSeasonProgressionVisible(true);
        overlay->SetBackButtonVisible(true);
    }
}

// Sports

void MenuBaseState::changeSport(Sport _sport) {
    // The sport is changed before anything else, because the run, the camera position and the
    // sidebar below are all meant to follow the new selection.
    Game::Instance().ChangeSport(_sport);
    GameState* gameState = m_gameState.Get();
    // Without a game state there is no run or camera position to adjust. The sport has still been
    // changed, but the sidebar is not redrawn here.
    if (!gameState) return;
    if (GameplayRun* run = gameState->Run()) run->OnSportChanged();
    // The calculation takes a rotation as an argument, but the tween is given a fixed one instead;
    // only the position is taken from the result.
    float3 rotation{};
    const float3 position =
        gameState->CalculateCameraPositionBetweenSpots(rotation, -std::numeric_limits<float>::infinity());
    App::CameraManager().TweenTo(position, quaternion(1, 0, 0, 0), CAMERA_TWEEN_SECONDS);
    if (GameplayRun* run = gameState->Run()) run->SetPlayerAnimation(std::string(IDLE_ANIMATION));
    updateSportSelectionButtons();
}

void MenuBaseState::updateSportSelectionButtons() {
    SportSelectionSidebarUIA& sidebar = UIA().SportSelectionSidebar();
    const std::array<std::pair<Sport, SportSelectionListingVerticalUIA*>, 3> buttons{{
        {Sport::FREERUN, &sidebar.ButtonFreerun()},
        {Sport::BMX, &sidebar.ButtonBMX()},
        {Sport::SKATE, &sidebar.ButtonSkate()},
    }};
    const Sport selected = Game::SelectedSport();
    // All three buttons are rewritten, not just the new one: the button selected before has to
    // lose its active look in the same pass. The level shown is that of the button's own sport.
    for (const auto& [sport, button] : buttons) {
        const Color color = SportData::GetSportColor(sport);
        button->SetParameterActive(sport == selected);
        button->SetParameterTabColor(sport == selected ? Color("FFFFFF") : Color("#CECECE99"));
        button->SetParameterSportColor(color);
        button->SportLevel().SetParameterSportColor(color);
        button->SportLevel().SetParameterSportLevel(std::to_string(Game::SportManager().GetLevel(sport)));
    }
}

void MenuBaseState::updateMainMenuContent() {
    // Fills the main menu for the selected sport and ends with the badges, whose names also depend
    // on the sport. It does not run by itself on a sport change, so the screen has to call it
    // again after one.
    const Sport sport = Game::SelectedSport();
    const Color color = SportData::GetSportColor(sport);
    const std::string level = std::to_string(Game::SportManager().GetLevel(sport));
    MenuBaseUIA& ui = UIA();

    RankProgressionButtonUIA& rank = ui.RankProgressionAndHomeLevel().RankProgressionButton();
    rank.SetParameterSport(engine::EnumName(sport));
    rank.SportLevel().SetParameterSportColor(color);
    rank.SportLevel().SetParameterSportLevel(level);

    PlayHomeLevelButtonUIA& play = ui.RankProgressionAndHomeLevel().PlayHomeLevelButton();
    play.SetParameterSportImage(SportData::GetSportIcon(sport));
    play.SetParameterSportColor(color);

    // Unlocked tricks against the sport's total: 12 of 40 reads "12 / 40".
    ui.Collection().SetParameterCollectionNumber(fmt::format("{} / {}", Game::PlayerData().GetUnlockedTrickCount(sport),
                                                             Game::TrickManager().GetTotalTrickCount(sport)));
    ui.Collection().SetParameterSportColor(color);

    ui.Mentors().SetParameterMentorColor(color);
    ui.Mentors().SetParameterMentor2(Game::MentorsManager().GetMentorData(sport, TrickStyle::NONE).m_image);
    updateMainMenuNotifications();
}

void MenuBaseState::BindBadges(const std::vector<std::pair<NotificationElementUIA*, std::string>>& badges) {
    // A badge's key is the sport's name followed by the suffix: if LowerName gives "bmx", the
    // suffix ".mentors" makes "bmx.mentors". The key is fixed at Init, so the badges must be bound
    // again after a sport change or they keep following the old sport.
    const std::string context = LowerName(Game::SelectedSport());
    for (const auto& [badge, suffix] : badges) badge->Init(context + suffix);
    // Clears the count kept under the sport's name itself, once the badges have been bound to the
    // longer keys beneath it.
    App::NotificationManager().ClearNotificationCount(context);
}

void MenuBaseState::updateMainMenuNotifications() {
    MenuBaseUIA& ui = UIA();
    BindBadges(
        {{&ui.Collection().NotificationElement(), ".collection"},
         {&ui.Mentors().NotificationElement(), ".mentors"},
         {&ui.RankProgressionAndHomeLevel().RankProgressionButton().NotificationElement(), ".hometrack.challenges"}});
}

void MenuBaseState::updateHomeTrackLobbyNotifications() {
    // The lobby shows the rank button that sits inside the challenge panel, not the one on the
    // main menu, yet both are bound to the same key and so follow the same notifications.
    MenuBaseUIA& ui = UIA();
    BindBadges({{&ui.Mentors().NotificationElement(), ".mentors"},
                {&ui.RankChallenge().RankProgressionButton().NotificationElement(), ".hometrack.challenges"}});
}

void MenuBaseState::updateJamLobbyNotifications() {
    BindBadges({{&UIA().Mentors().NotificationElement(), ".mentors"}});
}

void MenuBaseState::updateRunFinishedNotifications() {
    BindBadges({{&UIA().Mentors().NotificationElement(), ".mentors"}});
}

void MenuBaseState::updateHomeTrackLobbyContent() {
    updateHomeTrackLobbyNotifications();
}

void MenuBaseState::updateMentorSuggestion() {
    // Only takes the suggestion off the mentors button. The refreshes after a claimed mission and
    // a skipped challenge wait call this, so an outdated suggestion does not stay up.
    UIA().Mentors().SetParameterSuggestionVisible(false);
}

// Run results

std::string MenuBaseState::BailPointsText(int banked, int dropped) {
    const std::string run = std::to_string(banked), combo = std::to_string(dropped);
    // The case with both losses has to be tested first, since either single test below would match
    // it too. With 1200 banked and 300 dropped both numbers are named; 0 and 300 names only the
    // combo, 1200 and 0 only the run, and 0 and 0 falls through to the text for no points.
    if (dropped > 0 && banked > 0)
        return LocalizedFormat("bail_points_and_combo_lost", run, combo,
                               run + " points and the combo's " + combo + " lost");
    if (dropped > 0) return LocalizedFormat("bail_combo_lost", combo, "the combo's " + combo + " points lost");
    if (banked > 0) return LocalizedFormat("bail_points_lost", run, run + " points lost");
    return Localized("bail_no_points");
}

void MenuBaseState::ShowBailTexts(ScoreAndTextsUIA& texts, const std::string& message, const std::string& cost) {
    texts.SetParameterDebriefText(message);
    // The result screen uses the same element with another size, so each path sets its own;
    // otherwise a result shown after a bail would keep the bail's size.
    texts.CopyGraphics().SetSize(BAIL_COPY_SIZE);
    texts.SetParameterBailText(cost);
}

void MenuBaseState::updateRunResults(bool _bail, const std::string& _message) {
    ScoreAndTextsUIA& texts = UIA().ScoreAndTexts();
    const UIElement stats = texts.MissionStats();
    // Rows from the previous run are removed before the header is added, or they would pile up
    // from run to run. Both branches below then give the header its text.
    stats.DestroyChildren();
    const auto header = New<MissionStatHeaderUIA>(stats);

    if (_bail) {
        // A bail says why the run ended and what it cost: its message as the headline and the points that the run
        // loses, rather than a blank screen that the player cannot learn from.
        const GameState* gameState = m_gameState.Get();
        const GameplayRun* run = gameState ? gameState->Run() : nullptr;
        // Without a run both numbers are 0, so the cost line says that no points were lost. An
        // empty message falls back to the general bail headline.
        ShowBailTexts(texts, _message.empty() ? Localized("bailed") : Localized(_message),
                      BailPointsText(run ? run->Score() : 0, run ? run->DroppedComboScore() : 0));
        SetActive(texts.Score().BaseElement(), false);
        SetActive(stats, false);
        header->SetParameterText("");
        return;
    }

    GameState* gameState = m_gameState.Get();
    GameplayRun* run = gameState ? gameState->Run() : nullptr;
    ScoreUIA& score = texts.Score();
    texts.SetParameterDebriefText(Localized("finished_text"));
    texts.CopyGraphics().SetSize(RESULT_COPY_SIZE);
    texts.SetParameterBailText(Localized(_message));
    SetActive(score.BaseElement(), true);
    score.SetParameterScore(std::to_string(run ? run->Score() : 0));
    score.SetParameterBestScore(std::to_string(gameState ? gameState->GetHighScore() : 0));
    // Hidden until proven relevant: only a run on the home track whose sport has a current
    // challenge switches the challenge line on again below.
    score.SetParameterChallengeVisible(false);

    const Sport sport = Game::SelectedSport();
    // The cast of a null game state is null, so this also covers a state that has gone.
    if (dynamic_cast<HomeTrackGameState*>(gameState)) {
        if (const Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport)) {
            score.SetParameterChallengeVisible(true);
            // The same test as in updateChallengeUI decides whether the trial is open. Then the
            // score to beat is shown; otherwise the same field carries the time until the trial
            // unlocks, and the caption beside it is hidden.
            if (challenge->activeChallenge && challenge->GetTimeLeftInMinutes() < 0) {
                score.SetParameterChallengeScore(std::to_string(challenge->requiredScore));
                score.SetParameterChallengeCopyVisible(true);
            } else {
                score.SetParameterChallengeScore(Localized("trial_unlocks_in") + " " + challenge->GetTimerString());
                score.SetParameterChallengeCopyVisible(false);
            }
        }
    }

    SetActive(stats, false);  // filled, and kept hidden
    header->SetParameterText("Run Statistics:");
    // Without a run there is no mission data to list, so the header remains the only entry.
    if (!run) return;
    for (const std::string& row : RunStatisticRows(run->RunMissionData())) {
        New<MissionStatUIA>(stats)->SetParameterText(row);
    }
}

// The jam's buttons

void MenuBaseState::updateJamStartRunButtons() {
    // Picks the start button, the claim button or neither from the state of the jam. For other
    // kinds of game state it does nothing. It can be called at any time, since it works out the
    // state anew and replaces the timer.
    auto* jamState = dynamic_cast<JamGameState*>(m_gameState.Get());
    if (!jamState) return;
    Jam& jam = jamState->Jam();
    MenuBaseUIA& ui = UIA();
    StartRunButtonUIA& start = ui.StartRunButton();
    ClaimButtonUIA& claim = ui.ClaimButton();
    // The old timer is dropped before a new one may be made; otherwise its events would keep
    // writing to the button next to those of its successor.
    if (m_jamTimer) m_jamTimer->Dispose();
    m_jamTimer = nullptr;

    // The order of these tests matters: rewards ready to claim win over waiting for results, and
    // waiting wins over a jam that still runs. What reaches the last branch has ended and has
    // nothing to claim or await, so both buttons go and the next jam is announced.
    if (jam.IsClaimable()) {
        SetActive(claim.BaseElement(), true);
        claim.BaseElementController().SetEnabled(true);
        SetActive(claim.ClaimText(), true);
        claim.SetParameterTimer(false);
        SetActive(start.BaseElement(), false);
        ShowJamOver("claim_rewards");
    } else if (jam.WaitingResults()) {
        m_jamTimer = New<TimerUI>(jam.ClaimableAt());
        m_jamTimer->OnChange.Add(this, &MenuBaseState::onWaitingJamResults);
        // When the wait runs out, the whole choice is made again, which is how the screen moves on
        // to the claim button without the player doing anything.
        m_jamTimer->OnEnded.Add(this, [this] { updateJamStartRunButtons(); });
        SetActive(start.BaseElement(), true);
        // The button stays visible but cannot be pressed: here it only carries the text and the
        // countdown to the results.
        start.BaseElementController().SetEnabled(false);
        start.SetParameterText(Localized("waiting_for_results"));
        start.SetParameterTimer(true);
        SetActive(claim.BaseElement(), false);
        ShowJamOver("waiting_for_final_runs");
    } else if (!jam.HasEnded()) {
        m_jamTimer = New<TimerUI>(jam.EndsAt());
        m_jamTimer->OnChange.Add(this, &MenuBaseState::onJamTimeChange);
        m_jamTimer->OnEnded.Add(this, [this] { updateJamStartRunButtons(); });
        start.SetParameterTimer(true);
        SetActive(start.BaseElement(), true);
        SetActive(claim.BaseElement(), false);
    } else {
        SetActive(start.BaseElement(), false);
        SetActive(claim.BaseElement(), false);
        ShowJamOver("next_jam");
    }
}

void MenuBaseState::ShowJamOver(const std::string& bailTextId) {
    // Borrows the run's result panel for the message, so the score and the statistics are switched
    // off to keep the numbers of an earlier run from showing beside it.
    ScoreAndTextsUIA& texts = UIA().ScoreAndTexts();
    SetActive(texts.BaseElement(), true);
    texts.SetParameterDebriefText(Localized("jam_over"));
    texts.SetParameterBailText(Localized(bailTextId));
    SetActive(texts.Score().BaseElement(), false);
    SetActive(texts.MissionStats(), false);
}

// Takes the flag that the claim's answer brings and ignores it; the buttons depend only on the
// jam's state.
void MenuBaseState::updateJamStartRunButtons(bool) {
    updateJamStartRunButtons();
}

void MenuBaseState::onJamTimeChange(const std::string& _time) {
    UIA().StartRunButton().Timer().SetParameterText(LocalizedCountdown("jam_ends_in_in_game", _time));
}

void MenuBaseState::onWaitingJamResults(const std::string& _time) {
    // The bare time is enough here, because the button's text already says that results are
    // awaited. While the jam runs, onJamTimeChange wraps the time in a sentence instead.
    UIA().StartRunButton().Timer().SetParameterText(_time);
}

void MenuBaseState::claimJamRewards() {
    auto* jamState = dynamic_cast<JamGameState*>(m_gameState.Get());
    if (!jamState) return;
    Game::PlaySound("/UI/os-claim");
    // Hidden before the request goes out, so the rewards cannot be claimed twice by a second
    // press. The answer calls updateJamStartRunButtons, which decides whether the button returns.
    SetActive(UIA().ClaimButton().BaseElement(), false);
    Game::JamManager().ClaimJam(Ptr<Jam>(&jamState->Jam()),
                                Bind(this, [this](bool leagueChange) { updateJamStartRunButtons(leagueChange); }));
}

JamButtonUI* MenuBaseState::getJoinableJam() const {
    // The list of jam buttons is never filled on this screen, so this finds none in the game.
    for (const Ptr<JamButtonUI>& button : m_jamButtonUIs) {
        if (button && button->IsJoinJam()) return button.Get();
    }
    return nullptr;
}

void MenuBaseState::StartRun() {
    // Withdraws what OnEnter allowed, so the automatic performance scaling is held back during the
    // run. The start button is disabled so that a second press cannot start another run.
    Game::Instance().SetCanUpscaleAutoPerf(false);
    Game::Instance().PreventAutoPerf(true);
    UIA().StartRunButton().BaseElementController().SetEnabled(false);
}

Spot* MenuBaseState::findClosestSpot() const {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return nullptr;
    const float cameraX = App::CameraManager().Position().x;
    Spot* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ptr<Spot>& spot : homeTrack.TrackControl().Lane(Game::SelectedSport()).AllSpots()) {
        // Only the distance along x counts; height and depth are ignored. With the camera at 10
        // and spots at 4, 9 and 11, the spot at 9 is returned: 11 is just as near, but the strict
        // comparison keeps the earlier one. A lane without spots gives nullptr, the same as a
        // missing track.
        const float distance = std::abs(spot->Position().x - cameraX);
        if (distance < best) {
            best = distance;
            closest = spot.Get();
        }
    }
    return closest;
}

}  // namespace Scrimlands
