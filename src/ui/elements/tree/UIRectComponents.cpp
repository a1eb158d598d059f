/*
 * Keeps the lists of components that a node owns, and sets up its pointer receiver and debug body
 * on demand. Attaching lists a component and then initializes it with the node; destroying a list
 * tears its entries down one by one, and the Remove methods take single ones off. Controllers and
 * animations sit in the extras block, which the first of them creates. Graphics, the receiver and
 * the debug body need the depth handler, so it is set up before them.
 */
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/input/PointerReceiver.h"
#include "ui/elements/controllers/Controller.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// Matches by address; a component that is not listed leaves the list as it is.
template <class T>
void Remove(std::vector<Ptr<T>>& components, const T& component) {
    std::erase_if(components, [&](const Ptr<T>& entry) { return entry == &component; });
}

}  // namespace

template <class T>
void UIRect::InitComponent(std::vector<Ptr<T>>& components, T& component) {
    // Attached twice, it would sit on two lists and be torn down twice.
    if (!component.IsDestroyed()) throw InvalidOperationError("The component is attached to an element already.");
    components.emplace_back(&component);
    // Runs after the listing, so code called from here already finds the component in the list.
    component.Initialize(*this);
}

template <class T>
void UIRect::DestroyComponents(std::vector<Ptr<T>>& components) {
    const UIElement self = m_element;
    // A teardown may destroy this node. The local handle is therefore tested first, before the
    // list, which is part of the node, is read again.
    while (self && !components.empty()) {
        const Ptr<T> component = components.front();
        RunGuarded("component teardown", [&] { component->Destroy(); });
        // One that threw, or whose own teardown led here, has not taken itself off.
        static_cast<ElementComponent&>(*component).m_uiRect = nullptr;
        // Without this, a component that stayed listed would come up as the front again and the
        // loop would not end.
        if (self) Remove(components, *component);
    }
}

// Counts neither the receiver nor the debug body.
bool UIRect::HasComponents() const {
    const bool extraComponents = m_extras && (!m_extras->controllers.empty() || !m_extras->animations.empty());
    return extraComponents || !m_graphics.empty() || !m_modifiers.empty();
}

const std::vector<Ptr<Controller>>& UIRect::Controllers() const {
    // Lets a node without extras return a reference without creating them.
    static const std::vector<Ptr<Controller>> none;
    return m_extras ? m_extras->controllers : none;
}

const std::vector<Ptr<ElementAnimation>>& UIRect::Animations() const {
    static const std::vector<Ptr<ElementAnimation>> none;
    return m_extras ? m_extras->animations : none;
}

void UIRect::AttachGraphics(Pravix::Graphics& graphics) {
    SetupDepthHandler();
    InitComponent(m_graphics, graphics);
    DepthHandler::Revise();
    MarkGraphicsSizeDirty();
}

void UIRect::MoveGraphics(Pravix::Graphics& graphics, int index) {
    const Ptr<Pravix::Graphics> moved = &graphics;
    if (std::erase(m_graphics, moved) == 0) return;
    // The index counts places after the removal: in A, B, C, moving A to 2 gives B, C, A, as does
    // 9, while -1 means the front.
    m_graphics.insert(m_graphics.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(m_graphics)), moved);
}

void UIRect::RemoveGraphics(Pravix::Graphics& graphics) {
    Remove(m_graphics, graphics);
    MarkGraphicsSizeDirty();
}

void UIRect::DestroyGraphics() {
    DestroyComponents(m_graphics);
}

void UIRect::InitModifier(Modifier& modifier) {
    InitComponent(m_modifiers, modifier);
}

void UIRect::RemoveModifier(Modifier& modifier) {
    if (modifier.UseMatrix()) MarkDirtyMatrixAndViewport();
    Remove(m_modifiers, modifier);
}

void UIRect::DestroyModifiers() {
    DestroyComponents(m_modifiers);
}

void UIRect::InitController(Controller& controller) {
    InitComponent(MakeExtras().controllers, controller);
}

void UIRect::RemoveController(Controller& controller) {
    if (m_extras) Remove(m_extras->controllers, controller);
}

void UIRect::DestroyControllers() {
    if (m_extras) DestroyComponents(m_extras->controllers);
}

void UIRect::InitAnimation(ElementAnimation& animation) {
    InitComponent(MakeExtras().animations, animation);
}

void UIRect::RemoveAnimation(ElementAnimation& animation) {
    if (m_extras) Remove(m_extras->animations, animation);
}

void UIRect::DestroyAnimations() {
    if (m_extras) DestroyComponents(m_extras->animations);
}

PointerReceiver* UIRect::Receiver() const {
    return m_depthHandler ? m_depthHandler->Receiver() : nullptr;
}

PointerReceiver& UIRect::SetupReceiver() {
    SetupDepthHandler();
    m_depthHandler->CreateReceiver();
    return *Receiver();
}

bool UIRect::DebugDraw() const {
    return m_depthHandler && m_depthHandler->DebugGraphics();
}

void UIRect::SetDebugDraw(bool flag) {
    // Past this check, a false flag implies that both the handler and the debug body exist, so
    // neither is tested below.
    if (flag == DebugDraw()) return;
    if (!flag) {
        m_depthHandler->DebugGraphics()->Destroy();
        return m_depthHandler->SetDebugGraphics(nullptr);
    }
    SetupDepthHandler();
    auto body = New<Geometry>();
    m_depthHandler->SetDebugGraphics(body);
    // Initialized directly instead of through `InitComponent`, so the body stays out of
    // `m_graphics` and `DestroyGraphics` does not reach it.
    body->Initialize(*this);
    body->SetColor(Kandrel::Color(DEBUG_DEFAULT_BODY_COLOR));
}

}  // namespace Pravix
