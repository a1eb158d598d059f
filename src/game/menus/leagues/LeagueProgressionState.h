#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/layouts/leagues/LeaguePath.h"

namespace Scrimlands {

/// The league path as a full screen of its own, left through the top bar's back button or the layout's "back".
class LeagueProgressionState : public Tolvex::VisualState<LeagueProgressionMenuUIA> {
public:
    explicit LeagueProgressionState(Action _exitCallback = {});

    /// "LeagueProgressionState." and the selected sport.
    std::optional<std::string> GetStateIDForAnalytics() const override;

    /// Exits, then runs the exit callback.
    void ExitLeagueProgressionState();
    /// The path shows its samples: nothing fills it.
    void UpdateUI() {}

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    /// "back" leaves the state through its parent, as the screens of the menu base do.
    void exitThroughParent();

    Action m_exitCallback;
};

}  // namespace Scrimlands
