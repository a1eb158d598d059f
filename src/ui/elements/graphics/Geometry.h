#pragma once

#include "ui/core/resources/FrameReference.h"
#include "ui/elements/graphics/Graphics.h"

namespace Pravix {

/// Fills its element with a colour or a gradient.
class Geometry : public TintedGraphics {
public:
    explicit Geometry(Color color = Color::White) { TintedGraphics::SetColor(color); }
    Geometry(Color color0, Color color1, Axle gradientAxle) { SetGradient(color0, color1, gradientAxle, true); }

    /// Documents may ask for rounded or bevelled corners; every geometry is a plain rectangle whatever they ask.
    enum class CornerType { ROUND, BEVEL };
    void Recalculate(CornerType) {}

    float GraphicsSize(Axle, bool, float, float) override { return 0; }
    ITexture* Texture() override;

protected:
    void OnDestroy() override;
    void OnPreRecalculate() override {}
    void OnRecalculate() override;

private:
    FrameReference m_frame;
};

}  // namespace Pravix
