#pragma once

#include "ui/elements/layout/Layout.h"

namespace Pravix {

/// Stacks the children from left to right, or from top to bottom. `Fill` children share the room that is left.
class List final : public LayoutKind<List> {
public:
    explicit List(Pravix::Axle axle = Pravix::Axle::HORIZONTAL, Pravix::Alignment alignment = Pravix::Alignment::MIN);

    Pravix::Axle Axle() const { return m_data.axle; }
    void SetAxle(Pravix::Axle axle) { Set(m_data.axle, axle); }
    void SetAxle(Pravix::Axle axle, Pravix::Alignment alignment);
    /// Where the stack sits when it is shorter than the element. A vertical `MIN` is the bottom.
    Pravix::Alignment Alignment() const { return m_data.alignment; }
    void SetAlignment(Pravix::Alignment alignment) { Set(m_data.alignment, alignment); }
    float AbsoluteSpacing() const { return m_data.absoluteSpacing.x; }
    void SetAbsoluteSpacing(float spacing) { Set(m_data.absoluteSpacing.x, spacing); }
    /// In fractions of the element's size along the axle.
    float RelativeSpacing() const { return m_data.relativeSpacing.x; }
    void SetRelativeSpacing(float spacing) { Set(m_data.relativeSpacing.x, spacing); }
    bool ReverseOrder() const { return m_data.reverseOrder; }
    void SetReverseOrder(bool flag) { Set(m_data.reverseOrder, flag); }
    bool IgnorePriority() const { return m_data.ignorePriority; }
    void SetPriorityIgnorance(bool flag) { Set(m_data.ignorePriority, flag); }

    List& Axle(Pravix::Axle axle) { return With(&List::SetAxle, axle); }
    List& Alignment(Pravix::Alignment alignment) { return With(&List::SetAlignment, alignment); }
    /// The chainable form of the absolute spacing.
    List& Spacing(float spacing) { return With(&List::SetAbsoluteSpacing, spacing); }
    List& RelativeSpacing(float spacing) { return With(&List::SetRelativeSpacing, spacing); }
    List& ReverseOrder(bool flag) { return With(&List::SetReverseOrder, flag); }
    List& IgnorePriority(bool flag) { return With(&List::SetPriorityIgnorance, flag); }

    std::unique_ptr<Layout> Clone() const override;
    bool RelativeToSiblings(Pravix::Axle axle) const override { return axle == m_data.axle; }
    float ContentSize(Pravix::Axle axle, float absolutePadding, float relativePadding) override;
    void EvaluateSize(Pravix::Axle axle, UIRect& child) override;
    void EvaluatePosition(Pravix::Axle axle, UIRect& child) override;

private:
    float Gap() const;
    void ShareAmongFills(float room);

    std::vector<UIRect*> m_scratch;  // Kept between passes, which so do not allocate.
    float m_stackSize = 0;           // The children and their gaps, as of the last size pass.
};

}  // namespace Pravix
