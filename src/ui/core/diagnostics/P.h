#pragma once

namespace Pravix {

/// A profiler of named samples, which logs the average of each every thirty frames.
class P {
public:
    static constexpr int MAX_SAMPLE_COUNT = 128;

    /// Two ways of doing one thing.
    class ITest {
    public:
        virtual ~ITest() = default;
        virtual void A() = 0;
        virtual void B() = 0;
    };

    static void StartFrame();

    /// Opens a sample inside the current one. The same name in the same place adds up in one row.
    static void StartSample(std::string_view name);
    static void EndSample();

    /// Opens a sample without timing it yet, and returns its row. Throws `InvalidOperationError` with all rows in use.
    static int InitSample(std::string_view name);
    static void ContinueSample(int sample);
    static void PauseSample(int sample);

    /// Whole milliseconds.
    static int64_t Measure(const Action& action, int iterations);
    /// Milliseconds with two decimals.
    static std::string MeasureA(ITest& test, int iterations);
    static std::string MeasureB(ITest& test, int iterations);
};

}  // namespace Pravix
