/*
 * Shows the player's rank points and league on a path, lets them pick a league in the bar to see
 * its rewards, and leads on to the jam list. updateContent builds the whole view from the league
 * manager and remembers the league and points it showed; OnFocus compares these with the current
 * ones to rebuild the view or to start the league-up view. That view runs as a chain: leagueUp
 * waits, leagueUpAnimationsDone offers the continue button, continueLeagueUp slides back and
 * leagueUpDone cleans up. Input is off during the wait and the slide, so each of them must end in
 * the step that turns it on again.
 */
#include "game/menus/leagues/LeagueProgressionPopup.h"

#include "framework/services/progression/Progression.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/leagues/LeagueBar.h"
#include "game/layouts/leagues/LeagueScreens.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/rewards/RewardButtonContents.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RewardLooks.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

/// Where the play button's finger stands off the disc's middle: its bottom-right tap lands inside the disc's upper-left
/// rim, above "PLAY"; at the middle the tip stood beside the disc, off the button.
constexpr Float2 PLAY_FINGER_OFFSET{48, 28};

using ClaimState = ProgressionReward::ClaimState;

// Switches input for the whole UI core, not for this popup alone; without a core it does nothing.
// A call with false needs a later one with true, or the player can no longer press anything.
void SetInput(bool enabled) {
    if (Pravix::PravixCore* core = App::PravixCore()) enabled ? core->Inputs().Enable() : core->Inputs().Disable();
}

