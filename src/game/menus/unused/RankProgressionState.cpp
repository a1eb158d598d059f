/*
 * Shows the selected sport's rank path and lets the player claim the current rank challenge. On
 * entry the private UpdateUI gathers level, definitions and claimability from SportManager and
 * hands them to the public overload, which rebuilds the steps. RankPathStepLook::For decides how a
 * step looks, and the overload applies that to the layout. Both the back button and a claim leave
 * through ExitRankProgressionState.
 */
#include "game/menus/unused/RankProgressionState.h"

#include "framework/app/App.h"
#include "framework/app/states/StateManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/menus/SportPalette.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/shell/Game.h"
#include "ui/elements/controllers/Scroller.h"

namespace Scrimlands {

namespace {

constexpr Color GOLD = "FFCA31";
constexpr Color GREY = "B3B3B3";
constexpr Color CLAIMED = "5D7070";

}  // namespace

// Sorts a step into current, future or past by comparing levels. With current level 5, step 4 is
// claimed with full progress, step 5 is gold and either claimable or locked, and step 6 is grey
// and locked with progress 0. Optional fields left unset mean that UpdateUI does not call the
// setter, so the layout keeps its own value; a past step, for example, gets no rank colour.
// `claimable` matters only for the current step.
RankPathStepLook RankPathStepLook::For(int stepLevel, int currentLevel, bool claimable) {
    RankPathStepLook look;
    if (stepLevel == currentLevel) {
        look.rankSize = 200;
        look.rankColor = GOLD;
        if (claimable) {
            look.stepClaim = true;
            look.claim = true;
            look.entrySize = 320;
            look.entryBackground = GOLD;
        } else {
            look.locked = true;
            look.entrySize = 240;
        }
    } else if (stepLevel > currentLevel) {
        look.rankColor = GREY;
        look.sectionProgress = 0;
        look.locked = true;
        look.entrySize = 240;
    } else {
        look.sectionProgress = 1;
        look.entryBackground = CLAIMED;
        look.claimed = true;
    }
    return look;
}

RankProgressionState::RankProgressionState(Action _exitCallback) : m_exitCallback(std::move(_exitCallback)) {}

std::optional<std::string> RankProgressionState::GetStateIDForAnalytics() const {
    // Without a game instance the id is built from Sport::NONE, so it can be asked for at any
    // time.
    const Sport sport = Game::TryInstance() ? Game::SelectedSport() : Sport::NONE;
    return fmt::format("RankProgressionState.{0}", engine::EnumName(sport));
}

std::string RankProgressionState::SportImage(Sport _sport) {
    switch (_sport) {
        case Sport::BMX: return "sport_image_bmx_2";
        case Sport::SKATE: return "sport_image_skate_2";
        default: return "sport_image_freerun_2";
    }
}

void RankProgressionState::OnEnter() {
    VisualState::OnEnter();
    // Registered before the game check, so the layout's "back" works even when there is no game to
    // fill the page from.
    RegisterAction("back", Bind(this, &RankProgressionState::ExitRankProgressionState));
    if (!Game::TryInstance()) return;
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &RankProgressionState::ExitRankProgressionState), BackButtonText::BACK,
                                false);
        overlay->ShowBaseResourcesOnly();
        overlay->ShowSeasonProgression();
        overlay->HideMessagingButton();
    }
    UpdateUI();
}

void RankProgressionState::OnExit() {
    // Reports the id of whichever state is active at this moment, before the base class handles
    // the exit. The event is skipped if either manager, the active state or its id is absent.
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) {
        if (StateManager* states = App::TryStateManager()) {
            if (const State* active = states->ActiveState()) {
                if (const auto id = active->GetStateIDForAnalytics()) analytics->CreateStateChangeEvent(*id);
            }
        }
    }
    VisualState::OnExit();
}

void RankProgressionState::ExitRankProgressionState() {
    // The callback is copied to a local so that running it after Exit does not depend on this
    // state still being alive.
    const Action callback = m_exitCallback;
    Exit();
    if (callback) callback();
}

void RankProgressionState::claimChallenge() {
    // The exit is passed as a callback, so leaving the screen is up to ClaimChallenge and does not
    // happen here directly.
    Game::SportManager().ClaimChallenge(Game::SelectedSport(),
                                        Bind(this, &RankProgressionState::ExitRankProgressionState));
}

