/*
 * Joins two independent random draws, one from each fixed word list, using the random source of
 * the current engine. Names can repeat: 31 adjectives and 28 nouns give 868 pairs, and nothing
 * remembers which were handed out.
 */
#include "framework/app/utilities/NameGenerator.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"

namespace Tolvex::NameGenerator {

namespace {

constexpr std::string_view ADJECTIVE_LIST[] = {
    "Dazzling", "Hungry",   "Radiant", "Mighty", "Smart", "Cool", "Chill",   "Snazzy", "Zesty",  "Slick",  "Sharp",
    "Wavy",     "Goofy",    "Regular", "Prime",  "Lil",   "Big",  "Groovy",  "Buff",   "Feisty", "Mellow", "Flossy",
    "Icy",      "Ultimate", "Nice",    "Gnarly", "Fast",  "Zen",  "Focused", "Cruzy",  "Vibey"};

constexpr std::string_view SUBSTANTIVE_LIST[] = {
    "Fan",     "Grom", "Ziggy",    "Stunter", "Rider",  "Ripper", "Tracer", "Skater", "Bolt",    "Ace",
    "Skipper", "Edge", "Prowler",  "Wobbler", "Surfer", "Duck",   "Cat",    "Scout",  "Bouncer", "Rookie",
    "Slammer", "Hero", "Mulligan", "Runner",  "Rocker", "Raver",  "Dancer", "Dreamer"};

// The bound comes from the span, so a list can change length without a change here, but it must
// not be empty. The view returned points at a string literal and so stays valid.
std::string_view Pick(std::span<const std::string_view> words) {
    return words[engine::Engine::Current().Random().Range(0, static_cast<int>(words.size()))];
}

}  // namespace

std::string Generate() {
    std::string name(Pick(ADJECTIVE_LIST));
    name += Pick(SUBSTANTIVE_LIST);
    return name;
}

}  // namespace Tolvex::NameGenerator
