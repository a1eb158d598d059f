/*
 * Works out the size and position of an element along one axis, by rules that range from a fixed
 * length to a weighted share. Setters store into m_data and mark the element dirty when a value
 * changes, while the Evaluate methods are const and derive their result from m_data and the node.
 * A size has to be known before its position, because EvaluatePosition takes it as an argument.
 * Rules that depend on the parent or on the other axis read the rulers or sizes there.
 */
#include "ui/elements/layout/Rulers.h"

#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

bool IsLimit(float size) {
    constexpr float SMALLEST_LIMIT = 1e-6f;
    return size > SMALLEST_LIMIT;
}

}  // namespace

void Ruler::MarkDirty() {
    // Without an element there is nothing to mark, so a setter then only stores its value.
    if (m_rect) m_rect->MarkDirty(m_axle);
}

// The caller passes the value both as given and as limited to its range, so that each setter
// chooses its own range.
void Ruler::Set(float& setting, float argument, float clamped) {
    if (setting == argument) return;
    setting = clamped;
    MarkDirty();
}

void Ruler::SetSnapMode(PixelSnapMode mode) {
    if (std::exchange(m_data.snapMode, mode) != mode) MarkDirty();
}

void Ruler::SetPlacement(float& setting, float value) {
    // Pivot and alignment move the element without resizing it, so only its position is marked.
    if (std::exchange(setting, value) != value && m_rect) m_rect->MarkDirtyPosition(m_axle);
}

void Ruler::SetLayoutIgnorance(bool flag) {
    // Both axes, since a grid goes by the vertical flag alone.
    if (std::exchange(m_data.ignoreLayout, flag) != flag && m_rect) m_rect->MarkDirty();
}

UIRect& Ruler::Node() const {
    if (!m_rect) throw InvalidOperationError("The ruler serves no element.");
    return *m_rect;
}

void Align::SetPivotAndAlignment(float pivot, float alignment) {
    SetPivot(pivot);
    SetAlignment(alignment);
}

float Align::EvaluatePosition(float offset, float containerSize, float size) const {
    // With offset -8, pivot 1, alignment 1, a container of 200 and a size of 50, this gives -8 +
    // 200 - 50 = 142: the far edge lies at 192, 8 short of the container's end.
    return m_data.offset + offset + m_data.alignment * containerSize - m_data.pivot * size;
}

void ClampSize::SetSizeLimit(float minSize, float maxSize) {
    if (minSize == m_data.minSize && maxSize == m_data.maxSize) return;
    m_data.minSize = std::max(0.0f, minSize);
    m_data.maxSize = std::max(0.0f, maxSize);
    MarkDirty();
}

float ClampSize::RulerMaxSize() const {
    // Answers 0 for no limit, and otherwise never less than the minimum.
    return IsLimit(m_data.maxSize) ? std::max(m_data.maxSize, m_data.minSize) : 0;
}

float ClampSize::Clamp(float size) const {
    if (IsLimit(m_data.minSize)) size = std::max(size, m_data.minSize);
    // The maximum comes last, so it wins over a larger minimum.
    if (IsLimit(m_data.maxSize)) size = std::min(size, m_data.maxSize);
    return size;
}

FixedSize::FixedSize(float size) {
    SetSize(size);
}

void FixedSize::SetSize(float size, float pivot, float alignment) {
    if (size == m_data.size && pivot == m_data.pivot && alignment == m_data.alignment) return;
    m_data.size = std::max(0.0f, size);
    m_data.pivot = std::clamp(pivot, 0.0f, 1.0f);
    m_data.alignment = std::clamp(alignment, 0.0f, 1.0f);
    // Marked once for all three values, and as a full layout change, since the size may be among
    // them.
    MarkDirty();
}

FixedSize& FixedSize::Size(float size) {
    SetSize(size);
    return *this;
}

ContainerSize::ContainerSize(float ratio) {
    SetRatio(ratio);
}

float ContainerSize::EvaluateSize(float containerSize) const {
    const UIRect* parent = IsDestroyed() ? nullptr : Node().Parent();
    // A parent that follows its content would need this size to find its own, so its minimum
    // serves instead: with a ratio of 0.5 and a parent minimum of 80, the size is 40 before
    // limits. A Grid parent keeps the size that was passed in.
    if (parent && parent->Ruler(m_axle).RelativeToContent() && !dynamic_cast<const Grid*>(&parent->Layout())) {
        containerSize = parent->Ruler(m_axle).RulerMinSize();
    }
    return Clamp(containerSize * m_data.ratio);
}

ContentSize::ContentSize(float ratio) {
    SetRatio(ratio);
}

float ContentSize::EvaluateSize(float) const {
    const float size = Node().MeasureContent(m_axle) * m_data.ratio;
    // With limits of 50 and 100, content of 120 gives 100, and content of 30 gives 50.
    return m_data.maxSize > 0 && size > m_data.maxSize ? m_data.maxSize : std::max(size, m_data.minSize);
}

