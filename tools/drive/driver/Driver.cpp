#include "drive/driver/Driver.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "autopilot/pilot/Autopilot.h"
#include "engine/Engine.h"
#include "engine/graphics/Picture.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/states/StateManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/shell/Game.h"
#include "game/shell/auth/SignInPopup.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/skeletal/SpineSkeleton.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/tree/UIRect.h"

namespace Scrimlands {

namespace {

using engine::Key;

/// The keys that a script may name.
const std::map<std::string, Key, std::less<>>& KeyNames() {
    static const std::map<std::string, Key, std::less<>> names = [] {
        std::map<std::string, Key, std::less<>> table{
            {"SPACE", Key::SPACE},           {"ENTER", Key::ENTER},     {"ESCAPE", Key::ESCAPE},
            {"BACKSPACE", Key::BACKSPACE},   {"TAB", Key::TAB},         {"UP", Key::UP_ARROW},
            {"DOWN", Key::DOWN_ARROW},       {"LEFT", Key::LEFT_ARROW}, {"RIGHT", Key::RIGHT_ARROW},
            {"LEFT_SHIFT", Key::LEFT_SHIFT}, {"F11", Key::F11},         {"LEFT_CONTROL", Key::LEFT_CONTROL},
        };
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            table[std::string(1, letter)] = static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
        }
        for (char digit = '0'; digit <= '9'; ++digit) {
            table[std::string(1, digit)] = static_cast<Key>(static_cast<int>(Key::ALPHA0) + (digit - '0'));
        }
        return table;
    }();
    return names;
}

/// The key that a script names.
Key KeyNamed(const std::string& name) {
    const auto found = KeyNames().find(ToUpper(name));
    if (found == KeyNames().end()) throw DriveError(fmt::format("there is no key \"{}\"", name));
    return found->second;
}

/// Every visible element under the UI's roots, parents before children. An element that is not drawn itself may
/// still hold drawn ones, such as a bare container around a screen's buttons; an inactive one hides all inside it.
void Visit(UIElement element, const std::function<void(UIElement)>& visit) {
    if (element.IsDestroyed() || !element.IsActive()) return;
    if (element.IsVisible()) visit(element);
    for (UIElement child : element.Children()) Visit(child, visit);
}

void VisitAll(const std::function<void(UIElement)>& visit) {
    UIManager* ui = App::TryUI();
    if (!ui) return;
    for (UIElement root : ui->Root().RootElements()) Visit(root, visit);
}

std::string TextOf(UIElement element) {
    std::string text;
    for (Pravix::Graphics* graphics : element.Graphics()) {
        // A text that is laid out but not drawn, such as an empty trick slot's second "Add", is not read.
        if (auto* label = dynamic_cast<Pravix::Text*>(graphics); label && label->GetVisibility()) {
            const std::string content = Trim(label->ContentString());
            if (!content.empty()) text += (text.empty() ? "" : " ") + content;
        }
    }
    return text;
}

/// The texts inside an element, its own first.
std::string TextsUnder(UIElement element) {
    std::string texts;
    Visit(element, [&](UIElement inner) {
        const std::string text = TextOf(inner);
        if (!text.empty()) texts += (texts.empty() ? "" : " ") + text;
    });
    return texts;
}

Pravix::Button* EnabledButtonOf(UIElement element) {
    for (Pravix::Controller* controller : element.Controllers()) {
        auto* button = dynamic_cast<Pravix::Button*>(controller);
        if (button && button->Enabled()) return button;
    }
    return nullptr;
}

/// Whether the popup on top lies over the element: the popup's backdrop holds every press in its layer and in those
/// below it, so only what is inside that popup, or in a layer drawn over it, can be pressed.
bool UnderAPopup(UIElement element) {
    const std::vector<Ptr<Tolvex::PopupHandle>>& popups = Tolvex::PopupHandle::Handles();
    if (popups.empty() || popups.back()->IsDestroyed()) return false;
    const UIElement backdrop = popups.back()->ContainerElement().Parent();
    if (!backdrop || backdrop.IsDestroyed()) return false;
    for (UIElement around = element; around; around = around.Parent())
        if (around == backdrop) return false;
    const auto roots = App::UI().Root().RootElements();
    const auto place = [&](UIElement inner) {
        const UIElement root = inner.RootElement();
        return std::ranges::distance(roots.begin(), std::ranges::find(roots, root));
    };
    return place(element) <= place(backdrop);
}

/// Whether the UI reads the pointers now. While it does not, a press reaches nothing, and what the input system
/// holds of the pointers is left from the last frame in which it read them: a press taken then, by a popup that has
/// closed since, say.
bool TakesInput() {
    const Pravix::InputSystem& input = App::PravixCore()->Inputs();
    return input.IsEnabled() && (input.IsMouseEnabled() || input.IsTouchesEnabled());
}

/// The element that held the pointer in the last frame, in front of everything behind it, if any.
Pravix::PointerConsume PressTaker() {
    Pravix::InputSystem& input = App::PravixCore()->Inputs();
    if (!TakesInput()) return {};
    for (const Pravix::Touch& touch : input.Touches()) {
        if (touch.consumedBy.IsTaken()) return touch.consumedBy;
    }
    return input.MouseData().consumedBy;
}

/// Whether the press of the last frame came to `target`, by the rule of the pointer listeners: an element hears a
/// press unless one in front of it, earlier among the frame's receivers, holds the pointer. A frame that holds the
/// pointer behind its buttons, as a popup's does, takes nothing from them.
bool Reaches(const Pravix::PointerConsume& taker, UIElement target) {
    if (!taker.IsTaken() || taker.element == target) return true;
    const Pravix::UIRect* rect = target.TryData();
    const Pravix::PointerReceiver* receiver = rect ? rect->Receiver() : nullptr;
    if (!receiver || !target.IsInteractable() || App::PravixCore()->Inputs().IsFilteredOut(target)) return false;
    return taker.index >= receiver->Index();
}

/// What took a press, as a report names it: one that has closed meanwhile has no name left to give.
std::string NameOf(const Pravix::PointerConsume& taker) {
    return taker.element.IsDestroyed() ? std::string("(closed)") : taker.element.Name();
}

bool Matches(std::string_view a, std::string_view b) {
    return ToLower(Trim(a)) == ToLower(Trim(b));
}

double ParseNumber(const std::string& text, std::string_view what) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw DriveError(fmt::format("{} must be a number, not \"{}\"", what, text));
}

