// The pointers' half of the input system; the keyboard's is in InputSystemKeyboard.cpp.

#include "ui/core/input/InputSystem.h"

#include "ui/core/input/PointerReceiver.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

constexpr uint8_t LEFT_BUTTON = 0;
constexpr int NO_LAYER = std::numeric_limits<int>::min();

}  // namespace

InputSystem::InputSystem(PravixCore& core, const PravixBuilder& builder)
    : m_core(&core),
      m_device(builder.device),
      m_mouse(builder.mouse),
      m_keyboard(builder.keyboard),
      m_touch(builder.touches),
      m_simulateMouseAsTouch(builder.simulateMouseAsTouch) {
    if (IsMouseSupported()) ReadMouse();
}

void InputSystem::Destroy() {
    RemoveKeyboardListener();
    m_destroyed = true;
}

void InputSystem::Update(std::span<const Ptr<UIRoot>> roots) {
    if (m_keyboard) m_inputString = m_keyboard->InputString();
    if (m_disabled || m_destroyed || roots.empty()) return;
    std::erase_if(m_filterElements, std::mem_fn(&UIElement::IsDestroyed));
    const Pointers pointers = ReadPointers();

    // Every pointer is claimed before any listener runs, so that no callback changes what the others see.
    m_receivers.clear();
    size_t tree = 0;
    for (const Ptr<UIRoot>& root : roots) {
        if (!root->IsInteractable()) continue;
        for (auto element = root->RootElements().rbegin(); element != root->RootElements().rend(); ++element) {
            const UIRect* rect = element->TryData();
            if (rect && rect->Handler()) CollectReceivers(*rect->Handler(), pointers, tree++);
        }
    }
    HandleReceivers(pointers);
    m_receivers.clear();

    RunGuarded("UI keyboard input", [this] { HandleKeyboard(); });
}

void InputSystem::HandleReceivers(Pointers pointers) {
    // Each receiver's listeners lie apart from it, so their list is asked for a few receivers ahead and, once it has
    // arrived, the listeners themselves.
    constexpr size_t LISTS_AHEAD = 8;
    constexpr size_t LISTENERS_AHEAD = 4;
    for (size_t index = 0; index < m_receivers.size(); ++index) {
        if (index + LISTS_AHEAD < m_receivers.size())
            __builtin_prefetch(m_receivers[index + LISTS_AHEAD]->Listeners().data());
        if (index + LISTENERS_AHEAD < m_receivers.size()) {
            for (const Ptr<PointerListener>& listener : m_receivers[index + LISTENERS_AHEAD]->Listeners())
                __builtin_prefetch(listener.Get());
        }
        m_receivers[index]->Handle(*this, pointers.touches, pointers.mouse);
    }
}

InputSystem::Pointers InputSystem::ReadPointers() {
    const Pointers active{.mouse = IsMouseSupported() && !m_mouseDisabled,
                          .touches = IsTouchSupported() && !m_touchesDisabled};
    // Emptied every frame, so that a finger from before touches were switched off is not reported on.
    m_touches.clear();
    if (active.touches) {
        m_touch->GetTouches(m_touches);
        std::erase_if(m_touches, [](const Touch& touch) { return touch.id < 0 || touch.id >= MAX_TOUCH_COUNT; });
    }
    if (active.mouse) ReadMouse();
    if (!active.mouse || active.touches || !m_simulateMouseAsTouch) return active;
    SimulateTouch();
    return {.mouse = false, .touches = true};
}

void InputSystem::ReadMouse() {
    const Float2 position = m_mouse->GetMousePosition();
    if (m_mouseData.updateCycle == m_core->Cycle() - 1) m_mouseData.deltaPosition = position - m_mouseData.position;
    m_mouseData.updateCycle = m_core->Cycle();
    m_mouseData.position = position;
    m_mouseData.deltaScroll = m_mouse->GetScrollDelta();
    m_mouseData.consumedBy.Reset();
}

void InputSystem::SimulateTouch() {
    const bool held = GetMouseButtonRetain(LEFT_BUTTON);
    const bool owedRelease = std::exchange(m_owesSimulatedRelease, false);
    if (GetMouseButtonPressed(LEFT_BUTTON)) {
        m_owesSimulatedRelease = !held;
        AddSimulatedTouch(Touch::Phase::PRESSED);
    } else if (held) {
        AddSimulatedTouch(m_mouseData.deltaPosition.IsZero() ? Touch::Phase::STATIONARY : Touch::Phase::MOVED);
    } else if (owedRelease || GetMouseButtonReleased(LEFT_BUTTON)) {
        AddSimulatedTouch(Touch::Phase::RELEASED);
    }
}

void InputSystem::AddSimulatedTouch(Touch::Phase phase) {
    Touch& touch = m_touches.emplace_back();
    touch.phase = phase;
    touch.position = touch.rawPosition = m_mouseData.position;
    touch.deltaPosition = phase == Touch::Phase::PRESSED ? Float2::Zero : m_mouseData.deltaPosition;
    touch.deltaTime = m_core->DeltaTimeUnscaled();
    touch.radius = TouchRadius().Clamp(MouseRadius());
    touch.pressure = touch.maximumPossiblePressure = 1;
    touch.tapCount = 1;
}

