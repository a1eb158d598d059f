#pragma once

#include "drive/host/GameHost.h"
#include "engine/input/InputEvent.h"
#include "framework/app/App.h"
#include "framework/app/states/State.h"
#include "ui/core/input/Touch.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

/// A command that could not be carried out, and why.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game by commands, one a line, through the same input as a player:
///
///     dump                     the active state, the visible texts and the buttons, those under a popup marked so
///     tap WHAT | tap X Y       press a visible button by action key, element name or text; or a point
///     follow                   press the button that the tutorial's finger points at
///     drag X Y X Y             drag the pointer from one point to another
///     key NAME down|up         press or release a key, such as D or SPACE; keys on lines one after another
///                              come in the same frame, as a window's do between two frames
///     type TEXT                type into the focused field
///     step N                   run N frames
///     wait STATE_ID            run until that state is active
///     skip SECONDS             move the game's and the backend's clocks on
///     ride [badly]             ride until the run ends, hopping for tricks on flat ground; prints outcome and score;
///                              "badly" leans back in every flight until the rider lands upside down; the riding keys
///                              that the script holds are let go of first, and all are up when it ends
///     shot FILE.png            save a picture of the screen
///     sign-in NAME PASSWORD    fill the account service's sign-in prompt when it comes, and press "Sign in"
///
/// Points are pixels from the lower left corner of the screen. A tap on a button that something else covers, such as
/// a popup over it, fails and names what took the press.
class Driver {
public:
    /// A button that can be pressed now.
    struct Button {
        std::string key;
        std::string name;
        std::string text;
        engine::float2 center;
        Pravix::UIElement element;
    };

    /// The longest that `wait` and `ride` run, in seconds of game time.
    static constexpr double WAIT_LIMIT_SECONDS = 600;

    Driver(GameHost& host, std::ostream& out);

    /// Carries out one line; empty lines and lines that start with "#" do nothing. Raises `DriveError`. A key waits
    /// for the next line that is not one, or for the end of the script, and goes with the keys before it in one frame.
    void Execute(std::string_view line);
    /// Carries out every line, and stops at the first that fails, after printing why and a dump. False then.
    bool Run(std::istream& script);

    // The commands
    std::string Dump() const;
    void Tap(const std::string& what);
    /// Returns the element that took the press: the front one under the point that holds the pointer, if any.
    Pravix::UIElement TapAt(engine::float2 position);
    void Follow();
    void Drag(engine::float2 from, engine::float2 to);
    void Key(const std::string& name, bool down);
    void Type(const std::string& text);
    void Step(int frames);
    void Wait(const std::string& stateId, double limitSeconds = WAIT_LIMIT_SECONDS);
    void Skip(double seconds);
    /// The outcome ("finished" or "failed") and the score. One that lands badly leans back in every flight until the
    /// rider is upside down.
    std::pair<std::string, int> Ride(double limitSeconds = WAIT_LIMIT_SECONDS, bool landBadly = false);
    void Shot(const std::filesystem::path& file);
    /// Waits for the account service's sign-in prompt, and enters the name and the password as a player would: a tap
    /// on each field, the typing, and a tap on "Sign in". The password is the rest of the line.
    void SignIn(const std::string& name, const std::string& password);

    // What the game shows
    /// The class of the active state, and its analytics id if it has one.
    std::vector<std::string> ActiveStateIds() const;
    bool IsStateActive(std::string_view stateId) const;
    std::vector<std::string> VisibleTexts() const;
    std::vector<Button> Buttons() const;
    /// The buttons that a tutorial finger points at now.
    std::vector<Button> FingerTargets() const;
    /// The visible elements of that name, parents before children.
    std::vector<Pravix::UIElement> ElementsNamed(std::string_view name) const;
    /// The deepest active state of that kind, if any.
    template <class T>
    static T* ActiveState() {
        T* found = nullptr;
        for (Tolvex::State* state = &Tolvex::App::RootState(); state; state = state->SubState())
            if (auto* match = dynamic_cast<T*>(state)) found = match;
        return found;
    }
    /// The button that answers to a key, name or text; none when nothing visible does.
    std::optional<Button> FindButton(std::string_view what) const;

    /// Runs frames until the condition holds; false when the game time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

private:
    /// Moves the pointer there and holds it down; returns what held the pointer in that frame.
    Pravix::PointerConsume Press(engine::float2 position);
    void Send(std::initializer_list<engine::InputEvent> events);
    /// Sends the keys of the script's lines since the last other command, all in one frame.
    void SendKeys();

    GameHost& m_host;
    std::ostream& m_out;
    std::vector<engine::KeyEvent> m_keys;
};

}  // namespace Scrimlands
