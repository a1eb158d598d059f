/*
 * Fills a button with one jam's name, placement and state, and keeps its countdown running until
 * the jam ends. The constructor sets the whole look once from the jam; afterwards the timer's two
 * events change it, one for the countdown text and one for the switch to the claim look. OnDestroy
 * takes both handlers off before it lets the timer and the content go.
 */
#include "game/menus/jams/OngoingJamInfoUI.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/LeaderboardEntry.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

namespace {

// The colours are the default ones of a leaderboard entry. A placement outside 1 to 3, 0 included,
// gets the plain background colour.
Color PlacementColor(int placement) {
    const ZVButtonContentLeaderboardEntryParams looks;
    switch (placement) {
        case 1: return looks.m_placementColor1;
        case 2: return looks.m_placementColor2;
        case 3: return looks.m_placementColor3;
        default: return looks.m_backgroundColor1;
    }
}

}  // namespace

OngoingJamInfoUI::OngoingJamInfoUI(UIElement _parent, Ptr<Jam> _jam) : BaseUI(_parent), m_jam(std::move(_jam)) {
    m_ongoingJamInfo = New<ZVButtonContentOngoingJamInfoUIA>(UIA()->ContentContainer());
    ZVButtonContentOngoingJamInfoUIA& info = *m_ongoingJamInfo;
    const Jam& jam = *m_jam;
    const bool claimable = jam.IsClaimable();
    const ZVContentProgressionSelectionParams selection;
    info.ZVTextFloatingRewardAutosize().SetParameterTextLocaId(jam.Name());
    info.ZVTextHeader().SetParameterTextString(LeaderboardUtils::GetPlacementString(jam.CurrentPlacement()));
    info.SetParameterTimerVisible(false);
    info.SetParameterClaimVisible(claimable);
    // Claimable is tested first, so it wins over a display placement of 0.
    info.SetParameterBackgroundColor(claimable                     ? selection.m_backgroundColorClaim
                                     : jam.DisplayPlacement() == 0 ? selection.m_backgroundOwnLevel
                                                                   : selection.m_backgroundColorActive);
    info.SetParameterPlacementColor(PlacementColor(jam.CurrentPlacement()));
    // An ended jam never gets a timer, which is why OnDestroy has to test for one.
    if (jam.HasEnded()) return;
    info.SetParameterTimerVisible(true);
    m_jamTimer = New<TimerUI>(jam.EndsAt());
    m_jamTimer->OnChange.Add(this, &OngoingJamInfoUI::updateTimer);
    m_jamTimer->OnEnded.Add(this, &OngoingJamInfoUI::timerEnded);
    // The first text is set by hand, so the countdown need not wait for the first OnChange.
    updateTimer(m_jamTimer->GetTimerString());
}

void OngoingJamInfoUI::updateTimer(const std::string& _time) {
    if (m_ongoingJamInfo) m_ongoingJamInfo->ZVTextTimer().SetParameterText(_time);
}

// Gives the claim look of the constructor without asking the jam again; name and placement stay as
// they were.
void OngoingJamInfoUI::timerEnded() {
    if (!m_ongoingJamInfo) return;
    m_ongoingJamInfo->SetParameterTimerVisible(false);
    m_ongoingJamInfo->SetParameterClaimVisible(true);
    m_ongoingJamInfo->SetParameterBackgroundColor(ZVContentProgressionSelectionParams{}.m_backgroundColorClaim);
}

void OngoingJamInfoUI::OnDestroy() {
    if (m_jamTimer) {
        m_jamTimer->OnChange.Remove(this);
        m_jamTimer->OnEnded.Remove(this);
        m_jamTimer->Dispose();
    }
    // With the content null as well, a late updateTimer or timerEnded does nothing.
    m_jamTimer = nullptr;
    m_ongoingJamInfo = nullptr;
}

}  // namespace Scrimlands
