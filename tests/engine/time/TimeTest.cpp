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
    Time time(false);
    time.SetTargetFrameRate(50);
    const auto start = steady_clock::now();
    while (steady_clock::now() - start < milliseconds(600)) {
        time.BeginFrame();
        // A slow frame now and then, as a display that misses its refresh makes.
        if (time.FrameCount() % 10 == 0) std::this_thread::sleep_for(milliseconds(35));
        time.WaitForNextFrame();
    }
    const double seconds = duration<double>(steady_clock::now() - start).count();

    EXPECT_NEAR(double(time.FrameCount()), 50 * seconds, 4);
    EXPECT_NEAR(time.UnscaledTime(), seconds, 0.05);
    EXPECT_NEAR(time.RealtimeSinceStartup(), seconds, 0.05);
}

}  // namespace
}  // namespace engine
