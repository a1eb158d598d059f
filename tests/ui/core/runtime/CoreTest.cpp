/*
 * Checks the core that runs each frame: how it is built and made current, in what order its update
 * loops run, and when its tasks come due. Loops and tasks register themselves with the core when
 * they are made, so the tests often drop the returned pointer. A stepped frame then runs them, and
 * callbacks leave a trace in a string or a counter. Some tests change this schedule from inside a
 * callback, end its owner or throw, and the frame must still finish.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "foundation/image/RawImage.h"
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/runtime/AssemblyId.h"
#include "ui/core/runtime/EngineNativeArray.h"
#include "ui/core/runtime/Updatable.h"

namespace Pravix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct CoreTest : testing::Test {
    Testing::LeakCheck leaks;
    Testing::UITestContext ui;
    // Made after the context and destroyed before it, so messages from the start and end of the UI
    // are not captured.
    Testing::LogCapture log;
    PravixCore& core = ui.Core();
};

TEST_F(CoreTest, BuilderNamesTheMissingField) {
    PravixBuilder builder = PravixBuilder::ForEngine();
    // Two fields are missing and the message names the time, so that one is checked first.
    builder.time = nullptr;
    builder.logging = nullptr;
    EXPECT_THAT([&] { builder.Build(); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("time-field can not be null")));
}

TEST_F(CoreTest, ASecondCoreIsCurrentOnlyWhileInUse) {
    // Building a core does not make it current; that takes Use, and EndUse gives the place back to
    // the first.
    const auto second = PravixBuilder::ForEngine().Build();
    EXPECT_TRUE(core.IsCurrent());
    second->Use();
    second->Update();
    EXPECT_TRUE(second->IsCurrent());
    second->EndUse();
    EXPECT_TRUE(core.IsCurrent());

    second->Destroy();
    EXPECT_TRUE(core.IsCurrent());
    // The pointer held here keeps the object alive, but its index is free again. Updating it now
    // throws, while destroying it twice is merely logged.
    EXPECT_EQ(PravixCore::Get(second->Index()), nullptr);
    EXPECT_THROW(second->Update(), InvalidOperationError);
    second->Destroy();
    EXPECT_EQ(log.Count("Core has already been destroyed!"), 1);
}

TEST_F(CoreTest, SlotsRunInFrameOrderAndOrdersWithinThem) {
    std::vector<std::string> ran;
    const auto add = [&](std::string name, UpdateSlot slot, int order) {
        // The name is captured by value because the callback runs after this function has
        // returned. The phase added to it shows when the loop really ran.
        New<UpdateLoop>(
            name, [&, name] { ran.push_back(name + std::string(NameOf(core.CycleState()))); }, slot, order);
    };
    // Registered from the last slot to the first, so the order of registration cannot produce the
    // expected result by chance. Slot 7 lies outside this range and still runs in the regular
    // phase, after the others.
    for (int slot = 5; slot >= 0; --slot) add("", static_cast<UpdateSlot>(slot), 0);
    add("late", static_cast<UpdateSlot>(7), 0);
    add("early", UpdateSlot::REGULAR_2, -1);
    ui.Step();
    EXPECT_THAT(ran, ElementsAre("BIN", "earlyREG", "REG", "lateREG", "BAN", "AAN", "BDR", "ADR"));
}

// In the first frame b destroys c before its turn, so a, b, d and then e run. The second frame has
// f, d, e and g left.
TEST_F(CoreTest, ChangingAChainDuringItsWalkRunsEachLiveEntryOnce) {
    std::string ran;
    Ptr<UpdateLoop> a, b, c;
    a = New<UpdateLoop>([&] { ran += 'a'; });
    b = New<UpdateLoop>([&] {
        ran += 'b';
        // The final false lets a loop run in the frame in which it is made. This one is still
        // ahead in the chain and does; f, with order -1, belongs to a place already passed and
        // must wait, as does g, made without the flag.
        New<UpdateLoop>(
            "", [&] { ran += 'e'; }, false);
        New<UpdateLoop>(
            "", [&] { ran += 'f'; }, UpdateSlot::REGULAR_2, -1, false);
        New<UpdateLoop>([&] { ran += 'g'; });
        // The list holds its own pointers, so b stays alive while its callback destroys it.
        for (const auto& loop : {a, b, c}) loop->Destroy();
    });
    c = New<UpdateLoop>([&] { ran += 'c'; });
    New<UpdateLoop>([&] { ran += 'd'; });
    ui.Step(2);
    EXPECT_EQ(ran,
              "abde"
              "fdeg");
}

TEST_F(CoreTest, TasksWaitOnTheirOwnClocks) {
    // At half speed, 0.70 seconds of waiting are 0.35 scaled ones: r and u are due, s is not.
    // After 1.05 seconds the scaled clock reads 0.525 and s follows. A task without a mode is not
    // slowed down.
    ui.Engine().Time().SetTimeScale(0.5f);
    std::string ran;
    New<Task>(0.5f, [&] { ran += 'r'; });
    New<Task>(0.5f, TimeMode::DELTA_TIME, [&] { ran += 's'; });
    New<Task>(0.6f, TimeMode::DELTA_TIME_UNSCALED, [&] { ran += 'u'; });
    ui.Wait(0.45f);
    EXPECT_EQ(core.TaskCount(), 3);
    ui.Wait(0.25f);
    EXPECT_EQ(ran, "ru");
    ui.Wait(0.35f);
    EXPECT_EQ(ran, "rus");
    EXPECT_EQ(core.TaskCount(), 0);
}

TEST_F(CoreTest, ATaskMayPostponeItself) {
    int runs = 0;
    // Declared before it is made, because its own callback uses it.
    Ptr<Task> task;
    task = New<Task>(0, [&] {
        if (++runs < 3) task->SetTime(1);
    });
    ui.Wait(1.5f);
    EXPECT_EQ(runs, 2);
    // Runs the waiting task at once. This third run does not postpone it, so the task is over and
    // the second call does nothing.
    task->Complete();
    task->Complete();
    EXPECT_EQ(runs, 3);
    task->AddTime(1);
    EXPECT_TRUE(log.Contains("Task has been destroyd!"));
}

TEST_F(CoreTest, ScheduledWorkEndsWithItsOwner) {
    auto owner = New<Object>();
    int sum = 0;
    // Due long after the test has ended. The count of 0 shows that it was removed with its owner
    // and is not left waiting for its time.
    New<Task>(10, Bind(owner, [] { FAIL(); }));
    New<UpdateLoopWith<int, int>>(Bind(owner, [&](int a, int b) { sum += a * b; }))->SetParameters(2, 3);
    ui.Step();
    owner.Reset();
    ui.Step();
    // One frame with the owner alive adds 2 * 3; the frame after its end adds nothing.
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(core.TaskCount() + core.UpdateLoopCount(), 0);
}

TEST_F(CoreTest, AFailingTaskIsReportedOnceAndTheFrameGoesOn) {
    int failures = 0;
    // The handler is shared by the whole program and refers to a local counter, so the previous
    // one is put back before the test returns.
    const auto previous = SetUnhandledErrorHandler([&](auto, const auto&) { ++failures; });
    New<Task>(0, [] { throw std::logic_error("broken"); });
    const auto next = New<Task>(0, [] {});
    ui.Step();
    EXPECT_TRUE(next->IsDestroyed());
    // A second frame shows that the failed task is not tried again.
    ui.Step();
    SetUnhandledErrorHandler(previous);
    EXPECT_EQ(failures, 1);
}

TEST_F(CoreTest, AnUnheardActionIsLoggedWithTheFrame) {
    EXPECT_FALSE(core.CallAction("buy", 3));
    // The call comes from outside a frame, for which the message has NON in place of a phase.
    EXPECT_TRUE(
        log.Contains(fmt::format("[{}-NON-{}]  Missing ActionListener! Trying to call action: buy With object: int",
                                 core.Index(), core.Cycle())));
}

TEST_F(CoreTest, MakesATextureFromAnImage) {
    const Kandrel::RawImage image(3, 2, 4, 1);
    std::ranges::fill(image.Pixels(), 7);
    // 3 * 2 * 4 bytes make 24. The smaller layout below is refused and not converted.
    EXPECT_THAT(core.CreateTexture(image)->GetWriteBuffer(), testing::AllOf(testing::SizeIs(24), testing::Each(7)));
    EXPECT_THROW(core.CreateTexture(Kandrel::RawImage(3, 2, 1, 1)), NotSupportedError);
}

TEST(AssemblyIdTest, TakesOnlyLettersDigitsAndTwoSigns) {
    // Letters beyond ASCII count as letters, and the two signs are the hyphen and the underscore.
    EXPECT_EQ(AssemblyIdAttribute("aÄ-9_", 2).version, 2);
    EXPECT_THROW(AssemblyIdAttribute("", 1), std::invalid_argument);
    EXPECT_THAT([] { AssemblyIdAttribute("a b", 1); }, ThrowsMessage<std::invalid_argument>(HasSubstr("' ' : a b")));
}

TEST(EngineNativeArrayTest, ChecksItsIndex) {
    EngineNativeArray<int> array(2);
    EXPECT_EQ(array[1], 0);
    EXPECT_THROW(array[-1], std::out_of_range);
    // After this the array has no valid index left, not even 0.
    array.Dispose();
    EXPECT_THROW(array[0], std::out_of_range);
}

}  // namespace
}  // namespace Pravix
