#pragma once

#include "ui/elements/layout/Layout.h"

namespace Pravix {

/// Base of the layouts whose children have units of their own, scaled onto the element by one factor.
class Scaler : public Layout {
public:
    /// Throws: an element that scales its children cannot take its size from them.
    float ContentSize(Axle axle, float absolutePadding, float relativePadding) override;
    void EvaluatePosition(Axle axle, UIRect& child) override;
};

/// Scales the children by a fixed factor.
class PixelScaler final : public LayoutKind<PixelScaler, Scaler> {
public:
    explicit PixelScaler(float pixelScale = 1);

    float PixelScale() const { return m_data.pixelScale; }
    void SetPixelScale(float scale) { Set(m_data.pixelScale, scale); }
    PixelScaler& PixelScale(float scale) { return With(&PixelScaler::SetPixelScale, scale); }

    std::unique_ptr<Layout> Clone() const override;
    float ScaleToScreen() const override { return m_data.pixelScale; }
    float LocalSize(Axle axle) const override;
};

/// Fits a virtual resolution into the element. All of it is visible, and it grows on one axis to match the aspect.
class VirtualResolution final : public LayoutKind<VirtualResolution, Scaler> {
public:
    VirtualResolution();
    VirtualResolution(float width, float height);

    float Width() const { return m_data.virtualResolution.x; }
    float Height() const { return m_data.virtualResolution.y; }
    Float2 Resolution() const { return m_data.virtualResolution; }
    void SetResolution(Float2 resolution) { Set(m_data.virtualResolution, resolution); }
    void SetResolution(float width, float height) { SetResolution({width, height}); }
    /// Whether width and height change places when the element's orientation is the other one.
    bool DetectOrientation() const { return m_data.detectOrientation; }
    void SetDetectOrientation(bool flag) { Set(m_data.detectOrientation, flag); }

    VirtualResolution& Resolution(Float2 resolution) { return With(&VirtualResolution::SetResolution, resolution); }
    VirtualResolution& Resolution(float width, float height) { return Resolution({width, height}); }
    VirtualResolution& DetectOrientation(bool flag) { return With(&VirtualResolution::SetDetectOrientation, flag); }

    std::unique_ptr<Layout> Clone() const override;
    bool RelativeToAspectRatio() const override { return true; }
    float ScaleToScreen() const override { return FitElement().scale; }
    float LocalSize(Axle axle) const override;

private:
    struct Fit {
        float scale;
        Float2 size;
    };

    Fit FitElement() const;
};

}  // namespace Pravix
