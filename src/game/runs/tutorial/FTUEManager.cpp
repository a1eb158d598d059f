/*
 * Builds the tutorial's script, a table of steps for each sport, and remembers which steps are
 * done. The constructor fills the tables through BuildTable, whose calls to AddLevel, AddStep and
 * AddPopup share the m_build members as a running cursor; the order of those calls therefore
 * decides the ids, the indexes and which steps bind the player. GetMatchingSteps then picks the
 * steps for a screen and level, and the gate acts on them. MarkDone records progress and stores
 * the lasting part of it, which ApplyLoginData brings back at login.
 */
#include "game/runs/tutorial/FTUEManager.h"

#include "framework/app/Log.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

namespace {

// The screens and popups that the script names.
constexpr char MAIN_MENU[] = "MainMenuState";
constexpr char RANK_PROGRESSION[] = "RankProgressionPopup";
constexpr char LOBBY[] = "HomeTrackLobbyState";
constexpr char TRICK_UPGRADE[] = "TrickUpgradePopup";
constexpr char RUN_FINISH[] = "HomeTrackRunFinishState";
constexpr char MENTORS[] = "MentorsPopup";
constexpr char LEAGUE_PROGRESSION[] = "LeagueProgressionPopup";
constexpr char JAM_LIST[] = "JamListPopup";
constexpr char JAM_LOBBY[] = "JamLobbyState";
constexpr char JAM_RUN_FINISH[] = "JamRunFinishState";

// Lets Steps return a reference even for a sport without a table.
const std::vector<FTUEStep> NO_STEPS;

/// The mentor's goodbye, after which the tutorial only points.
constexpr char FAREWELL[] = "popup_bye";

// A sport other than SKATE and BMX gets the freerun mentors.
std::string MentorId(Sport sport, bool style) {
    switch (sport) {
        case Sport::SKATE: return style ? "mentorSkate_Wild" : "mentorSkate_Core";
        case Sport::BMX: return style ? "mentorBmx_Dark" : "mentorBmx_Core";
        default: return style ? "mentorFreerun_Fresh" : "mentorFreerun_Core";
    }
}

}  // namespace

// The sports need their entries in m_disabled first, because IsDisabled takes a missing entry as
// disabled. BuildTable appends to a table without clearing it, so it must run once for each sport.
FTUEManager::FTUEManager(Context context) : m_context(std::move(context)) {
    for (Sport sport : {Sport::FREERUN, Sport::SKATE, Sport::BMX}) {
        m_disabled[sport] = false;
        m_FTUESteps[sport] = {};
    }
    for (Sport sport : {Sport::SKATE, Sport::BMX, Sport::FREERUN}) BuildTable(sport);
}

bool FTUEManager::IsDisabled(Sport sport) const {
    const auto found = m_disabled.find(sport);
    return found == m_disabled.end() || found->second;
}

void FTUEManager::SetDisabled(bool disabled) {
    for (Sport sport : {Sport::FREERUN, Sport::SKATE, Sport::BMX}) m_disabled[sport] = disabled;
}

// One sign of progress in one sport switches the tutorial off for all three, and this method never
// switches it back on. A level above the last tutorial level, any rank points or an answered
// notification question is enough.
void FTUEManager::MarkFTUEDisabled() {
    bool off = false;
    for (Sport sport : {Sport::FREERUN, Sport::SKATE, Sport::BMX}) off = off || m_disabled[sport];
    for (Sport sport : {Sport::FREERUN, Sport::SKATE, Sport::BMX}) {
        off = off || m_context.sportLevel(sport) > LAST_TUTORIAL_LEVEL || m_context.rankPoints(sport) > 0;
    }
    off = off || m_context.notificationPermissionAnswered();
    if (off) SetDisabled(true);
}

bool FTUEManager::OnlyPoints(const FTUEStep& step) const {
    return m_pointingSteps.contains(step.m_id);
}

const std::vector<FTUEStep>& FTUEManager::Steps(Sport sport) const {
    const auto found = m_FTUESteps.find(sport);
    return found == m_FTUESteps.end() ? NO_STEPS : found->second;
}

// Steps come back in table order, which the gate relies on when it takes the first match. An
// expected rank of -1 fits any level, but the steps built here carry the level they were added
// under. The pointers refer to the table itself, not to copies.
std::vector<const FTUEStep*> FTUEManager::GetMatchingSteps(Sport sport, const std::string& stateId, int currentRank,
                                                           bool usePressCheckFilter) const {
    std::vector<const FTUEStep*> matches;
    for (const FTUEStep& step : Steps(sport)) {
        if (step.m_stateId != stateId) continue;
        if (step.m_expectedSportRank != -1 && step.m_expectedSportRank != currentRank) continue;
        if (usePressCheckFilter &&
            std::ranges::find(m_pressCheckFilter, step.m_expectedButtonId) == m_pressCheckFilter.end()) {
            Log::Info("skipping step: " + step.m_expectedButtonId);
            continue;
        }
        matches.push_back(&step);
    }
    return matches;
}

