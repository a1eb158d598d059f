#pragma once

#include <random>

#include "drive/driver/Driver.h"

namespace Scrimlands {

/// Plays the game at random through the driver: taps on buttons and anywhere, drags and keys, with a few frames
/// between them. Now and then it checks that it can still find its way back to the main menu.
class Monkey {
public:
    struct Options {
        uint32_t seed = 1;
        int steps = 100'000;
        /// How many steps apart the way back to the main menu is checked; 0 for only at the end.
        int checkEvery = 5'000;
        /// How many presses the way back may take, and how much game time, before the screen counts as one that
        /// cannot be left.
        int leaveAttempts = 300;
        double leaveSeconds = 600;
        /// Buttons whose key, name or text holds one of these words are never pressed, as "delete" keeps the
        /// account.
        std::vector<std::string> avoid;
        /// The screen's size in pixels, within which points are drawn.
        engine::float2 screen{1280, 720};
        /// Now and then rides a run that is under way to its end, well or badly, as the autopilot does: the screens
        /// after a run are seldom reached by chance.
        bool rides = false;
    };

    struct Report {
        int steps = 0;
        int taps = 0, drags = 0, keys = 0, texts = 0, rides = 0;
        /// How often the way back was checked, and how often the game was restarted because it had quit.
        int checks = 0;
        int restarts = 0;
        /// Each state that was seen, with the steps that it was the active one in.
        std::map<std::string, int> states;
        /// The errors that reached a frame's boundary.
        std::vector<std::string> errors;
        /// A dump of each screen that could not be left, with the step at which it was.
        std::vector<std::string> stuck;

        bool Passed() const { return errors.empty() && stuck.empty(); }
        std::string Summary() const;
    };

    /// Starts the game again after it has quit, in the same data folder, and gives the driver of the new one.
    using StartAgain = std::function<Driver&()>;

    /// Without `startAgain`, a game that quits ends the play.
    Monkey(Driver& driver, Options options, StartAgain startAgain = {});

    /// Plays every step. `onStep` hears each step's number, and may end the play early by returning false.
    Report Play(const std::function<bool(int step)>& onStep = {});

    /// One random action.
    void Step();
    /// Presses the ways out of screens and popups until the main menu is shown with nothing over it. False when that
    /// does not happen within the options' limits.
    bool ReturnToMainMenu();
    /// Whether the main menu is shown with nothing over it.
    bool AtMainMenu() const;

private:
    int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    engine::float2 RandomPoint();
    /// Whether a tap there would press a button to avoid.
    bool OnAvoided(engine::float2 point) const;
    /// The buttons shown now, without those to avoid.
    std::vector<Driver::Button> Buttons() const;
    void Settle();
    /// Holds the key down for a number of steps.
    void PressKey(const std::string& key, int steps);

    bool HasQuit() const;

    Driver* m_driver;
    Options m_options;
    StartAgain m_startAgain;
    std::mt19937 m_random;
    Report m_report;
};

}  // namespace Scrimlands
