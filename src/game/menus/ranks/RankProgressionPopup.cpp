/*
 * Shows the challenges of the selected sport's current rank as a row of steps, and leads from
 * there to playing, claiming and the celebration of a new rank. The popup rebuilds the whole path
 * from the sport manager's state in `updateContent`, on entering and after a claim, so the steps
 * never have to be moved on by themselves; only the timer of a step changes in place. A claim ends
 * either in `claimDone` or, when it brought a new rank, in `rankUp`, which runs through a wait, a
 * continue button and a slide back to the path. `m_rankUpUI` is set exactly while that celebration
 * is up, and the overlays and the finger go by it.
 */
#include "game/menus/ranks/RankProgressionPopup.h"

#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/ranks/RankScreens.h"
#include "game/layouts/ranks/RankStats.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankTrialCooldownPopup.h"
#include "game/menus/ranks/RewardLooks.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/ZVAdjustManager.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/events/TimerUI.h"
#include "game/shell/states/RootState.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

using AdjustEvent = ZVAdjustManager::AdjustEvent;

/// The sport level at which a player who has claimed this far has finished the tutorial.
constexpr int FTUE_COMPLETED_LEVEL = 12;
/// The levels at which the back button's finger waits for a jam or for the first rank points.
constexpr int JAM_TUTORIAL_LEVELS[] = {6, 12};
const Color CLAIMABLE_HEADER_COLOR = "000000";
/// Where the play button's finger stands off the disc's middle: the bottom-left tap lands on the disc's rim above and
/// right of "PLAY", the hand outside the disc, where otherwise it lay over the word's end.
constexpr Float2 PLAY_FINGER_OFFSET{28, 36};

// The switch is the input of the whole UI core, not just this popup's: whoever turns it off here
// must be sure of a later callback that turns it on again.
void SetInput(bool enabled) {
    if (Pravix::PravixCore* core = App::PravixCore()) enabled ? core->Inputs().Enable() : core->Inputs().Disable();
}

std::string RibbonOf(int rank) {
    return Game::Graphics().GetRankRibbonImage(rank);
}

void ShowRank(ZVContentRankUIA& badge, int rank) {
    badge.ZVTextHeader().SetParameterTextString(std::to_string(rank));
    badge.SetParameterRankImage(RibbonOf(rank));
}

void ShowSport(ZVElementSportHeaderUIA& header, Sport sport) {
    header.SetParameterSportNameImage(Game::Graphics().GetSportNameImage(sport));
    header.SetParameterTextVisible(false);
}

}  // namespace

// Gives a pointer into the sport manager's own table, or null for a rank outside 1 to `MaxRank()`,
// a step outside the rank's challenges, or a sport that has no such row. Callers have to check for
// null.
const ChallengeResponseData* FindChallengeData(Sport _sport, int _rank, int _index) {
    const SportManager& sports = Game::SportManager();
    if (_rank < 1 || _rank > sports.MaxRank() || _index < 0 || _index >= SportManager::RANK_CHALLENGE_COUNT)
        return nullptr;
    try {
        return &sports.GetChallengeData(_sport, _rank, _index);
    } catch (const std::out_of_range&) {
        // A sport whose table is shorter than the longest one.
        return nullptr;
    }
}

// Ranks count from 1 but steps from 0, so the step is raised by one: rank 3 with index 0 reads as
// 3-1. If the localized format is missing or comes out empty, the label is put together from the
// word for rank and the two numbers.
std::string RankStepLabel(int _rank, int _index) {
    const std::optional<std::string> text =
        App::LocalizationManager().GetFormattedString("rank_numbers", _rank, _index + 1);
    if (text && !text->empty()) return *text;
    return fmt::format("{} {}-{}", Localized("rank"), _rank, _index + 1);
}

// One step

