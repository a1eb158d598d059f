#pragma once

#include "game/runs/tutorial/FTUEStep.h"

namespace Tolvex {
class State;
}

namespace Scrimlands {

/// The gate of the first-time tutorial that every screen consults: whether to point the finger at a button, and
/// whether a press goes through. A step applies whenever the active screen, the selected sport's level and the button
/// agree with it.
class FTUE {
public:
    FTUE() = delete;

    static constexpr int FTUE_VERSION = 2;

    // The ids of the buttons and popups that take part.
    static constexpr char BACK_BUTTON[] = "BACK_BUTTON";
    static constexpr char BACK_TO_SETTINGS_BUTTON[] = "BACK_TO_SETTINGS_BUTTON";
    static constexpr char BACK_TO_MAIN_MENU_BUTTON[] = "BACK_TO_MAIN_MENU_BUTTON";
    static constexpr char SEASON_BUTTON[] = "SEASON_BUTTON";
    static constexpr char MESSAGING_BUTTON[] = "MESSAGING_BUTTON";
    static constexpr char MENTOR_BUTTON[] = "MENTOR_BUTTON";
    static constexpr char MENTOR_WITH_UPGRADE_BUTTON[] = "MENTOR_WITH_UPGRADE_BUTTON";
    static constexpr char MENTOR_LOCKED_BUTTON[] = "MENTOR_LOCKED_BUTTON";
    static constexpr char SHOP_BUTTON[] = "SHOP_BUTTON";
    static constexpr char CUSTOMIZE_BUTTON[] = "CUSTOMIZE_BUTTON";
    static constexpr char MAIN_MENU_RANK_TRIALS_BUTTON[] = "MAIN_MENU_RANK_TRIALS_BUTTON";
    static constexpr char MAIN_MENU_JAMS_BUTTON[] = "MAIN_MENU_JAMS_BUTTON";
    static constexpr char RANK_TRIALS_PROGRESS_GO_BUTTON[] = "RANK_TRIALS_PROGRESS_GO_BUTTON";
    static constexpr char RANK_TRIALS_PROGRESS_CLAIM_BUTTON[] = "RANK_TRIALS_PROGRESS_CLAIM_BUTTON";
    static constexpr char LEAGUE_PROGRESS_GO_BUTTON[] = "LEAGUE_PROGRESS_GO_BUTTON";
    static constexpr char LEAGUE_PROGRESS_CLAIM_BUTTON[] = "LEAGUE_PROGRESS_CLAIM_BUTTON";
    static constexpr char LEAGUE_JOIN_BUTTON[] = "LEAGUE_JOIN_BUTTON";
    static constexpr char LEAGUE_HOST_BUTTON[] = "LEAGUE_HOST_BUTTON";
    static constexpr char LEAGUE_CLAIM_BUTTON[] = "LEAGUE_CLAIM_BUTTON";
    static constexpr char LEAGUE_BUTTON[] = "LEAGUE_BUTTON";
    static constexpr char LOBBY_GO_BUTTON[] = "LOBBY_GO_BUTTON";
    static constexpr char LOBBY_DONE_BUTTON[] = "LOBBY_DONE_BUTTON";
    static constexpr char LOBBY_CLEAR_TRICKS_BUTTON[] = "LOBBY_CLEAR_TRICKS_BUTTON";
    static constexpr char LOBBY_BEST_TRICKS_BUTTON[] = "LOBBY_BEST_TRICKS_BUTTON";
    static constexpr char LOBBY_BEST_TRACK_PIECES_BUTTON[] = "LOBBY_BEST_TRACK_PIECES_BUTTON";
    static constexpr char LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON[] = "LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON";
    static constexpr char LOBBY_TRACK_PIECE_BUTTON[] = "LOBBY_TRACK_PIECE_BUTTON";
    static constexpr char LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON[] = "LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON";
    static constexpr char LOBBY_SELECTED_TRACK_PIECE_BUTTON[] = "LOBBY_SELECTED_TRACK_PIECE_BUTTON";
    static constexpr char LOBBY_UNSELECTED_TRACK_PIECE_BUTTON[] = "LOBBY_UNSELECTED_TRACK_PIECE_BUTTON";
    static constexpr char CATALOG_TRACK_PIECE_BUTTON[] = "CATALOG_TRACK_PIECE_BUTTON";
    static constexpr char CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON[] = "CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON";
    static constexpr char LOBBY_TRICK_BUTTON[] = "LOBBY_TRICK_BUTTON";
    static constexpr char LOBBY_ADD_TRICK_BUTTON[] = "LOBBY_ADD_TRICK_BUTTON";
    static constexpr char LOBBY_CATALOG_TRICK_BUTTON[] = "LOBBY_CATALOG_TRICK_BUTTON";
    static constexpr char LOBBY_EMPTY_TRICK_SLOT_BUTTON[] = "LOBBY_EMPTY_TRICK_SLOT_BUTTON";
    static constexpr char LOBBY_FILLED_TRICK_SLOT_BUTTON[] = "LOBBY_FILLED_TRICK_SLOT_BUTTON";
    static constexpr char LOBBY_UPGRADEABLE_TRICK_BUTTON[] = "LOBBY_UPGRADEABLE_TRICK_BUTTON";
    static constexpr char LOBBY_TRICK_UPGRADE_BUTTON[] = "LOBBY_TRICK_UPGRADE_BUTTON";
    static constexpr char UPGRADE_TRICK_BUTTON[] = "UPGRADE_TRICK_BUTTON";
    static constexpr char LOBBY_RANK_TRIALS_PROGRESSION_BUTTON[] = "LOBBY_RANK_TRIALS_PROGRESSION_BUTTON";
    static constexpr char VICTORY_CLAIM_BUTTON[] = "VICTORY_CLAIM_BUTTON";
    static constexpr char MENTOR_CLAIM_FIRST_REWARD_BUTTON[] = "MENTOR_CLAIM_FIRST_REWARD_BUTTON";
    static constexpr char MENTOR_LOCKED_REWARD_BUTTON[] = "MENTOR_LOCKED_REWARD_BUTTON";
    static constexpr char TUTORIAL_POPUP_MAIN_MENU[] = "TUTORIAL_POPUP_MAIN_MENU";
    static constexpr char TUTORIAL_POPUP_RANK_TRIALS[] = "TUTORIAL_POPUP_RANK_TRIALS";
    static constexpr char TUTORIAL_POPUP_RANK_TRIALS_LOBBY[] = "TUTORIAL_POPUP_HOME_TRACK_LOBBY";
    static constexpr char TUTORIAL_POPUP_LEAGUE_JAMS[] = "TUTORIAL_POPUP_LEAGUE_JAMS";
    static constexpr char TUTORIAL_POPUP_LEAGUE_JAMS_LOBBY[] = "TUTORIAL_POPUP_LEAGUE_JAM_LOBBY";
    static constexpr char TUTORIAL_POPUP_LEAGUE_JAMS_RUN_FINISHED[] = "TUTORIAL_POPUP_LEAGUE_JAM_RUN_FINISHED";

