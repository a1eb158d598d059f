#pragma once

#include "ui/elements/layout/Ruler.h"

namespace Pravix {

/// Base of the rulers that put a point of the element (the pivot) on a point of its container (the alignment). Both
/// are fractions: 0 is left or bottom, 1 is right or top.
class Align : public Ruler {
public:
    float Pivot() const { return m_data.pivot; }
    void SetPivot(float pivot) { SetPlacement(m_data.pivot, pivot); }
    float Alignment() const { return m_data.alignment; }
    void SetAlignment(float alignment) { SetPlacement(m_data.alignment, alignment); }
    void SetPivotAndAlignment(float both) { SetPivotAndAlignment(both, both); }
    void SetPivotAndAlignment(float pivot, float alignment);

    float EvaluatePosition(float offset, float containerSize, float size) const override;
};

/// Base of the aligned rulers whose size has limits. A limit of 0 is none.
class ClampSize : public Align {
public:
    float MinSize() const { return m_data.minSize; }
    void SetMinSize(float minSize) { Set(m_data.minSize, minSize, std::max(0.0f, minSize)); }
    float MaxSize() const { return m_data.maxSize; }
    void SetMaxSize(float maxSize) { Set(m_data.maxSize, maxSize, std::max(0.0f, maxSize)); }
    void SetSizeLimit(float minSize, float maxSize);

    float RulerMinSize() const override { return m_data.minSize; }
    float RulerMaxSize() const override;

protected:
    float Clamp(float size) const;
};

// The chainable setters of each family, which answer the concrete kind: `FixedSize(80).Pivot(1).Offset(-8)`.

template <class Self, class Base = Align>
class AlignKind : public RulerKind<Self, Base> {
public:
    using Base::Alignment;
    using Base::Pivot;

    Self& Pivot(float pivot) { return this->With(&Align::SetPivot, pivot); }
    Self& Alignment(float alignment) { return this->With(&Align::SetAlignment, alignment); }
    Self& PivotAndAlignment(float both) { return Pivot(both).Alignment(both); }
    Self& PivotAndAlignment(float pivot, float alignment) { return Pivot(pivot).Alignment(alignment); }
};

template <class Self>
class ClampKind : public AlignKind<Self, ClampSize> {
public:
    using ClampSize::MaxSize;
    using ClampSize::MinSize;

    Self& MinSize(float minSize) { return this->With(&ClampSize::SetMinSize, minSize); }
    Self& MaxSize(float maxSize) { return this->With(&ClampSize::SetMaxSize, maxSize); }
    Self& SizeLimit(float minSize, float maxSize) { return this->With(&ClampSize::SetSizeLimit, minSize, maxSize); }
};

template <class Self>
class RatioKind : public ClampKind<Self> {
public:
    float Ratio() const { return this->m_data.ratio; }
    void SetRatio(float ratio) { this->Set(this->m_data.ratio, ratio, std::max(0.0f, ratio)); }
    Self& Ratio(float ratio) { return this->With(&RatioKind::SetRatio, ratio); }
};

/// A size in layout units.
class FixedSize final : public AlignKind<FixedSize> {
public:
    explicit FixedSize(float size = 100);

    float Size() const { return m_data.size; }
    void SetSize(float size) { Set(m_data.size, size, std::max(0.0f, size)); }
    /// Here the pivot and the alignment are kept within 0..1.
    void SetSize(float size, float pivot, float alignment);
    FixedSize& Size(float size);

    float EvaluateSize(float) const override { return m_data.size; }
    float RulerMinSize() const override { return m_data.size; }
    float RulerMaxSize() const override { return m_data.size; }
};

/// A multiple of the container's size. In a parent that follows its content, that parent's minimum stands in for it.
class ContainerSize final : public RatioKind<ContainerSize> {
public:
    explicit ContainerSize(float ratio = 1);

    float EvaluateSize(float containerSize) const override;
    bool RelativeToParent() const override { return true; }
};

/// A multiple of what the element's children and padding need.
class ContentSize final : public RatioKind<ContentSize> {
public:
    explicit ContentSize(float ratio = 1);

    float EvaluateSize(float containerSize) const override;
    bool RelativeToContent() const override { return true; }
};

/// The largest natural size among the element's visible graphics.
class GraphicsSize final : public ClampKind<GraphicsSize> {
public:
    GraphicsSize();

    float EvaluateSize(float containerSize) const override;
    bool RelativeToGraphics() const override { return true; }
    bool RelativeToOtherAxle() const override { return true; }
};

/// A multiple of the size on the other axis. With one on each axis, the element fits its container at their aspect.
class AspectRatio final : public RatioKind<AspectRatio> {
public:
    explicit AspectRatio(float ratio = 1);

    float EvaluateSize(float containerSize) const override;
    bool RelativeToOtherAxle() const override { return true; }

private:
    float FitContainer(const RulerData& other) const;
};

/// Spans from one fraction of the container to another, less a margin at each end.
class Anchored final : public RulerKind<Anchored, Ruler> {
public:
    explicit Anchored(float anchorMin = 0, float anchorMax = 1);

    /// The anchors stay in order: one that is moved past the other changes places with it.
    float AnchorMin() const { return m_data.anchorMin; }
    void SetAnchorMin(float min) { SetAnchors(min, m_data.anchorMax); }
    float AnchorMax() const { return m_data.anchorMax; }
    void SetAnchorMax(float max) { SetAnchors(m_data.anchorMin, max); }
    void SetAnchors(float both) { SetAnchors(both, both); }
    void SetAnchors(float min, float max);

    float MarginMin() const { return m_data.marginMin; }
    void SetMarginMin(float margin) { Set(m_data.marginMin, margin); }
    float MarginMax() const { return m_data.marginMax; }
    void SetMarginMax(float margin) { Set(m_data.marginMax, margin); }
    void SetMargins(float both) { SetMargins(both, both); }
    void SetMargins(float min, float max);

    Anchored& AnchorMin(float min) { return Anchors(min, m_data.anchorMax); }
    Anchored& AnchorMax(float max) { return Anchors(m_data.anchorMin, max); }
    Anchored& Anchors(float both) { return Anchors(both, both); }
    Anchored& Anchors(float min, float max);
    Anchored& MarginMin(float margin) { return Margins(margin, m_data.marginMax); }
    Anchored& MarginMax(float margin) { return Margins(m_data.marginMin, margin); }
    Anchored& Margins(float both) { return Margins(both, both); }
    Anchored& Margins(float min, float max);

    float EvaluateSize(float containerSize) const override;
    float EvaluatePosition(float offset, float containerSize, float size) const override;
    bool RelativeToParent() const override { return true; }
};

/// Along a list, a share by weight of the room that the other children leave; elsewhere, weight times the container.
class Fill final : public RulerKind<Fill, Ruler> {
public:
    explicit Fill(float layoutWeight = 1);

    float LayoutWeight() const { return m_data.layoutWeight; }
    void SetLayoutWeight(float weight) { Set(m_data.layoutWeight, weight, std::max(0.0f, weight)); }
    /// A limit of 0 or less is none.
    float MaxSize() const { return m_data.maxSize; }
    void SetMaxSize(float maxSize) { Set(m_data.maxSize, maxSize); }

    Fill& LayoutWeight(float weight);
    Fill& MaxSize(float maxSize);

    float EvaluateSize(float containerSize) const override;
    float EvaluatePosition(float offset, float containerSize, float size) const override;
    bool RelativeToParent() const override { return true; }
    bool SharesRemainingRoom() const override { return true; }
};

}  // namespace Pravix