RankRewardUI::RankRewardUI(UIElement _parent, Sport _sport, int _rank, int _challengeIndex)
    : BaseUI(_parent), m_sport(_sport) {
    // A step's look follows from its place against the current challenge. With the current index
    // at 2, steps 0 and 1 are claimed, step 2 is locked until its challenge can be claimed, and
    // step 3 and later are locked.
    ZVProgressionRewardHorizontalUIA& step = *UIA();
    const int current = Game::SportManager().GetCurrentChallengeIndex(_sport);
    Challenge* challenge = Game::SportManager().GetCurrentChallenge(_sport);
    const int i = _challengeIndex;
    m_challenge = challenge;
    m_isCurrent = i == current;
    m_isClaimable = m_isCurrent && challenge && challenge->claimable;
    const bool onTimer = m_isCurrent && challenge && challenge->IsOnTimer();
    const bool locked = i < current ? false : !m_isClaimable;
    const bool claimed = i < current;
    const ChallengeResponseData* data = FindChallengeData(_sport, _rank, i);
    const std::string label = RankStepLabel(_rank, i);

    ZVButtonBaseUIA& rewardButton = step.ZVButtonReward().ZVButtonBase();
    const Ptr<ZVButtonRewardContentUIA> reward = RewardLooks::Build(rewardButton.ContentContainer(), claimed, locked);
    // Without a table row the step is still built, just without a gacha on its reward and with a
    // required score of 0.
    if (data) RewardLooks::ShowGacha(*reward, data->rewardGacha);

    step.SetParameterSelectionVisible(m_isCurrent);
    if (m_isCurrent) {
        // Only the current step has this content. The other steps listen to the timer events too,
        // so the handlers check for null before they touch it.
        m_selectionContent = New<ZVContentProgressionSelectionUIA>(step.ZVButtonBase().ContentContainer());
        ZVContentProgressionSelectionUIA& selection = *m_selectionContent;
        selection.ZVTextFloatingReward().SetParameterTextLocaId(label);
        // The label floats over the top of the content, which the card's black frame surrounds: lifted by the frame,
        // it stands over the card as it does over any other, where its foot lay on the frame and read as cut off.
        const float frame = step.ZVButtonBase().Parameters().m_contentMargin.top;
        selection.ZVTextFloatingReward().BaseElement().SetOffset(0, frame);
        // The timer and the score take turns: one is shown exactly when the other is hidden.
        selection.SetParameterTimerActive(onTimer);
        selection.SetParameterScoreVisible(!onTimer);
        selection.ZVTextHeader().SetParameterTextString(std::to_string(data ? data->requiredScore : 0));
        if (onTimer) {
            selection.SetParameterBackgroundColor(selection.Parameters().m_backgroundColorCooldown);
            // Fills in the time at once, so that the line does not stand without it until the next
            // timer event.
            updateTimer(challenge->GetTimerString());
        }
        // Comes after the cooldown colours, so the claim background wins if both should apply.
        if (m_isClaimable) {
            selection.ZVTextFloatingReward().SetParameterTextFontColor(RewardLooks::ACTIONABLE_COLOR);
            selection.ZVTextHeader().SetParameterTextFontColor(CLAIMABLE_HEADER_COLOR);
            selection.SetParameterBackgroundColor(selection.Parameters().m_backgroundColorClaim);
            reward->ZVContentReward().SetParameterBackgroundImageColor(RewardLooks::ACTIONABLE_COLOR);
            rewardButton.SetParameterOutlineOuterColor(RewardLooks::ACTIONABLE_COLOR);
            rewardButton.SetParameterOuterOutlineVisible(true);
        }
    }

    step.SetParameterStartCapVisible(i == 0);
    // The last step has no bar leading on, as nothing follows it in the row.
    step.SetParameterBarFutureVisible(i < SportManager::RANK_CHALLENGE_COUNT - 1);
    // Together the two fills end the bar at the current step. With the current index at 2, step 1
    // is full on both sides, step 2 is full before and empty after, and step 3 is empty on both.
    step.SetParameterFutureFill(current > i ? 1.0f : 0.0f);
    step.SetParameterPastFill(current < i ? 0.0f : 1.0f);
    step.SetParameterClaimVsible(m_isClaimable);

    // The button is set up on claimable and other steps alike; what tells them apart is the
    // visibility set above.
    ZVButtonBaseUIA& claimButton = step.ZVButtonBase1();
    claimButton.SetParameterOuterOutlineVisible(true);
    claimButton.SetParameterShearEnabled(true);
    claimButton.SetParameterButtonControllerEnabled(true);
    claimButton.SetParameterButtonAction("claim");
    auto claimText = New<ZVButtonContentTextUIA>(claimButton.ContentContainer());
    claimText->ZVTextHeader().SetParameterTextLocaId("claim");
    claimText->SetParameterFlashVisible(true);
    m_tutorialFinger.Offer(FTUE::RANK_TRIALS_PROGRESS_CLAIM_BUTTON, !m_isClaimable, claimButton.ContentContainer(),
                           ZVTutorialFingerParams{}.m_animationBottomLeft);

    // Both subscriptions hold this object and are taken back in `OnDestroy`. A challenge may have
    // no timer, and then the change event alone brings the news.
    Game::SportManager().OnChallengeTimerChange.Add(this, &RankRewardUI::onChallengeTimerChange);
    if (TimerUI* timer = challenge ? challenge->Timer() : nullptr) timer->OnEnded.Add(this, &RankRewardUI::timerEnded);
}

