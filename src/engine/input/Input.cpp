/*
 * Turns a stream of queued events into steps, during each of which the state that callers read
 * stays fixed. Injected events wait in a queue; a step first clears what lasted for one step only,
 * then applies events from the front until one answers that it must wait. That event stays at the
 * front and opens the next step, so order is kept across all devices. A visible on-screen keyboard
 * takes key presses and text before the ordinary state sees them.
 */
#include "engine/input/Input.h"

#include "engine/input/TouchKeyboard.h"

namespace engine {
namespace {

/// Where a key's state is kept; none for a key that has none.
std::optional<size_t> SlotOf(Key key) {
    // Both names of the key share one slot, so a press reported under one is seen under the other.
    if (key == Key::LEFT_APPLE || key == Key::LEFT_WINDOWS) key = Key::LEFT_COMMAND;
    if (key == Key::RIGHT_APPLE || key == Key::RIGHT_WINDOWS) key = Key::RIGHT_COMMAND;
    if (key <= Key::NONE || key > Key::MENU) return std::nullopt;
    return static_cast<size_t>(key);
}

/// Whether it matters to a text if the key comes before or after what is typed.
bool IsEditingKey(Key key) {
    return key == Key::BACKSPACE || key == Key::DELETE || key == Key::TAB || key == Key::ENTER ||
           key == Key::NUMPAD_ENTER || (key >= Key::UP_ARROW && key <= Key::END);
}

bool HasChanged(const ButtonState& state) {
    return state.pressed || state.released;
}

// A repeat of the present state is used up without effect, even after a change in this step. A
// second real change waits: down, up, down on one key takes three steps.
bool ApplyButton(ButtonState& state, bool down) {
    if (state.held == down) return true;
    if (HasChanged(state)) return false;
    state = {.held = down, .pressed = down, .released = !down};
    return true;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED;
}

}  // namespace

Input::Input(InputDevices devices) : m_devices(devices) {}
Input::~Input() = default;

ButtonState Input::GetKey(Key key) const {
    const std::optional<size_t> slot = SlotOf(key);
    return slot ? m_keys[*slot] : ButtonState();
}

ButtonState Input::GetMouseButton(int button) const {
    return button >= 0 && button < MOUSE_BUTTON_COUNT ? m_mouseButtons[button] : ButtonState();
}

Ptr<TouchKeyboard> Input::OpenTouchKeyboard(std::string text) {
    // Closed before it is replaced, since whoever still holds the old keyboard learns of the loss
    // only from its status.
    if (TouchKeyboard* open = VisibleTouchKeyboard()) open->Close(TouchKeyboardStatus::LOST_FOCUS);
    auto keyboard = New<TouchKeyboard>(std::move(text));
    m_touchKeyboard = keyboard;
    return keyboard;
}

TouchKeyboard* Input::VisibleTouchKeyboard() const {
    const bool visible = m_touchKeyboard && m_touchKeyboard->Status() == TouchKeyboardStatus::VISIBLE;
    return visible ? m_touchKeyboard.Get() : nullptr;
}

void Input::Inject(InputEvent event) {
    m_queue.push_back(std::move(event));
}

void Input::ReleaseAll() {
    // Releasing what is not down does nothing, and what is down by then cannot be known while events are queued.
    for (int key = 0; key < KEY_COUNT; ++key) Inject(KeyEvent{static_cast<Key>(key), false});
    for (int button = 0; button < MOUSE_BUTTON_COUNT; ++button) Inject(MouseButtonEvent{button, false});
    for (const Touch& touch : m_touches) {
        // Events name the platform's finger, not the slot, so the slot is translated back.
        Inject(TouchEvent{m_fingerOfSlot[touch.fingerId], TouchPhase::CANCELED, touch.position});
    }
}

void Input::BeginFrame(float deltaTime) {
    m_deltaTime = deltaTime;
    m_stepWasRead = false;
    Step();
}

void Input::Update() {
    // The first call of a frame finds false and only sets the flag; the second and later calls
    // find true and step.
    if (std::exchange(m_stepWasRead, true)) Step();
}

void Input::Step() {
    ForgetLastStep();
    while (!m_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, m_queue.front())) {
        m_queue.pop_front();
    }
    // Raised after the loop, so handlers get the step's whole text and see its final state.
    if (!m_inputString.empty()) RunGuarded("text input", [this] { OnTextInput.Raise(m_inputString); });
}

