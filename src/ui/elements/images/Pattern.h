#pragma once

#include "ui/elements/images/Image.h"

namespace Pravix {

/// An image whose quads show a second frame, repeated across the element by the shader.
class Pattern : public Image {
public:
    Pattern();

    /// Nothing is drawn without a pattern frame.
    void SetPatternFrame(std::string_view path);
    void SetPatternFrame(Frame* frame);
    Frame* GetPatternFrame();
    std::string GetPatternFrameName();

    /// Shifts the pattern, in layout units.
    Float2 GetPatternOffset() const { return m_patternOffset; }
    void SetPatternOffset(Float2 offset);

    /// The size of a tile relative to the pattern frame.
    Float2 GetPatternScale() const { return m_patternScale; }
    void SetPatternScale(Float2 scale);
    void SetPatternScale(float x, float y) { SetPatternScale(Float2(x, y)); }
    void SetPatternScale(float scale) { SetPatternScale(scale, scale); }

    /// The point, in 0..1, at which a tile and the element coincide.
    Float2 GetPatternAlign() const { return m_patternAlign; }
    void SetPatternAlign(Float2 align);
    void SetPatternAlign(float x, float y) { SetPatternAlign(Float2(x, y)); }
    void SetPatternAlign(float align) { SetPatternAlign(align, align); }

    Rotation GetPatternRotation() const { return m_patternRotation; }
    void SetPatternRotation(Rotation rotation);

    float GraphicsSize(Axle, bool, float, float) override;
    ITexture* Texture() override;

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnRecalculate() override;
    void OnQuadsPlaced() override;

private:
    void UpdateMaterial();

    std::string m_pendingPath;
    Ptr<Frame> m_patternFrame;
    Float2 m_patternOffset{0, 0};
    Float2 m_patternScale{1, 1};
    Float2 m_patternAlign{0.5f, 0.5f};
    Rotation m_patternRotation = Rotation::ORIGINAL;
};

}  // namespace Pravix
