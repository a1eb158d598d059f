/*
 * Gathers log messages and live values from the events of `D` and shows them in two texts, one
 * above the other. The event handlers only store what they hear; `Update`, called by a loop before
 * the UI is drawn, hands it to the views. Visibility and subscriptions are switched together, so a
 * disabled panel misses what is sent meanwhile.
 */
#include "ui/core/diagnostics/DebugDisplay.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/layout/Scalers.h"
#include "ui/elements/text/Text.h"

namespace Pravix {

namespace {

constexpr float SPACING = 30;
constexpr float PADDING = 40;

Text& CreateText(UIElement container, const Ruler& height) {
    auto& text = UIElement::Create(container, ContainerSize(), height).CreateGraphics<Text>();
    text.SetFont("Arial");
    text.SetSize(35);
    text.SetCharacterSpace(0.05f);
    text.SetUnderlayEnabled(true);
    text.SetUnderlayWeight(0.4f);
    text.SetDigitMonospace(0.54f);
    text.SetTagsEnabled(false);
    return text;
}

}  // namespace

DebugDisplay::DebugDisplay(UIRoot& root)
    : m_baseElement(UIElement::Create(root, ContainerSize(), ContainerSize(), VirtualResolution())) {
    List list;
    list.SetAxle(Axle::VERTICAL, Alignment::MAX);
    list.SetAbsoluteSpacing(SPACING);
    list.SetAbsolutePadding(PADDING);
    const UIElement container = UIElement::Create(m_baseElement, ContainerSize(), ContainerSize(), list);
    container.SetName("Container");
    m_staticView = &CreateText(container, GraphicsSize());
    m_logView = &CreateText(container, Fill());
    Enable();
    New<UpdateLoop>(Bind(this, &DebugDisplay::Update), UpdateSlot::BEFORE_UI_DRAW_5);
}

void DebugDisplay::Enable() {
    // A second call returns here, so the handlers are not added twice.
    if (std::exchange(m_enabled, true)) return;
    m_baseElement.SetActivity(true);
    // The log grows until `ClearLog` is called.
    D::OnMessage.Add(this, [this](std::string_view message, D::MessageType) { (m_log += message) += '\n'; });
    D::OnStaticMessage.Add(
        this, [this](std::string_view label, std::string_view value) { m_static[std::string(label)] = value; });
}

void DebugDisplay::Disable() {
    if (!std::exchange(m_enabled, false)) return;
    m_baseElement.SetActivity(false);
    D::OnMessage.Remove(this);
    D::OnStaticMessage.Remove(this);
}

void DebugDisplay::ClearAll() {
    ClearStatic();
    ClearLog();
}

void DebugDisplay::Update() {
    // The views lie inside this element, so they are not touched without it.
    if (!m_baseElement) return;
    m_staticText.clear();
    // The map puts the lines in order of their labels, whatever order they were sent in.
    for (const auto& [label, value] : m_static)
        fmt::format_to(std::back_inserter(m_staticText), "{}: {}\n", label, value);
    // The text is already built, so the values still show this time and must be sent again for the
    // next.
    if (m_autoClearStatic) ClearStatic();
    m_staticView->SetContent(m_staticText);
    m_logView->SetContent(m_log);
}

}  // namespace Pravix