// The event comes for whichever sport's timer moved, so others are dropped first. An empty time
// alone does not end the cooldown: the sport manager must also say that the wait is over.
void RankRewardUI::onChallengeTimerChange(Sport _sport, const std::string& _time, int) {
    if (_sport != m_sport) return;
    if (!_time.empty()) return updateTimer(_time);
    if (Game::SportManager().IsChallengeWaitOver(m_sport)) timerEnded();
}

void RankRewardUI::updateTimer(const std::string& _time) {
    if (!m_selectionContent) return;
    m_selectionContent->ZVTextTimer().SetParameterText(
        LocalizedFormat("trial_available_in", _time, "Trial Available In: " + _time));
}

// Can be reached from the timer's own end and from the change event for the same wait. It sets
// fixed values, so a second call changes nothing.
void RankRewardUI::timerEnded() {
    if (!m_isCurrent || !m_selectionContent) return;
    m_selectionContent->SetParameterTimerActive(false);
    m_selectionContent->SetParameterScoreVisible(true);
    // The colour is read from freshly made default parameters, since the selection's own
    // background was set to the cooldown colour.
    m_selectionContent->SetParameterBackgroundColor(ZVContentProgressionSelectionParams{}.m_backgroundColor);
}

void RankRewardUI::OnDestroy() {
    // The game may already be gone when the UI is torn down, so its instance is checked first.
    if (Game::TryInstance()) Game::SportManager().OnChallengeTimerChange.Remove(this);
    // Goes by the challenge kept from construction, not the sport's current one: after a claim
    // that may be another, and the handler would stay on the old timer.
    if (TimerUI* timer = m_challenge ? m_challenge->Timer() : nullptr) timer->OnEnded.Remove(this);
    m_tutorialFinger.Remove();
    m_selectionContent = nullptr;
}

// Statistics

