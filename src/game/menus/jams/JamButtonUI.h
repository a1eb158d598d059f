#pragma once

#include "framework/app/states/State.h"

namespace Scrimlands {

class Jam;
class NotEnoughJamTicketsPopup;
class TimerUI;

/// Drives one of the round jam buttons of the menu. Without a jam it hosts or joins one of the selected sport; with
/// one it shows the player's place and the countdown to the jam's end or to its results, and once the jam is over it
/// turns its card into the claim card and claims.
class JamButtonUI : public Object {
public:
    /// Placements from this one on point the triangle down, in red.
    static constexpr int LOSING_PLACEMENT = 5;
    static constexpr char WAITING_COPY[] = "Waiting for results";

    /// `button` is a `HostCompetitionUIA`, `JoinCompetitionUIA`, `OngoingCompetitionUIA` or `ClaimJamUIA`.
    /// `updateJamUICallback` runs when a countdown ends and after a claim, so that the owner can look again.
    JamButtonUI(Ptr<UIAssembly> button, int displayPlacement, Ptr<Jam> jam,
                std::function<void(JamButtonUI&)> updateJamUICallback, Action notEnoughGemsCallback,
                Weak<Tolvex::State> parent);

    /// The card that it drives, which the claim card replaces once the jam has ended.
    UIAssembly* UIA() const { return m_uia.Get(); }
    Jam* GetJam() const { return m_jam.Get(); }
    int DisplayPlacement() const { return m_displayPlacement; }
    Tolvex::State* Parent() const { return m_parent.Get(); }
    NotEnoughJamTicketsPopup* Shortfall() const { return m_shortfall.Get(); }

    bool IsJoinJam() const;
    bool IsHostJam() const;
    bool IsOngoingJam() const;

    /// Fits the card to the jam's phase.
    void updateState();

    void claimJam();
    void enterJam();
    void JoinJam();
    void joinJamWithGems(int gemPrice);
    void hostJam();
    void hostJamWithGems(int gemPrice);

private:
    void ReplaceWithClaimCard();
    void StartTimer(engine::DateTime end, bool waiting);
    void OnTimerChanged(const std::string& time);
    void OnTimerEnded();
    void StopTimer();

    Ptr<UIAssembly> m_uia;
    Ptr<Jam> m_jam;
    std::function<void(JamButtonUI&)> m_updateJamUICallback;
    Action m_notEnoughGemsCallback;
    int m_displayPlacement;
    Weak<Tolvex::State> m_parent;
    Ptr<TimerUI> m_timer;
    bool m_waiting = false;
    Weak<NotEnoughJamTicketsPopup> m_shortfall;
};

}  // namespace Scrimlands
