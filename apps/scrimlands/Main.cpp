// The game. Unless it is given a server, it starts the local backend inside itself, on a free port of this machine.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "drive/host/GameHost.h"

namespace {

constexpr std::string_view VERSION = "1.0.0";

/// Reads "WxH".
/// Keeps what the sound and graphics libraries print away from the terminal, which shows only the game's own errors.
/// Answers where those go.
FILE* QuietenLibraries() {
    // The terminal needs a second descriptor first, since the dup2 below makes descriptor 2 itself
    // lead to /dev/null.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (terminal < 0 || nowhere < 0) return stderr;
    // Redirecting the descriptor, not just the stream, also silences C libraries that write to
    // descriptor 2 directly. Afterwards `nowhere` is a spare copy and can be closed.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    FILE* errors = fdopen(terminal, "w");
    return errors ? errors : stderr;
}

}  // namespace

int main(int argc, char** argv) {
    Scrimlands::GameHost::Options options{.windowed = true};
    std::string dataFolder;
    std::string size;
    std::string platform = "linux";

    CLI::App app("Scrimlands: BMX, skate and freerun on voxel tracks.");
    app.set_version_flag("--version", std::string(VERSION));
    app.add_option("--data-dir", dataFolder, "Where the player's files are kept")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "The backend to play against, in place of the built-in one")
        ->type_name("URL");
    app.add_option("--size", size, "The size of the window")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Start in full screen");
    app.add_option("--platform", platform, "The platform to behave as: linux, android or ios")->type_name("NAME");
    app.add_flag("--verbose", options.verbose, "Copy the log to the terminal");

    // CLI11 throws for --help and --version too, with types derived from ParseError, so they are
    // caught before it; otherwise --help would end with status 2 instead of 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::CallForVersion&) {
        fmt::print("scrimlands {}\n", VERSION);
        return 0;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "scrimlands: {} (see --help)\n", error.what());
        return 2;
    }

    // Empty means that --size was not given, and options.size then keeps its default.
    if (!size.empty()) {
        const std::optional<engine::int2> parsed = Scrimlands::GameHost::SizeNamed(size);
        if (!parsed) {
            fmt::print(stderr, "scrimlands: --size takes WIDTHxHEIGHT, such as 1280x720, not \"{}\"\n", size);
            return 2;
        }
        options.size = *parsed;
    }
    const std::optional<std::string> platformName = Scrimlands::GameHost::PlatformNamed(platform);
    if (!platformName) {
        fmt::print(stderr, "scrimlands: --platform takes linux, android or ios, not \"{}\"\n", platform);
        return 2;
    }
    options.platform = *platformName;
    options.dataFolder = dataFolder;

    // Done after the argument checks, so that their messages still reach stderr, and before the
    // host exists, so that whatever its libraries print is already diverted.
    FILE* errors = options.verbose ? stderr : QuietenLibraries();
    try {
        Scrimlands::GameHost host(std::move(options));
        host.Start();
        host.Run();
        return 0;
    } catch (const std::exception& error) {
        // Without --verbose, stderr may lead to /dev/null by now, so the message goes to the
        // stream that QuietenLibraries answered. The host is already destroyed here, as the
        // exception left its scope.
        fmt::print(errors, "scrimlands: {}\n", error.what());
        return 1;
    }
}
