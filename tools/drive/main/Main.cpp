// scrimlands-drive: plays the real game without a window, by commands from a script or from standard input.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver/Driver.h"

// The exit code tells the caller how far it got: 2 for a command line or script file that cannot
// be used, found before the game starts, 1 for an exception from the game or a run that the driver
// reports as failed, 0 for success or help.
int main(int argc, char** argv) {
    Scrimlands::GameHost::Options options;
    std::string dataFolder;
    std::string platform = "linux";
    std::string script;
    std::string size;

    CLI::App app(
        "Plays Scrimlands without a window, one command a line. Commands: dump, tap WHAT, tap X Y, "
        "follow, drag X Y X Y, key NAME down|up, type TEXT, step N, wait STATE_ID, skip SECONDS, ride [badly], shot "
        "FILE.png.");
    app.add_option("--data-dir", dataFolder, "Where the player's files are kept")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "The backend to play against, in place of the built-in one")
        ->type_name("URL");
    app.add_option("--platform", platform, "The platform to behave as: linux, android or ios")->type_name("NAME");
    app.add_option("--size", size, "The size of the screen in pixels, such as 1920x1080")->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Copy the log to the terminal");
    app.add_option("script", script, "The commands; standard input when there is none")->type_name("SCRIPT");
    try {
        // CLI11 reports --help by throwing CallForHelp, which is itself a kind of ParseError. Its
        // handler has to come first, or asking for help would be printed as an error and end with
        // 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "scrimlands-drive: {} (see --help)\n", error.what());
        return 2;
    }
    const std::optional<std::string> platformName = Scrimlands::GameHost::PlatformNamed(platform);
    if (!platformName) {
        fmt::print(stderr, "scrimlands-drive: --platform takes linux, android or ios, not \"{}\"\n", platform);
        return 2;
    }
    options.platform = *platformName;
    // Without --size the 1280x720 of the options stands. "1920x1080" is read as 1920, 'x' and
    // 1080; "1920x1080p" leaves a fourth item and is refused, as is "1920x".
    if (!size.empty()) {
        const std::optional<engine::int2> parsed = Scrimlands::GameHost::SizeNamed(size);
        if (!parsed) {
            fmt::print(stderr, "scrimlands-drive: --size takes WIDTHxHEIGHT, such as 1280x720, not \"{}\"\n", size);
            return 2;
        }
        options.size = *parsed;
    }
    options.dataFolder = dataFolder;

    // Opened before the host is made, so that a wrong path ends the program without starting an
    // engine or a backend.
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            fmt::print(stderr, "scrimlands-drive: cannot read {}\n", script);
            return 2;
        }
    }
    try {
        // The options are moved into the host and must not be read afterwards. The driver is
        // declared after the host that it is given, so it is destroyed first.
        Scrimlands::GameHost host(std::move(options));
        host.Start();
        Scrimlands::Driver driver(host, std::cout);
        return driver.Run(script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "scrimlands-drive: {}\n", error.what());
        return 1;
    }
}
