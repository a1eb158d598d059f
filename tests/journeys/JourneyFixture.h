#pragma once

#include <sstream>

#include "drive/driver/Driver.h"
#include "game/protocol/Enums.h"
#include "support/common/TempFolder.h"

namespace Scrimlands {
class ZvPopupState;
}

namespace Journeys {

/// The whole game, with its backend, in a new data folder, played by the driver.
class Journey : public ::testing::Test {
protected:
    explicit Journey(std::string platform = "LinuxPlayer");
    /// The same on a window of this size, whatever SCRIMLANDS_SCREEN says.
    Journey(std::string platform, engine::int2 size);
    /// The level at which the local backend starts new accounts, with all that the trials before it give.
    struct StartLevel {
        int level = 1;
    };
    /// A new player who starts at that level, on the window that SCRIMLANDS_SCREEN gives.
    explicit Journey(StartLevel start);
    /// The same on a window of this size.
    Journey(StartLevel start, engine::int2 size);

    /// Runs until start-up is over and the home track has been entered, answering the start-up's prompts as a
    /// player who accepts them would. False when that does not happen in time.
    bool ReachHomeTrack(double limitSeconds = 300);
    /// Restarts the application, and runs until a new game has entered its main menu and its fade from black is over.
    /// False when that does not happen within `limitSeconds`.
    bool RestartToMainMenu(double limitSeconds);
    /// Whether the black screen, which takes every press while it shows, covers the screen now, as it does for a
    /// second after each start.
    bool IsCovered() const;
    /// Runs until the black screen has gone; false when it stays.
    bool AwaitUncovered(double limitSeconds = 10);
    /// Whether the popup's frame shows its content at full strength, as it does while it takes taps; while it holds
    /// them off as it comes, its content shows faint.
    static bool LooksReady(const Scrimlands::ZvPopupState& popup);
    /// Signs in with the driver's command "sign-in NAME PASSWORD": the name has no blanks, the password may. False, and
    /// a failure, when the prompt does not come.
    bool SignIn(const std::string& name, const std::string& password);
    /// Presses a button if one answers to that now.
    bool TapIfShown(std::string_view what);
    /// Answers BUY to the question that a purchase for gems asks first, once it has come; false, and a failure, when
    /// it does not come or the tap goes elsewhere.
    bool ConfirmPurchase();
    /// Taps the middle of the element, as a player would, two steps after the last and before the next.
    void Tap(Pravix::UIElement element);
    /// Presses an element with the pointer, as a player would, once nothing (such as a fading black screen) covers
    /// it; false (and a failure) when the press keeps going to something else.
    bool Press(Pravix::UIElement element);
    /// Rides a run of `score` to its finish in the jam whose session is open once its lobby has come, as the jam's play
    /// state would report it; false when the session does not open or the backend does not answer in time.
    bool PostJamScore(Scrimlands::Sport sport, int score);
    /// Keeps a picture of the screen as NAME.png when SCRIMLANDS_PICTURES names a folder, to be looked at; the window
    /// has the size that SCRIMLANDS_SCREEN gives as WIDTHxHEIGHT, or 1280 by 720.
    void Picture(std::string_view name);
    /// The line that a bail's failure screen shows under its message, for the run that bailed: the points of the run
    /// and those of the combo that the bail dropped, or that none were scored.
    static std::string BailPointsLine();
    /// What went wrong, for a failed expectation.
    std::string Report() const { return m_driver.Dump() + "\n" + m_log.str(); }

    Testing::TempFolder m_folder;
    Scrimlands::GameHost m_host;
    std::ostringstream m_log;
    Scrimlands::Driver m_driver{m_host, m_log};
};

}  // namespace Journeys