/// The reward, or null when the league's ladder has none at that place.
const ProgressionReward* FindReward(Sport sport, League league, int index) {
    // The manager throws for a place its ladder lacks. Turned into null, that lets a reward step
    // still be drawn instead of breaking off the whole popup.
    try {
        return &Game::LeagueManager().GetProgressionReward(sport, league, index);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Sets what depends on the league only. Whether the name, logo and background show is left to the
// caller.
void ShowBadge(ZVContentLeagueBadgeUIA& badge, League league, Sport sport, bool locked) {
    badge.SetParameterLeagueName(LeagueManager::GetNameLocalizationId(league));
    // The badge keeps the name only: its text shows it.
    badge.ZVTextHeaderAutosize().SetParameterTextLocaId(LeagueManager::GetNameLocalizationId(league));
    badge.SetParameterLeagueIcon(LeagueManager::GetIcon(sport, league));
    badge.SetParameterLeagueLocked(locked);
}

}  // namespace

// With 150 points between starts of 100 and 300 the fill is 50 / 200 = 0.25. The result is not
// held to 0 to 1: 50 points would give -0.25 and 400 points 1.5, so the bar's badges clamp it
// themselves.
float LeagueSpanFill(int _rankPoints, int _from, int _to) {
    if (_to <= _from) return _rankPoints >= _to ? 1.0f : 0.0f;
    // Taken wide: rank points and league starts from the backend may lie too far apart for an int.
    return static_cast<float>(int64_t{_rankPoints} - _from) / static_cast<float>(int64_t{_to} - _from);
}

// A badge of the bar

LeagueBarButtonUI::LeagueBarButtonUI(UIElement _parent, const std::vector<LeagueData>& _leagues, int _index)
    : BaseUI(_parent), m_league(_leagues.at(size_t(_index)).league) {
    ZVContainerLeagueBarContainerUIA& bar = *UIA();
    const Sport sport = Game::SelectedSport();
    const League current = Game::LeagueManager().GetLeague(sport);
    const int rankPoints = Game::LeagueManager().GetRankPoints(sport);
    const int i = _index;
    const int count = static_cast<int>(_leagues.size());
    const bool last = i > 0 && i == count - 1;
    const auto start = [&](int at) { return _leagues.at(size_t(at)).startingRp; };

    bar.SetParameterStepText(fmt::format("{0}+", start(i)));
    bar.SetParameterStepTextVisible(i > 0);
    bar.SetParameterBarPastVisible(i > 0);
    bar.SetParameterBarFutureVisible(!last);

    ZVButtonBaseUIA& button = bar.ZVContainerLeagueBadge().ZVButtonBase();
    button.BaseElementController().SetClickAction(
        Bind(this, [this] { FTUE::Press(FTUE::LEAGUE_BUTTON, Bind(this, &LeagueBarButtonUI::onClick)); }));
    button.SetParameterButtonControllerEnabled(true);

    auto badge = New<ZVContentLeagueBadgeUIA>(button.ContentContainer());
    // Leagues compare by their enum order, so a badge is locked when its league stands above the
    // player's.
    ShowBadge(*badge, m_league, sport, current < m_league);
    badge->SetParameterLeagueNameVisible(true);
    badge->SetParameterZelvaneLogoVisible(false);
    badge->SetParameterBackgroundVisible(true);
    badge->SetParameterBackgroundColor(Color(LeagueManager::GetBackgroundColor(m_league)));

    // The stretch between two neighbouring badges is drawn in halves: the earlier badge draws the
    // first half as its future, the later one the second half as its past. With starts of 100 and
    // 300 and 250 points the span is 0.75 full, so the earlier badge's future is 1.5, clamped to
    // 1, and this one's past is (0.75 - 0.5) * 2 = 0.5.
    if (i > 0)
        bar.SetParameterPastFill(
            std::clamp((LeagueSpanFill(rankPoints, start(i - 1), start(i)) - 0.5f) * 2, 0.0f, 1.0f));
    // In a list of one league last is false, so the second test is what keeps start(i + 1) from
    // reading past the end.
    if (!last && i + 1 < count)
        bar.SetParameterFutureFill(std::clamp(LeagueSpanFill(rankPoints, start(i), start(i + 1)) * 2, 0.0f, 1.0f));
    // Every badge starts unselected; the popup selects the one for the player's league afterwards.
    SetSelected(false);
}

// The selected badge loses its button, so the league already shown cannot be chosen again and its
// rewards are not rebuilt for nothing.
void LeagueBarButtonUI::SetSelected(bool _selected) {
    if (!UIA()) return;
    ZVButtonBaseUIA& button = UIA()->ZVContainerLeagueBadge().ZVButtonBase();
    button.SetParameterOuterOutlineVisible(!_selected);
    button.SetParameterButtonControllerEnabled(!_selected);
    button.SetParameterShearEnabled(_selected);
}

void LeagueBarButtonUI::onClick() {
    Game::PlaySound("/UI/os-button-pos");
    OnClicked.Raise(*this);
}

// A reward

LeagueRewardUI::LeagueRewardUI(UIElement _parent, Sport _sport, League _league, int _rewardIndex)
    : BaseUI(_parent), m_sport(_sport), m_league(_league), m_rewardIndex(_rewardIndex) {
    ZVProgressionRewardHorizontalUIA& step = *UIA();
    const ProgressionReward* reward = FindReward(_sport, _league, _rewardIndex);
    // A place without a reward counts as NONE: the step is still built, but with no claim action
    // and an empty bar.
    const ClaimState state = reward ? reward->state : ClaimState::NONE;
    ZVButtonBaseUIA& button = step.ZVButtonReward().ZVButtonBase();
    m_rewardContent =
        RewardLooks::Build(button.ContentContainer(), state == ClaimState::CLAIMED, state == ClaimState::NONE);
    step.SetParameterPointsRequirementVisible(true);
    step.SetParameterPointsRequired("");
    // The outline, the enabled button and the click action go together, and claimed takes the
    // first two back.
    if (state == ClaimState::CLAIMABLE) {
        m_rewardContent->ZVContentReward().SetParameterBackgroundImageColor(RewardLooks::ACTIONABLE_COLOR);
        button.SetParameterOutlineOuterColor(RewardLooks::ACTIONABLE_COLOR);
        button.SetParameterOuterOutlineVisible(true);
        button.SetParameterButtonControllerEnabled(true);
        button.BaseElementController().SetClickAction(Bind(this, &LeagueRewardUI::claim));
    }
    if (reward) RewardLooks::ShowGacha(*m_rewardContent, reward->id);

    step.SetParameterSelectionVisible(false);
    step.SetParameterStartCapVisible(_rewardIndex == 0);
    step.SetParameterBarFutureVisible(_rewardIndex < LeagueManager::REWARDS_PER_LEAGUE - 1);
    // The bar has no partial fill here: the stretch leading to a reward is full as soon as its
    // state is anything but NONE, whether it is claimable or already claimed.
    step.SetParameterPastFill(state != ClaimState::NONE ? 1.0f : 0.0f);
    // The future half is read from the next reward, which that step also uses for its past half,
    // so the two halves agree. If reward 1 is claimable and reward 2 is NONE, step 1 has past 1
    // and future 0, and step 2 has past 0. The last step hides its future bar and has no next
    // reward to ask for.
    if (_rewardIndex < LeagueManager::REWARDS_PER_LEAGUE - 1) {
        const ProgressionReward* next = FindReward(_sport, _league, _rewardIndex + 1);
        step.SetParameterFutureFill(next && next->state != ClaimState::NONE ? 1.0f : 0.0f);
    }
}

// Leaves the look alone; that changes in claimed, which is handed to the manager as the callback.
void LeagueRewardUI::claim() {
    Game::PlaySound("/UI/os-button-pos");
    Game::LeagueManager().ClaimReward(m_sport, m_league, m_rewardIndex, Bind(this, &LeagueRewardUI::claimed));
}

// The answer may come after the step has been destroyed, for instance when another league was
// chosen meanwhile. OnDestroy drops the content, and the test here then ends the call.
void LeagueRewardUI::claimed() {
    if (!UIA() || !m_rewardContent) return;
    ZVButtonBaseUIA& button = UIA()->ZVButtonReward().ZVButtonBase();
    button.SetParameterOuterOutlineVisible(false);
    button.SetParameterButtonControllerEnabled(false);
    // A fresh set of parameters supplies the layout's default colour, in place of the one the
    // constructor set for a claimable reward.
    m_rewardContent->ZVContentReward().SetParameterBackgroundImageColor(ZVContentRewardParams{}.m_backgroundImageColor);
    m_rewardContent->SetParameterClaimed(true);
}

// The popup

LeagueProgressionPopup::LeagueProgressionPopup()
    : ZvPopupState("LeagueProgressionPopup." + engine::EnumName(Game::SelectedSport())) {}

void LeagueProgressionPopup::OnEnter() {
    ZvPopupState::OnEnter();
    updateContent();
    // The content is built before the tutorial popup is asked for, and the short delay lets
    // OnEnter finish first.
    After(TUTORIAL_DELAY, Bind(this, &LeagueProgressionPopup::openTutorialPopup));
}

void LeagueProgressionPopup::openTutorialPopup() {
    FTUE::AllowPopup(FTUE::TUTORIAL_POPUP_LEAGUE_JAMS, GetStateIDForAnalytics().value_or(""), false);
    FTUE::Press(
        FTUE::TUTORIAL_POPUP_LEAGUE_JAMS, [] {}, true);
}

// Rebuilds everything from nothing, so it can run again whenever the points have changed. The old
// container goes first, and a league the player had picked gives way to the current one.
void LeagueProgressionPopup::updateContent() {
    if (m_container) m_container->Destroy();
    m_barButtons.clear();
    m_rewards.clear();
    const Sport sport = Game::SelectedSport();
    LeagueManager& leagues = Game::LeagueManager();
    // Kept as the state now on screen. OnFocus compares against these two, so they must be set on
    // each rebuild.
    m_currentLeague = leagues.GetLeague(sport);
    m_currentRP = leagues.GetRankPoints(sport);
    const std::vector<LeagueData> all = leagues.GetLeagueData(sport);
    // A league missing from the data makes both iterators the end, so each later use tests for
    // that before reading through them.
    const auto current = std::ranges::find(all, m_currentLeague, &LeagueData::league);
    // At the top league the next league is the same one.
    const auto next = current == all.end() || current + 1 == all.end() ? current : current + 1;

    m_container = New<ZVContainerLeagueProgressionUIA>(UIA()->BaseElement());
    ZVContainerLeagueProgressionUIA& container = *m_container;
    ZVContainerLeaguesHeaderUIA& header = container.ZVContainerLeaguesHeader();
    header.ZVElementSportHeader().SetParameterSportNameImage(Game::Graphics().GetSportNameImage(sport));
    header.ZVElementSportHeader().SetParameterTextLocaId("leagues");
    header.SetParameterLeaguePoints(static_cast<float>(m_currentRP));
    // The header and the path keep the points only: their counters show them.
    header.ZVContentLeaguePointsCounter().SetParameterLeaguePoints(static_cast<float>(m_currentRP));

    ShowBadge(container.ZVContentLeagueBadge(), m_currentLeague, sport, false);
    ShowBadge(container.ZVContentLeagueBadge1(), next == all.end() ? m_currentLeague : next->league, sport, true);

    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        auto button = New<LeagueBarButtonUI>(header.LeagueIconsContainer(), all, i);
        if (button->GetLeague() == m_currentLeague) {
            // Selected directly and not through onSelectLeague, because the rewards are built once
            // after the loop, when the container and the selection are both in place.
            button->SetSelected(true);
            m_selectedLeagueButton = button.Get();
        }
        button->OnClicked.Add(this, &LeagueProgressionPopup::onSelectLeague);
        m_barButtons.push_back(button);
    }
    updateRewardProgression();

    container.TrophySlideContainer().SetActivity(true);
    float progress = 0;
    // At the top league both starts are equal, so the span has no width and the bar is full once
    // that start is reached. A league missing from the data leaves the progress at 0.
    if (current != all.end() && next != all.end())
        progress = LeagueSpanFill(m_currentRP, current->startingRp, next->startingRp);
    container.SetParameterProgress(progress);
    container.SetParameterLeaguePoints(static_cast<float>(m_currentRP));
    container.ZVContentLeaguePointsCounter().SetParameterLeaguePoints(static_cast<float>(m_currentRP));

    ZVButtonBaseCircleUIA& go = container.ZVButtonBaseCircle();
    go.BaseElementController().SetClickAction(Bind(
        this, [this] { FTUE::Press(FTUE::LEAGUE_PROGRESS_GO_BUTTON, [] { Game::Popups().Open<JamListPopup>(); }); }));
    auto goContent = New<ZVButtonContentPlayCircleUIA>(go.ContentContainer());
    goContent->ZVTextHeaderAutosize().SetParameterTextLocaId("play_jam");
    // The finger's condition is that the selected sport has at least one ongoing jam at the time
    // of the rebuild.
    m_tutorialFinger.Offer(FTUE::LEAGUE_PROGRESS_GO_BUTTON, !Game::JamManager().GetOngoingJams(sport).empty(),
                           go.ContentContainer(), ZVTutorialFingerParams{}.m_animationBottomRight, PLAY_FINGER_OFFSET);
}