void Input::ForgetLastStep() {
    for (ButtonState& key : m_keys) key.pressed = key.released = false;
    for (ButtonState& button : m_mouseButtons) button.pressed = button.released = false;
    m_inputString.clear();
    m_editingKeyPressed = false;
    m_scrollDelta = {};

    // Must come before the loop below, which overwrites the phase that tells ended touches. Their
    // slots become free here too.
    std::erase_if(m_touches, IsOver);
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.deltaPosition = {};
        touch.deltaTime = m_deltaTime;
    }
}

bool Input::Apply(const KeyEvent& event) {
    const std::optional<size_t> slot = SlotOf(event.key);
    if (!slot) return true;
    // Only presses go to the on-screen keyboard. Releases pass on, so a key that was held when it
    // opened still comes up.
    if (TouchKeyboard* keyboard = VisibleTouchKeyboard(); keyboard && event.down) {
        keyboard->Press(event.key);
        return true;
    }

    // Readers cannot tell the order of text and key presses within a step, so the two are kept
    // apart. "ab", Backspace, "c" gives "ab" in one step, Backspace in the next and "c" in a
    // third.
    const bool edits = event.down && IsEditingKey(event.key);
    if (edits && !m_inputString.empty()) return false;
    if (!ApplyButton(m_keys[*slot], event.down)) return false;
    m_editingKeyPressed |= edits;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    if (TouchKeyboard* keyboard = VisibleTouchKeyboard()) {
        keyboard->Type(event.text);
        return true;
    }
    if (m_editingKeyPressed) return false;
    m_inputString += event.text;
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    // Once a button has changed, the pointer stays where that happened until the step ends.
    if (event.position != m_mousePosition && std::ranges::any_of(m_mouseButtons, HasChanged)) return false;
    m_mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    if (event.button < 0 || event.button >= MOUSE_BUTTON_COUNT) return true;
    return ApplyButton(m_mouseButtons[event.button], event.down);
}

bool Input::Apply(const ScrollEvent& event) {
    m_scrollDelta += event.delta;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find_if(
        m_touches, [&](const Touch& candidate) { return m_fingerOfSlot[candidate.fingerId] == event.finger; });
    // Only a beginning makes a new touch. Later events of a finger that found no free slot end
    // here.
    if (touch == m_touches.end()) {
        if (event.phase == TouchPhase::BEGAN) BeginTouch(event);
        return true;
    }
    // A beginning is shown for a whole step before the finger moves or lifts, and an ended touch
    // must go before its finger number can begin anew.
    if (touch->phase == TouchPhase::BEGAN || IsOver(*touch)) return false;

    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->pressure = event.pressure;
    touch->phase = event.phase;
    // Judged by the step's sum: a move of 3 pixels right and then 3 left counts as stationary.
    if (!IsOver(*touch)) touch->phase = touch->deltaPosition == float2() ? TouchPhase::STATIONARY : TouchPhase::MOVED;
    return true;
}

void Input::BeginTouch(const TouchEvent& event) {
    m_devices.touchScreen = true;
    // A touch that ended in this step still holds its slot. When all are taken, the new touch is
    // dropped.
    for (int slot = 0; slot < MAX_TOUCHES; ++slot) {
        if (std::ranges::count(m_touches, slot, &Touch::fingerId) > 0) continue;
        m_fingerOfSlot[slot] = event.finger;
        m_touches.push_back(
            {.fingerId = slot, .position = event.position, .rawPosition = event.position, .pressure = event.pressure});
        return;
    }
}

}  // namespace engine
