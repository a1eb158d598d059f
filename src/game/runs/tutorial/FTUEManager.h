#pragma once

#include "framework/app/Manager.h"
#include "game/runs/tutorial/FTUE.h"

namespace Scrimlands {

/// Owns the tutorial's script, one fixed list of steps per sport, with the per-sport switches, the press-check filter
/// of the current screen and the popups already opened in this run of the application.
class FTUEManager : public MetaManager {
public:
    /// The last sport level that the tutorial covers.
    static constexpr int LAST_TUTORIAL_LEVEL = 12;
    /// The steps of each sport.
    static constexpr int STEPS_PER_SPORT = 175;

    /// Builds the whole table.
    FTUEManager();

    bool IsDisabled(Sport sport) const;
    /// Switches the tutorial on or off for every sport.
    void SetDisabled(bool disabled);
    /// Switches the tutorial off for every sport once the player is past it, or has answered the notification
    /// permission.
    void MarkFTUEDisabled();
    /// The steps of a sport that apply in a state at a level, in table order.
    std::vector<const FTUEStep*> GetMatchingSteps(Sport sport, const std::string& stateId, int currentRank,
                                                  bool usePressCheckFilter) const;
    /// The script of a sport; empty for a sport without one.
    const std::vector<FTUEStep>& Steps(Sport sport) const;

    /// Accepts only the game's login response, and takes nothing from it.
    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    // What the gate works on.
    std::vector<std::string> m_pressCheckFilter;
    std::vector<std::string> m_alreadyOpenedPopups;
    std::string m_pressCheckFilterStateId;
    /// The tutorial popup that is open.
    Ptr<Tolvex::State> m_tutorialPopup;
    FTUE::PopupFactory m_popupFactory;

protected:
    void OnDispose() override {}

private:
    enum class Mentor { CORE, STYLE };

    void BuildTable(Sport sport);
    void AddLevel(Sport sport, int level, const std::function<void()>& steps);
    void AddStep(Sport sport, std::string suffix, std::string state, std::string buttonId);
    void AddPopup(Sport sport, std::string suffix, std::string state, std::string popupId,
                  std::vector<std::string> pages, Mentor mentor);
    void AddStep(Sport sport, FTUEStep step);

    std::map<Sport, std::vector<FTUEStep>> m_FTUESteps;
    std::map<Sport, bool> m_disabled;
    // While the table is built: the level and the step's position within it.
    int m_buildLevel = 0;
    int m_buildPosition = 0;
};

}  // namespace Scrimlands