// The response is checked for its type and not read further; the done steps come from the context.
// A wrong type throws before anything is cleared. Ordinary button steps done so far are forgotten
// here, as MarkDone does not store them.
void FTUEManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    if (!dynamic_cast<const TXLoginResponse*>(&loginResponse)) throw std::invalid_argument("Invalid login data");
    m_doneSteps.clear();
    if (m_context.loadDoneSteps) {
        for (std::string& id : m_context.loadDoneSteps()) m_doneSteps.insert(std::move(id));
    }
}

// A step outside m_onceSteps answers false even when it is done, so its finger can show again,
// while the gate already treats it as a mere hint.
bool FTUEManager::DoneForGood(const FTUEStep& step) const {
    if (!m_onceSteps.contains(step.m_id)) return false;
    // A step that leads to the payment is done once the upgrade is paid for, and not before: an upgrade paid for from a
    // card that the finger did not show (a trick on another spot, or a catalog's) leaves those steps undone, and,
    // pointed at again after the next lobby entry, they asked for a second upgrade; one followed up to the upgrade's
    // popup, and the game closed there, let the next run of the game skip the upgrade with the points unspent.
    const auto paidBy = m_upgradePaidBy.find(step.m_id);
    // At level 4 the steps at positions 10 and 11 ask whether position 12, the upgrade button
    // itself, is done.
    if (paidBy != m_upgradePaidBy.end()) return m_doneSteps.contains(paidBy->second);
    return IsDone(step);
}

void FTUEManager::MarkDone(const FTUEStep& step) {
    // The insert is evaluated first, so a step is marked even where there is nothing to store it
    // with. A step marked before ends here and causes no second write.
    if (!m_doneSteps.insert(step.m_id).second || !m_context.storeDoneSteps) return;
    if (step.m_type != FTUEStepType::Popup && !m_onceSteps.contains(step.m_id)) return;
    // The stored list is rebuilt in full from the tables of all sports. Steps below a sport's
    // present level are left out, since a match needs the exact level: with a sport at level 5, a
    // done popup of level 4 is dropped and one of level 5 stays.
    std::vector<std::string> kept;
    for (const auto& [sport, steps] : m_FTUESteps) {
        const int level = m_context.sportLevel(sport);
        for (const FTUEStep& each : steps) {
            const bool lasting = each.m_type == FTUEStepType::Popup || m_onceSteps.contains(each.m_id);
            if (lasting && each.m_expectedSportRank >= level && m_doneSteps.contains(each.m_id))
                kept.push_back(each.m_id);
        }
    }
    m_context.storeDoneSteps(kept);
}

void FTUEManager::AddStep(Sport sport, FTUEStep step) {
    std::vector<FTUEStep>& steps = m_FTUESteps[sport];
    // Counts from 0 over the sport's whole table, unlike the position in the id, which starts
    // again at each level.
    step.m_index = int(steps.size());
    step.m_expectedSportRank = m_buildLevel;
    steps.push_back(std::move(step));
}

// Adds a button step and decides from its lesson whether it binds, only points, or is done once.
// The lesson is the suffix unless the caller names another.
void FTUEManager::AddStep(Sport sport, std::string suffix, std::string state, std::string buttonId,
                          std::string lesson) {
    const std::string name = engine::EnumName(sport);
    FTUEStep step;
    // The position starts at 1 and counts popups as well, so the first upgrade step of level 4
    // ends in 4_10_upgrade_trick. Lasting steps are stored under these ids: a step inserted into a
    // level renames the later ones there, and their stored progress no longer fits them.
    step.m_id = fmt::format("{}_{}_{}_{}", name, m_buildLevel, ++m_buildPosition, suffix);
    if (lesson.empty()) lesson = suffix;
    // Each lesson is held to once, at the first level that teaches it, and nothing is held to after the goodbye:
    // later it only points, or the same taps would be forced again before every trial.
    if (m_buildFarewell || m_buildTaught.contains(lesson)) m_pointingSteps.insert(step.m_id);
    // Followed again after a lost run or a restart, these would spend the skill points again, or throw away the
    // pieces that the player has since chosen: once done at a level, they are done.
    if (lesson == "upgrade_trick" || lesson == "randomize_tp") m_onceSteps.insert(step.m_id);
    // Kept apart from m_buildTaught until the next level begins, or the second step of a new
    // lesson would already count as taught and only point.
    m_buildLevelLessons.insert(std::move(lesson));
    // Compared as a whole with the active state's analytics id, so the screen names above must
    // equal the part of that id before the dot.
    step.m_stateId = state + "." + name;
    step.m_expectedButtonId = std::move(buttonId);
    step.m_type = FTUEStepType::Button;
    AddStep(sport, std::move(step));
}

