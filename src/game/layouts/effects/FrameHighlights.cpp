/*
 * Lays four thin strips along the edges of the parent and puts one glint picture in each.
 * EdgeStrips builds them for either highlight class, with each glint at a fixed starting place.
 * FrameHighlightUIA then loops a tween that calls PlaceGlints, which moves all four from one
 * progress value; FrameHighlightStyleMatchUIA starts no tween, so its glints keep that starting
 * place.
 */
#include "game/layouts/effects/FrameHighlights.h"

#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"

namespace Scrimlands {

REGISTER_LAYOUT(FrameHighlightUIA);
REGISTER_LAYOUT(FrameHighlightStyleMatchUIA);

namespace {

constexpr float LAP_SECONDS = 0.8f;

/// The four strips along the edges, which both highlights expose under the same names.
template <class Highlight>
void EdgeStrips(Highlight& highlight, ElementBuilder base, Setting<std::string> frame) {
    const auto& p = highlight.Parameters();
    const auto glint = [&](ElementBuilder strip, Image::Rotation rotation, Float2 pivot) {
        // Alignment mirrors the pivot, as in PlaceGlints: the top glint's pivot x of 0.25 gives an
        // alignment of 0.75, its place at progress 0.75.
        return strip.Image(frame).Fill().Clipping().Rotation(rotation).Pivot(pivot).Alignment(1 - pivot.x, 1 - pivot.y);
    };
    const auto top =
        base.Child("Top", ContainerSize().PivotAndAlignment(1), FixedSize().PivotAndAlignment(1)).As(highlight.Top);
    glint(top, Image::Rotation::ORIGINAL, {0.25f, 0.5f}).As(highlight.TopGraphics);
    const auto bottom = base.Child("Bottom", ContainerSize().PivotAndAlignment(0), FixedSize().PivotAndAlignment(0))
                            .As(highlight.Bottom);
    glint(bottom, Image::Rotation::CLOCKWISE_180, {0.75f, 0.5f}).As(highlight.BottomGraphics);
    const auto right =
        base.Child("Right", FixedSize().PivotAndAlignment(1), ContainerSize().PivotAndAlignment(1)).As(highlight.Right);
    glint(right, Image::Rotation::CLOCKWISE_90, {0.5f, 0.25f}).As(highlight.RightGraphics);
    const auto left = base.Child("Left", FixedSize().PivotAndAlignment(0), ContainerSize()).As(highlight.Left);
    glint(left, Image::Rotation::CLOCKWISE_270, {0.5f, 0.75f}).As(highlight.LeftGraphics);

    // Length runs along the edge and width across it, so the axes swap between the two loops. Each
    // setter has to fit the ruler given to that axis above.
    for (ElementBuilder strip : {top, bottom})
        strip.H(&ClampSize::SetMaxSize, Use(p.m_length)).V(&FixedSize::SetSize, Use(p.m_width));
    for (ElementBuilder strip : {right, left})
        strip.H(&FixedSize::SetSize, Use(p.m_width)).V(&ClampSize::SetMaxSize, Use(p.m_length));
}

}  // namespace

FrameHighlightUIA::FrameHighlightUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored().IgnoreLayout(), Anchored().IgnoreLayout());
    EdgeStrips(*this, base, Use(p.m_image));
    Initialized(base);
}

void FrameHighlightUIA::OnInitialized() {
    TopGraphics().SetPixelScale(0.5f, 1);
    BottomGraphics().SetPixelScale(0.5f, 1);
    Animation& animation = BaseElement().CreateAnimation().Animation();
    animation.AddTween01(0, LAP_SECONDS, Bind(this, &FrameHighlightUIA::PlaceGlints));
    animation.PlayLoop();
}

// For the sides, progress 0 gives (0.5 - 0.125) / 0.75 = 0.5, the middle, and 0.375 gives 1. At
// 0.5 the remainder wraps to 0, and the clamp holds the glint at 0 until 0.625.
void FrameHighlightUIA::PlaceGlints(float progress) {
    // The side glints run half a lap behind, and rest for an eighth of a lap at each end.
    const float side = std::clamp((std::fmod(progress + 0.5f, 1.0f) - 0.125f) / 0.75f, 0.0f, 1.0f);
    const auto place = [](Image& glint, float x, float y) {
        // Opposite pivot and alignment put the glint just outside one end at 0 and just outside
        // the other at 1, so the loop's jump back happens where the strip clips it.
        glint.SetPivot(1 - x, 1 - y);
        glint.SetAlignment(x, y);
    };
    // Top runs rightwards, right downwards, bottom leftwards and left upwards, which makes one
    // clockwise round.
    place(TopGraphics(), progress, 0.5f);
    place(BottomGraphics(), 1 - progress, 0.5f);
    place(LeftGraphics(), 0.5f, side);
    place(RightGraphics(), 0.5f, 1 - side);
}

FrameHighlightStyleMatchUIA::FrameHighlightStyleMatchUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, Anchored().IgnoreLayout(), Anchored().IgnoreLayout());
    EdgeStrips(*this, base, "style_match_gradient");
    Initialized(base);
}

}  // namespace Scrimlands
