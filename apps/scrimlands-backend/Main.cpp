// Runs the backend alone, so that several games on this machine can share its jams.

#include <csignal>

#include <CLI/CLI.hpp>

#include "backend/LocalBackend.h"

namespace {

constexpr int DEFAULT_PORT = 8470;

/// Holds back the signals that end a program, for `sigwait`. Threads that start later inherit that.
sigset_t BlockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    Scrimlands::Backend::BackendOptions options{.port = DEFAULT_PORT};

    CLI::App app(
        "The backend of Scrimlands. It listens on this machine only; give its address to the game's --server.");
    app.add_option("--port", options.port, "0 for any that is free")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where accounts and jams are kept")->required();
    app.add_option("--content-dir", options.contentFolder, "The built content, if not this build's own");
    CLI11_PARSE(app, argc, argv);

    const sigset_t endSignals = BlockEndSignals();
    try {
        const Scrimlands::Backend::LocalBackend backend(options);
        if (backend.StoreRepair()) fmt::print(stderr, "{}\n", backend.StoreRepair()->description);
        fmt::print("Listening at {}\n", backend.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&endSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
