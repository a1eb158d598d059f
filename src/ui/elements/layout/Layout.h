#pragma once

#include "foundation/math/Float2.h"
#include "ui/elements/layout/RuleRecord.h"
#include "ui/elements/layout/Sides.h"

namespace Pravix {

class UIRect;

/// The settings that the kinds of layout share. They outlast a change of kind.
struct LayoutData {
    Bounds absolutePadding;
    Bounds relativePadding;
    Axle axle = Axle::HORIZONTAL;
    Alignment alignment = Alignment::MIN;
    Float2 absoluteSpacing;
    Float2 relativeSpacing;
    bool reverseOrder = false;
    bool ignorePriority = false;
    float pixelScale = 1;
    Float2 virtualResolution{1080, 1920};
    bool detectOrientation = true;
};

/// Decides the container that each child of an element gets. This base gives every child the whole padded area.
/// A layout is a value: an element keeps a copy of the one it is given, and that copy's setters lay the children out.
class Layout {
public:
    Layout();
    /// A copy has the settings, and serves no element.
    Layout(const Layout& other);
    Layout& operator=(const Layout&) = delete;
    virtual ~Layout();

    virtual std::unique_ptr<Layout> Clone() const;
    /// A copy made in `storage`; null when it does not fit there.
    virtual Layout* CloneInto(std::span<std::byte> storage) const;

    /// True when a change of one child can move or resize the others.
    virtual bool RelativeToSiblings(Axle) const { return false; }
    /// True when the element's size on one axis shapes its children on the other.
    virtual bool RelativeToAspectRatio() const { return false; }
    /// The size that the element needs for its children and padding.
    virtual float ContentSize(Axle axle, float absolutePadding, float relativePadding);
    /// Each serves one child, and may serve its siblings in the same call.
    virtual void EvaluateSize(Axle axle, UIRect& child);
    virtual void EvaluatePosition(Axle axle, UIRect& child);
    /// The factor from the children's units to the element's.
    virtual float ScaleToScreen() const { return 1; }
    /// The element's inner size in the children's units.
    virtual float LocalSize(Axle axle) const;

    /// True when the layout serves no element.
    bool IsDestroyed() const { return !m_rect; }
    UIRect* Rect() const { return m_rect; }
    int Id() const { return m_id; }
    const LayoutData& Data() const { return m_data; }

    /// In layout units.
    const Bounds& AbsolutePadding() const { return m_data.absolutePadding; }
    void SetAbsolutePadding(float allSides) { SetAbsolutePadding(Bounds(allSides)); }
    void SetAbsolutePadding(const Bounds& padding) { SetPadding(padding, m_data.relativePadding); }
    /// In fractions of the element's size, or of its content where the size follows that.
    const Bounds& RelativePadding() const { return m_data.relativePadding; }
    void SetRelativePadding(float allSides) { SetRelativePadding(Bounds(allSides)); }
    void SetRelativePadding(const Bounds& padding) { SetPadding(m_data.absolutePadding, padding); }
    void SetPadding(const Bounds& absolute, const Bounds& relative);
    void SetLeftPadding(float absolute, float relative) { SetSide(&Bounds::left, absolute, relative); }
    void SetRightPadding(float absolute, float relative) { SetSide(&Bounds::right, absolute, relative); }
    void SetTopPadding(float absolute, float relative) { SetSide(&Bounds::top, absolute, relative); }
    void SetBottomPadding(float absolute, float relative) { SetSide(&Bounds::bottom, absolute, relative); }

    /// The chainable form of the absolute padding.
    Layout& Padding(float allSides) { return Padding(Bounds(allSides)); }
    Layout& Padding(const Bounds& padding);
    Layout& RelativePadding(float allSides) { return RelativePadding(Bounds(allSides)); }
    Layout& RelativePadding(const Bounds& padding);

    /// Lays the children out anew on both axes.
    void MarkDirty();

protected:
    template <class T>
    void Set(T& setting, const std::type_identity_t<T>& value) {
        if (setting == value) return;
        setting = value;
        MarkDirty();
    }

    /// The element that is laid out; throws for a layout that serves none.
    UIRect& Node() const;
    /// Puts children into the order in which they are placed: by priority, the highest first, and reversed if asked.
    void Order(std::vector<UIRect*>& children) const;

    LayoutData m_data;

private:
    friend class UIRect;

    void SetSide(float Bounds::*side, float absolute, float relative);

    int m_id;
    UIRect* m_rect = nullptr;
};

/// Makes `Self` a concrete kind of layout, with the chainable setters that all kinds have.
template <class Self, class Base = Layout>
class LayoutKind : public Base {
public:
    using Base::RelativePadding;

    Self& Padding(float allSides) { return static_cast<Self&>(Base::Padding(allSides)); }
    Self& Padding(const Bounds& padding) { return static_cast<Self&>(Base::Padding(padding)); }
    Self& RelativePadding(float allSides) { return static_cast<Self&>(Base::RelativePadding(allSides)); }
    Self& RelativePadding(const Bounds& padding) { return static_cast<Self&>(Base::RelativePadding(padding)); }

    Layout* CloneInto(std::span<std::byte> storage) const override {
        return CopyInPlace<Self, Layout>(static_cast<const Self&>(*this), storage);
    }

protected:
    template <class Value>
    Self& With(void (Self::*setter)(Value), std::type_identity_t<Value> value) {
        auto& self = static_cast<Self&>(*this);
        (self.*setter)(value);
        return self;
    }
};

}  // namespace Pravix