// A popup takes up a position but has no part in the lessons: it is never put among the pointing
// steps and teaches nothing that a later button step could count as known.
void FTUEManager::AddPopup(Sport sport, std::string suffix, std::string state, std::string popupId,
                           std::vector<std::string> pages, Mentor mentor) {
    const std::string name = engine::EnumName(sport);
    FTUEStep step;
    ++m_buildPosition;
    // Two ids of the script are written without the separator before the suffix.
    const bool joined = (m_buildLevel == 3 && suffix == "popup_trick") ||
                        (m_buildLevel == 12 && suffix == "popup_jam_finished" && sport == Sport::SKATE);
    // At level 3 the joined form ends in __3_1popup_trick, where the usual one would end in
    // _3_1_popup_trick. Seen popups are stored by id, so changing the form would make a seen popup
    // count as new.
    step.m_id = joined ? fmt::format("{}__{}_{}{}", name, m_buildLevel, m_buildPosition, suffix)
                       : fmt::format("{}_{}_{}_{}", name, m_buildLevel, m_buildPosition, suffix);
    step.m_stateId = state + "." + name;
    step.m_expectedButtonId = std::move(popupId);
    step.m_type = FTUEStepType::Popup;
    step.m_contentLocaIds = std::move(pages);
    step.m_mentorId = MentorId(sport, mentor == Mentor::STYLE);
    // Holds for the rest of the sport's table, not just for this level, so the button steps added
    // after this call only point, whatever their lesson.
    if (suffix == FAREWELL) m_buildFarewell = true;
    AddStep(sport, std::move(step));
}

// The steps run at once, after the level and position are set, because AddStep and AddPopup take
// both from the members.
void FTUEManager::AddLevel(Sport, int level, const std::function<void()>& steps) {
    m_buildTaught.merge(m_buildLevelLessons);
    // The merge leaves behind the lessons that m_buildTaught already had, so the set still has to
    // be emptied for the new level.
    m_buildLevelLessons.clear();
    m_buildLevel = level;
    m_buildPosition = 0;
    steps();
}

