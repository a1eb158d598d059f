#pragma once

#include "ui/core/resources/FrameReference.h"
#include "ui/elements/graphics/Graphics.h"

namespace Pravix {

/// Fills its element with a colour or a gradient.
class Geometry : public TintedGraphics {
public:
    Geometry() = default;

    /// These attach it to the element.
    explicit Geometry(UIElement element, Color color = Color::White);
    Geometry(UIElement element, std::string_view color);
    Geometry(UIElement element, Color color0, Color color1, Axle gradientAxle);

    float GraphicsSize(Axle, bool, float, float) override { return 0; }
    ITexture* Texture() override;

protected:
    void OnDestroy() override;
    void OnPreRecalculate() override { UpdateFrames(); }
    void OnRecalculate() override;

private:
    void UpdateFrames();

    FrameReference m_frame;
};

}  // namespace Pravix
