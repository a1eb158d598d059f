/*
 * Checks the order in which StateMachine and StateTree enter, focus, execute and exit states, also
 * when a state changes the tree from inside its own callbacks. Probe states append each step to
 * one shared trace, which Steps() returns and empties, so an expectation covers just what happened
 * since the last call. The later tests cover lookup by type, timed steps and the weighted progress
 * of loading states.
 */
#include <gmock/gmock.h>

#include "framework/app/startup/LoadingState.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"

namespace Tolvex {
namespace {

class StateTest : public testing::Test {
protected:
    /// Writes its steps down.
    class Probe : public StateTree {
    public:
        Probe(std::string& trace, std::string name, int priority)
            : m_trace(trace), m_name(std::move(name)), m_priority(priority) {}

        int Priority() const override { return m_priority; }

        Action onExecute = [] {};
        Action onExit = [] {};

    private:
        void Note(std::string_view step) { m_trace += fmt::format("{}.{} ", m_name, step); }
        void OnFocus() override { Note("focus"); }
        void OnUnfocus() override { Note("unfocus"); }

        void OnEnter() override {
            Note("enter");
            StateTree::OnEnter();
        }

        void OnExecute() override {
            // The callback runs before the step is noted, so a state that exits inside it writes
            // "exit" ahead of its own "execute".
            onExecute();
            Note("execute");
            StateTree::OnExecute();
        }

        void OnExit() override {
            // The base class goes first and onExit last. Whatever the callback sets off, such as
            // another state's exit, is therefore traced after this state's own exit.
            StateTree::OnExit();
            Note("exit");
            onExit();
        }

        std::string& m_trace;
        std::string m_name;
        int m_priority;
    };

    Ptr<Probe> Make(std::string name, int priority = 0) { return New<Probe>(trace, std::move(name), priority); }
    std::string Steps() { return std::exchange(trace, {}); }