/// Visits one tree in the reverse of its drawing order: the highest layer first, each from its last element.
void InputSystem::CollectReceivers(DepthHandler& first, Pointers pointers, size_t tree) {
    // The handlers that can take pointers are visited from the highest layer down, each layer from its last handler.
    // Visiting runs no listener, so the tree cannot change meanwhile.
    const Candidates& candidates = CandidatesOf(first, tree);
    if (candidates.handlers.empty()) return;
    for (int layer = candidates.topLayer; layer != NO_LAYER;) {
        int below = NO_LAYER;
        for (auto candidate = candidates.handlers.rbegin(); candidate != candidates.handlers.rend(); ++candidate) {
            ReadAhead(candidates, candidates.handlers.rend() - candidate - 1);
            if (candidate->second == layer) Visit(*candidate->first, pointers);
            if (candidate->second < layer) below = std::max(below, candidate->second);
        }
        layer = below;
    }
}

const InputSystem::Candidates& InputSystem::CandidatesOf(DepthHandler& first, size_t tree) {
    // A walk of the whole tree for the few handlers with receivers would read every node each frame, so what it
    // finds is kept until a list, a receiver or a layer changes somewhere.
    constexpr int WALK_AHEAD = 16;
    if (tree >= m_candidates.size()) m_candidates.resize(tree + 1);
    Candidates& candidates = m_candidates[tree];
    if (candidates.first == &first && candidates.revision == DepthHandler::Revision()) return candidates;

    candidates.first = &first;
    candidates.revision = DepthHandler::Revision();
    candidates.handlers.clear();
    candidates.topLayer = NO_LAYER;
    for (DepthHandler* handler = &first; handler; handler = handler->Next()) {
        handler->Rect().PrefetchFollowing(WALK_AHEAD, 0, UIRect::HANDLER_BYTES);
        if (!handler->Receiver()) continue;
        candidates.handlers.emplace_back(handler, handler->Layer());
        candidates.topLayer = std::max(candidates.topLayer, handler->Layer());
    }
    return candidates;
}

void InputSystem::ReadAhead(const Candidates& candidates, ptrdiff_t index) {
    // Visits go backwards, and a visit may evaluate the element's layout. So the nodes a few places before are asked
    // for now, and those nearer also for their receivers, whose addresses have arrived by then.
    constexpr ptrdiff_t NODES_AHEAD = 8;
    constexpr ptrdiff_t RECEIVERS_AHEAD = 4;
    const auto& handlers = candidates.handlers;
    if (index >= NODES_AHEAD) handlers[index - NODES_AHEAD].first->Rect().Prefetch(UIRect::LIVE_BYTES);
    if (index >= RECEIVERS_AHEAD) __builtin_prefetch(handlers[index - RECEIVERS_AHEAD].first->Receiver());
}

void InputSystem::Visit(DepthHandler& handler, Pointers pointers) {
    if (!handler.Receiver() || !handler.Rect().IsInteractable() || IsFilteredOut(handler.Rect().Element())) return;
    PointerReceiver& receiver = *handler.Receiver();
    const bool mouse = pointers.mouse && receiver.IsListeningMouse();
    const bool touches = pointers.touches && receiver.IsListeningTouches();
    if (!mouse && !touches) return;
    receiver.m_index = static_cast<int>(m_receivers.size());
    m_receivers.emplace_back(&receiver);
    if (mouse) receiver.UpdateMouse(m_mouseData);
    if (touches) receiver.UpdateTouches(m_touches);
}

void InputSystem::CancelPointerInputs() {
    m_inputsCanceled = m_core->Cycle();
}

bool InputSystem::IsInputsCanceled() const {
    return m_inputsCanceled && *m_inputsCanceled + 1 >= m_core->Cycle();
}

void InputSystem::AddFilterElement(UIElement element) {
    if (std::ranges::count(m_filterElements, element) == 0) m_filterElements.push_back(element);
}

void InputSystem::RemoveFilterElement(UIElement element) {
    std::erase(m_filterElements, element);
}

bool InputSystem::IsFilteredOut(UIElement element) const {
    return !m_filterElements.empty() && std::ranges::count(m_filterElements, element) == 0;
}

bool InputSystem::IsMouseSupported() const {
    return m_mouse && m_mouse->IsMouseSupported();
}

Float2 InputSystem::GetMousePosition() const {
    return m_mouse ? m_mouse->GetMousePosition() : Float2::Zero;
}

bool InputSystem::GetMouseButtonPressed(uint8_t button) const {
    return m_mouse && m_mouse->GetMouseButtonPressed(button);
}

bool InputSystem::GetMouseButtonRetain(uint8_t button) const {
    return m_mouse && m_mouse->GetMouseButtonRetain(button);
}

bool InputSystem::GetMouseButtonReleased(uint8_t button) const {
    return m_mouse && m_mouse->GetMouseButtonReleased(button);
}

bool InputSystem::GetMouseButtonPressed() const {
    return m_mouse && m_mouse->GetMouseButtonPressed();
}

bool InputSystem::GetMouseButtonRetain() const {
    return m_mouse && m_mouse->GetMouseButtonRetain();
}

bool InputSystem::IsTouchSupported() const {
    return m_touch && m_touch->IsTouchSupported();
}

const Touch* InputSystem::GetTouch(ID<Touch> id) const {
    const auto touch = std::ranges::find(m_touches, id, &Touch::id);
    return touch == m_touches.end() ? nullptr : &*touch;
}

std::optional<Float2> InputSystem::GetTouchPosition(ID<Touch> id) const {
    const Touch* touch = GetTouch(id);
    return touch ? std::optional(touch->position) : std::nullopt;
}

}  // namespace Pravix