// Replaces the rewards with those of the selected badge's league, taking the old ones down from
// last to first. Without a container or a selected badge the list simply stays empty. After
// updateContent the list is already cleared, so nothing is destroyed twice.
void LeagueProgressionPopup::updateRewardProgression() {
    for (auto reward = m_rewards.rbegin(); reward != m_rewards.rend(); ++reward) (*reward)->Destroy();
    m_rewards.clear();
    const LeagueBarButtonUI* selected = m_selectedLeagueButton.Get();
    if (!m_container || !selected) return;
    for (int i = 0; i < LeagueManager::REWARDS_PER_LEAGUE; ++i)
        m_rewards.push_back(
            New<LeagueRewardUI>(m_container->HorizontalList(), Game::SelectedSport(), selected->GetLeague(), i));
}

// The previous badge is held weakly and may be gone. The new selection has to be stored before
// updateRewardProgression, which reads the league from it.
void LeagueProgressionPopup::onSelectLeague(LeagueBarButtonUI& _button) {
    if (LeagueBarButtonUI* previous = m_selectedLeagueButton.Get()) previous->SetSelected(false);
    _button.SetSelected(true);
    m_selectedLeagueButton = &_button;
    // The button container and the points counter belong to the player's own league, so they are
    // hidden while another one is looked at.
    const bool current = _button.GetLeague() == m_currentLeague;
    if (m_container) {
        m_container->ButtonContainer().SetActivity(current);
        m_container->ZVContentLeaguePointsCounter().BaseElement().SetActivity(current);
    }
    updateRewardProgression();
}