    /// The hint of a press that the tutorial holds back.
    static constexpr char FOLLOW_THE_FINGER[] = "follow_the_finger_please";

    /// Whether the caller should put the tutorial finger on the button now. `stateId` is the caller's own state.
    static bool ShowFinger(const std::string& buttonId, const std::string& stateId, bool forceSkip = false);
    /// The finger on the button has gone (the screen was rebuilt or the button hidden), so the button no longer holds
    /// back the other presses of the screen.
    static void WithdrawFinger(const std::string& buttonId, const std::string& stateId);
    /// Makes a tutorial popup eligible in the state; call it just before `Press` with the same id.
    static void AllowPopup(const std::string& expectedButtonId, const std::string& stateId, bool forceSkip = false);
    /// Every press that takes part in the tutorial goes through here; `then` is the button's own action.
    static void Press(const std::string& buttonId, Action then, bool isPopup = false);
    /// Whether any step applies to the active state now.
    static bool HasFTUESteps();
    /// Whether a step not done yet expects the button on the active screen now.
    static bool Expects(const std::string& buttonId);

    /// Opens the tutorial popup of a step, closing an earlier one.
    static void ShowPopup(const FTUEStep& step);
    static void DestroyPopup();
    /// Closes the tutorial popup after its last page, which keeps it as seen.
    static void FinishPopup();
    /// The tutorial popup that is open, or null.
    static Tolvex::State* TutorialPopup();

    /// The analytics id of the deepest active state, or empty.
    static std::string ActiveStateId();

    /// Opens the popup state of a step; set by the popup's owner.
    using PopupFactory = std::function<Ptr<Tolvex::State>(const FTUEStep&)>;
    static void SetPopupFactory(PopupFactory factory);
};

}  // namespace Scrimlands
