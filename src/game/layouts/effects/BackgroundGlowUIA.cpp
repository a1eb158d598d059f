/*
 * Plays an additive skeleton animation over the whole area of its parent. The colour parameter
 * picks the animation by name, and a scaler controller works on one of the skeleton's bones.
 */
#include "game/layouts/effects/BackgroundGlowUIA.h"

#include "ui/elements/skeletal/SpineFillScaler.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(BackgroundGlowUIA);

BackgroundGlowUIA::BackgroundGlowUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // IgnoreLayout keeps the glow from taking a place of its own when the parent arranges its
    // children in a list.
    auto base = Base(parent, ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    auto glow = base.Graphics<SpineSkeleton>().As(BaseElementGraphics);
    glow->SetAsset("Effects/Glow_Additive/gacha_glow_SkeletonData");
    // The callback outlives this constructor, so it captures a pointer to the skeleton and not the
    // local builder.
    base.Bindings().Apply(Use(p.m_glowColor), [skeleton = Ptr<SpineSkeleton>(&*glow)](const std::string& name) {
        skeleton->SetAnimation(name);
    });
    glow->SetPlayAnimation(true);
    glow->SetBlendMode(BlendMode::ADDITIVE);
    base.Controller<SpineFillScaler>().As(BaseElementController)->SetBoneName("clip_scale");
    Initialized(base);
}

}  // namespace Scrimlands
