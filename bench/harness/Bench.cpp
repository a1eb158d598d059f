/*
 * Runs the registered benchmarks and counts allocations for them. Benchmarks enter a shared table
 * during static initialisation, before main. The main process then starts this same program again
 * for each selected name; that child runs the one benchmark, prints its rows and tells by its exit
 * status whether a limit was missed. The replaced operator new and delete feed the global counters
 * that CountAllocations and AllocatedMegabytes read.
 */
#include "harness/Bench.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

std::atomic<size_t> g_allocations = 0;
/// As the allocator counts them, with their rounding.
std::atomic<int64_t> g_allocatedBytes = 0;

auto& Benchmarks() {
    // Local to the function, so that it exists at the first Register call, whichever source file's
    // static initialiser runs first.
    static std::map<std::string_view, void (*)(Bench::Report&)> benchmarks;
    return benchmarks;
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size ? size : 1)) {
        g_allocatedBytes.fetch_add(int64_t(malloc_usable_size(memory)), std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // The size has to be read before free, and by the same function as in operator new, so that
    // both sides of the sum match.
    if (memory) g_allocatedBytes.fetch_sub(int64_t(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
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
    // Of 5 sorted times this is index 2; of an even number, the upper of the middle two.
    // `repetitions` must be at least 1.
    return seconds[seconds.size() / 2];
}

size_t CountAllocations(const std::function<void()>& work) {
    const size_t before = g_allocations;
    work();
    return g_allocations - before;
}

double AllocatedMegabytes() {
    return double(g_allocatedBytes.load(std::memory_order_relaxed)) / (1 << 20);
}

bool Register(std::string_view name, void (*run)(Report&)) {
    // A name already taken keeps its first function, and the answer is false. The table holds only
    // a view of the name, so the text must outlive it, as the literals from SCRIMLANDS_BENCH do.
    return Benchmarks().emplace(name, run).second;
}

}  // namespace Bench

namespace {

constexpr std::string_view ONE = "--one";

/// Runs the benchmark in a process of its own, so that what another one left behind in memory, threads or caches
/// counts in none of its rows. True when every row held.
bool RunApart(std::string_view name) {
    std::fflush(stdout);
    const std::string one(ONE), benchmark(name);
    char* arguments[] = {const_cast<char*>("scrimlands-bench"), const_cast<char*>(one.c_str()),
                         const_cast<char*>(benchmark.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0) {
        fmt::print(stderr, "{}: could not be started\n", name);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) fmt::print(stderr, "{}: ended by signal {}\n", name, WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

/// Runs every benchmark, or those whose names contain one of the arguments, each in a process of its own.
int main(int argc, char** argv) {
    // Checked before the name filters: taken as a filter, the child's own argument would select
    // the benchmark again and start yet another process, without end.
    if (argc == 3 && argv[1] == ONE) {
        const auto found = Benchmarks().find(argv[2]);
        if (found == Benchmarks().end()) return EXIT_FAILURE;
        Bench::Report report;
        // An exception that escapes the benchmark aborts the child, which RunApart reports as a
        // signal and counts as failed.
        found->second(report);
        return report.Misses() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    int ran = 0, failed = 0;
    for (const auto& [name, run] : Benchmarks()) {
        // Matches any part of the name, case included: "Ride" selects RideFrame but not WholeGame.
        const auto selects = [&name = name](const char* word) { return name.find(word) != name.npos; };
        if (argc > 1 && std::none_of(argv + 1, argv + argc, selects)) continue;
        if (!RunApart(name)) ++failed;
        ++ran;
    }
    if (ran == 0) fmt::print(stderr, "No benchmark matches.\n");
    return ran == 0 || failed > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
