#pragma once

#include "ui/core/input/IKeyboardListener.h"
#include "ui/core/input/InputDevices.h"
#include "ui/core/input/Touch.h"
#include "ui/core/values/Ranges.h"

namespace Pravix {

class DepthHandler;
class IDevice;
class PointerReceiver;
class PravixCore;
class UIRoot;
struct PravixBuilder;

/// Hands the pointers to the elements under them, front-most first, and the keyboard to the one field being edited.
/// A device that is missing answers false or zero.
class InputSystem final : public Object {
public:
    /// The buttons that a mouse device answers for: left, right and middle.
    static constexpr int MOUSE_BUTTON_COUNT = 3;
    /// The most buttons that any mouse is taken to have.
    static constexpr int MAX_MOUSE_BUTTON_COUNT = 16;

    InputSystem(PravixCore& core, const PravixBuilder& builder);

    void Update(std::span<const Ptr<UIRoot>> roots);
    void Destroy();
    PravixCore& Core() const { return *m_core; }

    bool IsEnabled() const { return !m_disabled; }
    void Enable() { m_disabled = false; }
    void Disable() { m_disabled = true; }
    // `IsMouseEnabled` and `IsTouchesEnabled` answer what their names ask, not how the flag is stored.
    bool IsMouseEnabled() const { return !m_mouseDisabled; }
    void EnableMouse() { m_mouseDisabled = false; }
    void DisableMouse() { m_mouseDisabled = true; }
    bool IsTouchesEnabled() const { return !m_touchesDisabled; }
    void EnableTouches() { m_touchesDisabled = false; }
    void DisableTouches() { m_touchesDisabled = true; }

    /// Sets a mark that `IsInputsCanceled` reports in this frame and the next.
    void CancelPointerInputs();
    bool IsInputsCanceled() const;

    /// While there are filter elements, only they receive pointers.
    void AddFilterElement(UIElement element);
    void RemoveFilterElement(UIElement element);
    void RemoveFilterElements() { m_filterElements.clear(); }
    int FilterElementCount() const { return static_cast<int>(m_filterElements.size()); }
    bool IsFilteredOut(UIElement element) const;

    bool IsMouseSupported() const;
    const Pravix::MouseData& MouseData() const { return m_mouseData; }
    Float2 GetMousePosition() const;
    bool GetMouseButtonPressed(uint8_t button) const;
    bool GetMouseButtonRetain(uint8_t button) const;
    bool GetMouseButtonReleased(uint8_t button) const;
    bool GetMouseButtonPressed() const;
    bool GetMouseButtonRetain() const;
    /// Without a touch screen, has the left button act as finger 0.
    void SimulateMouseAsTouch(bool simulate) { m_simulateMouseAsTouch = simulate; }

    bool IsTouchSupported() const;
    std::span<const Touch> Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    bool IsTouchPresent(ID<Touch> id) const { return GetTouch(id) != nullptr; }
    /// Null when the finger is not there this frame.
    const Touch* GetTouch(ID<Touch> id) const;
    std::optional<Float2> GetTouchPosition(ID<Touch> id) const;

    float MouseRadius() const { return 0; }
    Range TouchRadius() const { return Range::Infinity; }
    // Enabling an approximation turns its flag on, so that the getter says whether it is enabled.
    bool TouchApproximation() const { return m_touchApproximation; }
    void EnableTouchApproximation() { m_touchApproximation = true; }
    void DisableTouchApproximation() { m_touchApproximation = false; }
    bool MouseApproximation() const { return m_mouseApproximation; }
    void EnableMouseApproximation() { m_mouseApproximation = true; }
    void DisableMouseApproximation() { m_mouseApproximation = false; }

    bool IsKeyboardSupported() const { return static_cast<bool>(m_keyboard); }
    bool IsTouchKeyboardSupported() const;
    /// The text typed since the last frame.
    const std::string& InputString() const { return m_inputString; }
    std::string CopyBuffer() const;
    void SetCopyBuffer(const std::string& text);

    IKeyboardListener* CurrentKeyboardListener() const { return m_keyboardListener.Get(); }
    bool HasKeyboardListener() const;
    bool IsCurrentKeyboardListener(const IKeyboardListener* listener) const { return m_keyboardListener == listener; }
    void SetKeyboardListener(IKeyboardListener* listener);
    void RemoveKeyboardListener(const IKeyboardListener* listener);
    void RemoveKeyboardListener();