GraphicsSize::GraphicsSize() = default;

float GraphicsSize::EvaluateSize(float) const {
    UIRect& node = Node();
    const Ruler& other = node.Ruler(OtherAxle(m_axle));
    // When the other axis is itself derived from the graphics or from this axis, its size can't be
    // relied on yet, so the graphics get its limits as a range. Otherwise both ends of the range
    // are its present size.
    const bool otherFollows = other.RelativeToGraphics() || other.RelativeToOtherAxle();
    float size = 0;
    for (const Ptr<Graphics>& graphics : node.Graphics()) {
        if (!graphics->GetVisibility()) continue;
        const float otherMin = otherFollows ? other.RulerMinSize() : node.Size(OtherAxle(m_axle));
        const float otherMax = otherFollows ? other.RulerMaxSize() : otherMin;
        size = std::max(size, graphics->GraphicsSize(m_axle, otherFollows, otherMin, otherMax));
    }
    if (IsLimit(m_data.maxSize)) size = std::min(size, m_data.maxSize);
    // The minimum comes last, so it wins over a smaller maximum, and it is also the answer when no
    // graphic is visible.
    return std::max(size, m_data.minSize);
}

AspectRatio::AspectRatio(float ratio) {
    SetRatio(ratio);
}

float AspectRatio::EvaluateSize(float) const {
    const Ruler& other = Node().Ruler(OtherAxle(m_axle));
    // Two aspect ratios would each wait for the other's size, so both are derived from the
    // container.
    if (dynamic_cast<const AspectRatio*>(&other)) return Clamp(FitContainer(other.Data()));
    return Clamp(Node().Size(OtherAxle(m_axle)) * m_data.ratio);
}

float AspectRatio::FitContainer(const RulerData& other) const {
    // A ratio of 0 gives no size, and another of 0 sets no limit through it, where dividing by them would give none.
    if (m_data.ratio == 0) return 0;
    const Float2 container = Node().ContainerSize();
    float size = Along(m_axle, container);
    if (other.ratio > 0) {
        const float aspect = m_data.ratio / other.ratio;
        // With ratios of 2 and 1 in a container of 300 by 100, this axis gets min(300, 2 * 100) =
        // 200, and the other gets min(100, 0.5 * 300) = 100.
        size = std::min(size, aspect * Along(OtherAxle(m_axle), container));
        const float otherSize = size * other.ratio / m_data.ratio;
        if (IsLimit(other.maxSize) && otherSize > other.maxSize) return aspect * other.maxSize;
        if (otherSize < other.minSize) return aspect * other.minSize;
    }
    // In a container without bounds, only the element's own limit can stop it.
    return std::isfinite(size) ? size : m_data.maxSize;
}

Anchored::Anchored(float anchorMin, float anchorMax) {
    SetAnchors(anchorMin, anchorMax);
}

void Anchored::SetAnchors(float min, float max) {
    Set(m_data.anchorMin, std::min(min, max));
    Set(m_data.anchorMax, std::max(min, max));
}

void Anchored::SetMargins(float min, float max) {
    SetMarginMin(min);
    SetMarginMax(max);
}

Anchored& Anchored::Anchors(float min, float max) {
    SetAnchors(min, max);
    return *this;
}

Anchored& Anchored::Margins(float min, float max) {
    SetMargins(min, max);
    return *this;
}

float Anchored::EvaluateSize(float containerSize) const {
    // In a container of 200, anchors of 0.25 and 0.75 with margins of 10 and 20 give (150 - 20) -
    // (50 + 10) = 70.
    return (m_data.anchorMax * containerSize - m_data.marginMax) -
           (m_data.anchorMin * containerSize + m_data.marginMin);
}

float Anchored::EvaluatePosition(float offset, float containerSize, float) const {
    return m_data.offset + m_data.marginMin + m_data.anchorMin * containerSize + offset;
}

Fill::Fill(float layoutWeight) {
    SetLayoutWeight(layoutWeight);
}

Fill& Fill::LayoutWeight(float weight) {
    return With(&Fill::SetLayoutWeight, weight);
}

Fill& Fill::MaxSize(float maxSize) {
    return With(&Fill::SetMaxSize, maxSize);
}

float Fill::EvaluateSize(float containerSize) const {
    float size = m_data.layoutWeight * containerSize;
    if (m_data.maxRatio > 0) {
        const float other = Node().Size(OtherAxle(m_axle));
        // With a maxRatio of 2, a size of 300 beside 100 on the other axis becomes 200.
        if (size / other > m_data.maxRatio) size = other * m_data.maxRatio;
    }
    return m_data.maxSize > 0 ? std::min(size, m_data.maxSize) : size;
}

float Fill::EvaluatePosition(float offset, float containerSize, float size) const {
    // Compared first, so that a fill of a container without bounds starts where the container does.
    if (size == containerSize) return m_data.offset + offset;
    return m_data.offset + offset + (containerSize - size) * m_data.alignment;
}

}  // namespace Pravix
