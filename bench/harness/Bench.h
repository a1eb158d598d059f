#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// Collects the figures of one benchmark. Each becomes a row: name, measured value, limit, and ok or MISS.
class Report {
public:
    void AtMost(std::string_view name, double value, double limit, std::string_view unit);
    void AtLeast(std::string_view name, double value, double limit, std::string_view unit);

    int Misses() const { return m_misses; }

private:
    void Row(std::string_view name, double value, std::string_view relation, double limit, std::string_view unit,
             bool ok);

    int m_misses = 0;
};

/// The median time of `work` in seconds, over `repetitions` calls that follow one call to warm up.
double MedianSeconds(int repetitions, const std::function<void()>& work);

/// How many times `work` calls operator new, on any thread.
size_t CountAllocations(const std::function<void()>& work);
/// The bytes that operator new has handed out on any thread and that are not deleted yet: the heap of the program's own
/// C++ code and of the C++ libraries that it loads, without what C code takes from malloc.
double AllocatedMegabytes();

bool Register(std::string_view name, void (*run)(Report&));

}  // namespace Bench

/// Defines a benchmark, whose body adds its figures to `report`.
#define SCRIMLANDS_BENCH(name)                                         \
    static void name(Bench::Report& report);                           \
    static const bool name##Registered = Bench::Register(#name, name); \
    static void name(Bench::Report& report)
