#pragma once

#include "game/layouts/modes/GameModeButtons.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/menus/BaseUI.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Challenge;
class Jam;
class TimerUI;

/// The league and jams button of the main menu: the league, its progress, the countdown of the sport's jam that ends
/// first, and a lock below the rank that jams need.
class LeagueButtonUI : public BaseUI<ZVButtonGameModeUIA> {
public:
    static constexpr float BUTTON_WIDTH = 450;

    explicit LeagueButtonUI(UIElement _parent);

    ZVButtonContentJamsUIA* Content() const { return m_content.Get(); }
    bool IsLocked() const { return m_locked; }

    void updateTimer(const std::string& _time);
    void timerEnded();

protected:
    void OnDestroy() override;

private:
    void onClick();
    void showUnlockInfo();
    void StartJamCountdown();

    Ptr<ZVButtonContentJamsUIA> m_content;
    Ptr<TimerUI> m_jamTimer;
    std::string m_unlockText;
    bool m_locked = false;
};

/// The rank-trial button: the rank, the five steps of the current rank, and the countdown to the next trial.
class RankTrialsButtonUI : public BaseUI<ZVButtonGameModeUIA> {
public:
    static constexpr float BUTTON_WIDTH = 500;
    static constexpr int STEP_COUNT = 5;

    explicit RankTrialsButtonUI(UIElement _parent);

    ZVButtonContentRankTrialsUIA* Content() const { return m_content.Get(); }

    void updateTimer(const std::string& _time);
    void timerEnded();

protected:
    void OnDestroy() override;

private:
    void onClick();
    /// Follows the sport's countdown through the manager, whose challenges are made anew whenever any sport's wait
    /// ends: a timer of the challenge held at construction would fall silent then.
    void onChallengeTimerChange(Sport _sport, const std::string& _time, int _price);

    Sport m_sport = Sport::NONE;
    Weak<Challenge> m_challenge;
    Ptr<ZVButtonContentRankTrialsUIA> m_content;
};

/// One button for each of the selected sport's jams that is not yet claimed.
class EventButtonUI : public BaseUI<ZVContainerGameModesOngoingUIA> {
public:
    EventButtonUI(UIElement _parent, Ptr<Jam> _jam);

    ZVButtonContentGameModesOngoingUIA* Content() const { return m_content.Get(); }

    void UpdateContent();
    void OnClick();
    void updateTimer(const std::string& _time);
    void timerEnded();

protected:
    void OnDestroy() override;

private:
    void showPlacement(int placement);
    void showHost();
    void onLeaderboardChanged();

    Ptr<ZVButtonContentGameModesOngoingUIA> m_content;
    Ptr<Jam> m_jam;
    Ptr<TimerUI> m_timer;
};

/// The list of ongoing jams of the selected sport.
class EventButtonsUI : public BaseUI<ZVContainerGameModeEventsUIA> {
public:
    explicit EventButtonsUI(UIElement _parent);

    const std::vector<Ptr<EventButtonUI>>& Events() const { return m_events; }

    /// Rebuilds the buttons.
    void UpdateContent();
    void destroyContent();

private:
    std::vector<Ptr<EventButtonUI>> m_events;
};

}  // namespace Scrimlands
