#include "harness/Bench.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<size_t> g_allocations = 0;

auto& Benchmarks() {
    static std::map<std::string_view, void (*)(Bench::Report&)> benchmarks;
    return benchmarks;
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Bench {

void Report::AtMost(std::string_view name, double value, double limit, std::string_view unit) {
    Row(name, value, "<=", limit, unit, value <= limit);
}

void Report::AtLeast(std::string_view name, double value, double limit, std::string_view unit) {
    Row(name, value, ">=", limit, unit, value >= limit);
}

void Report::Row(std::string_view name, double value, std::string_view relation, double limit, std::string_view unit,
                 bool ok) {
    fmt::print("{:<64} {:>10.3f} {:<6} {} {:<8g} {}\n", name, value, unit, relation, limit, ok ? "ok" : "MISS");
    std::fflush(stdout);
    if (!ok) ++m_misses;
}

double MedianSeconds(int repetitions, const std::function<void()>& work) {
    work();
    std::vector<double> seconds(repetitions);
    for (double& taken : seconds) {
        const auto start = std::chrono::steady_clock::now();
        work();
        taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

size_t CountAllocations(const std::function<void()>& work) {
    const size_t before = g_allocations;
    work();
    return g_allocations - before;
}

bool Register(std::string_view name, void (*run)(Report&)) {
    return Benchmarks().emplace(name, run).second;
}

}  // namespace Bench

/// Runs every benchmark, or those whose names contain one of the arguments.
int main(int argc, char** argv) {
    Bench::Report report;
    int ran = 0;
    for (const auto& [name, run] : Benchmarks()) {
        const auto selects = [&name = name](const char* word) { return name.find(word) != name.npos; };
        if (argc > 1 && std::none_of(argv + 1, argv + argc, selects)) continue;
        run(report);
        ++ran;
    }
    if (ran == 0) fmt::print(stderr, "No benchmark matches.\n");
    return ran == 0 || report.Misses() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
