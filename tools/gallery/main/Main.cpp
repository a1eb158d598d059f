// scrimlands-gallery: lists the game's layouts, or draws each into a picture.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "gallery/stage/LayoutStage.h"

namespace Gallery {
namespace {

/// Every class without patterns. A pattern is a name, or the start of one and "*".
std::vector<const LayoutClass*> Select(const std::vector<std::string>& patterns) {
    std::vector<const LayoutClass*> selected;
    // The conditional yields a temporary vector, a copy when patterns were given. The loop keeps
    // it alive to its end, so the string views into it stay valid.
    for (std::string_view pattern : patterns.empty() ? std::vector<std::string>{"*"} : patterns) {
        // Compared again after the search, so one misspelt pattern throws even when others
        // matched. A class that fits two patterns is added twice.
        const size_t before = selected.size();
        for (const auto& [name, layoutClass] : LayoutRegistry::Classes()) {
            // "*" alone leaves an empty prefix, with which every name starts; "Shop*" takes the
            // names that start with "Shop".
            const bool byPrefix = pattern.ends_with('*') && name.starts_with(pattern.substr(0, pattern.size() - 1));
            if (byPrefix || name == pattern) selected.push_back(&layoutClass);
        }
        if (selected.size() == before) throw std::invalid_argument(fmt::format("There is no layout {}.", pattern));
    }
    return selected;
}

/// False when the content lacks something.
bool Draw(const std::vector<const LayoutClass*>& classes, const std::filesystem::path& folder, engine::int2 size) {
    std::filesystem::create_directories(folder);
    LayoutStage stage(size);
    bool complete = true;
    for (const LayoutClass* layoutClass : classes) {
        stage.Show(*layoutClass);
        // Saved before everything is revealed, so hidden elements stay out of the picture. What
        // they lack is still reported, because the list gathers from both steps until TakeMissing
        // empties it.
        stage.SavePicture(folder / fmt::format("{}.png", layoutClass->name));
        stage.RevealEverything();
        for (const std::string& resource : stage.TakeMissing()) {
            fmt::print(stderr, "{}: missing {}\n", layoutClass->name, resource);
            // The loop goes on, so that one run names what is missing from all the selected
            // classes; main turns the false result into a failing exit code.
            complete = false;
        }
    }
    return complete;
}

}  // namespace
}  // namespace Gallery

int main(int argc, char** argv) {
    bool list = false;
    std::string folder;
    std::array<int, 2> size{Gallery::LayoutStage::FULL_SCREEN.x, Gallery::LayoutStage::FULL_SCREEN.y};
    std::vector<std::string> patterns;

    CLI::App app("Lists the layouts of Scrimlands, or draws them without a display.");
    // Exactly one of the two options in this group must be given, so below, a false `list` means
    // that --out was used.
    auto* mode = app.add_option_group("what to do")->require_option(1);
    mode->add_flag("--list", list, "Print the name of every class");
    mode->add_option("--out", folder, "Draw each class to DIR/CLASS.png")->type_name("DIR");
    // The delimiter splits "800x600" into the two numbers, each checked against the range on its
    // own. Without extra arguments, the option leaves the class names after it to `classes`.
    app.add_option("--size", size, "The size of the container")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 4096))
        ->type_name("WxH");
    app.add_option("classes", patterns, "Names, or their start and '*'; all by default");
    // The macro returns from main by itself, for --help as well as for a wrong command line.
    CLI11_PARSE(app, argc, argv);

    try {
        // Selecting comes before any stage exists, so an unknown name fails without starting an
        // engine, and does so with --list too.
        const auto classes = Gallery::Select(patterns);
        if (!list) return Gallery::Draw(classes, folder, {size[0], size[1]}) ? EXIT_SUCCESS : EXIT_FAILURE;
        for (const Pravix::LayoutClass* layoutClass : classes) fmt::print("{}\n", layoutClass->name);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "scrimlands-gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
