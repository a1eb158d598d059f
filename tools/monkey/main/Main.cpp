// scrimlands-monkey: plays the game without a window at random, and reports what broke.

#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "monkey/monkey/Monkey.h"

int main(int argc, char** argv) {
    Scrimlands::GameHost::Options options;
    Scrimlands::Monkey::Options play;
    std::string dataFolder;
    std::string size;

    CLI::App app(
        "Plays Scrimlands without a window at random: taps, drags and keys, checking now and then that the "
        "main menu can still be reached. Ends with 1 when an error reached a frame or a screen could not be "
        "left.");
    app.add_option("--data-dir", dataFolder, "Where the player's files are kept")->type_name("DIR");
    app.add_option("--seed", play.seed, "The seed of the play and of the game")->type_name("N");
    app.add_option("--steps", play.steps, "How many random actions")->type_name("N");
    app.add_option("--check-every", play.checkEvery, "How many steps apart the way back to the main menu is checked")
        ->type_name("N");
    app.add_option("--start-level", options.startLevel, "The level at which a new account starts")->type_name("N");
    app.add_option("--avoid", play.avoid, "Never press a button with this word, such as \"delete\"")->type_name("WORD");
    app.add_option("--server", options.serverUrl, "The backend to play against, in place of the built-in one")
        ->type_name("URL");
    app.add_option("--size", size, "The size of the screen in pixels, such as 1920x1080")->type_name("WxH");
    app.add_flag("--ride", play.rides, "Now and then ride a run to its end as the autopilot does");
    app.add_flag("--verbose", options.verbose, "Copy the log to the terminal");
    // Help arrives as an exception derived from ParseError, hence its own handler ahead of the
    // general one. Mistakes in the command line end with 2, which keeps them apart from the 1 of a
    // failed play.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "scrimlands-monkey: {} (see --help)\n", error.what());
        return 2;
    }
    // Each side must lie within the limits of SizeNamed: "60x800" is refused because 60 is below
    // 64.
    if (!size.empty()) {
        const std::optional<engine::int2> parsed = Scrimlands::GameHost::SizeNamed(size);
        if (!parsed) {
            fmt::print(stderr, "scrimlands-monkey: --size takes WIDTHxHEIGHT, such as 1280x720, not \"{}\"\n", size);
            return 2;
        }
        options.size = *parsed;
    }
    options.dataFolder = dataFolder;
    // One seed feeds both the monkey's choices and the game, and through the host's options the
    // local backend. It is set even without --seed, from the default in `play`.
    options.randomSeed = play.seed;
    // Has to follow the parsing of --size: the monkey picks its random points within these bounds
    // and ignores buttons outside them.
    play.screen = {float(options.size.x), float(options.size.y)};

    try {
        // Takes what the driver writes, so that standard output carries the report alone. It is
        // declared before the driver that holds on to it, and so outlives it.
        std::ostringstream driven;
        std::unique_ptr<Scrimlands::GameHost> host;
        std::unique_ptr<Scrimlands::Driver> driver;
        // Serves the first start and each restart after the game has quit. The old driver goes
        // before its host, and the old host before the new one is made: its destructor writes the
        // clock file that the next host reads, and gives back the umask that the next one sets.
        // The options are copied, not moved, so that a restart gets the same ones.
        const auto start = [&]() -> Scrimlands::Driver& {
            driver.reset();
            host.reset();
            host = std::make_unique<Scrimlands::GameHost>(options);
            host->Start();
            driver = std::make_unique<Scrimlands::Driver>(*host, driven);
            return *driver;
        };
        // A restart destroys the driver passed here; Play then goes on with the one that `start`
        // returns.
        Scrimlands::Monkey monkey(start(), play, start);
        // Called after a step, with progress on standard error once every 1000; returning false
        // would end the play early.
        const Scrimlands::Monkey::Report report = monkey.Play([](int step) {
            if (step % 1000 == 0) fmt::print(stderr, "step {}\n", step);
            return true;
        });
        fmt::print("{}", report.Summary());
        return report.Passed() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "scrimlands-monkey: {}\n", error.what());
        return 1;
    }
}
