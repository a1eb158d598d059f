#pragma once

#include <optional>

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

    /// What the tutorial reads of the rest of the game, and how it acts on it.
    struct Context {
        std::function<Sport()> selectedSport;
        std::function<int(Sport)> sportLevel;
        std::function<int(Sport)> rankPoints;
        std::function<bool()> notificationPermissionAnswered;
        /// The analytics id of the deepest active state.
        std::function<std::string()> activeStateId;
        std::function<void(const FTUEStep&, Sport)> stepCompleted;
        std::function<void(const std::string& locaId)> showFloatingInfo;
        /// Opens a state as a popup over the active state.
        std::function<void(const Ptr<Tolvex::State>&)> openPopup;
        /// The ids of the steps that the player has done, as kept beside the player's other options.
        std::function<std::vector<std::string>()> loadDoneSteps;
        std::function<void(const std::vector<std::string>&)> storeDoneSteps;
    };

    /// The context of the running game.
    static Context GameContext();

    /// Builds the whole table.
    explicit FTUEManager(Context context = GameContext());

    // The gate; see `FTUE`.
    bool ShowFinger(const std::string& buttonId, const std::string& stateId, bool forceSkip);
    void WithdrawFinger(const std::string& buttonId, const std::string& stateId);
    void AllowPopup(const std::string& expectedButtonId, const std::string& stateId, bool forceSkip);
    void Press(const std::string& buttonId, const Action& then, bool isPopup);
    bool HasFTUESteps() const;
    /// Whether a step that the player has not done yet expects the button on the active screen now.
    bool Expects(const std::string& buttonId) const;
    void ShowPopup(const FTUEStep& step);
    void DestroyPopup();
    /// The open popup was read to its last page: it is kept as seen, also for the next runs of the game.
    void FinishPopup();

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
    /// Whether a button step only points at its button and holds back no other press: its lesson was taught at an
    /// earlier level, or the mentor has said goodbye before it.
    bool OnlyPoints(const FTUEStep& step) const;

    /// Accepts only the game's login response, and takes nothing from it; the steps that the player has done are read
    /// again then.
    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    /// Whether the player has done the step: pressed its button, or seen its popup.
    bool IsDone(const FTUEStep& step) const { return m_doneSteps.contains(step.m_id); }
    /// Whether the step is done and is not pointed at again, in this run of the game or a later one: an upgrade, which
    /// spends the player's skill points, and a shuffle, which replaces the player's pieces. Once the upgrade itself is
    /// paid for, the steps of that level's lesson that lead to it are done, whichever card the player upgraded from;
    /// until then they are not, however far the player followed them.
    bool DoneForGood(const FTUEStep& step) const;

    // What the gate works on.
    std::vector<std::string> m_pressCheckFilter;
    std::vector<std::string> m_alreadyOpenedPopups;
    std::string m_pressCheckFilterStateId;
    /// The tutorial popup that is open, and its step.
    Ptr<Tolvex::State> m_tutorialPopup;
    std::optional<FTUEStep> m_tutorialPopupStep;
    FTUE::PopupFactory m_popupFactory;

protected:
    void OnDispose() override {}

private:
    enum class Mentor { CORE, STYLE };

    Sport SelectedSport() const;
    /// Matching with the active state, the selected sport and its level.
    std::vector<const FTUEStep*> ActiveSteps(bool usePressCheckFilter) const;
    void ResetFilter(const std::string& stateId, bool asError);
    void PressMatched(const std::string& buttonId, const Action& then, bool isPopup);
    /// Keeps a step as done, and stores the popups seen and the steps done for good at the levels not passed yet.
    void MarkDone(const FTUEStep& step);

    void BuildTable(Sport sport);
    void AddLevel(Sport sport, int level, const std::function<void()>& steps);
    /// `lesson` names what the step teaches when it differs from its suffix.
    void AddStep(Sport sport, std::string suffix, std::string state, std::string buttonId, std::string lesson = {});
    void AddPopup(Sport sport, std::string suffix, std::string state, std::string popupId,
                  std::vector<std::string> pages, Mentor mentor);
    void AddStep(Sport sport, FTUEStep step);

    std::map<Sport, std::vector<FTUEStep>> m_FTUESteps;
    std::map<Sport, bool> m_disabled;
    Context m_context;
    /// The ids of the button steps that only point.
    std::set<std::string> m_pointingSteps;
    /// The ids of the steps that the player has done; those of popups and of the steps done once for good are kept
    /// across runs of the game.
    std::set<std::string> m_doneSteps;
    std::set<std::string> m_onceSteps;
    /// For each step of an upgrade lesson that leads to the payment, the id of the step that pays.
    std::map<std::string, std::string> m_upgradePaidBy;
    // While the table is built: the level and the step's position within it, the lessons of the earlier levels and of
    // this one, and whether the mentor has said goodbye.
    int m_buildLevel = 0;
    int m_buildPosition = 0;
    std::set<std::string> m_buildTaught;
    std::set<std::string> m_buildLevelLessons;
    bool m_buildFarewell = false;
};

}  // namespace Scrimlands