void LeagueProgressionPopup::OnFocus() {
    ZvPopupState::OnFocus();
    const Sport sport = Game::SelectedSport();
    // Read before updateContent, which overwrites m_currentLeague; taken afterwards, it would
    // equal the new league and a rise would go unnoticed. A fall rebuilds the content but starts
    // no league-up view, as the test asks for previous below now.
    const League previous = m_currentLeague;
    const League now = Game::LeagueManager().GetLeague(sport);
    if (Game::LeagueManager().GetRankPoints(sport) != m_currentRP) updateContent();
    if (previous < now) leagueUp();
    // Comes after leagueUp, since the choice of overlays depends on whether the league-up view
    // exists.
    updateOverlays();
}

void LeagueProgressionPopup::leagueUp() {
    const Sport sport = Game::SelectedSport();
    m_leagueUpUI = New<ZVContainerLeagueUpUIA>(UIA()->BaseElement());
    ZVContentLeagueBadgeUIA& badge = m_leagueUpUI->ZVContentLeagueBadge();
    ShowBadge(badge, m_currentLeague, sport, false);
    badge.SetParameterLeagueNameVisible(true);
    badge.SetParameterZelvaneLogoVisible(false);
    badge.SetParameterBackgroundVisible(false);
    m_leagueUpUI->ZVElementSportHeader().SetParameterSportNameImage(Game::Graphics().GetSportNameImage(sport));
    m_leagueUpUI->ZVElementSportHeader().SetParameterTextVisible(false);

    ZVButtonBaseUIA& next = m_leagueUpUI->ContinueButton();
    next.BaseElementController().SetClickAction(Bind(this, &LeagueProgressionPopup::continueLeagueUp));
    // Hidden until the wait is over; leagueUpAnimationsDone shows it.
    next.BaseElement().SetActivity(false);
    auto cool = New<ZVButtonContentTextUIA>(next.ContentContainer());
    cool->ZVTextHeader().SetParameterTextLocaId("cool");
    cool->SetParameterFlashVisible(true);

    if (m_container) RewardLooks::PlaceHorizontally(m_container->BaseElement(), 0, 1);
    // Stays off until leagueUpAnimationsDone, which the wait below calls after LEAGUE_UP_WAIT, 0.3
    // seconds.
    SetInput(false);
    const UIElement element = m_leagueUpUI->BaseElement();
    ElementAnimation& wait = element.CreateAnimation();
    wait.Animation().AddWait(LEAGUE_UP_WAIT);
    // The finished wait is removed from its element before the next step. The element is captured
    // by value, so this does not depend on m_leagueUpUI still being set.
    wait.Animation().Play(Bind(this, [this, element, &wait] {
        element.DestroyAnimation(wait);
        leagueUpAnimationsDone();
    }));
}

