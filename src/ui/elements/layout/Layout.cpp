/*
 * Gives every child of an element the same inner area, and is the base that other kinds of layout
 * build on. Setters go through Set, which marks the element dirty only when a value differs. A new
 * or copied layout has no element: its setters still store values, but measuring and placing go
 * through Node and throw.
 */
#include "ui/elements/layout/Layout.h"

#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {
int g_lastLayoutId = 0;
}

Layout::Layout() : m_id(++g_lastLayoutId) {}

// The copy takes a fresh id and leaves m_rect null, so changing it cannot disturb the element of
// the source.
Layout::Layout(const Layout& other) : m_data(other.m_data), m_id(++g_lastLayoutId) {}

Layout::~Layout() = default;

std::unique_ptr<Layout> Layout::Clone() const {
    return std::make_unique<Layout>(*this);
}

Layout* Layout::CloneInto(std::span<std::byte> storage) const {
    // A kind that does not say how to copy itself in place is copied to the heap, never sliced.
    return typeid(*this) == typeid(Layout) ? CopyInPlace<Layout, Layout>(*this, storage) : nullptr;
}

// Padding is added to each child that takes part before the maximum is taken: a size of 100 with
// relative padding 0.1 and absolute 20 counts as 130. Other active children count unpadded, and
// with no active child the result is 0.
float Layout::ContentSize(Axle axle, float absolutePadding, float relativePadding) {
    const float container = Node().Ruler(axle).RulerMinSize();
    float largest = 0;
    const UIRect* ahead = Node().GetChildAt(UIRect::MEASURE_AHEAD);
    for (const UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        child->PrefetchMeasuredAhead(ahead, axle);
        if (ahead) ahead = ahead->NextSibling();
        if (!child->IsActive()) continue;
        float size = child->Ruler(axle).EvaluateSize(container);
        if (child->TakesPartInLayout(axle)) size += size * relativePadding + absolutePadding;
        largest = std::max(largest, size);
    }
    return largest;
}

float Layout::LocalSize(Axle axle) const {
    return Node().InnerSize(axle);
}

void Layout::EvaluateSize(Axle axle, UIRect& child) {
    child.EvaluateSize(axle, LocalSize(axle));
}

void Layout::EvaluatePosition(Axle axle, UIRect& child) {
    child.EvaluatePosition(axle, Node().InnerMin(axle), LocalSize(axle));
}

void Layout::SetPadding(const Bounds& absolute, const Bounds& relative) {
    Set(m_data.absolutePadding, absolute);
    Set(m_data.relativePadding, relative);
}

void Layout::SetSide(float Bounds::*side, float absolute, float relative) {
    Set(m_data.absolutePadding.*side, absolute);
    Set(m_data.relativePadding.*side, relative);
}

Layout& Layout::Padding(const Bounds& padding) {
    SetAbsolutePadding(padding);
    return *this;
}

Layout& Layout::RelativePadding(const Bounds& padding) {
    SetRelativePadding(padding);
    return *this;
}

void Layout::MarkDirty() {
    if (m_rect) m_rect->MarkLayoutDirty();
}

UIRect& Layout::Node() const {
    if (!m_rect) throw InvalidOperationError("The layout serves no element.");
    return *m_rect;
}

void Layout::Order(std::vector<UIRect*>& children) const {
    const auto goesFirst = [](const UIRect* a, const UIRect* b) { return a->LayoutPriority() > b->LayoutPriority(); };
    if (!m_data.ignorePriority && !std::ranges::is_sorted(children, goesFirst)) {
        // Stable, so children of equal priority keep their sibling order; the reversal below flips
        // them too.
        std::ranges::stable_sort(children, goesFirst);
    }
    if (m_data.reverseOrder) std::ranges::reverse(children);
}

}  // namespace Pravix