/// The tutorial's pointing finger is drawn by this skeleton.
constexpr std::string_view FINGER_ASSET = "TutorialFinger/";

bool IsFinger(UIElement element) {
    for (Pravix::Graphics* graphics : element.Graphics()) {
        auto* skeleton = dynamic_cast<Pravix::SpineSkeleton*>(graphics);
        if (skeleton && skeleton->GetAssetName().starts_with(FINGER_ASSET)) return true;
    }
    return false;
}

/// Rides a run by the autopilot's policy, through the keys that a player presses: the game reads the keyboard in
/// every step, so a control held in any other way would be let go again at once. It rides as a player who knows the
/// track: each air spot with the flight that it gives, so it lets go again in a long flight for the next trick and
/// flips where the flight is long enough, and a hop on level open ground between spots, for a quick trick on wheels
/// and a front flip on foot.
class DrivePilot : public Object {
public:
    /// How far the nose may drop in the air, in radians, before the pilot leans back.
    static constexpr float NOSE_DOWN = 0.4f;
    /// How near level, in radians, the pilot stops leaning back again.
    static constexpr float LEVEL = 0.1f;
    /// The keys that ride: speed and jump, the two leans, the brake and the throttle.
    static constexpr std::array RIDING_KEYS{Key::SPACE, Key::A, Key::D, Key::S, Key::W};

    DrivePilot(engine::Engine& engine, Ptr<GameplayRun> run, const LaneControl& lane, bool landBadly)
        : m_engine(engine),
          m_run(std::move(run)),
          m_policy(landBadly, lane.Sport() == Sport::FREERUN ? AutopilotPolicy::Hops::FRONT_FLIP
                                                             : AutopilotPolicy::Hops::QUICK_TRICK),
          m_landBadly(landBadly),
          m_obstacles(Autopilot::Obstacles(lane)) {
        // The pilot takes the riding keys over. It presses and lets go only of its own, so one that the script holds,
        // such as a lean left down by a hand ride, would steer every step of the ride and stay down after it.
        for (const Key key : RIDING_KEYS) m_engine.Input().Inject(engine::KeyEvent{key, false});
        m_loop = New<Pravix::UpdateLoop>("DrivePilot", Bind(this, &DrivePilot::Step));
    }

