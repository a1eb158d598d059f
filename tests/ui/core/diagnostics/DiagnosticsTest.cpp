/*
 * Exercises the logging, timing and reporting helpers of the UI, first without a core and then
 * inside a test context. Most results are read back from captured log text, so spacing and line
 * breaks are part of what is checked. The switches and samplers are static and outlive a test, so
 * a test that changes one has to put it back.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/time/Time.h"
#include "support/common/TempFolder.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/diagnostics/DebugDisplay.h"
#include "ui/core/diagnostics/Diag.h"
#include "ui/core/diagnostics/P.h"
#include "ui/core/diagnostics/RuntimeAnalyzer.h"

namespace Pravix {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct Speaker {
    // Without arguments the message is the calling type and function, here Speaker.Speak.
    static void Speak() { D::W(); }
};

TEST(DiagnosticsTest, LogsWithoutACore) {
    const Testing::LogCapture log;
    D::E("count", 3);
    D::Todo("silent");
    D::F("silent", "key");
    Speaker::Speak();
    EXPECT_EQ(log.Text(), "[no core]  count: 3\n[no core]  Speaker.Speak\n");
}

TEST(DiagnosticsTest, ASilencedLevelBuildsNoMessage) {
    struct CountingError : std::exception {
        // Counts how often the text is asked for; mutable because what() is const.
        mutable int reads = 0;
        const char* what() const noexcept override {
            ++reads;
            return "bad";
        }
    };
    const Testing::LogCapture log;
    const CountingError error;
    // The flag is static, so it is cleared again before the first check; left on, it would silence
    // the errors of later tests.
    D::disabledErrors = true;
    D::E("failed", error);
    D::disabledErrors = false;
    EXPECT_EQ(error.reads, 0);
    D::E("failed", error);
    EXPECT_EQ(error.reads, 1);
    EXPECT_EQ(log.Text(), "[no core]  failed\nbad\n");
}

TEST(DiagnosticsTest, TimersLogTheirAverages) {
    const Testing::LogCapture log;
    // Moving the start back by 1500 ms guarantees at least four digits before the decimal point,
    // however fast the test runs.
    D::StopAndLogClock("Recover", D::StartClock() - 1500 * TICKS_PER_MILLISECOND);
    EXPECT_THAT(log.Text(), ContainsRegex("Recover: {19}[0-9]+sec [0-9]{4,}\\.[0-9]{2}ms"));
    Diag timer("mesh", 30);
    for (int frame = 0; frame < 200; ++frame) {
        P::StartFrame();
        timer.StartFrame();
        P::StartSample("layout");
        P::EndSample();
        timer.EndFrame();
    }
    // 200 frames hold six full rounds of 30, and the remaining 20 frames log nothing.
    EXPECT_EQ(log.Count("mesh: "), 6);
    EXPECT_EQ(log.Count("layout: "), 6);
}

TEST(DiagnosticsTest, ReportsTheCoreAndItsStateTimes) {
    Testing::UITestContext ui;
    const Testing::LogCapture log;
    ui.Core().DEBUG_LOG_STATE_TIMES_THIS_CYCLE = true;
    ui.Step(2);
    D::Report();
    // Two steps give one table, so the flag lasts for a single cycle.
    EXPECT_EQ(log.Count("STATE TIMES\nNEW"), 1);
    EXPECT_THAT(log.Text(), HasSubstr("    Root 0\n        Root element count: 1\n"));
    EXPECT_THAT(log.Text(), HasSubstr("        Window width: 1920\n"));
}

TEST(DiagnosticsTest, ThePanelShowsALiveValueForOneFrame) {
    Testing::UITestContext ui;
    ui.Core().InitDebugDisplay();
    DebugDisplay& panel = *ui.Core().DebugDisplay();
    D::S("speed", 12);
    D::L("landed");
    ui.Step();
    EXPECT_EQ(panel.StaticText(), "speed: 12\n");
    panel.Disable();
    D::L("unseen");
    ui.Step();
    // The value from S is gone a frame later, while the line from L stays in the panel's log.
    EXPECT_EQ(panel.StaticText(), "");
    EXPECT_THAT(panel.LogText(), testing::AllOf(HasSubstr("landed\n"), testing::Not(HasSubstr("unseen"))));
}

TEST(DiagnosticsTest, TheAnalysisListsEachLayoutOnce) {
    const Testing::UITestContext ui;
    // The moment set here returns in the header as UTC digits, from year down to second.
    ui.Engine().Time().SetUtcNow(engine::FromUnixMilliseconds(1'704'164'645'000));
    const Testing::TempFolder folder;
    RuntimeAnalyzer::Enable(folder.Path());
    // Both versions share the id plate, so only the first one, 3, is listed.
    for (const int version : {3, 4}) RuntimeAnalyzer::OnInstantiateAssembly(typeid(Diag), {"plate", version});
    RuntimeAnalyzer::Save();
    RuntimeAnalyzer::Save();
    RuntimeAnalyzer::Disable();
    const auto files = engine::ListFiles(folder.Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(engine::ReadTextFile(folder.Path() / files[0]),
                testing::MatchesRegex("~1/20240102030405\nplate Pravix.Diag 3\n"));
}

}  // namespace
}  // namespace Pravix