RankStatsUI::RankStatsUI(UIElement _parent, Sport _sport, int _rank) : BaseUI(_parent) {
    m_content = New<ZVButtonContentRankStatsUIA>(UIA()->ContentContainer());
    std::string sport = engine::EnumName(_sport);
    // The text id needs the sport in lower case, so BMX gives "rank_stats_bmx". The character is
    // taken as unsigned because `std::tolower` is undefined for negative values.
    std::ranges::transform(sport, sport.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::string id = "rank_stats_" + sport;
    m_content->ZVTextFloatingReward().SetParameterTextLocaId(LocalizedFormat(id, std::to_string(_rank), id));
    const std::span<const TrickStat> stats = Game::TrickStatsManager().GetStats(_sport);
    for (const TrickStat& stat : stats) New<RankStatUI>(m_content->StatsContainer(), stat, _rank);
    // Runs after the lines are in, with the number of lines just added.
    m_content->FitStatCount(static_cast<int>(stats.size()));
}

void RankStatsUI::AnimateRankUp(Action _callback) {
    if (!m_content) return;
    const UIElement element = m_content->BaseElement();
    // An animation that holds nothing but a wait serves as the timer here. It is destroyed as soon
    // as it ends, before the callback runs.
    ElementAnimation& wait = element.CreateAnimation();
    Animation& animation = wait.Animation();
    animation.AddWait(RANK_UP_WAIT);
    animation.Play(Bind(this, [element, &wait, callback = std::move(_callback)] {
        element.DestroyAnimation(wait);
        if (callback) callback();
    }));
}

RankStatUI::RankStatUI(UIElement _parent, const TrickStat& _stat, int _rank) : BaseUI(_parent) {
    ZVContentRankStatUIA& line = *UIA();
    line.SetParameterStatnameTextLocaId(_stat.LocalizationId());
    line.SetParameterStatIcon(_stat.Icon());
    line.SetParameterScore(std::to_string(_stat.GetScore(_rank)));
    line.SetParameterStatdefinitionTextLocaId(_stat.UnitLocalizationId());
}

// The popup

RankProgressionPopup::RankProgressionPopup()
    : ZvPopupState("RankProgressionPopup." + engine::EnumName(Game::SelectedSport())) {}

void RankProgressionPopup::OnEnter() {
    // The base must come first: it creates the frame that `updateContent` builds into.
    ZvPopupState::OnEnter();
    updateContent();
    After(TUTORIAL_DELAY, Bind(this, &RankProgressionPopup::openTutorialPopup));
}

void RankProgressionPopup::openTutorialPopup() {
    const std::string id = GetStateIDForAnalytics().value_or("");
    // The popup is allowed for this state's id before it is pressed. The press carries an empty
    // action, as nothing of this popup's own has to follow.
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS, id, false);
    FTUE::Press(
        FTUE::TUTORIAL_POPUP_RANK_TRIALS, [] {}, true);
}

void RankProgressionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // Another popup may have changed the overlays while it was on top, so they are set anew each
    // time the focus returns.
    updateOverlays();
    // Back from a popup over it, the finger returns to the play button if the tutorial still points there.
    if (m_container && !m_rankUpUI)
        m_tutorialFinger.Offer(FTUE::RANK_TRIALS_PROGRESS_GO_BUTTON, false,
                               m_container->ZVButtonBaseCircle().ContentContainer(),
                               ZVTutorialFingerParams{}.m_animationBottomLeft, PLAY_FINGER_OFFSET);
}

// Throws the old path away and builds a new one from the current sport and rank. Pointers to steps
// or to parts of the container do not outlive a call.
void RankProgressionPopup::updateContent() {
    if (m_container) m_container->Destroy();
    m_steps.clear();
    const Sport sport = Game::SelectedSport();
    const int rank = Game::SportManager().GetRank(sport);

    m_container = New<ZVContainerRankProgressionUIA>(UIA()->BaseElement());
    ZVContainerRankProgressionUIA& container = *m_container;
    // The header's badge shows the rank being played and the one at the end of the path shows the
    // next: at rank 3 they read 3 and 4.
    ShowRank(container.ZVContainerRankHeader().ZVContentRank(), rank);
    ShowRank(container.ZVContentRank(), rank + 1);
    // The top rank has none after it to show.
    container.ZVContentRank().BaseElement().SetActivity(rank < Game::SportManager().MaxRank());
    ShowSport(container.ZVContainerRankHeader().ZVElementSportHeader(), sport);
    New<RankStatsUI>(container.ZVContainerRankHeader().RankStatsContainer(), sport, rank);

    // Points into `m_steps`, which keeps the step alive. It stays null if the sport's current
    // index lies outside the row, and then the play button keeps its place from the layout.
    const RankRewardUI* current = nullptr;
    for (int i = 0; i < SportManager::RANK_CHALLENGE_COUNT; ++i) {
        // Takes away a finger left on the play button of the path before. The play button gets its
        // new one only after the loop, so the later rounds do not remove it.
        m_tutorialFinger.Remove();
        auto step = New<RankRewardUI>(container.HorizontalList(), sport, rank, i);
        // The action carries no step index: `claim` works on the sport's current challenge, and
        // only that step can show the button.
        step->UIA()->SetAction("claim", Bind(this, [this] {
                                   FTUE::Press(FTUE::RANK_TRIALS_PROGRESS_CLAIM_BUTTON,
                                               Bind(this, &RankProgressionPopup::claim));
                               }));
        // Registers the claim button with the tutorial's press check even when no step can be claimed.
        FTUE::ShowFinger(FTUE::RANK_TRIALS_PROGRESS_CLAIM_BUTTON, FTUE::ActiveStateId(), false);
        if (step->IsCurrent()) current = step.Get();
        m_steps.push_back(step);
    }

    ZVButtonBaseCircleUIA& play = container.ZVButtonBaseCircle();
    auto playContent = New<ZVButtonContentPlayCircleUIA>(play.ContentContainer());
    // The click goes through the tutorial's press check, which gets `onClickPlay` as the action to
    // run.
    play.BaseElementController().SetClickAction(Bind(this, [this] {
        FTUE::Press(FTUE::RANK_TRIALS_PROGRESS_GO_BUTTON, Bind(this, &RankProgressionPopup::onClickPlay));
    }));
    // Over the last step a finger from the right would lie on the next rank's badge: it points from the left there.
    const bool lastStep = current && !m_steps.empty() && current == m_steps.back().Get();
    const ZVTutorialFingerParams animations;
    m_tutorialFinger.Offer(FTUE::RANK_TRIALS_PROGRESS_GO_BUTTON, false, play.ContentContainer(),
                           lastStep ? animations.m_animationBottomRight : animations.m_animationBottomLeft,
                           lastStep ? Float2{} : PLAY_FINGER_OFFSET);

    if (current) {
        placePlayButton(*current);
        // While a reward waits on the current step the play button is hidden, which leaves
        // claiming as the way on.
        if (current->IsClaimable()) play.BaseElement().SetActivity(false);
    }
}

