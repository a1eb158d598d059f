#pragma once

#include "ui/elements/layout/Axle.h"
#include "ui/elements/layout/RuleRecord.h"

namespace Pravix {

class UIRect;

enum class PixelSnapMode { OFF, ROUND, FLOOR, CEIL };

/// The settings of every kind of ruler. They outlast a change of kind.
struct RulerData {
    bool ignoreLayout = false;
    float offset = 0;
    PixelSnapMode snapMode = PixelSnapMode::OFF;
    float pivot = 0.5f;
    float alignment = 0.5f;
    float anchorMin = 0;
    float anchorMax = 1;
    float marginMin = 0;
    float marginMax = 0;
    float layoutWeight = 1;
    float maxSize = 0;
    float maxRatio = 0;
    float ratio = 1;
    float minSize = 0;
    float size = 100;

    bool operator==(const RulerData&) const = default;
};

/// The rule that sizes and places an element on one axis. A ruler is a value: an element keeps a copy of the one it
/// is given, and the setters of that copy lay the element out anew. The kinds are in Rulers.h.
class Ruler {
public:
    virtual ~Ruler() = default;
    Ruler& operator=(const Ruler&) = delete;

    virtual std::unique_ptr<Ruler> Clone() const = 0;
    /// A copy made in `storage`; null when it does not fit there.
    virtual Ruler* CloneInto(std::span<std::byte>) const { return nullptr; }

    virtual float EvaluateSize(float containerSize) const = 0;
    /// `offset` is where the container starts, measured from the parent's origin.
    virtual float EvaluatePosition(float offset, float containerSize, float size) const = 0;

    // What the size depends on.
    virtual bool RelativeToParent() const { return false; }
    virtual bool RelativeToContent() const { return false; }
    virtual bool RelativeToGraphics() const { return false; }
    virtual bool RelativeToOtherAxle() const { return false; }
    /// True for a `Fill`, which a list gives a share of what the others leave.
    virtual bool SharesRemainingRoom() const { return false; }

    /// The limits that are known without evaluating anything; 0 where there is none.
    virtual float RulerMinSize() const { return 0; }
    virtual float RulerMaxSize() const { return 0; }

    /// True when the ruler serves no element.
    bool IsDestroyed() const { return !m_rect; }
    const RulerData& Data() const { return m_data; }

    /// An element that ignores layout is placed against its parent's whole size, padding included.
    bool LayoutIgnorance() const { return m_data.ignoreLayout; }
    void SetLayoutIgnorance(bool flag);
    /// Added to the position.
    float Offset() const { return m_data.offset; }
    void SetOffset(float offset) { SetPlacement(m_data.offset, offset); }
    /// Carried for documents; no evaluation applies it.
    PixelSnapMode SnapMode() const { return m_data.snapMode; }
    void SetSnapMode(PixelSnapMode mode);

    void MarkDirty();

protected:
    Ruler() = default;
    /// A copy has the settings, and serves no element.
    Ruler(const Ruler& other) : m_data(other.m_data) {}

    void Set(float& setting, float value) { Set(setting, value, value); }
    /// Compares the argument as it was given and stores it as it was clamped, so that an argument out of range marks
    /// the ruler again even where the stored value stays the same.
    void Set(float& setting, float argument, float clamped);
    /// For a setting that has no bearing on the size.
    void SetPlacement(float& setting, float value);
    /// The element that is evaluated; throws for a ruler that serves none.
    UIRect& Node() const;

    RulerData m_data;
    Axle m_axle = Axle::HORIZONTAL;

private:
    friend class UIRect;

    UIRect* m_rect = nullptr;
};

/// Makes `Self` a concrete kind of ruler, with the chainable setters that all kinds have.
template <class Self, class Base>
class RulerKind : public Base {
public:
    using Base::Offset;
    using Base::SnapMode;

    Self& Offset(float offset) { return With(&Base::SetOffset, offset); }
    Self& SnapMode(PixelSnapMode mode) { return With(&Base::SetSnapMode, mode); }
    Self& IgnoreLayout(bool flag = true) { return With(&Base::SetLayoutIgnorance, flag); }

    std::unique_ptr<Ruler> Clone() const override {
        return std::unique_ptr<Ruler>(new Self(static_cast<const Self&>(*this)));
    }
    Ruler* CloneInto(std::span<std::byte> storage) const override {
        return CopyInPlace<Self, Ruler>(static_cast<const Self&>(*this), storage);
    }

protected:
    template <class Owner, class... Values>
    Self& With(void (Owner::*setter)(Values...), std::type_identity_t<Values>... values) {
        auto& self = static_cast<Self&>(*this);
        (self.*setter)(values...);
        return self;
    }
};

}  // namespace Pravix