void RankProgressionState::UpdateUI() {
    const Sport sport = Game::SelectedSport();
    const SportManager& sports = Game::SportManager();
    const std::span<const ChallengeResponseData> all = sports.GetChallengeDefinitions(sport);
    // The definitions are copied because the overload sorts its vector in place, while the span is
    // a read-only view of the manager's data.
    std::vector<ChallengeResponseData> definitions(all.begin(), all.end());
    const Challenge* challenge = sports.GetCurrentChallenge(sport);
    // With no current challenge the pointer is null and the path is shown as not claimable.
    UpdateUI(sport, sports.GetLevel(sport), std::move(definitions), challenge && challenge->claimable);
}

// Rebuilds the whole path on each call, so it can be called again with new values. `_definitions`
// may hold other sports and come in any order.
void RankProgressionState::UpdateUI(Sport _sport, int _level, std::vector<ChallengeResponseData> _definitions,
                                    bool _claimable) {
    SportRankProgressionUIA& ui = UIA();
    // The sport shown is the selected one, so these are its current colours.
    const SportColours& colours = ColoursOf(_sport);
    const Color color = colours.main;
    const Color background = colours.background;
    const Color highlight = colours.highlight;
    ui.SetParameterSport(engine::EnumName(_sport));
    ui.SetParameterSportImage(SportImage(_sport));
    ui.SetParameterSportColor(color);
    ui.SetParameterSportBackgroundColor(background);
    ui.SetParameterSportHighlightColor(highlight);
    ui.SportLevel().SetParameterSportLevel(std::to_string(_level));
    ui.SportLevel().SetParameterSportColor(color);

    // The old steps are destroyed explicitly before the list lets go of them, so a second fill
    // does not add to the first. Steps already destroyed are skipped.
    for (const Ptr<SportRankProgressionStepUIA>& step : m_steps) {
        if (step && !step->IsDestroyed()) step->Destroy();
    }
    m_steps.clear();
    m_currentStep = nullptr;

    // Steps are created in list order, so sorting first makes the path run from the lowest level
    // to the highest. Definitions of equal level have no guaranteed order between them.
    std::ranges::sort(_definitions, [](const ChallengeResponseData& a, const ChallengeResponseData& b) {
        return a.sportLevel < b.sportLevel;
    });
    for (const ChallengeResponseData& definition : _definitions) {
        if (definition.sport != _sport) continue;
        auto step = New<SportRankProgressionStepUIA>(ui.Path());
        step->SetParameterRankNumber(float(definition.sportLevel));
        step->SetParameterSportBackgroundColor(background);
        step->SetParameterSportHighlightColor(highlight);
        SportRankEntryUIA& entry = step->SportRankEntry();
        entry.SetParameterRewardText(std::to_string(definition.requiredScore));

        const RankPathStepLook look = RankPathStepLook::For(definition.sportLevel, _level, _claimable);
        step->SetParameterRankSize(look.rankSize);
        if (look.rankColor) step->SetParameterRankColor(*look.rankColor);
        if (look.sectionProgress) step->SetParameterSectionProgress(*look.sectionProgress);
        if (look.stepClaim) step->SetParameterClaim(true);
        if (look.entryBackground) entry.SetParameterBgColor(*look.entryBackground);
        // Set only for a claimable current step, so the other entries get no "claim" action here.
        if (look.claim) {
            entry.SetParameterBannerColor("FFFFFF");
            entry.SetParameterClaim(true);
            entry.SetParameterOutlineGradient(false);
            entry.SetParameterTextColor("000000");
            entry.SetAction("claim", Bind(this, &RankProgressionState::claimChallenge));
        }
        if (look.locked) entry.SetParameterLocked(true);
        if (look.claimed) entry.SetParameterClaimed(true);
        entry.SetParameterSize(look.entrySize);
        // Should two definitions share the current level, the later one becomes the current step.
        if (definition.sportLevel == _level) m_currentStep = step;
        m_steps.push_back(step);
    }
    // When no definition matches `_level`, for example level 0 with steps from 1 up, the current
    // step stays null and the scroller is left where it is.
    if (m_currentStep) ui.ScrollerController().GoToElement(m_currentStep->BaseElement());
}

}  // namespace Scrimlands
