#pragma once

#include "engine/time/DateTime.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class MissionContainer;
class TimerUI;

/// One mission as the client shows it; the backend counts it.
struct Mission {
    std::string missionId;
    Sport sport = Sport::NONE;
    std::string category;
    std::string action;
    int currentAmount = 0;
    int requiredAmount = 0;
    bool claimable = false;
    MissionGameMode gameMode = MissionGameMode::single;
};

/// The missions of one sport in one game mode, and the countdown to their regeneration.
class SportMissions : public Object {
public:
    using ChangeHandler = std::function<void(MissionGameMode, SportMissions&, const std::string& timeText)>;
    using EndHandler = std::function<void(MissionGameMode, SportMissions&)>;

    /// The countdown ends 500 ms after `nextRegenTime`.
    static constexpr int END_THRESHOLD_MS = 500;

    SportMissions(MissionContainer& container, Sport sport, std::vector<Mission> missions,
                  engine::DateTime nextRegenTime, ChangeHandler onChange, EndHandler onEnd);
    ~SportMissions() override;

    MissionContainer& container;
    Sport sport;
    /// In arrival order.
    std::vector<Mission> missions;
    engine::DateTime nextRegenTime;

    /// Negative once the countdown is over.
    double GetTimeLeftInMinutes() const;
    std::string GetTimerString() const;
    void ResetTimer(engine::DateTime end);
    void DisposeTimer();
    TimerUI* Timer() const { return m_timer.Get(); }

private:
    void OnTimerChange(const std::string& text);
    void OnTimerEnd();

    Ptr<TimerUI> m_timer;
    ChangeHandler m_onChange;
    EndHandler m_onEnd;
};

/// The missions of one game mode, by sport.
class MissionContainer : public Object {
public:
    explicit MissionContainer(MissionGameMode gameMode) : m_gameMode(gameMode) {}

    MissionGameMode GameMode() const { return m_gameMode; }
    std::map<Sport, Ptr<SportMissions>>& Missions() { return m_missions; }
    const std::map<Sport, Ptr<SportMissions>>& Missions() const { return m_missions; }
    /// Null when the sport has none.
    SportMissions* Get(Sport sport) const;
    /// Disposes every countdown and empties the map.
    void Clear();

    /// The mode, the sport, the countdown text (empty when it ended) and the skip price. Screens listen while they
    /// show missions.
    Event<MissionGameMode, Sport, const std::string&, int> OnMissionTimerChange;

private:
    MissionGameMode m_gameMode;
    std::map<Sport, Ptr<SportMissions>> m_missions;
};

}  // namespace Scrimlands
