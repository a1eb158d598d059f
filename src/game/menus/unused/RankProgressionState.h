#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/layouts/ranks/SportRankPath.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

struct ChallengeResponseData;

/// How one step of the rank path looks, for the step's level against the sport's current level.
struct RankPathStepLook {
    float rankSize = 120;
    std::optional<Color> rankColor;
    std::optional<float> sectionProgress;
    bool stepClaim = false;
    /// The entry: the larger gold card of a claimable current step, a locked card, or a claimed one.
    bool locked = false;
    bool claimed = false;
    bool claim = false;
    float entrySize = 200;
    std::optional<Color> entryBackground;

    static RankPathStepLook For(int stepLevel, int currentLevel, bool claimable);
};

/// The whole rank path of the selected sport as a full-screen menu: one step per sport level with its required score,
/// the current level highlighted, and a claim button when the current rank challenge is claimable.
class RankProgressionState : public Tolvex::VisualState<SportRankProgressionUIA> {
public:
    explicit RankProgressionState(Action _exitCallback = {});

    std::optional<std::string> GetStateIDForAnalytics() const override;

    /// Exits, then runs the exit callback.
    void ExitRankProgressionState();
    void claimChallenge();

    /// Fills the path for `_sport` at `_level` from the sport's definitions, ordered by level.
    void UpdateUI(Sport _sport, int _level, std::vector<ChallengeResponseData> _definitions, bool _claimable);
    /// The step of the current level, once the path holds one.
    SportRankProgressionStepUIA* CurrentStep() const { return m_currentStep.Get(); }
    const std::vector<Ptr<SportRankProgressionStepUIA>>& Steps() const { return m_steps; }

    static std::string SportImage(Sport _sport);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void UpdateUI();

    Action m_exitCallback;
    std::vector<Ptr<SportRankProgressionStepUIA>> m_steps;
    Weak<SportRankProgressionStepUIA> m_currentStep;
};

}  // namespace Scrimlands