// Moves the play button sideways to stand in line with the current step. The middle of the step's
// bar is turned from screen into parent coordinates and then into a share of the width: 200 in a
// parent 800 wide gives 0.25.
void RankProgressionPopup::placePlayButton(const RankRewardUI& _current) {
    const ZVProgressionRewardHorizontalUIA* step = _current.UIA();
    const UIElement play = m_container->ZVButtonBaseCircle().BaseElement();
    const UIElement parent = play.Parent();
    // A parent without a width would mean a division by zero, so the button stays where the layout
    // put it.
    if (!step || !parent || parent.Width() <= 0) return;
    const Float2 centre = parent.ToElementPosition(step->ProgressBar().ScreenCenter());
    if (auto* ruler = play.GetRulerH<Align>()) ruler->SetAlignment(centre.x / parent.Width());
}

void RankProgressionPopup::onClickPlay() {
    Game::PlaySound("/UI/os-button-pos");
    const Sport sport = Game::SelectedSport();
    PlayerDataManager& player = Game::PlayerData();
    // Records the start of the trials on the first play press at rank 1, and only then reports it.
    // This stands before the cooldown check, so a press that ends in the cooldown popup counts as
    // well.
    if (Game::SportManager().GetRank(sport) == 1 && !player.RankTrialsStarted(sport)) {
        player.StartRankTrials(sport);
        if (sport == Sport::BMX) ZVAdjustManager::SendAdjustEvent(AdjustEvent::BMX_RANK1_STARTED);
        if (sport == Sport::SKATE) ZVAdjustManager::SendAdjustEvent(AdjustEvent::SKATE_RANK1_STARTED);
    }
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    // With no current challenge there is no wait to respect, and the press goes on to the home
    // track.
    if (challenge && challenge->IsOnTimer()) {
        // The cooldown popup covers the play button: a finger left on it would point at nothing to press.
        m_tutorialFinger.Remove();
        Game::Popups().Open<RankTrialCooldownPopup>();
        return;
    }
    Game::HomeTrackManager().EnterHomeTrack(true);
}

