/*
 * Works out where each pointer is relative to one element, claims it if the element consumes
 * pointers, and hands the frame to the listeners. The listeners read the phases and claims made by
 * the two update methods, so those must run before Handle.
 */
#include "ui/core/input/PointerReceiver.h"

#include "ui/elements/graphics/Viewport.h"

namespace Pravix {

namespace {

// A pointer that comes in and goes out again passes through OUTSIDE, ENTER, INSIDE, EXIT, OUTSIDE;
// ENTER and EXIT last one update.
PointerPhase NextPhase(PointerPhase old, bool inside) {
    const bool wasInside = HasFlag(old, PointerPhase::IN);
    if (inside) return wasInside ? PointerPhase::INSIDE : PointerPhase::ENTER;
    return wasInside ? PointerPhase::EXIT : PointerPhase::OUTSIDE;
}

/// The right and top edges are outside.
bool Holds(const Rect& rect, Float2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

}  // namespace

PointerReceiver::PointerReceiver(UIElement element) : m_element(element) {
    m_touchPhases.fill(PointerPhase::OUTSIDE);
}

bool PointerReceiver::Consumes() const {
    return m_element && m_element.ConsumePointer();
}

bool PointerReceiver::IsListeningMouse() const {
    return Consumes() || std::ranges::any_of(Listeners(), &PointerListener::ListeningMouse);
}

bool PointerReceiver::IsListeningTouches() const {
    return Consumes() || std::ranges::any_of(Listeners(), &PointerListener::ListeningTouch);
}

void PointerReceiver::AddListener(Ptr<PointerListener> listener) {
    listener->Init(m_element);
    m_listeners.Add(std::move(listener));
}

void PointerReceiver::Disable() {
    m_listeners.ForEach([](const Ptr<PointerListener>& listener) { listener->OnDisable(); });
}

void PointerReceiver::Destroy() {
    // Listeners test this after running a callback, which may have destroyed the element.
    m_destroyed = true;
    m_listeners.Clear();
}

bool PointerReceiver::Contains(Float2 screenPoint) const {
    const Rect rect = m_element.Rect();
    const Viewport* viewport = m_element.AffectiveViewport();
    // The viewport is tested in screen coordinates, the element's own rectangle in layout
    // coordinates.
    return (!viewport || Holds(viewport->Rect(), screenPoint)) && Holds(rect, m_element.ToLayoutPosition(screenPoint));
}

void PointerReceiver::UpdateMouse(MouseData& mouse) {
    const bool inside = Contains(mouse.position);
    m_mousePhase = NextPhase(m_mousePhase, inside);
    if (inside) Claim(mouse.consumedBy);
}

void PointerReceiver::UpdateTouches(std::span<Touch> touches) {
    for (Touch& touch : touches) {
        const bool inside = Contains(touch.position);
        PointerPhase& phase = m_touchPhases[static_cast<size_t>(touch.id.code)];
        // Touch ids are reused, so a slot may still say INSIDE from an earlier finger; a new press
        // must begin at ENTER all the same.
        phase = inside && touch.phase == Touch::Phase::PRESSED ? PointerPhase::ENTER : NextPhase(phase, inside);
        if (inside) Claim(touch.consumedBy);
    }
}

void PointerReceiver::Claim(PointerConsume& consume) const {
    // The first claim stands, so receivers have to be updated from front to back.
    if (!consume.IsTaken() && Consumes()) consume = {m_element, m_index};
}

void PointerReceiver::Handle(InputSystem& input, bool touches, bool mouse) {
    m_listeners.ForEach([&](const Ptr<PointerListener>& listener) {
        if ((mouse && listener->ListeningMouse()) || (touches && listener->ListeningTouch())) {
            RunGuarded("UI input", [&] { listener->Handle(input, *this); });
        }
    });
}

}  // namespace Pravix