    void Stop() {
        if (Pravix::UpdateLoop* loop = m_loop.Get()) loop->Destroy();
        m_loop = nullptr;
        Hold(false, false);
        m_run = nullptr;
    }

    bool IsDestroyed() const override { return !m_run; }

private:
    void Step() {
        if (!m_run || !m_run->IsRunning() || !m_run->Player()) return;
        const bool inAir = m_run->IsOnAir();
        m_stepsInState = inAir == m_wasInAir ? m_stepsInState + 1 : 0;
        m_wasInAir = inAir;
        const IPlayer& player = *m_run->Player();
        const PilotView view{PlayerExtensions::GetPosition(player).x,
                             Autopilot::Pitch(player),
                             inAir,
                             !inAir && Autopilot::LevelAhead(player),
                             m_stepsInState,
                             m_run->IsFinished() || m_run->Failed(),
                             m_obstacles,
                             Autopilot::Carried(player)};
        PilotControls controls = m_policy.Decide(view);
        // A rider whose wheels caught the end of a rail on the way up goes over nose first: lean back until level.
        // A nose that drops on the way down only follows the flight.
        const float height = PlayerExtensions::GetPosition(player).y;
        if (!inAir) {
            m_levelling = false;
        } else if (height > m_lastHeight && view.pitch < -NOSE_DOWN) {
            m_levelling = true;
        } else if (view.pitch > -LEVEL) {
            m_levelling = false;
        }
        m_lastHeight = height;
        if (m_levelling && !m_landBadly && controls.tilt == 0) controls.tilt = -1;
        Hold(controls.action, controls.tilt<0, controls.tilt> 0);
    }

    void Hold(bool action, bool leanBack, bool leanForward = false) {
        if (action != m_action) m_engine.Input().Inject(engine::KeyEvent{Key::SPACE, action});
        if (leanBack != m_leanBack) m_engine.Input().Inject(engine::KeyEvent{Key::A, leanBack});
        if (leanForward != m_leanForward) m_engine.Input().Inject(engine::KeyEvent{Key::D, leanForward});
        m_action = action;
        m_leanBack = leanBack;
        m_leanForward = leanForward;
    }

    engine::Engine& m_engine;
    Ptr<GameplayRun> m_run;
    AutopilotPolicy m_policy;
    bool m_landBadly = false;
    bool m_levelling = false;
    float m_lastHeight = 0;
    std::vector<PilotView::Obstacle> m_obstacles;
    Weak<Pravix::UpdateLoop> m_loop;
    bool m_wasInAir = false;
    int m_stepsInState = 0;
    bool m_action = false;
    bool m_leanBack = false;
    bool m_leanForward = false;
};

}  // namespace

Driver::Driver(GameHost& host, std::ostream& out) : m_host(host), m_out(out) {}

bool Driver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            Execute(line);
        } catch (const std::exception& error) {
            m_out << fmt::format("line {}: {}: {}\n", number, Trim(line), error.what()) << Dump();
            m_out.flush();
            return false;
        }
        m_out.flush();
    }
    SendKeys();
    return true;
}