void RankProgressionPopup::claim() {
    // One claim at a time: a second one for the same level would be refused, and its reward popup would wait for ever.
    if (m_claiming) return;
    const Sport sport = Game::SelectedSport();
    const SportManager& sports = Game::SportManager();
    // A press on a claim that has been made meanwhile, its grant come by a retry, would be refused, and the refusal
    // prompts a restart: the path shows the claimed step instead.
    if (const Challenge* challenge = sports.GetCurrentChallenge(sport); !challenge || !challenge->claimable) {
        updateContent();
        return;
    }
    // Set before the request and cleared in both `claimDone` and `rankUp`, one of which runs for
    // whatever answer comes. A new way out of the answer has to clear it too, or the claim button
    // stays dead.
    m_claiming = true;
    Game::PlaySound("/UI/os-button-pos");
    // The top level's trial stays and is claimed again after each wait: claiming it brings no new rank.
    const int level = sports.GetLevel(sport);
    const bool rankUps =
        sports.GetCurrentChallengeIndex(sport) == SportManager::RANK_CHALLENGE_COUNT - 1 && level < sports.MaxLevel();
    // A refused claim closes its reward popup as well: only a level that the claim brought is celebrated.
    const auto answered = [this, sport, level, rankUps] {
        const bool raised = Game::SportManager().GetLevel(sport) > level;
        if (rankUps && raised) {
            rankUp();
        } else {
            claimDone(raised);
        }
    };
    const Ptr<RewardClaim> rewards = Game::SportManager().ClaimChallenge(sport, Bind(this, answered));
    // A mentor to choose would come over the reward and before the new rank; it waits for the celebration's end.
    if (rankUps && rewards && rewards->Popup()) rewards->Popup()->LeaveMentorUnlockToOpener();
}

void RankProgressionPopup::claimDone(bool levelRaised) {
    m_claiming = false;
    NewTrackOverviewUI::RandomizeAmount() = 0;
    const Sport sport = Game::SelectedSport();
    // The claim must have raised the level itself. Without that condition, a refused claim by a
    // player already standing at level 12 would announce the end of the tutorial again.
    if (levelRaised && !Game::FTUEManager().IsDisabled(sport) &&
        Game::SportManager().GetLevel(sport) == FTUE_COMPLETED_LEVEL)
        Game::InGameEvents().BroadcastEvent(PossibleEvent::FTUE_COMPLETED);
    // Also runs after a refused claim, so the path shows the state that the sport manager really
    // holds.
    updateContent();
}

void RankProgressionPopup::rankUp() {
    m_claiming = false;
    NewTrackOverviewUI::RandomizeAmount() = 0;
    // The path is rebuilt for the new rank now, behind the celebration, so that it is ready when
    // the slide brings it back.
    updateContent();
    const Sport sport = Game::SelectedSport();
    const int rank = Game::SportManager().GetRank(sport);
    // The rank has already gone up here, so 2 means that rank 1 was just completed.
    if (rank == 2 && sport == Sport::BMX) ZVAdjustManager::SendAdjustEvent(AdjustEvent::BMX_RANK1_COMPLETED);
    if (rank == 2 && sport == Sport::SKATE) ZVAdjustManager::SendAdjustEvent(AdjustEvent::SKATE_RANK1_COMPLETED);

    m_rankUpUI = New<ZVContainerRankUpUIA>(UIA()->BaseElement());
    ShowRank(m_rankUpUI->ZVContentRank(), rank);
    ShowSport(m_rankUpUI->ZVElementSportHeader(), sport);
    ZVButtonBaseUIA& next = m_rankUpUI->ContinueButton();
    next.BaseElementController().SetClickAction(Bind(this, &RankProgressionPopup::continueRankUp));
    // Stays hidden until the wait is over; `rankUpAnimationsDone` brings it out.
    next.BaseElement().SetActivity(false);
    auto cool = New<ZVButtonContentTextUIA>(next.ContentContainer());
    cool->ZVTextHeader().SetParameterTextLocaId("cool");
    cool->SetParameterFlashVisible(true);

    RewardLooks::PlaceHorizontally(m_container->BaseElement(), 0, 1);
    m_rankUpStats = New<RankStatsUI>(m_rankUpUI->RankStatsContainer(), sport, rank);
    m_rankUpStats->AnimateRankUp(Bind(this, &RankProgressionPopup::rankUpAnimationsDone));
    // Input stays off until the wait of the statistics ends and `rankUpAnimationsDone` turns it
    // on.
    SetInput(false);
    // Has to follow the creation of `m_rankUpUI`, which is what makes it hide the overlays.
    updateOverlays();
}

void RankProgressionPopup::rankUpAnimationsDone() {
    if (m_rankUpUI) m_rankUpUI->ContinueButton().BaseElement().SetActivity(true);
    // Stands outside the check, so that input comes back even if the celebration is gone by now.
    SetInput(true);
}

