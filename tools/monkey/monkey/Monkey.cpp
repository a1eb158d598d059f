#include "monkey/monkey/Monkey.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

/// The keys that a player of this game may hit, and a few more.
constexpr std::array KEYS{"A",   "D",  "S",    "SPACE", "P",     "ESCAPE", "ENTER", "BACKSPACE",
                          "TAB", "UP", "DOWN", "LEFT",  "RIGHT", "W",      "Q",     "1"};

/// Texts that a player might type into a field.
constexpr std::array TEXTS{"rider", "", "  ", "ÄÖü 世界", "%s%n{0}", "<b>", "a very long name for a rider indeed"};

/// The words of the buttons that lead out of a screen or a popup, the likeliest first.
constexpr std::array WAYS_OUT{"close",  "back",  "exit",     "quit",    "home",  "later",   "no",   "cancel",
                              "skip",   "ok",    "continue", "claim",   "done",  "collect", "next", "accept",
                              "resume", "pause", "choose",   "confirm", "retry", "restart"};

const std::string MAIN_MENU_STATE = "NewMainMenuState";

/// How much game time a ride may take before the play goes on without it.
constexpr double RIDE_SECONDS = 120;

/// The words of a key, name or text: its runs of letters, in lower case.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool HasWord(const Driver::Button& button, std::string_view word) {
    for (const std::string* field : {&button.key, &button.name, &button.text}) {
        const std::vector<std::string> words = Words(*field);
        if (std::ranges::find(words, word) != words.end()) return true;
    }
    return false;
}

}  // namespace

std::string Monkey::Report::Summary() const {
    std::string text = fmt::format(
        "{} steps: {} taps, {} drags, {} keys, {} texts, {} rides; {} checks of the way back, {} "
        "restarts; {} errors, {} screens that could not be left\n",
        steps, taps, drags, keys, texts, rides, checks, restarts, errors.size(), stuck.size());
    std::vector<std::pair<std::string, int>> seen(states.begin(), states.end());
    std::ranges::sort(seen, std::greater<>(), &std::pair<std::string, int>::second);
    for (const auto& [state, count] : seen) text += fmt::format("  {} {}\n", count, state);
    for (const std::string& error : errors) text += "error: " + error + "\n";
    for (const std::string& dump : stuck) text += "stuck: " + dump + "\n";
    return text;
}

Monkey::Monkey(Driver& driver, Options options, StartAgain startAgain)
    : m_driver(&driver), m_options(std::move(options)), m_startAgain(std::move(startAgain)), m_random(m_options.seed) {}

bool Monkey::HasQuit() const {
    return engine::Engine::Current().Application().IsQuitRequested();
}

Monkey::Report Monkey::Play(const std::function<bool(int step)>& onStep) {
    m_report = {};
    const UnhandledErrorHandler previous =
        SetUnhandledErrorHandler([this](std::string_view where, const std::exception& error) {
            m_report.errors.push_back(fmt::format("step {}: in {}: {}", m_report.steps, where, error.what()));
        });
    for (int step = 1; step <= m_options.steps; ++step) {
        m_report.steps = step;
        if (HasQuit()) {
            if (!m_startAgain) break;
            m_driver = &m_startAgain();
            ++m_report.restarts;
        }
        Step();
        for (const std::string& id : m_driver->ActiveStateIds()) ++m_report.states[id];
        const bool last = step == m_options.steps;
        if (last || (m_options.checkEvery > 0 && step % m_options.checkEvery == 0)) {
            ++m_report.checks;
            if (!HasQuit() && !ReturnToMainMenu()) {
                m_report.stuck.push_back(fmt::format("step {}:\n{}", step, m_driver->Dump()));
                break;
            }
        }
        if (onStep && !onStep(step)) break;
    }
    SetUnhandledErrorHandler(previous);
    return m_report;
}

std::vector<Driver::Button> Monkey::Buttons() const {
    std::vector<Driver::Button> buttons = m_driver->Buttons();
    std::erase_if(buttons, [this](const Driver::Button& button) {
        // A button scrolled off the screen cannot be pressed by a finger.
        const engine::float2 at = button.center;
        if (at.x < 0 || at.y < 0 || at.x > m_options.screen.x || at.y > m_options.screen.y) return true;
        return std::ranges::any_of(m_options.avoid, [&](const std::string& word) { return HasWord(button, word); });
    });
    return buttons;
}

bool Monkey::OnAvoided(engine::float2 point) const {
    if (m_options.avoid.empty()) return false;
    for (const Driver::Button& button : m_driver->Buttons()) {
        if (std::ranges::none_of(m_options.avoid, [&](const std::string& word) { return HasWord(button, word); }))
            continue;
        const Float2 half = button.element.ScreenSize() / 2.0f;
        if (std::abs(point.x - button.center.x) <= half.x && std::abs(point.y - button.center.y) <= half.y) return true;
    }
    return false;
}

