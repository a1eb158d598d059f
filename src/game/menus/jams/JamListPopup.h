#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/BaseUI.h"
#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class Jam;
class JamListPopup;
class TimerUI;
class ZVButtonContentInfoUIA;
class ZVButtonContentPlayCircleUIA;
class ZVContainerJamsPlayPopupUIA;
class ZVContainerPlayCardUIA;
class ZVContentPlayCardJamUIA;
class ZVLeaderboardEntriesUI;

/// The gems that cover a shortfall of tickets; nothing when there is none.
int TicketShortfallGems(int _price, int _tickets, int _gemsPerTicket);

/// One jam slot of the selected sport: the running jam of the slot with its countdown and leaderboard, or the
/// invitation to host (slot 0) or join (slot 1) a new one.
class JamPlayCardUI : public BaseUI<ZVContainerPlayCardUIA> {
public:
    static constexpr int HOST_PLACEMENT = 0;
    static constexpr int JOIN_PLACEMENT = 1;

    JamPlayCardUI(UIElement _parent, int _placement, JamListPopup& _popup);

    Jam* GetJam() const { return m_jam.Get(); }
    ZVContentPlayCardJamUIA* Content() const { return m_content.Get(); }
    ZVButtonContentPlayCircleUIA* PlayButtonContent() const { return m_playButtonContent.Get(); }
    bool ShowsFinger() const { return m_tutorialFinger.IsShown(); }

    void UpdateContent();
    void onClickPlay();
    void claimJam();

protected:
    void OnDestroy() override;

private:
    void enterJam();
    void joinJam();
    void hostJam();
    // The steps of UpdateContent: the player's league, then either the jam that is on or the offer to host or join
    // one, and the note that sends the player to claim what another jam left.
    void ShowLeague();
    void ShowJam(bool _claimable);
    void ShowOpenPlace();
    void ShowUnclaimedRewards(bool _hasUnclaimed);
    void updateTimer(const std::string& _timeString);
    void timerEnded();
    /// Shows both slots again once the jam has ended or its claim has opened.
    void followJam();
    void DisposeTimer();

    Weak<JamListPopup> m_popup;
    int m_placement;
    bool m_host;
    Ptr<Jam> m_jam;
    Ptr<ZVButtonContentPlayCircleUIA> m_playButtonContent;
    Ptr<ZVContentPlayCardJamUIA> m_content;
    Ptr<TimerUI> m_jamTimer;
    Ptr<ZVLeaderboardEntriesUI> m_leaderboard;
    Ptr<ZVButtonContentInfoUIA> m_info;
    TutorialFinger m_tutorialFinger;
};

/// The selected sport's two jam slots side by side.
class JamListPopup : public ZvPopupState {
public:
    JamListPopup();

    JamPlayCardUI* HostJamCard() const { return m_hostJamCard.Get(); }
    JamPlayCardUI* JoinJamCard() const { return m_joinJamCard.Get(); }

    /// Refreshes both cards.
    void UpdateContent();

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    Ptr<ZVContainerJamsPlayPopupUIA> m_container;
    Ptr<JamPlayCardUI> m_hostJamCard;
    Ptr<JamPlayCardUI> m_joinJamCard;
};

}  // namespace Scrimlands
