/*
 * Checks the countdown text and the running of `TimerUI`, and how `InGameEventManager` passes
 * events on by name. The timer tests share a fixture that sets the server clock to `START`, hooks
 * a timer's callbacks up to `texts` and `ends`, and lets the host's frames move time on. The event
 * tests build no application: they register a listener, broadcast, and look at what it collected.
 */
#include "framework/app/ServerTime.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/events/TimerUI.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

using engine::TimeSpan;
using namespace std::chrono_literals;

// Smaller units are cut off, not rounded: 24h + 59min gives "1D 0H". Past the end, seconds are cut
// toward zero, so -1500ms gives " -1S".
TEST(TimerTextTest, ShowsTheTwoLargestUnits) {
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {24h + 59min, "1D 0H"}, {2 * 24h + 5h + 3min, "2D 5H"},
        {2h, " 2H 0M"},         {3min + 7s, " 3M 7S"},
        {45s, " 45S"},          {0s, " 0S"},
        {-1500ms, " -1S"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimerUI::FormatTimeLeft(c.left), c.text) << c.left.count();
}

/// A timer in a running application, whose server clock the test sets.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() { App::ServerTime().Set(START); }

    // `left` counts from `START`, so a negative value gives a timer whose end has already passed.
    Ptr<TimerUI> Make(TimeSpan left, int threshold = 0) {
        auto timer = New<TimerUI>(engine::FromUnixMilliseconds(START) + left, threshold);
        timer->OnChange.Add(timer, [this](const std::string& text) { texts.push_back(text); });
        timer->OnEnded.Add(timer, [this] { ++ends; });
        return timer;
    }

    static constexpr int64_t START = 1'700'000'000'000;
    Testing::TestApp app;
    std::vector<std::string> texts;
    int ends = 0;
};

TEST_F(TimerTest, ReportsOnlyWhenTheShownUnitsChange) {
    const Ptr<TimerUI> timer = Make(24h + 59min);
    // The minutes drop from 59 to 58 in this time, but they are not shown, so the text is reported
    // once.
    app.host.RunFor(3);
    EXPECT_EQ(texts, std::vector<std::string>{"1D 0H"});
}

TEST_F(TimerTest, CountsSecondsInTheLastMinuteAndEndsAfterTheThreshold) {
    const Ptr<TimerUI> timer = Make(2s, 2000);
    app.host.RunFor(3.5);
    EXPECT_EQ(ends, 0);
    // The first report comes with slightly less than 2s left, hence " 1S". " 0S" covers both the
    // last second before the end and the first after it, and the timer ends only 2000 ms past its
    // end time, at about 4s.
    EXPECT_EQ(texts, (std::vector<std::string>{" 1S", " 0S", " -1S"}));
    app.host.RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, APastEndNeverRunsUntilReset) {
    const Ptr<TimerUI> timer = Make(-5s);
    app.host.RunFor(1);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(ends, 0);

    timer->Reset(engine::FromUnixMilliseconds(START) + 1h);
    app.host.Frames(3);
    ASSERT_FALSE(texts.empty());
    // About a second has passed since `START`, so just under an hour is left. The seconds depend
    // on the frames run and are not compared.
    EXPECT_EQ(texts.front().substr(0, 4), " 59M");
}

/// Listens under a name, and counts what it hears.
class Listener : public Object {
public:
    void Heard(const std::string& name) { heard.push_back(name); }
    std::vector<std::string> heard;
};

TEST(InGameEventManagerTest, BroadcastsByNameToWhoeverListens) {
    const auto events = New<InGameEventManager>();
    const auto listener = New<Listener>();
    events->BroadcastEvent(PossibleEvent::JAM_HOSTED);  // nobody registered: nothing happens

    events->RegisterHandler(PossibleEvent::JAM_HOSTED, listener.Get(), &Listener::Heard);
    events->BroadcastEvent(PossibleEvent::JAM_HOSTED);
    events->BroadcastEvent(PossibleEvent::AD_VIEWED);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"JAM_HOSTED"});

    events->UnregisterHandler(PossibleEvent::JAM_HOSTED, listener.Get(), &Listener::Heard);
    events->BroadcastEvent(PossibleEvent::JAM_HOSTED);
    EXPECT_EQ(listener->heard.size(), 1u);
    // A name stays known after its last handler has gone.
    EXPECT_TRUE(events->IsKnown("JAM_HOSTED"));
}

TEST(InGameEventManagerTest, IsSilentAfterItsDisposal) {
    const auto events = New<InGameEventManager>();
    const auto listener = New<Listener>();
    events->RegisterHandler("custom", listener.Get(), &Listener::Heard);
    events->Dispose();
    events->BroadcastEvent("custom");
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_TRUE(events->IsKnown("custom"));
}

}  // namespace
}  // namespace Scrimlands
