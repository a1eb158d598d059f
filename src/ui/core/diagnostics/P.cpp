/*
 * Adds up the time of nested, named samples in one global profile. Opening a sample makes it the
 * current one and closing it returns to its master, so the two must come in pairs. `StartFrame`
 * counts the frames and periodically logs and clears the sums. The measuring functions stand apart
 * from the profile.
 */
#include "ui/core/diagnostics/P.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/diagnostics/Diag.h"

namespace Pravix {

namespace {

constexpr int FRAME_AVERAGE = 30;
constexpr int NO_SAMPLE = -1;

struct Sample {
    std::string name;
    // The row of the enclosing sample, or `NO_SAMPLE` at the top.
    int master;
    std::optional<int64_t> started;
    int64_t elapsed;
};

struct Profile {
    // `NO_SAMPLE` becomes a huge index here, so `EndSample` without an open sample throws
    // `std::out_of_range`.
    Sample& operator[](int row) { return samples.at(static_cast<size_t>(row)); }

    std::vector<Sample> samples;
    int current = NO_SAMPLE;
    int elapsedFrames = 0;
} g_profile;

int64_t TicksOf(const Action& action, int iterations) {
    const int64_t start = ClockTicks();
    for (int i = 0; i < iterations; ++i) action();
    return ClockTicks() - start;
}

}  // namespace

void P::StartFrame() {
    // The check precedes the count, so the 31st call logs the thirty frames before it.
    if (g_profile.elapsedFrames >= FRAME_AVERAGE) {
        for (Sample& sample : g_profile.samples) {
            // Only the time is cleared; the rows stay, and so do the numbers that callers hold.
            D::L(sample.name, FormatMilliseconds(std::exchange(sample.elapsed, 0) / g_profile.elapsedFrames) + "ms");
        }
        g_profile.elapsedFrames = 0;
    }
    ++g_profile.elapsedFrames;
}

int P::InitSample(std::string_view name) {
    std::vector<Sample>& samples = g_profile.samples;
    // The master counts too: one name under two masters gets two rows.
    const auto known = std::ranges::find_if(
        samples, [&](const Sample& sample) { return sample.master == g_profile.current && sample.name == name; });
    const auto row = static_cast<int>(known - samples.begin());
    if (known == samples.end()) {
        if (row == MAX_SAMPLE_COUNT) throw InvalidOperationError("The profiler has too many samples.");
        samples.push_back({std::string(name), g_profile.current, {}, 0});
    }
    return g_profile.current = row;
}

void P::StartSample(std::string_view name) {
    ContinueSample(InitSample(name));
}

void P::ContinueSample(int sample) {
    g_profile[sample].started = ClockTicks();
}

void P::PauseSample(int sample) {
    if (const auto started = std::exchange(g_profile[sample].started, {})) {
        g_profile[sample].elapsed += ClockTicks() - *started;
    }
}

void P::EndSample() {
    PauseSample(g_profile.current);
    g_profile.current = g_profile[g_profile.current].master;
}

int64_t P::Measure(const Action& action, int iterations) {
    // The division drops the fraction: 25,000 ticks give 2.
    return TicksOf(action, iterations) / TICKS_PER_MILLISECOND;
}

std::string P::MeasureA(ITest& test, int iterations) {
    return FormatMilliseconds(TicksOf([&] { test.A(); }, iterations));
}

std::string P::MeasureB(ITest& test, int iterations) {
    return FormatMilliseconds(TicksOf([&] { test.B(); }, iterations));
}

}  // namespace Pravix