engine::float2 Monkey::RandomPoint() {
    return {std::uniform_real_distribution<float>(0, m_options.screen.x)(m_random),
            std::uniform_real_distribution<float>(0, m_options.screen.y)(m_random)};
}

void Monkey::PressKey(const std::string& key, int steps) {
    m_driver->Key(key, true);
    m_driver->Step(steps);
    m_driver->Key(key, false);
}

void Monkey::Settle() {
    m_driver->Step(Uniform(0, 3));
}

void Monkey::Step() {
    if (m_options.rides && m_driver->IsStateActive("HudState") && Chance(0.1)) {
        try {
            m_driver->Ride(RIDE_SECONDS, Chance(0.3));
        } catch (const DriveError&) {
            // A run that the autopilot cannot ride, or that was still being set up: the play goes on from here.
        }
        ++m_report.rides;
        Settle();
        return;
    }
    const int roll = Uniform(0, 99);
    if (roll < 55) {
        const std::vector<Driver::Button> buttons = Buttons();
        if (!buttons.empty()) {
            m_driver->TapAt(buttons[size_t(Uniform(0, int(buttons.size()) - 1))].center);
            ++m_report.taps;
        }
    } else if (roll < 70) {
        const engine::float2 point = RandomPoint();
        if (!OnAvoided(point)) {
            m_driver->TapAt(point);
            ++m_report.taps;
        }
    } else if (roll < 80) {
        m_driver->Drag(RandomPoint(), RandomPoint());
        ++m_report.drags;
    } else if (roll < 97) {
        PressKey(KEYS[size_t(Uniform(0, int(KEYS.size()) - 1))], Uniform(0, 12));
        ++m_report.keys;
    } else {
        m_driver->Type(TEXTS[size_t(Uniform(0, int(TEXTS.size()) - 1))]);
        ++m_report.texts;
    }
    Settle();
}

bool Monkey::AtMainMenu() const {
    const Game* game = Game::TryInstance();
    if (!game || !Game::RootState() || !Game::RootState()->EnteredMainMenu()) return false;
    const std::vector<std::string> ids = m_driver->ActiveStateIds();
    return !ids.empty() && ids.front() == MAIN_MENU_STATE;
}

bool Monkey::ReturnToMainMenu() {
    engine::Engine& engine = engine::Engine::Current();
    const double end = engine.Time().RealtimeSinceStartup() + m_options.leaveSeconds;
    // Ways out that were pressed and changed nothing, such as the close button of a popup under the one on top:
    // a player tries something else, and so does the monkey.
    std::vector<engine::float2> useless;
    std::optional<engine::float2> pressed;
    std::vector<std::string> before;
    for (int attempt = 0; attempt < m_options.leaveAttempts; ++attempt) {
        // A screen that is still coming in is given a moment before it counts.
        m_driver->Step(5);
        if (AtMainMenu()) return true;
        if (HasQuit() || engine.Time().RealtimeSinceStartup() >= end) return false;
        if (pressed && m_driver->ActiveStateIds() == before) useless.push_back(*pressed);
        pressed.reset();

        // P hides the whole interface, and shows it again.
        if (!App::UI().Visible()) {
            PressKey("P", 1);
            continue;
        }

        const std::vector<Driver::Button> buttons = Buttons();
        std::optional<Driver::Button> chosen;
        for (const char* word : WAYS_OUT) {
            // The last of several is the one in front.
            for (auto button = buttons.rbegin(); button != buttons.rend() && !chosen; ++button) {
                const bool tried = std::ranges::find(useless, button->center) != useless.end();
                if (!tried && HasWord(*button, word)) chosen = *button;
            }
            if (chosen) break;
        }
        bool wayOut = chosen.has_value();
        // Now and then anything else is tried, and anything at all when no way out is left.
        if (!buttons.empty() && (!chosen || Chance(0.2))) {
            chosen = buttons[size_t(Uniform(0, int(buttons.size()) - 1))];
            wayOut = false;
        }
        if (chosen) {
            if (wayOut) {
                pressed = chosen->center;
                before = m_driver->ActiveStateIds();
            }
            m_driver->TapAt(chosen->center);
        } else {
            // Nothing to press: the pages of a tutorial go on with a tap anywhere, and loading goes on by itself.
            m_driver->TapAt(m_options.screen / 2.0f);
            m_driver->Step(30);
        }
    }
    return AtMainMenu();
}

}  // namespace Scrimlands
