/*
 * Builds three blocks that fill a container: a mentor's picture, a reward's picture and a progress
 * bar. Each constructor binds its pieces to the stored parameters and exposes the image of its
 * base, so that an owner can reach the plate behind the content.
 */
#include "game/layouts/containers/ContentBlocks.h"

#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

// Shared by both mentor pictures, which show the same image and differ in how it is fitted. Pivot
// and alignment of 0 pin it to the lower left corner.
ImageBuilder MentorPicture(ElementBuilder element, const ZVContentMentorParams& p) {
    element.Shear(-6, 0).Enabled(Use(p.m_reverseShearActive));
    return element.Image(Use(p.m_mentorImage)).Pivot(0, 0).Alignment(0, 0);
}

}  // namespace

REGISTER_LAYOUT(ZVContentMentorUIA, "X4HXqNWOTE6c6ZY");

ZVContentMentorUIA::ZVContentMentorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Tint(Use(p.m_colorTint));
    base.Image(Solids::RECT).Stretch(8).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // Anchored at the bottom, so the extra tenth rises over the top: a plate 200 high gets a
    // content of 220.
    auto content = base.Child("content_container", ContainerSize(), ContainerSize(1.1f).PivotAndAlignment(0));
    MentorPicture(content.Child("mentor_image_portrait").Active(Use(p.m_mentorPortraitImage)), p);
    MentorPicture(content.Child("mentor_image_action").Active(Use(p.m_mentorActionImage)), p).Fill();
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentRewardUIA, "JKD3-CFTGEaQnVu");

ZVContentRewardUIA::ZVContentRewardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Tint(Use(p.m_colorTint));
    base.Image(Use(p.m_backgroundImage))
        .Stretch(7)
        .Color(Use(p.m_backgroundImageColor))
        .Visible(Use(p.m_backgroundVisible))
        .As(BaseElementGraphics);
    // The counter slant is put on the content, so the plate keeps the slant of its container while
    // the reward stands upright.
    auto content = base.Child("content");
    content.Image(Use(p.m_rewardImage));
    content.Shear(-6, 0).Enabled(Use(p.m_reverseShearActive));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentProgressBarUIA, "loQ48ZOh_kewvaS");

ZVContentProgressBarUIA::ZVContentProgressBarUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout(), List());
    base.Image("images/solids/rect_1_narrower").Stretch(8).As(BaseElementGraphics);
    // The gold part takes the ratio and the grey part fills the rest, so one binding moves both.
    // At 0.618 a bar 500 wide is gold for 309 and grey for 191.
    auto left = base.Child("left", ContainerSize().PivotAndAlignment(0), ContainerSize())
                    .H(&ContainerSize::SetRatio, Use(p.m_progressAmount));
    left.Image(Solids::RECT).Stretch(7).Color("FFC732");
    // Nested in the gold part, so the flash grows with the progress. The holder carries the
    // switch.
    left.Child("claim_flash").Active(Use(p.m_claimFlashEnabled)).Nest<ClaimFlashUIA>("Claim Flash");
    base.Child("right", Fill(), ContainerSize()).Image(Solids::RECT).Stretch(7).Color("D8D9DA");
    Initialized(base);
}

}  // namespace Scrimlands
