/*
 * Puts a popup on the UI manager's stack and takes it off again, keeping the layers, the darkening
 * and the reported state in step. The constructor builds the elements above the current top popup,
 * adds the darkenings and then joins the stack. `Close` runs the callback and goes on to
 * `Destroy`, which undoes the constructor's work once, however often it is called. Destroying
 * directly skips the callback.
 */
#include "framework/app/ui/PopupHandle.h"

#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"

namespace Tolvex {

namespace {

constexpr int LAYERS_PER_POPUP = 100;
constexpr float DARKEN_DURATION = 0.2f;
constexpr float GROW_DURATION = 0.7f;
constexpr Float2 START_SCALE{0.88f, 0.88f};

void RecordStateChange(const std::string& id) {
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateStateChangeEvent(id);
}

}  // namespace

PopupHandle::PopupHandle(Type type, PopupOptions options)
    : m_closeCallback(std::move(options.closeCallback)),
      m_underlayDarkening(options.underlayDarkening),
      m_popupId(std::move(options.popupId)),
      m_popupType(type) {
    UIManager& ui = App::UI();
    if (m_popupId) RecordStateChange(*m_popupId);

    // Chosen before this popup joins the stack, or it would find itself on top. Without other
    // popups the main element is the one behind.
    UIElement behind = ui.MainElement();
    if (!ui.m_popups.empty()) {
        behind = ui.m_popups.back()->m_baseElement;
        m_layer = ui.m_popups.back()->m_layer + LAYERS_PER_POPUP;
    }
    CreateElements(options.group);
    // Each darkening added here is matched by one removal in `Destroy`; `m_underlayDarkening` is
    // kept so that both ends decide alike.
    ui.AddMainElementDarkening();
    if (m_underlayDarkening) ui.AddUnderlayElementDarkening();
    ui.m_popups.emplace_back(this);

    // What lies behind a full-screen popup is not tinted here.
    if (type == Type::FULL_SCREEN || !behind) return;
    if (options.tweenIn) {
        TweenIn(behind);
    } else {
        behind.SetColor(UIManager::DARKENING_COLOR);
    }
}

const std::vector<Ptr<PopupHandle>>& PopupHandle::Handles() {
    return App::UI().m_popups;
}

void PopupHandle::Close() {
    // Emptied before the call, so a callback that closes the popup again does not run twice; the
    // nested call destroys it, and the outer `Destroy` then returns at once.
    if (const Action callback = std::exchange(m_closeCallback, nullptr)) callback();
    Destroy();
}

void PopupHandle::Destroy() {
    if (std::exchange(m_isDestroyed, true)) return;
    UIManager& ui = App::UI();
    ui.RemoveMainElementDarkening();
    if (m_underlayDarkening) ui.RemoveUnderlayElementDarkening();
    // Before the elements go, so that a popup which opens on their end does not stack on this one.
    LeaveStack(ui.m_popups);
    if (const UIElement base = std::exchange(m_baseElement, {})) base.Destroy();
}

void PopupHandle::CreateElements(UIGroup group) {
    m_baseElement = UIElement::Create(App::UI().GetGroupElement(group), ContainerSize(), ContainerSize());
    m_baseElement.SetConsumePointer(true);
    m_baseElement.CreatePointerListener<TouchClickListener>(nullptr, Bind(this, &PopupHandle::OnClickOutside), nullptr);
    m_baseElement.SetLayerOffset(m_layer);
    m_containerElement = UIElement::Create(m_baseElement, ContainerSize(), ContainerSize());
}

void PopupHandle::TweenIn(UIElement behind) {
    // The element behind may go away during the tween, so both functions test it on each use; the
    // getter then falls back to white.
    const auto tint = New<Driver<Color>>(
        [behind](Color color) {
            if (behind) behind.SetColor(color);
        },
        [behind] { return behind ? behind.Color() : Color::White; });
    // Only the container grows. The base element keeps its full size, and with it the area that
    // takes clicks.
    const auto scale = CreateScaleDriver(m_containerElement.CreateModifier<ScaleModifier>());

    Animation& animation = m_containerElement.CreateAnimation().Animation();
    animation.AddTween(0, DARKEN_DURATION, tint, Color::White, UIManager::DARKENING_COLOR, Ease::OUT_CUBIC);
    animation.AddTween(1, GROW_DURATION, scale, START_SCALE, Float2::One, Ease::OUT_ELASTIC);
    animation.Play();
}

void PopupHandle::OnClickOutside() {
    if (m_allowOutsideClick) Close();
}

void PopupHandle::LeaveStack(std::vector<Ptr<PopupHandle>>& stack) {
    // Must be asked before the erase, which changes the top. A popup that leaves from the middle
    // uncovers nothing, so colours and analytics stay as they are.
    const bool wasOnTop = !stack.empty() && stack.back() == this;
    std::erase(stack, this);
    if (!wasOnTop || stack.empty()) return;

    const PopupHandle& uncovered = *stack.back();
    // Takes off the tint that the constructor gave to the popup behind.
    if (uncovered.m_baseElement) uncovered.m_baseElement.SetColor(Color::White);
    // The return is reported only when this popup's own opening was, so one without an id leaves
    // no trace in the analytics.
    if (m_popupId) RecordStateChange(uncovered.m_popupId.value_or(""));
}

}  // namespace Tolvex
