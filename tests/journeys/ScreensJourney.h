#pragma once

#include "framework/app/App.h"
#include "framework/app/states/State.h"
#include "framework/app/states/StateTree.h"
#include "journeys/JourneyFixture.h"

namespace Scrimlands {
class NewMainMenuState;
namespace Backend {
struct Account;
}
}  // namespace Scrimlands

namespace Journeys {

/// A new player at the home track's main menu, once the menu has opened all that it opens by itself, in front of
/// which a screen that no menu opens is entered as a developer would enter it.
class ScreensJourney : public Journey {
protected:
    /// Frames without a popup after which the menu has opened all that it opens by itself.
    static constexpr int QUIET_FRAMES = 200;

    ScreensJourney() = default;
    /// The same on a window of this size.
    explicit ScreensJourney(engine::int2 size) : Journey("LinuxPlayer", size) {}
    explicit ScreensJourney(StartLevel start) : Journey(start) {}

    void SetUp() override;

    static Scrimlands::NewMainMenuState* Menu();

    /// The deepest state of the game of that kind, if any.
    template <class T>
    static T* Active() {
        return Scrimlands::Driver::ActiveState<T>();
    }

    bool Until(const std::function<bool()>& condition, double seconds = 60) {
        return m_driver.RunUntil(condition, seconds);
    }

    /// Taps a point of the screen that no screen's content covers: the dark underlay of a popup, for one.
    void TapOutside();
    /// Closes whatever popups the game opened by itself, until it has been quiet for a while.
    bool Quieten();
    /// The popups that are open now.
    static size_t OpenPopups();

    /// The signed-in player's account as the backend stores it.
    Scrimlands::Backend::Account Stored() const;
    /// Changes the stored account, then starts the game again so that it logs in with the change, and waits until
    /// the main menu is on and quiet.
    void EditAndRestart(const std::function<void(Scrimlands::Backend::Account&)>& edit);
    /// Presses the visible button that answers to the key, and runs a few frames; false, and a failure, when there
    /// is none or the press goes elsewhere.
    bool PressButton(std::string_view key) {
        const auto button = m_driver.FindButton(key);
        if (!button) {
            ADD_FAILURE() << "no button " << key << "\n" << Report();
            return false;
        }
        const bool pressed = Press(button->element);
        m_driver.Step(5);
        return pressed;
    }
    /// Gives the player every piece and every trick of the selected sport, starts the game again, and enters the
    /// home track's lobby, with the tutorial's fingers off so that they hold back no button, once every piece is at
    /// hand to be put into the lane.
    void OwnTheSportAndEnterTheLobby();
    /// Starts the game again, and runs until the condition holds in the new game and, unless told not to wait,
    /// its fade from black is over.
    bool RestartUntil(const std::function<bool()>& condition, bool awaitUncovered = true);
};

}  // namespace Journeys
