/*
 * Walks an index through the listed sub-states: entering sorts them and starts the first, each
 * step runs the current one and moves on once it is done, and passing the end gives the focus back
 * to the tree. A tree with sub-states derives its own completion from them, so a parent can see it
 * in the same step, right after the child has run.
 */
#include "framework/app/states/StateTree.h"

#include "foundation/util/TypeName.h"
#include "framework/app/Log.h"

namespace Tolvex {

void StateTree::SetDone(bool done) {
    m_isDone = done;
    // The flag has to reach the leaves, because a tree with sub-states ignores its own in
    // `IsDone`.
    for (const Ptr<StateTree>& state : m_subStates) state->SetDone(done);
}

bool StateTree::AreSubStatesCompleted() const {
    return !SubState() && std::ranges::all_of(m_subStates, [](const auto& state) { return state->IsDone(); });
}

StateTree* StateTree::GetSubState() const {
    // The index is -1 before the first turn and equals the size after the last; both give null.
    const bool inRange = m_currentSubStateIndex >= 0 && m_currentSubStateIndex < std::ssize(m_subStates);
    return inRange ? m_subStates[m_currentSubStateIndex].Get() : nullptr;
}

void StateTree::EnterNextSubStateOrExit() {
    ++m_currentSubStateIndex;
    if (StateTree* next = GetSubState()) {
        ChangeSubState(next);
    } else {
        ExitSubState();
    }
}

void StateTree::OnEnter() {
    // Stable, so that equal priorities run in the order of insertion.
    std::ranges::stable_sort(m_subStates, {}, [](const auto& state) { return state->Priority(); });
    m_currentSubStateIndex = -1;
    if (HasSubStates()) EnterNextSubStateOrExit();
}

void StateTree::OnExecute() {
    if (!HasSubStates() || IsDone()) return;
    State::OnExecute();
    // The sub-state's step may have made this tree leave, and no further sub-state may then be
    // entered under it.
    if (!IsEntered()) return;

    // With an empty list, a sub-state from `ChangeSubState` is awaited instead. Once it is done
    // the index goes from -1 to 0, still outside the list, so it is exited.
    const State* awaited = m_subStates.empty() ? SubState() : GetSubState();
    if (awaited && awaited->IsDone()) EnterNextSubStateOrExit();
}

StateTree* StateTree::Find(Test test) {
    if (test(*this)) return this;
    for (const Ptr<StateTree>& state : m_subStates) {
        Log::Error(fmt::format("{} substate: {}", TypeName(typeid(*this)), TypeName(typeid(*state))));
        if (test(*state)) return state.Get();
    }
    for (const Ptr<StateTree>& state : m_subStates) {
        if (StateTree* found = state->Find(test)) return found;
    }
    return nullptr;
}

StateTree& StateTree::Require(Test test, const std::type_info& type) {
    if (StateTree* found = Find(test)) return *found;
    throw InvalidOperationError(
        fmt::format("Cannot find a state of type in subStates {} under {}", TypeName(type), TypeName(typeid(*this))));
}

bool StateTree::Remove(Test test) {
    const auto found = std::ranges::find_if(m_subStates, [&](const auto& state) { return test(*state); });
    if (found == m_subStates.end()) {
        return std::ranges::any_of(m_subStates, [&](const auto& state) { return state->Remove(test); });
    }
    m_subStates.erase(found);
    return true;
}

}  // namespace Tolvex