// Lessons and the goodbye start afresh here, so what one sport has taught does not loosen the
// steps of the next.
void FTUEManager::BuildTable(Sport sport) {
    m_buildTaught.clear();
    m_buildLevelLessons.clear();
    m_buildFarewell = false;
    const bool freerun = sport == Sport::FREERUN;
    const auto lobbyPopup = [&](const char* suffix, std::vector<std::string> pages) {
        AddPopup(sport, suffix, LOBBY, FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, std::move(pages), Mentor::CORE);
    };
    // The lesson is taught at level 1, so wherever this helper is used, from level 2 on, its steps
    // only point.
    const auto enterTrial = [&] {
        AddStep(sport, "enter_rt", MAIN_MENU, FTUE::MAIN_MENU_RANK_TRIALS_BUTTON);
        AddStep(sport, "enter_rt", RANK_PROGRESSION, FTUE::RANK_TRIALS_PROGRESS_GO_BUTTON);
    };
    // Used first at level 2, which is therefore the one level that holds the player to these three
    // taps.
    const auto changePiece = [&] {
        AddStep(sport, "change_tp", LOBBY, FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON);
        AddStep(sport, "change_tp", LOBBY, FTUE::CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON);
        AddStep(sport, "change_tp", LOBBY, FTUE::LOBBY_DONE_BUTTON);
    };
    // The lesson is named apart from the suffix, so level 11, which calls it add_trick, does not
    // count as teaching something new.
    const auto addTrick = [&](const char* suffix) {
        AddStep(sport, suffix, LOBBY, FTUE::LOBBY_ADD_TRICK_BUTTON, "trick_rt");
        AddStep(sport, suffix, LOBBY, FTUE::LOBBY_CATALOG_TRICK_BUTTON, "trick_rt");
        AddStep(sport, suffix, LOBBY, FTUE::LOBBY_DONE_BUTTON, "trick_rt");
    };
    const auto upgradeTrick = [&](bool thenDone) {
        // An index rather than a pointer, as adding steps may move the contents of the vector.
        const size_t first = m_FTUESteps[sport].size();
        AddStep(sport, "upgrade_trick", LOBBY, FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON);
        AddStep(sport, "upgrade_trick", LOBBY, FTUE::LOBBY_TRICK_UPGRADE_BUTTON);
        AddStep(sport, "upgrade_trick", TRICK_UPGRADE, FTUE::UPGRADE_TRICK_BUTTON);
        AddStep(sport, "upgrade_trick", TRICK_UPGRADE, FTUE::BACK_BUTTON);
        if (thenDone) AddStep(sport, "upgrade_trick", LOBBY, FTUE::LOBBY_DONE_BUTTON);
        // The steps that lead to the payment; Back and DONE after it are still shown once it is made.
        const std::vector<FTUEStep>& steps = m_FTUESteps[sport];
        // Relies on the payment being the third step added: first and first + 1 are mapped to
        // first + 2, at level 4 positions 10 and 11 to 12. A step put in before the payment needs
        // these offsets changed.
        for (size_t i = first; i < first + 2; ++i) m_upgradePaidBy[steps[i].m_id] = steps[first + 2].m_id;
    };
    // Settled for each level on its own: the ids differ, so a shuffle done at level 5 does not
    // count as done at level 7.
    const auto shufflePieces = [&] {
        AddStep(sport, "randomize_tp", LOBBY, FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON);
    };
    const auto goRun = [&] { AddStep(sport, "start_rt", LOBBY, FTUE::LOBBY_GO_BUTTON); };
    const auto claimAfterRun = [&] {
        AddStep(sport, "claim_rt", RUN_FINISH, FTUE::VICTORY_CLAIM_BUTTON);
        AddStep(sport, "claim_rt", RANK_PROGRESSION, FTUE::RANK_TRIALS_PROGRESS_CLAIM_BUTTON);
    };
    const auto claimMentor = [&] {
        AddStep(sport, "claim_mentor", MENTORS, FTUE::MENTOR_CLAIM_FIRST_REWARD_BUTTON);
        AddStep(sport, "claim_mentor", MENTORS, FTUE::BACK_BUTTON);
        AddStep(sport, "claim_mentor", MENTORS, FTUE::BACK_TO_MAIN_MENU_BUTTON);
    };

    // The two entry steps are written out instead of using enterTrial, because a popup takes the
    // position between them. These first steps are all new lessons, so they bind until done.
    AddLevel(sport, 1, [&] {
        AddPopup(sport, "popup_welcome_1_1", MAIN_MENU, FTUE::TUTORIAL_POPUP_MAIN_MENU,
                 {"tutorial_1_1", "tutorial_1_2"}, Mentor::CORE);
        AddStep(sport, "enter_rt", MAIN_MENU, FTUE::MAIN_MENU_RANK_TRIALS_BUTTON);
        AddPopup(sport, "popup_welcome_1_2", RANK_PROGRESSION, FTUE::TUTORIAL_POPUP_RANK_TRIALS, {"tutorial_2_1"},
                 Mentor::CORE);
        AddStep(sport, "enter_rt", RANK_PROGRESSION, FTUE::RANK_TRIALS_PROGRESS_GO_BUTTON);
        if (sport == Sport::BMX) {
            lobbyPopup("popup_welcome_1_3", {"tutorial_3_1"});
        } else {
            lobbyPopup("popup_welcome_1_3", {"tutorial_3_1", "tutorial_3_2"});
        }
        goRun();
        claimAfterRun();
    });
    AddLevel(sport, 2, [&] {
        enterTrial();
        lobbyPopup("popup_track_piece",
                   {"tutorial_track_piece_1_alt", "tutorial_track_piece_2_alt", "tutorial_track_piece_3_alt"});
        changePiece();
        goRun();
        claimAfterRun();
    });
    // The lobby popup is listed before the steps that lead to the lobby, yet it waits for the
    // lobby, since steps are matched by screen. Its place in the list affects just ids and
    // indexes.
    AddLevel(sport, 3, [&] {
        if (freerun) {
            lobbyPopup("popup_trick", {"tutorial_add_trick_parkour_1", "tutorial_add_trick_parkour_2",
                                       "tutorial_add_trick_parkour_3"});
        } else {
            lobbyPopup("popup_trick", {"tutorial_add_trick_1_alt", "tutorial_add_trick_2_alt"});
        }
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        goRun();
        claimAfterRun();
    });
    AddLevel(sport, 4, [&] {
        enterTrial();
        lobbyPopup("popup_trick_upgrade", {"tutorial_trick_upgrade_1_alt"});
        changePiece();
        addTrick("trick_rt");
        upgradeTrick(false);
        goRun();
        claimAfterRun();
    });
    // The shuffle is new here, so this is the level that holds the player to it. It takes position
    // 10, ahead of the upgrade at 11 to 14.
    AddLevel(sport, 5, [&] {
        lobbyPopup("popup_randomize_track",
                   {freerun ? "tutorial_trick_upgrade_2_parkour" : "tutorial_trick_upgrade_2_alt",
                    "tutorial_track_randomize_alt_1"});
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        shufflePieces();
        upgradeTrick(false);
        goRun();
        claimAfterRun();
    });
    AddLevel(sport, 6, [&] {
        if (freerun) {
            lobbyPopup("rank_up",
                       {"tutorial_rank_up_parkour_1", "tutorial_rank_up_parkour_2", "tutorial_rank_up_parkour_3"});
        } else {
            lobbyPopup("rank_up", {"tutorial_rank_up_1", "tutorial_rank_up_2", "tutorial_rank_up_3"});
        }
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        upgradeTrick(false);
        goRun();
        claimAfterRun();
    });
    // The popup shares the suffix rank_up with level 6; the level in the id, 6_1 against 7_1,
    // keeps one from counting as the other.
    AddLevel(sport, 7, [&] {
        lobbyPopup("rank_up", {"tutorial_track_randomize_alt_2", "tutorial_track_randomize_alt_3"});
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        upgradeTrick(false);
        shufflePieces();
        goRun();
        claimAfterRun();
    });
    // The popup takes position 9, so the upgrade runs from 10 to 14, the last being the DONE step
    // that upgradeTrick(true) adds.
    AddLevel(sport, 8, [&] {
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        if (freerun) {
            lobbyPopup("popup_continue",
                       {"tutorial_continue_parkour_1", "tutorial_continue_parkour_2", "tutorial_continue_parkour_3"});
        } else {
            lobbyPopup("popup_continue", {"tutorial_continue_1", "tutorial_continue_2", "tutorial_continue_3"});
        }
        upgradeTrick(true);
        shufflePieces();
        goRun();
        claimAfterRun();
    });
    AddLevel(sport, 9, [&] {
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        upgradeTrick(true);
        shufflePieces();
        goRun();
        claimAfterRun();
    });
    // The goodbye comes first so that it covers the whole level; button steps placed above it
    // would still follow the ordinary lesson rule.
    AddLevel(sport, 10, [&] {
        lobbyPopup(FAREWELL, {"tutorial_bye_1", "tutorial_bye_2"});
        enterTrial();
        changePiece();
        addTrick("trick_rt");
        upgradeTrick(true);
        goRun();
        claimAfterRun();
    });
    // Claiming from the mentor is a new lesson, but it comes after the goodbye and so only points.
    AddLevel(sport, 11, [&] {
        claimMentor();
        enterTrial();
        changePiece();
        addTrick("add_trick");
        shufflePieces();
        upgradeTrick(true);
        goRun();
        claimAfterRun();
    });
    // Customize and jams both apply on the main menu. As both come after the goodbye they only
    // point, so neither holds back the other.
    AddLevel(sport, 12, [&] {
        AddStep(sport, "exit_rt", RANK_PROGRESSION, FTUE::BACK_TO_MAIN_MENU_BUTTON);
        AddPopup(sport, "popup_jams_open", MAIN_MENU, FTUE::TUTORIAL_POPUP_MAIN_MENU,
                 {"tutorial_jams_open_1", "tutorial_jams_open_2"}, Mentor::STYLE);
        AddStep(sport, "enter_customization", MAIN_MENU, FTUE::CUSTOMIZE_BUTTON);
        AddStep(sport, "enter_jam", MAIN_MENU, FTUE::MAIN_MENU_JAMS_BUTTON);
        AddStep(sport, "enter_jam", LEAGUE_PROGRESSION, FTUE::LEAGUE_PROGRESS_GO_BUTTON);
        AddStep(sport, "enter_jam", JAM_LIST, FTUE::LEAGUE_JOIN_BUTTON);
        AddPopup(sport, "popup_jam_lobby", JAM_LOBBY, FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_LOBBY,
                 {"tutorial_jam_lobby_1", "tutorial_jam_lobby_2"}, Mentor::STYLE);
        // Stands at position 8 of the level; for SKATE its id takes the joined form, for the other
        // sports the usual one.
        AddPopup(sport, "popup_jam_finished", JAM_RUN_FINISH, FTUE::TUTORIAL_POPUP_LEAGUE_JAMS_RUN_FINISHED,
                 {"tutorial_jam_finished_1", "tutorial_jam_finished_2"}, Mentor::STYLE);
    });
}

}  // namespace Scrimlands
