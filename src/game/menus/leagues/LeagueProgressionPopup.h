#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/BaseUI.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class ZVContainerLeagueBarContainerUIA;
class ZVContainerLeagueProgressionUIA;
class ZVContainerLeagueUpUIA;
class ZVButtonRewardContentUIA;
class ZVProgressionRewardHorizontalUIA;
struct LeagueData;

/// The fill of the bar between two leagues' starts for the rank points; a span of no width is full once reached.
float LeagueSpanFill(int _rankPoints, int _from, int _to);

/// One badge of the league bar, with the rank points at which its league begins.
class LeagueBarButtonUI : public BaseUI<ZVContainerLeagueBarContainerUIA> {
public:
    LeagueBarButtonUI(UIElement _parent, const std::vector<LeagueData>& _leagues, int _index);

    League GetLeague() const { return m_league; }
    void SetSelected(bool _selected);

    Event<LeagueBarButtonUI&> OnClicked;

private:
    void onClick();

    League m_league = League::BRONZE;
};

/// One of the five rewards of a league, with its claim button while it can be claimed.
class LeagueRewardUI : public BaseUI<ZVProgressionRewardHorizontalUIA> {
public:
    LeagueRewardUI(UIElement _parent, Sport _sport, League _league, int _rewardIndex);

    void claim();

protected:
    void OnDestroy() override { m_rewardContent = nullptr; }

private:
    void claimed();

    Sport m_sport;
    League m_league;
    int m_rewardIndex;
    Ptr<ZVButtonRewardContentUIA> m_rewardContent;
};

/// Where the player stands in the leagues of the selected sport, the rewards of a chosen league, and the way to the
/// jams. After the player has risen a league it shows the new league first.
class LeagueProgressionPopup : public ZvPopupState {
public:
    static constexpr float LEAGUE_UP_WAIT = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float TUTORIAL_DELAY = 0.01f;

    LeagueProgressionPopup();

    ZVContainerLeagueProgressionUIA* Container() const { return m_container.Get(); }
    ZVContainerLeagueUpUIA* LeagueUpUI() const { return m_leagueUpUI.Get(); }
    const std::vector<Ptr<LeagueBarButtonUI>>& BarButtons() const { return m_barButtons; }
    const std::vector<Ptr<LeagueRewardUI>>& Rewards() const { return m_rewards; }
    LeagueBarButtonUI* SelectedLeagueButton() const { return m_selectedLeagueButton.Get(); }
    League CurrentLeague() const { return m_currentLeague; }

    void updateContent();
    void updateRewardProgression();
    void onSelectLeague(LeagueBarButtonUI& _button);
    void continueLeagueUp();

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    void leagueUp();
    void leagueUpAnimationsDone();
    void leagueUpDone();
    void updateOverlays();
    void openTutorialPopup();

    Ptr<ZVContainerLeagueProgressionUIA> m_container;
    int m_currentRP = 0;
    League m_currentLeague = League::BRONZE;
    Weak<LeagueBarButtonUI> m_selectedLeagueButton;
    Ptr<ZVContainerLeagueUpUIA> m_leagueUpUI;
    TutorialFinger m_tutorialFinger;
    std::vector<Ptr<LeagueBarButtonUI>> m_barButtons;
    std::vector<Ptr<LeagueRewardUI>> m_rewards;
};

}  // namespace Scrimlands