// Only the button depends on the view; input comes back on even if the view is gone.
void LeagueProgressionPopup::leagueUpAnimationsDone() {
    if (m_leagueUpUI) m_leagueUpUI->ContinueButton().BaseElement().SetActivity(true);
    SetInput(true);
}

// The test and the hidden button keep a second press from starting another slide. Input stays off
// until leagueUpDone, which the slide calls at its end.
void LeagueProgressionPopup::continueLeagueUp() {
    if (!m_leagueUpUI) return;
    m_leagueUpUI->ContinueButton().BaseElement().SetActivity(false);
    SetInput(false);
    RewardLooks::SlideBackToPath(UIA()->BaseElement(), SLIDE_SECONDS, m_container, m_leagueUpUI,
                                 Bind(this, &LeagueProgressionPopup::leagueUpDone));
}

void LeagueProgressionPopup::leagueUpDone() {
    if (m_leagueUpUI) m_leagueUpUI->Destroy();
    // Must be null before updateOverlays, which would otherwise hide the overlays again instead of
    // bringing back the back button and the resources.
    m_leagueUpUI = nullptr;
    updateOverlays();
    SetInput(true);
}

// While the league-up view is up it hides the overlay, back button included, so the continue
// button is the way on. The mentors are hidden in both cases.
void LeagueProgressionPopup::updateOverlays() {
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        if (m_leagueUpUI) {
            overlay->HideAll();
        } else {
            overlay->ShowBackButton(Bind(this, &LeagueProgressionPopup::Exit));
            overlay->ShowSeasonProgression();
            overlay->ShowBaseAndTicketResources();
        }
    }
    if (MentorsOverlay* mentors = Game::MentorsOverlay()) mentors->HideMentors();
}

}  // namespace Scrimlands