void RankProgressionPopup::continueRankUp() {
    if (!m_rankUpUI) return;
    // With the button hidden and input off, a second press cannot start another slide.
    // `rankUpDone` turns input on again.
    m_rankUpUI->ContinueButton().BaseElement().SetActivity(false);
    SetInput(false);
    RewardLooks::SlideBackToPath(UIA()->BaseElement(), SLIDE_SECONDS, m_container, m_rankUpUI,
                                 Bind(this, &RankProgressionPopup::rankUpDone));
}

void RankProgressionPopup::rankUpDone() {
    if (m_rankUpUI) m_rankUpUI->Destroy();
    // Cleared before the overlays are updated, or they would still take the celebration to be up
    // and stay hidden.
    m_rankUpUI = nullptr;
    m_rankUpStats = nullptr;
    updateOverlays();
    SetInput(true);
    // Comes last, because it may open a popup, which needs input to be on and the overlays already
    // in place.
    afterRankUp();
}

void RankProgressionPopup::afterRankUp() {
    // What a new rank brings comes once it has been celebrated, not over the celebration before it could be seen.
    const Sport sport = Game::SelectedSport();
    // A mentor to choose goes first, and the rating popup is then left out altogether. Its setting
    // stays unwritten, so it can still come after a later rank.
    if (Game::MentorsManager().IsUnlockAvailable(sport)) {
        Game::Popups().OpenMentorUnlock(sport);
        return;
    }
    SettingsManager& settings = App::SettingsManager();
    // A setting that was never saved counts as false. It is written as soon as the popup opens,
    // whatever the player does there, so the popup is not offered again.
    if (!settings.LoadSetting<bool>(RATING_GIVEN_KEY).value_or(false)) {
        Game::Popups().OpenRatingPopup();
        settings.SetSetting(RATING_GIVEN_KEY, engine::Json(true));
        settings.Save();
    }
}

void RankProgressionPopup::updateOverlays() {
    ResourceOverlayUI* overlay = Game::ResourceOverlay();
    MentorsOverlay* mentors = Game::MentorsOverlay();
    // During the celebration the resource overlay and the mentors are hidden, and the method ends
    // before anything could be shown again.
    if (m_rankUpUI) {
        if (overlay) overlay->HideAll();
        if (mentors) mentors->HideMentors();
        return;
    }
    if (!overlay) return;
    const Sport sport = Game::SelectedSport();
    const int level = Game::SportManager().GetLevel(sport);
    bool suppress = false;
    // The flag can be true only on the listed levels. At level 6, a running jam of this sport or a
    // single rank point sets it; with neither it stays false, as it does at level 7 in any case.
    if (std::ranges::find(JAM_TUTORIAL_LEVELS, level) != std::end(JAM_TUTORIAL_LEVELS)) {
        const std::vector<Ptr<Jam>> jams = Game::JamManager().OngoingJams();
        const bool jamOfSport =
            std::ranges::any_of(jams, [sport](const Ptr<Jam>& jam) { return jam && jam->GetSport() == sport; });
        suppress = jamOfSport || Game::LeagueManager().GetRankPoints(sport) > 0;
    }
    overlay->ShowBackButton(Bind(this, &RankProgressionPopup::backToMainMenu), BackButtonText::MAIN_MENU, suppress);
    overlay->ShowSeasonProgression();
    overlay->ShowBaseAndTicketResources();
}

void RankProgressionPopup::backToMainMenu() {
    Game::Instance().ChangeSport(Game::SelectedSport());
    Scrimlands::RootState* root = Game::RootState();
    // Without a root or a game state there is no menu state to enter, so closing the popup is all
    // that is left to do.
    GameState* gameState = root ? root->CurrentGameState() : nullptr;
    if (!gameState) {
        Exit();
        return;
    }
    // The run hears of the sport and is reset before the main menu state is entered, so the menu
    // does not start with the old run's progress.
    if (GameplayRun* run = gameState->Run()) {
        run->OnSportChanged();
        run->Reset();
    }
    gameState->EnterMainMenuState();
}

}  // namespace Scrimlands
