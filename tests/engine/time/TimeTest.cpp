#include <thread>

#include "engine/time/Time.h"

namespace engine {
namespace {

TEST(TimeTest, ASteppedFrameLastsOnePeriodAndOnlyGameTimeIsScaled) {
    Time time(true);
    time.SetUtcNow(FromUnixMilliseconds(1'000'000));
    time.SetTargetFrameRate(20);
    time.SetTimeScale(0.5f);
    for (int i = 0; i < 40; ++i) time.BeginFrame();

    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.025f);
    EXPECT_NEAR(time.ElapsedTime(), 1, 1e-5);
    EXPECT_NEAR(time.UnscaledTime(), 2, 1e-5);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 2, 1e-9);
    EXPECT_EQ(ToUnixMilliseconds(time.UtcNow()), 1'002'000);
}

TEST(TimeTest, SkipsAndStallsMoveTheClocksButAreNotSimulated) {
    Time time(true);
    const DateTime start = time.UtcNow();
    time.Skip(3600);
    time.SetFrameLength(5);
    time.BeginFrame();

    EXPECT_EQ(time.UtcNow() - start, FromSeconds(3605));
    EXPECT_FLOAT_EQ(time.DeltaTime(), Time::MAXIMUM_DELTA_TIME);
}

TEST(TimeTest, TheMachinesClockPacesFramesAndGameTimeKeepsUpWithIt) {
    using namespace std::chrono;
    constexpr int RATE = 50;
    Time time(false);
    time.SetTargetFrameRate(RATE);
    const auto start = steady_clock::now();
    auto lastFrame = start;
    while (lastFrame - start < milliseconds(600)) {
        time.BeginFrame();
        lastFrame = steady_clock::now();
        // A slow frame now and then, as a display that misses its refresh makes.
        if (time.FrameCount() % 10 == 0) std::this_thread::sleep_for(milliseconds(35));
        time.WaitForNextFrame();
    }
    const double seconds = duration<double>(lastFrame - start).count();

    // A frame that is nearly on time counts as one period, and the rest is carried into the next.
    constexpr double PERIOD = 1.0 / RATE;
    EXPECT_NEAR(double(time.FrameCount()), RATE * seconds, 5);
    EXPECT_NEAR(time.UnscaledTime(), seconds + PERIOD, 2 * PERIOD);
}

}  // namespace
}  // namespace engine