    // The probes keep a reference to this string. It is declared before the machine and the root
    // so that it is destroyed after them and can still take steps written during teardown.
    std::string trace;
    Ptr<StateMachine> machine = New<StateMachine>();
    Ptr<Probe> root = Make("root");
};

TEST_F(StateTest, FocusPassesToTheFirstSubStateAndReturnsAfterTheLast) {
    machine->ChangeState(root);
    root->ChangeSubState(Make("a"));
    root->ChangeSubState(Make("b"));
    EXPECT_EQ(&root->ActiveState().RootState(), root.Get());
    root->ActiveState().Exit();
    // The root loses focus once, when "a" arrives. Replacing "a" by "b" does not hand it back in
    // between; it returns only when "b" leaves with no successor.
    EXPECT_EQ(Steps(), "root.enter root.focus root.unfocus a.enter a.focus a.exit b.enter b.focus b.exit root.focus ");
}

TEST_F(StateTest, AStateMayExitInsideItsOwnStepAndThenDies) {
    machine->ChangeState(root);
    // The local pointer ends with the lambda, so afterwards the tree alone keeps the popup alive
    // and the weak reference can show when it dies.
    const Weak<Probe> popup = [&] {
        const Ptr<Probe> state = Make("popup");
        state->onExecute = Bind(state, &State::Exit);
        root->ChangeSubState(state);
        return state;
    }();
    Steps();
    machine->Update();
    EXPECT_EQ(Steps(), "root.execute popup.exit root.focus popup.execute ");
    EXPECT_FALSE(popup);
}

// A screen that leaves when its popup closes: the focus goes past it to the state below, and the screen, gone, gets
// none after.
TEST_F(StateTest, AStateThatLeavesWithItsSubStateTakesNoFocusAfterwards) {
    machine->ChangeState(root);
    const Ptr<Probe> screen = Make("screen");
    root->ChangeSubState(screen);
    const Ptr<Probe> popup = Make("popup");
    popup->onExit = Bind(screen, &State::Exit);
    screen->ChangeSubState(popup);
    Steps();
    popup->Exit();
    EXPECT_EQ(Steps(), "popup.exit screen.exit root.focus ");
    EXPECT_FALSE(screen->IsEntered());
}

TEST_F(StateTest, AStateEnteredByAnExitIsExitedInItsTurn) {
    // The root's exit happens in the middle of the change to "next" and puts another state in its
    // place. That one has to be exited before "next" is entered, or two states would be current.
    root->onExit = [&] { machine->ChangeState(Make("intruder")); };
    machine->ChangeState(root);
    machine->ChangeState(Make("next"));
    EXPECT_THAT(Steps(), testing::EndsWith("intruder.exit next.enter next.focus "));
}

TEST_F(StateTest, AStateIsCurrentInOneMachineOnly) {
    const Testing::LogCapture log;
    const auto other = New<StateMachine>();
    machine->ChangeState(root);
    other->ChangeState(root);
    EXPECT_FALSE(other->CurrentState());
    // The refusal names the machine that refused, not the state.
    EXPECT_EQ(log.Count("Failed to enter state. The state is already current state of a StateMachine: StateMachine"),
              1);

    // Destroying the first machine releases the root, so the second may take it now.
    machine->Destroy();
    other->ChangeState(root);
    EXPECT_EQ(root->StateMachine(), other.Get());
}

TEST_F(StateTest, ATreeAdvancesByPriorityAndOnceAStep) {
    // Inserted out of order on purpose: they have to run as 0, 200, 400.
    for (const int priority : {400, 0, 200}) root->InsertSubState(Make(std::to_string(priority), priority));
    machine->ChangeState(root);
    root->SetDone(true);
    Steps();

    machine->Update();
    // The next state is entered and focused in this step but does not execute until the next one,
    // so the tree advances by one state per update.
    EXPECT_EQ(Steps(), "root.execute 0.execute 0.exit 200.enter 200.focus ");
    machine->Update();
    EXPECT_FALSE(root->IsDone()) << "its last sub-state is still current";
    machine->Update();
    EXPECT_THAT(Steps(), testing::EndsWith("400.execute 400.exit root.focus "));
    EXPECT_TRUE(root->IsDone());
}

TEST_F(StateTest, ATreeThatItsSubStateEndsGoesNoFurther) {
    const auto first = Make("first", 1);
    first->onExecute = [&] {
        // Being done would normally let the tree advance to "second", but the root has been left
        // in the same callback, so nothing may be entered under it.
        first->SetDone(true);
        root->Exit();
    };
    root->InsertSubState(first);
    root->InsertSubState(Make("second", 2));
    machine->ChangeState(root);
    machine->Update();
    EXPECT_THAT(Steps(), testing::Not(testing::HasSubstr("second")));
}

TEST_F(StateTest, StatesAreFoundByTypeAtAnyDepth) {
    const auto branch = Make("branch");
    const auto loading = New<LoadingState>(1.0f);
    branch->InsertSubState(loading);
    root->InsertSubState(branch);

    // The loading state sits two levels down, inside the branch, and the search still finds it.
    // Once it has been removed the same call has no target and throws.
    root->InsertSubStateInTree<LoadingState>(Make("leaf"));
    EXPECT_TRUE(loading->HasSubStates());
    EXPECT_TRUE(root->RemoveSubState<LoadingState>());
    EXPECT_THROW(root->InsertSubStateInTree<LoadingState>(Make("leaf")), InvalidOperationError);
}

TEST_F(StateTest, TimedStepsEndWhenTheStateIsLeftEvenIfItReturns) {
    Testing::UITestContext ui;
    int steps = 0;
    machine->ChangeState(root);
    // Adding 1 and 10 tells the timers apart: 1 means that just the first ran, 11 that both did.
    root->After(0.1f, Bind(root, [&] { steps += 1; }));
    root->After(1, Bind(root, [&] { steps += 10; }));
    ui.Wait(0.5f);
    // Entering the root again leaves it first, which drops the pending step. The wait then runs
    // past that step's due time of 1 second, so a surviving timer would show.
    machine->ChangeState(root);
    ui.Wait(1);
    EXPECT_EQ(steps, 1);
}

TEST_F(StateTest, ProgressIsWeightedRisesOnlyAndIsSmoothed) {
    const auto whole = New<LoadingStateCtrlState>(1.0f);
    const auto light = New<LoadingState>(1.0f), heavy = New<LoadingState>(3.0f);
    for (const Ptr<StateTree>& state : std::vector<Ptr<StateTree>>{light, heavy, root}) whole->InsertSubState(state);
    machine->ChangeState(whole);
    light->SetDone(true);
    machine->Update();
    heavy->SetProgress(0.5f);
    // Lower than before, so it is ignored and 0.5 stands.
    heavy->SetProgress(0.1f);
    // (1 · 1 + 3 · 0.5) / 4 = 0.625. The root is a plain StateTree and adds neither progress nor
    // weight.
    EXPECT_FLOAT_EQ(whole->GetProgress(), 0.625f);

    float shown = 0;
    whole->OnProgressUpdated.Add(root, [&](float progress) { shown = progress; });
    machine->Update();
    // Listeners get the smoothed value, which is still close to 0 after one update, while
    // GetProgress() gives the real one at once.
    EXPECT_FLOAT_EQ(shown, 0.0084f);
}

}  // namespace
}  // namespace Tolvex
