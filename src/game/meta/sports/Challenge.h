#pragma once

#include "engine/time/DateTime.h"
#include "game/protocol/messages/Challenges.h"

namespace Scrimlands {

class TimerUI;

/// The live rank challenge of one sport: what the screens show, and the countdown to the end of its cooldown.
class Challenge : public Object {
public:
    using ChangeHandler = std::function<void(Challenge&, const std::string& timeText)>;
    using EndHandler = std::function<void(Challenge&)>;

    /// The countdown ends 500 ms after `nextAvailableAt`.
    static constexpr int END_THRESHOLD_MS = 500;

    Challenge(Sport sport, std::optional<PlayerChallengeResponseData> activeChallenge, engine::DateTime nextAvailableAt,
              ChallengeGrade grade, int requiredScore, bool claimable, ChangeHandler onChange, EndHandler onEnd);
    ~Challenge() override;

    Sport sport;
    std::optional<PlayerChallengeResponseData> activeChallenge;
    /// The end of the cooldown.
    engine::DateTime nextAvailableAt;
    /// Gold, -1 and false while there is nothing to ride for.
    ChallengeGrade grade;
    int requiredScore;
    bool claimable;

    /// While the cooldown has minutes left.
    bool IsOnTimer() const;
    /// Negative once the cooldown is over.
    double GetTimeLeftInMinutes() const;
    std::string GetTimerString() const;
    /// Restarts the countdown towards a new end.
    void ResetTimer(engine::DateTime end);
    /// Stops the countdown for good.
    void DisposeTimer();
    TimerUI* Timer() const { return m_timer.Get(); }

private:
    void OnTimerChange(const std::string& text);
    void OnTimerEnd();

    Ptr<TimerUI> m_timer;
    ChangeHandler m_onChange;
    EndHandler m_onEnd;
};

}  // namespace Scrimlands
