/*
 * Shows one skeleton from a fixed sample asset and loops through no parameters: asset, size, pivot
 * and animation are all set in the constructor.
 */
#include "game/layouts/developer/SpineTestUIA.h"

#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(SpineTestUIA);

SpineTestUIA::SpineTestUIA(UIElement parent) {
    auto base = Base(parent);
    auto figure = base.Child("Spine").Graphics<SpineSkeleton>();
    // The asset comes first because the animation name below refers to an animation inside it.
    figure->SetAsset("Sample/figure_SkeletonData");
    figure->SetAssetSize({1.63f, 3.27f});
    figure->SetAssetPivot({0.5f, 0});
    figure->SetAnimation("idle");
    figure->SetPlayAnimation(true);
    Initialized(base);
}

}  // namespace Scrimlands
