#pragma once

#include "framework/app/states/State.h"

namespace Tolvex {

/// A state that runs a list of sub-states by ascending priority, each until it is done, and at most one a step.
class StateTree : public State {
public:
    virtual int Priority() const { return 0; }

    /// With sub-states, when they are completed; without, when it has been set done.
    bool IsDone() const override { return HasSubStates() ? AreSubStatesCompleted() : m_isDone; }
    /// Sets the listed sub-states too.
    void SetDone(bool done) override;

    /// Listed ones, or one that `ChangeSubState` has entered.
    bool HasSubStates() const { return !m_subStates.empty() || SubState(); }
    bool AreSubStatesCompleted() const;

    /// It takes its place in the order when this tree is next entered.
    void InsertSubState(Ptr<StateTree> state) { m_subStates.push_back(std::move(state)); }
    void RemoveAllSubStates() { m_subStates.clear(); }
    /// The listed sub-state whose turn it is, or null.
    StateTree* GetSubState() const;
    void EnterNextSubStateOrExit();

    /// This tree or a listed descendant that is a `T`, direct sub-states before theirs; null when there is none.
    template <class T>
    T* FindStateFromTree() {
        return static_cast<T*>(Find(&Is<T>));
    }

    /// Inserts a state into the `T` of this tree. Throws `InvalidOperationError` when there is none.
    template <class T>
    void InsertSubStateInTree(Ptr<StateTree> state) {
        Require(&Is<T>, typeid(T)).InsertSubState(std::move(state));
    }

    /// Removes the first listed descendant that is a `T`. False when there is none.
    template <class T>
    bool RemoveSubState() {
        return Remove(&Is<T>);
    }

protected:
    void OnEnter() override;
    void OnExecute() override;

    const std::vector<Ptr<StateTree>>& SubStates() const { return m_subStates; }
    /// Takes back this tree's own done flag, and leaves its sub-states as they are.
    void ClearDone() { m_isDone = false; }

private:
    using Test = bool (*)(const StateTree&);

    template <class T>
    static bool Is(const StateTree& state) {
        return dynamic_cast<const T*>(&state) != nullptr;
    }

    StateTree* Find(Test test);
    StateTree& Require(Test test, const std::type_info& type);
    bool Remove(Test test);

    std::vector<Ptr<StateTree>> m_subStates;
    int m_currentSubStateIndex = -1;
    bool m_isDone = false;
};

}  // namespace Tolvex
