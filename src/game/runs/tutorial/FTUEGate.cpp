/*
 * Decides which button may carry the tutorial finger and what a press does while a lesson is
 * pending. A button that gets a yes from ShowFinger enters a press filter, kept for one screen at
 * a time, and Press then looks just at the active steps whose buttons are in that filter. With no
 * such step the button acts freely; otherwise a matching step is carried out, and another press
 * may be answered with a hint. Popups enter the same filter through AllowPopup, and the last three
 * methods share the open popup and its step.
 */
#include "framework/app/Log.h"
#include "framework/app/states/State.h"
#include "game/runs/tutorial/FTUEManager.h"

// The gate's side of the tutorial manager: which fingers show and which presses go through.

namespace Scrimlands {

Sport FTUEManager::SelectedSport() const {
    return m_context.selectedSport();
}

// The pointers lead into the step tables, so they hold as long as no step is added. Sport, screen
// and level are read afresh, so a result from before a button's action may no longer fit after it.
std::vector<const FTUEStep*> FTUEManager::ActiveSteps(bool usePressCheckFilter) const {
    const Sport sport = SelectedSport();
    return GetMatchingSteps(sport, m_context.activeStateId(), m_context.sportLevel(sport), usePressCheckFilter);
}

// Calls for the same screen leave the filter alone, so several buttons can be in it at once; a new
// screen id empties it. The flag changes just the log level.
void FTUEManager::ResetFilter(const std::string& stateId, bool asError) {
    if (m_pressCheckFilterStateId == stateId) return;
    const std::string line = m_pressCheckFilterStateId + "vs" + stateId;
    if (asError) {
        Log::Error(line);
    } else {
        Log::Info("[FTUE] " + line);
    }
    m_pressCheckFilterStateId = stateId;
    m_pressCheckFilter.clear();
}

bool FTUEManager::ShowFinger(const std::string& buttonId, const std::string& stateId, bool forceSkip) {
    if (IsDisabled(SelectedSport())) return false;
    if (forceSkip) {
        Log::Info("[FTUE] force deny: " + buttonId);
        return false;
    }
    const std::vector<const FTUEStep*> steps = ActiveSteps(false);
    Log::Info(fmt::format("[FTUE] show finger steps: {} - {}", steps.size(), buttonId));
    const FTUEStep* chosen = nullptr;
    // Table order decides: the first step of this button that is neither locked nor done for good
    // wins.
    for (const FTUEStep* step : steps) {
        if (step->m_expectedButtonId == buttonId && !step->m_buttonLocked && !DoneForGood(*step)) {
            chosen = step;
            break;
        }
        Log::Info("[FTUE] deny: " + step->m_expectedButtonId);
    }
    if (!chosen) return false;
    ResetFilter(stateId, false);
    Log::Info("[FTUE] allow: " + buttonId);
    // From here on the button also holds back the screen's other presses. With GO alone in the
    // filter at level 1, another button finds the undone start_rt step, does not match it and gets
    // the hint.
    m_pressCheckFilter.push_back(buttonId);
    return true;
}

void FTUEManager::WithdrawFinger(const std::string& buttonId, const std::string& stateId) {
    if (m_pressCheckFilterStateId != stateId) return;
    const auto found = std::ranges::find(m_pressCheckFilter, buttonId);
    if (found != m_pressCheckFilter.end()) m_pressCheckFilter.erase(found);
}

void FTUEManager::AllowPopup(const std::string& expectedButtonId, const std::string& stateId, bool forceSkip) {
    ResetFilter(stateId, true);
    if (!forceSkip) m_pressCheckFilter.push_back(expectedButtonId);
}

void FTUEManager::Press(const std::string& buttonId, const Action& then, bool isPopup) {
    // This path lies outside the try block: with the tutorial off, an exception from the action
    // reaches the caller.
    if (IsDisabled(SelectedSport())) {
        Log::Info("[FTUE] disabled, proceed");
        if (then) then();
        return;
    }
    try {
        PressMatched(buttonId, then, isPopup);
    } catch (const std::exception& error) {
        Log::Error(std::string("[FTUE] Failed to invoke Action: ") + error.what());
    } catch (...) {
        // Whatever a button's action throws, the screen that pressed it carries on.
        Log::Error("[FTUE] Failed to invoke Action: unknown error");
    }
}

// Without a chosen step, a lesson that still binds withholds the action: a button's press then
// shows the hint, while a popup's press ends silently.
void FTUEManager::PressMatched(const std::string& buttonId, const Action& then, bool isPopup) {
    const std::vector<const FTUEStep*> steps = ActiveSteps(true);
    if (steps.empty()) {
        Log::Info("[FTUE] no steps, proceed");
        if (then) then();
        return;
    }
    const FTUEStep* chosen = nullptr;
    for (const FTUEStep* step : steps) {
        Log::Info(fmt::format("[FTUE] potential step: {}, locked: {}", step->m_id, step->m_buttonLocked));
        // A popup seen in an earlier run of the game is not shown again either.
        const bool seen = step->m_type == FTUEStepType::Popup && IsDone(*step);
        if (step->m_expectedButtonId == buttonId && !seen &&
            std::ranges::find(m_alreadyOpenedPopups, step->m_id) == m_alreadyOpenedPopups.end()) {
            chosen = step;
            Log::Info("[FTUE] valid step: " + step->m_id);
            break;
        }
    }
    if (chosen) {
        // Copied: opening a popup may reach back into the table's owner.
        const FTUEStep step = *chosen;
        if (step.m_buttonLocked) {
            Log::Info("[FTUE] FLOATER - " + step.m_id +
                      " passed, button locked, display info overlay: " + step.m_buttonLockedLocaId);
            m_context.showFloatingInfo(step.m_buttonLockedLocaId);
            return;
        }
        if (step.m_type == FTUEStepType::Popup) {
            Log::Info("[FTUE] " + step.m_id + " passed, opening popup");
            // Noted before the popup opens, so a press made during the opening cannot choose the
            // same step again. The caller's own action is not run on this path.
            m_alreadyOpenedPopups.push_back(step.m_id);
            ShowPopup(step);
        } else {
            Log::Info("[FTUE] " + step.m_id + " passed, calling button action");
            // Of the steps of this button, the first not done yet is the one done now.
            const auto undone = std::ranges::find_if(steps, [&](const FTUEStep* each) {
                return each->m_expectedButtonId == buttonId && each->m_type == FTUEStepType::Button && !IsDone(*each);
            });
            // Marked before the action, which may leave the screen or throw. At level 3 the
            // lobby's DONE button is at positions 6 and 9: its first press marks 6, the next one
            // 9.
            if (undone != steps.end()) MarkDone(**undone);
            if (then) then();
        }
        m_context.stepCompleted(step, SelectedSport());
        return;
    }
    // The three tests below all let the action run and differ in what they log; the last one
    // covers the first two. A single undone, unlocked button step that does more than point fails
    // them all.
    const auto all = [&](auto predicate) { return std::ranges::all_of(steps, predicate); };
    if (all([](const FTUEStep* step) { return step->m_type == FTUEStepType::Popup; })) {
        Log::Info("[FTUE] no FTUE steps found, calling button action");
        if (then) then();
    } else if (all([](const FTUEStep* step) { return step->m_buttonLocked; })) {
        Log::Info("[FTUE] passed, only locked buttons preventing, calling button action");
        if (then) then();
    } else if (all([this](const FTUEStep* step) {
                   return step->m_type == FTUEStepType::Popup || step->m_buttonLocked || OnlyPoints(*step) ||
                          IsDone(*step);
               })) {
        // A lesson taught before, any step after the goodbye, or a step done, is a hint: the player may do something
        // else.
        Log::Info("[FTUE] passed, only hints pending, calling button action");
        if (then) then();
    } else if (!isPopup) {
        Log::Info(
            "[FTUE] FLOATER - no valid step found, display generic info overlay to follow the highlighted button");
        m_context.showFloatingInfo(FTUE::FOLLOW_THE_FINGER);
    }
}

// Asks what ShowFinger asks, but leaves the filter as it is, so it can be called without holding
// back other presses.
bool FTUEManager::Expects(const std::string& buttonId) const {
    if (IsDisabled(SelectedSport())) return false;
    return std::ranges::any_of(ActiveSteps(false), [&](const FTUEStep* step) {
        return step->m_expectedButtonId == buttonId && !step->m_buttonLocked && !DoneForGood(*step);
    });
}

// Steps already done count too, as the match is on sport, screen and level alone.
bool FTUEManager::HasFTUESteps() const {
    if (IsDisabled(SelectedSport())) return false;
    return !ActiveSteps(false).empty();
}

void FTUEManager::ShowPopup(const FTUEStep& step) {
    // Closing the old popup clears the remembered step, so it has to come before the new step is
    // stored.
    if (m_tutorialPopup) DestroyPopup();
    if (!m_popupFactory) {
        Log::Error("[FTUE] no tutorial popup to show " + step.m_id);
        return;
    }
    m_tutorialPopupStep = step;
    m_tutorialPopup = m_popupFactory(step);
    if (m_tutorialPopup) m_context.openPopup(m_tutorialPopup);
}

// The step is taken out before it is marked, so a second call finds none and marks nothing.
void FTUEManager::FinishPopup() {
    // Kept as seen only once read: kept as it opened, a popup that the game closed over was never shown again.
    if (std::optional<FTUEStep> step = std::exchange(m_tutorialPopupStep, std::nullopt)) MarkDone(*step);
    DestroyPopup();
}

void FTUEManager::DestroyPopup() {
    m_tutorialPopupStep.reset();
    if (!m_tutorialPopup) return;
    // The local keeps the popup alive through Exit while the member is already null, so a call
    // back into this method returns at once.
    const Ptr<Tolvex::State> popup = std::move(m_tutorialPopup);
    m_tutorialPopup = {};
    if (popup->IsEntered()) popup->Exit();
}

}  // namespace Scrimlands
