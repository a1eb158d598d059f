/*
 * Builds a tapping hand from a skeletal animation whose visibility, current animation and play
 * state are bound to the layout's parameters. The asset is set once and is not bound.
 */
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVTutorialFingerUIA);

ZVTutorialFingerUIA::ZVTutorialFingerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // `params` has already been moved into the base, so the bindings must use the stored copy.
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize().IgnoreLayout(), FixedSize().IgnoreLayout()).Active(Use(p.m_visible)).Layer(20);
    auto finger = base.Graphics<SpineSkeleton>().As(BaseElementGraphics);
    finger->SetAsset("TutorialFinger/tutorial_finger_SkeletonData");
    finger.Set(&SpineSkeleton::SetAnimation, Use(p.m_currentAnimation));
    finger.Set(&SpineSkeleton::SetPlayAnimation, Use(p.m_playAnimation));
    Initialized(base);
}

}  // namespace Scrimlands
