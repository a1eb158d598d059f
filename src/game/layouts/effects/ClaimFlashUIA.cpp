/*
 * Sweeps an image across its element from left to right, rests, and starts again. The constructor
 * sets up the image, and OnInitialized then starts a loop that moves it through SetImageAlignment.
 */
#include "game/layouts/effects/ClaimFlashUIA.h"

#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"

namespace Scrimlands {

REGISTER_LAYOUT(ClaimFlashUIA);

namespace {

constexpr float SWEEP_SECONDS = 0.5f;
constexpr float REST_SECONDS = 2;

}  // namespace

ClaimFlashUIA::ClaimFlashUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), Fill()).Active(Use(p.m_enabled));
    base.Image(Use(p.m_image)).Fill().Clipping().Pivot(1, 0.5f).As(BaseElementGraphics);
    Initialized(base);
}

void ClaimFlashUIA::SetImageAlignment(float value) {
    m_imageAlignment = value;
    // Pivot and alignment move in opposite directions. At 0 the image's right edge lies on the
    // element's left edge, at 0.5 it is centred, and at 1 it has just passed the right edge, so it
    // is out of view at both ends.
    BaseElementGraphics().SetPivot(1 - value, 0.5f);
    BaseElementGraphics().SetAlignment(value, 0.5f);
}

void ClaimFlashUIA::OnInitialized() {
    const Ptr<Driver<float>> position =
        New<FloatDriver>(Bind(this, &ClaimFlashUIA::SetImageAlignment), Bind(this, &ClaimFlashUIA::GetImageAlignment));
    Animation& animation = BaseElement().CreateAnimation().Animation();
    // Each round ends at 1, and the tween names only its target. Without this reset the second
    // round would run from 1 to 1 and show nothing.
    animation.AddSet(0, position, 0.0f);
    animation.AddTween(0, SWEEP_SECONDS, position, 1.0f);
    animation.AddWait(REST_SECONDS);
    animation.PlayLoop();
}

}  // namespace Scrimlands
