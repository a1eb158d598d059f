#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class SeasonEntryEmptyUIA;
class SeasonProgressionStepUIA;
class SeasonProgressionUIA;
class SeasonRewardEntryUI;
class TimerUI;
class ZVContainerSeasonProgressionUIA;

/// The season screen: the steps of the season track, its free and paid reward paths, the premium-pass button and the
/// time left in the season.
class OldSeasonProgressionPopup : public ZvPopupState {
public:
    OldSeasonProgressionPopup();
    ~OldSeasonProgressionPopup() override;

    SeasonProgressionUIA* Layout() const { return m_uia.Get(); }
    const std::vector<Ptr<SeasonProgressionStepUIA>>& Steps() const { return m_steps; }
    const std::vector<Ptr<SeasonRewardEntryUI>>& RewardEntries() const { return m_rewardEntries; }
    /// The bar's end in units of the step row's width.
    float BarPosition() const { return m_barPosition; }

    /// Paints the paid path and the premium-pass button as the pass stands.
    void UpdateSuperPath();

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void BuildSteps();
    void PlaceBar();
    /// The scroll that leaves no reward cut at the view's left edge, near `scroll`, with `barEnd` in sight.
    float WholeAtTheLeft(float scroll, float barEnd) const;
    /// `scroll`, or an earlier one where a reward that can be claimed now lies left of the view or under the badge.
    float FirstToClaimInView(float scroll) const;
    /// How far, in the step row's units, the XP badge reaches into the view from its left edge.
    float UnderTheBadge() const;
    void OnTimerChange(const std::string& text);
    void OnPurchaseSuper();

    Ptr<SeasonProgressionUIA> m_uia;
    std::vector<Ptr<SeasonProgressionStepUIA>> m_steps;
    std::vector<Ptr<SeasonRewardEntryUI>> m_rewardEntries;
    Ptr<TimerUI> m_timer;
    float m_barPosition = 0;
};

/// A newer form of the season screen, on the season containers.
class SeasonProgressionPopup : public ZvPopupState {
public:
    SeasonProgressionPopup();
    ~SeasonProgressionPopup() override;

    ZVContainerSeasonProgressionUIA* Layout() const { return m_uia.Get(); }
    const std::vector<Ptr<SeasonRewardEntryUI>>& RewardEntries() const { return m_rewardEntries; }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void OnSeasonPassPurchased();
    void UpdateSuperPath() {}

    Ptr<ZVContainerSeasonProgressionUIA> m_uia;
    std::vector<Ptr<SeasonProgressionStepUIA>> m_steps;
    std::vector<Ptr<SeasonRewardEntryUI>> m_rewardEntries;
};

}  // namespace Scrimlands
