/*
 * Declares a moving and a still border highlight with the same strips, filled by one shared
 * template that reaches the width, the length and the strips by name.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct FrameHighlightParams {
    float m_width = 8;
    // A cap along the edge, while the width is a fixed size across it.
    float m_length = 0;
    std::string m_image = "claim_flash";
};

/// Glints that run around the border of the parent. A length of 0 lets the strips span whole sides.
class FrameHighlightUIA : public ParameterizedAssembly<FrameHighlightParams> {
public:
    explicit FrameHighlightUIA(UIElement parent = {}, Params params = {});

    void SetParameterWidth(float value) { Set(m_parameters.m_width, value); }
    void SetParameterLength(float value) { Set(m_parameters.m_length, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<UIElement> Top;
    Exposed<UIElement> Bottom;
    Exposed<UIElement> Right;
    Exposed<UIElement> Left;
    Exposed<Image> TopGraphics;
    Exposed<Image> BottomGraphics;
    Exposed<Image> RightGraphics;
    Exposed<Image> LeftGraphics;

protected:
    void OnInitialized() override;

private:
    // Takes the lap's progress from 0 to 1 and places all four glints from it at once, so that
    // they cannot drift apart.
    void PlaceGlints(float progress);
};

// Has no image field, since the constructor passes a fixed frame. Both names must match those in
// FrameHighlightParams, as EdgeStrips reads either struct.
struct FrameHighlightStyleMatchParams {
    float m_width = 8;
    float m_length = 0;
};

/// The same strips standing still, in the colours of a style match.
class FrameHighlightStyleMatchUIA : public ParameterizedAssembly<FrameHighlightStyleMatchParams> {
public:
    explicit FrameHighlightStyleMatchUIA(UIElement parent = {}, Params params = {});

    void SetParameterWidth(float value) { Set(m_parameters.m_width, value); }
    void SetParameterLength(float value) { Set(m_parameters.m_length, value); }

    Exposed<UIElement> Top;
    Exposed<UIElement> Bottom;
    Exposed<UIElement> Right;
    Exposed<UIElement> Left;
    Exposed<Image> TopGraphics;
    Exposed<Image> BottomGraphics;
    Exposed<Image> RightGraphics;
    Exposed<Image> LeftGraphics;
};

}  // namespace Scrimlands