void Driver::Execute(std::string_view line) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.starts_with('#')) return;
    const size_t space = trimmed.find(' ');
    const std::string command = ToLower(trimmed.substr(0, space));
    // Keys on lines one after another come to the game together, as a window's do between two frames: a let-go of
    // Space with A pressed reaches the rider in one step. Any other command sends them first.
    if (command != "key") SendKeys();
    const std::string rest = space == std::string::npos ? std::string() : Trim(trimmed.substr(space + 1));
    const std::vector<std::string> words = Split(rest, ' ', SplitOptions::RemoveEmpty);
    const auto need = [&](size_t count) {
        if (words.size() != count) throw DriveError(fmt::format("{} takes {} argument(s)", command, count));
    };

    if (command == "dump") {
        m_out << Dump();
    } else if (command == "tap") {
        if (words.size() == 2 && std::isdigit(static_cast<unsigned char>(words[0][0])) &&
            std::isdigit(static_cast<unsigned char>(words[1][0]))) {
            TapAt({ParseNumber(words[0], "X"), ParseNumber(words[1], "Y")});
        } else {
            if (rest.empty()) throw DriveError("tap takes what to press, or X and Y");
            Tap(rest);
        }
    } else if (command == "follow") {
        need(0);
        Follow();
    } else if (command == "drag") {
        need(4);
        Drag({ParseNumber(words[0], "X"), ParseNumber(words[1], "Y")},
             {ParseNumber(words[2], "X"), ParseNumber(words[3], "Y")});
    } else if (command == "key") {
        need(2);
        if (words[1] != "down" && words[1] != "up") throw DriveError("key takes NAME down or NAME up");
        m_keys.push_back(engine::KeyEvent{KeyNamed(words[0]), words[1] == "down"});
    } else if (command == "type") {
        Type(rest);
    } else if (command == "step") {
        need(1);
        const double frames = ParseNumber(words[0], "N");
        if (frames < 0 || frames != std::floor(frames)) throw DriveError("step takes a whole number of frames");
        Step(static_cast<int>(frames));
    } else if (command == "wait") {
        need(1);
        Wait(words[0]);
    } else if (command == "skip") {
        need(1);
        const double seconds = ParseNumber(words[0], "SECONDS");
        if (seconds < 0) throw DriveError("skip cannot go back in time");
        Skip(seconds);
    } else if (command == "ride") {
        if (words.size() > 1 || (words.size() == 1 && words[0] != "badly"))
            throw DriveError("ride takes only \"badly\"");
        const auto [outcome, score] = Ride(WAIT_LIMIT_SECONDS, !words.empty());
        m_out << fmt::format("ride: {} score {}\n", outcome, score);
    } else if (command == "shot") {
        need(1);
        Shot(words[0]);
    } else if (command == "sign-in") {
        if (words.size() < 2) throw DriveError("sign-in takes NAME and PASSWORD");
        SignIn(words[0], Trim(rest.substr(rest.find(' ') + 1)));
    } else {
        throw DriveError(fmt::format("there is no command \"{}\"", command));
    }
}

// What the game shows

std::vector<std::string> Driver::ActiveStateIds() const {
    const StateManager* states = App::TryStateManager();
    const State* active = states ? states->ActiveState() : nullptr;
    if (!active) return {};
    std::vector<std::string> ids{active->ToString()};
    if (const std::optional<std::string> id = active->GetStateIDForAnalytics(); id && !id->empty()) ids.push_back(*id);
    return ids;
}