    bool IsKeyPressed(Key key) const { return m_keyboard && m_keyboard->IsKeyPressed(key); }
    bool IsKeyDown(Key key) const { return m_keyboard && m_keyboard->IsKeyDown(key); }
    bool IsKeyReleased(Key key) const { return m_keyboard && m_keyboard->IsKeyReleased(key); }
    bool IsKeyUp(Key key) const { return m_keyboard && m_keyboard->IsKeyUp(key); }
    bool IsCtrlKeyDown() const { return IsKeyDown(Key::LEFT_CONTROL) || IsKeyDown(Key::RIGHT_CONTROL); }
    bool IsCommandKeyDown() const { return IsKeyDown(Key::LEFT_COMMAND) || IsKeyDown(Key::RIGHT_COMMAND); }
    bool IsShiftKeyDown() const { return IsKeyDown(Key::LEFT_SHIFT) || IsKeyDown(Key::RIGHT_SHIFT); }
    bool IsAltKeyDown() const { return IsKeyDown(Key::LEFT_ALT) || IsKeyDown(Key::RIGHT_ALT); }

    /// True when the key goes down, and then each time that holding it repeats.
    bool IsKeyActivated(Key key);
    /// Sets a held key's next repeat.
    void UpdateKeyActivationTime(Key key, float interval);
    /// The seconds before a held key first repeats, and between its repeats.
    float KeyReactivationTime() const { return m_keyReactivationTime; }
    void SetKeyReactivationTime(float seconds) { m_keyReactivationTime = seconds; }
    float KeyReactivationInterval() const { return m_keyReactivationInterval; }
    void SetKeyReactivationInterval(float seconds) { m_keyReactivationInterval = seconds; }

private:
    /// The kinds of pointer that a frame handles.
    struct Pointers {
        bool mouse;
        bool touches;
    };

    Pointers ReadPointers();
    void ReadMouse();
    void SimulateTouch();
    void AddSimulatedTouch(Touch::Phase phase);
    /// The handlers with receivers of one tree, in tree order, with their layers; and the highest layer among them.
    struct Candidates {
        const DepthHandler* first = nullptr;
        uint64_t revision = 0;
        std::vector<std::pair<DepthHandler*, int>> handlers;
        int topLayer = 0;
    };

    /// `tree` counts the trees visited so far this frame.
    void CollectReceivers(DepthHandler& first, Pointers pointers, size_t tree);
    /// Those of the tree that begins with `first`, as kept from an earlier frame while no list has changed.
    const Candidates& CandidatesOf(DepthHandler& first, size_t tree);
    void Visit(DepthHandler& handler, Pointers pointers);
    /// Runs the listeners of the receivers that the visits claimed pointers for, in that order.
    void HandleReceivers(Pointers pointers);
    /// Asks the memory for what the visits after the one at `index` of the candidates read.
    static void ReadAhead(const Candidates& candidates, ptrdiff_t index);

    void HandleKeyboard();
    void HandleTouchKeyboard();
    void CloseTouchKeyboard();
    void SendTypedText();
    void SendShortcut();
    void SendEditingKey();
    void Send(KeyboardEvent event);

    Weak<PravixCore> m_core;
    Ptr<IDevice> m_device;
    Ptr<IMouse> m_mouse;
    Ptr<IKeyboard> m_keyboard;
    Ptr<ITouches> m_touch;

    bool m_disabled = false;
    bool m_mouseDisabled = false;
    bool m_touchesDisabled = false;
    bool m_destroyed = false;
    bool m_touchApproximation = false;
    bool m_mouseApproximation = false;
    // Empty until the first cancel, so that the first two frames do not count as cancelled.
    std::optional<int64_t> m_inputsCanceled;
    std::vector<UIElement> m_filterElements;

    Pravix::MouseData m_mouseData;
    std::vector<Touch> m_touches;
    bool m_simulateMouseAsTouch;
    // A click that began and ended within one frame is released in the next.
    bool m_owesSimulatedRelease = false;
    // This frame's receivers, front-most first.
    std::vector<Ptr<PointerReceiver>> m_receivers;
    // Those of each tree, in the order in which the trees are visited.
    std::vector<Candidates> m_candidates;

    std::string m_inputString;
    Weak<IKeyboardListener> m_keyboardListener;
    Ptr<ITouchKeyboard> m_touchKeyboard;
    std::array<std::optional<double>, KEY_COUNT> m_keyActivationTimes;
    float m_keyReactivationTime = 0.4f;
    float m_keyReactivationInterval = 0.05f;
};

}  // namespace Pravix