bool Driver::IsStateActive(std::string_view stateId) const {
    const StateManager* states = App::TryStateManager();
    if (!states) return false;
    // The state or any of its ancestors counts, so that a state with sub-states can be waited for.
    for (const State* state = states->ActiveState(); state; state = state->ParentState()) {
        if (state->ToString() == stateId) return true;
        if (const auto id = state->GetStateIDForAnalytics(); id && *id == stateId) return true;
    }
    return false;
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    VisitAll([&](UIElement element) {
        // A text tinted fully transparent, by its own colour or a container's, is not drawn: the HUD's distance
        // counter waits so, reading "0m", until a manual, grind or slide shows it.
        if (element.RenderColor().a <= 0) return;
        std::string text = TextOf(element);
        if (!text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

std::vector<Driver::Button> Driver::Buttons() const {
    std::vector<Button> buttons;
    VisitAll([&](UIElement element) {
        const Pravix::Button* button = EnabledButtonOf(element);
        if (!button || !element.IsInteractable()) return;
        const Float2 center = element.ScreenCenter();
        buttons.push_back(
            {button->ClickActionKey(), element.Name(), TextsUnder(element), {center.x, center.y}, element});
    });
    return buttons;
}

std::vector<Driver::Button> Driver::FingerTargets() const {
    std::vector<Button> targets;
    const std::vector<Button> buttons = Buttons();
    VisitAll([&](UIElement element) {
        if (!IsFinger(element)) return;
        for (UIElement around = element.Parent(); around && !around.IsDestroyed(); around = around.Parent()) {
            const auto pressed = std::ranges::find(buttons, around, &Button::element);
            if (pressed != buttons.end()) {
                targets.push_back(*pressed);
                return;
            }
        }
    });
    return targets;
}

std::vector<UIElement> Driver::ElementsNamed(std::string_view name) const {
    std::vector<UIElement> found;
    VisitAll([&](UIElement element) {
        if (element.Name() == name) found.push_back(element);
    });
    return found;
}

std::optional<Driver::Button> Driver::FindButton(std::string_view what) const {
    const std::vector<Button> buttons = Buttons();
    // The last of several is the one drawn in front, such as the close button of the popup on top; one that a popup
    // lies over answers only when no other does, so that a press on it can say what took it.
    for (const bool covered : {false, true}) {
        for (const auto field : {&Button::key, &Button::name, &Button::text}) {
            for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
                if (UnderAPopup(button->element) != covered) continue;
                if (!((*button).*field).empty() && Matches((*button).*field, what)) return *button;
            }
        }
    }
    return std::nullopt;
}

std::string Driver::Dump() const {
    std::string dump;
    const std::vector<std::string> ids = ActiveStateIds();
    dump += fmt::format("state: {}\n", ids.empty() ? "(none)" : Join(ids, " / "));
    for (const std::string& text : VisibleTexts()) dump += fmt::format("text: {}\n", text);
    // A button that a popup lies over is listed as such: a press on it goes to the popup.
    const auto covered = [](const Button& button) { return UnderAPopup(button.element) ? " (under a popup)" : ""; };
    for (const Button& button : Buttons()) {
        dump += fmt::format("button: key={} name={} text=\"{}\" at {:.0f} {:.0f}{}\n",
                            button.key.empty() ? "-" : button.key, button.name, button.text, button.center.x,
                            button.center.y, covered(button));
    }
    for (const Button& finger : FingerTargets()) {
        dump += fmt::format("finger: on key={} text=\"{}\"{}\n", finger.key.empty() ? "-" : finger.key, finger.text,
                            covered(finger));
    }
    return dump;
}

// Input

void Driver::Send(std::initializer_list<engine::InputEvent> events) {
    engine::Engine& engine = m_host.Engine();
    for (const engine::InputEvent& event : events) engine.Input().Inject(event);
    do {
        engine.Frame();
    } while (engine.Input().HasQueuedEvents());
}

void Driver::Tap(const std::string& what) {
    const std::optional<Button> button = FindButton(what);
    if (!button) throw DriveError(fmt::format("no button that can be pressed answers to \"{}\"", what));
    if (!TakesInput()) throw DriveError(fmt::format("the screen takes no input now: \"{}\" cannot be pressed", what));
    const Pravix::PointerConsume taker = Press(button->center);
    const bool reached = Reaches(taker, button->element);
    Send({engine::MouseButtonEvent{engine::MOUSE_LEFT, false}});
    if (!reached) {
        throw DriveError(
            fmt::format("\"{}\" is covered: the press went to \"{}\" in front of it", what, NameOf(taker)));
    }
}

UIElement Driver::TapAt(engine::float2 position) {
    const UIElement reached = Press(position).element;
    Send({engine::MouseButtonEvent{engine::MOUSE_LEFT, false}});
    return reached;
}

Pravix::PointerConsume Driver::Press(engine::float2 position) {
    Send({engine::MouseMoveEvent{position}, engine::MouseButtonEvent{engine::MOUSE_LEFT, true}});
    return PressTaker();
}

void Driver::Follow() {
    std::vector<Button> targets = FingerTargets();
    if (targets.empty()) throw DriveError("no tutorial finger points at a button");
    // A card that a list holds beyond the edge of the screen is swiped into view first, as a player would.
    const float2 screen = float2(m_host.Engine().Screen().Size());
    const float margin = screen.x / 10;
    for (int swipe = 0; swipe < 8; ++swipe) {
        const float x = targets.back().center.x;
        if (x >= margin && x <= screen.x - margin) break;
        const float y = targets.back().center.y;
        const float shift = std::clamp(screen.x / 2 - x, -screen.x / 3, screen.x / 3);
        Drag({screen.x / 2 - shift / 2, y}, {screen.x / 2 + shift / 2, y});
        Step(30);
        targets = FingerTargets();
        if (targets.empty()) throw DriveError("the tutorial finger went away while its list was swiped");
    }
    const Button& target = targets.back();
    if (!TakesInput()) throw DriveError("the screen takes no input now: the finger's button cannot be pressed");
    const Pravix::PointerConsume taker = Press(target.center);
    const bool reached = Reaches(taker, target.element);
    Send({engine::MouseButtonEvent{engine::MOUSE_LEFT, false}});
    if (!reached) throw DriveError(fmt::format("the finger's button is covered by \"{}\"", NameOf(taker)));
}

void Driver::Drag(engine::float2 from, engine::float2 to) {
    constexpr int STEPS = 10;
    Send({engine::MouseMoveEvent{from}, engine::MouseButtonEvent{engine::MOUSE_LEFT, true}});
    for (int i = 1; i <= STEPS; ++i) {
        Send({engine::MouseMoveEvent{glm::mix(from, to, static_cast<float>(i) / STEPS)}});
    }
    Send({engine::MouseButtonEvent{engine::MOUSE_LEFT, false}});
}

void Driver::Key(const std::string& name, bool down) {
    Send({engine::KeyEvent{KeyNamed(name), down}});
}

void Driver::SendKeys() {
    if (m_keys.empty()) return;
    engine::Engine& engine = m_host.Engine();
    for (const engine::KeyEvent& key : std::exchange(m_keys, {})) engine.Input().Inject(key);
    do {
        engine.Frame();
    } while (engine.Input().HasQueuedEvents());
}

void Driver::Type(const std::string& text) {
    Send({engine::TextEvent{text}});
}

void Driver::SignIn(const std::string& name, const std::string& password) {
    SignInPopup* prompt = nullptr;
    const bool shown = RunUntil(
        [&] {
            prompt = ActiveState<SignInPopup>();
            return prompt && prompt->Content();
        },
        WAIT_LIMIT_SECONDS);
    if (!shown) throw DriveError("no sign-in prompt came");
    Step(2);
    for (const auto& [field, text] :
         {std::pair(prompt->Content()->NameInput(), name), std::pair(prompt->Content()->PasswordInput(), password)}) {
        const Kandrel::Float2 center = field.ScreenCenter();
        TapAt({center.x, center.y});
        // What the field holds already, such as the name that a refused sign-in keeps, is replaced.
        Key("LEFT_CONTROL", true);
        Key("A", true);
        Key("A", false);
        Key("LEFT_CONTROL", false);
        Type(text);
        Step(1);
    }
    Step(2);
    Tap("sign_in_confirm");
}

// Time

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_host.Engine().Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    engine::Engine& engine = m_host.Engine();
    const double end = engine.Time().RealtimeSinceStartup() + limitSeconds;
    while (!condition()) {
        if (engine.Time().RealtimeSinceStartup() >= end || engine.Application().IsQuitRequested()) return false;
        engine.Frame();
    }
    return true;
}

void Driver::Wait(const std::string& stateId, double limitSeconds) {
    if (!RunUntil([&] { return IsStateActive(stateId); }, limitSeconds)) {
        throw DriveError(fmt::format("{} was not reached within {} s", stateId, limitSeconds));
    }
}

void Driver::Skip(double seconds) {
    m_host.Engine().Time().Skip(seconds);
    m_host.Engine().Frame();
}

std::pair<std::string, int> Driver::Ride(double limitSeconds, bool landBadly) {
    const auto run = [] { return GetSingleton<GameplayRun>(App::EntityManager()); };
    if (!App::TryInstance() || !App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>()) {
        throw DriveError("there is no run to ride");
    }
    // The autopilot rides the lane of the selected sport as a player who wants to reach the end with a score.
    HomeTrackManager& track = Game::HomeTrackManager();
    if (!track.HasTrackControl()) throw DriveError("the run has no track to ride");
    const Ptr<DrivePilot> pilot =
        New<DrivePilot>(m_host.Engine(), *App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>(),
                        track.TrackControl().Lane(Game::SelectedSport()), landBadly);
    std::string outcome;
    const bool ended = RunUntil(
        [&] {
            if (!App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>()) {
                outcome = "failed";
                return true;
            }
            if (run()->IsFinished()) {
                outcome = "finished";
                return true;
            }
            const std::vector<std::string> ids = ActiveStateIds();
            const auto failed = [](const std::string& id) { return id.find("FailureState") != std::string::npos; };
            if (run()->Failed() || std::ranges::any_of(ids, failed)) {
                outcome = "failed";
                return true;
            }
            return false;
        },
        limitSeconds);
    pilot->Stop();
    if (!ended) throw DriveError(fmt::format("the run did not end within {} s", limitSeconds));
    const bool hasRun = App::EntityManager().TryGetSingleton<Ptr<GameplayRun>>() != nullptr;
    return {outcome, hasRun ? run()->Score() : 0};
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.extension() != ".png") throw DriveError("shot takes a file name that ends in .png");
    m_host.Engine().TakePicture().SavePng(file);
}

}  // namespace Scrimlands
