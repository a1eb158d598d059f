/*
 * Dresses an element as a reward card: fill, rim and button on the element itself, then the arrow,
 * the marks and the reward as children. The settings drive colours, pictures and the visibility of
 * the parts, while the card, outline and button are handed out through the Exposed arguments. One
 * banner colour is shared by the rim, the arrow and the title's banner, so changing it recolours
 * all three.
 */
#include "game/layouts/common/RewardCard.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

void RewardWithTitle(ElementBuilder card, const RewardCardSettings& s) {
    auto content = card.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    content.Child("Reward Container", ContainerSize().IgnoreLayout(), Fill()).Image(s.rewardImage);

    // The banner takes a quarter of the height up to 36, and the picture fills the rest: a content
    // 100 high gives 25 to the banner, and one 200 high gives 36 instead of 50.
    auto banner = content
                      .Child("Title", ContainerSize(), ContainerSize(0.25f).MaxSize(36).PivotAndAlignment(0),
                             List().Alignment(Alignment::CENTER))
                      .Active(s.titleVisible);
    FlatFill(banner).Color(s.bannerColor);
    banner.Child("Icon", GraphicsSize(), ContainerSize()).Active(s.rewardIconVisible).Image(s.rewardIcon);
    auto title = banner.Child("Title", GraphicsSize().MaxSize(270), ContainerSize());
    HeadingText(title, s.rewardText).Color(s.textColor).AutoSize().Middle();
    title.Modifier<ScaleModifier>()->SetScale(0.8f, 1);
}

}  // namespace

void RewardCard(ElementBuilder base, const RewardCardSettings& s, Exposed<Image>& card, Exposed<Image>& outline,
                Exposed<Button>& button) {
    FlatFill(base).Color(s.bgColor).As(card);
    auto rim = FlatBorder(base, 4).Clipping().Color(s.bannerColor).As(outline);
    // The gradient's colours are set in every case, and the outlineGradient setting decides
    // whether they are used.
    rim.Gradient("FFD133", "FFE87C", Axle::VERTICAL).UseGradient(s.outlineGradient);
    base.Button("claim").As(button);

    auto arrow = base.Child("Arrow", ContainerSize().MaxSize(40).IgnoreLayout(),
                            ContainerSize().MaxSize(14).PivotAndAlignment(1, 0).IgnoreLayout());
    arrow.Image("pointer_triangle_up").Color(s.bannerColor);
    // The picture is a triangle that points up, so half a turn makes it point down at the step.
    arrow.Transform().Rotation(180);

    // The nested flash is enabled from the start; the claim setting switches the element around
    // it.
    base.Child("Claim Flash", ContainerSize(), ContainerSize().PivotAndAlignment(1))
        .Active(s.claim)
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    base.Child("Locked", ContainerSize(0.23f).PivotAndAlignment(1), ContainerSize(0.33f).PivotAndAlignment(1))
        .Active(s.locked)
        .Image("lock_icon")
        .Mode(s.marksMode)
        .Color("1B1B1B");
    base.Child("Claimed", ContainerSize(0.3f).PivotAndAlignment(1), ContainerSize(0.4f).PivotAndAlignment(1))
        .Active(s.claimed)
        .Image("checkmark_green")
        .Mode(s.marksMode);
    RewardWithTitle(base, s);
}

}  // namespace Scrimlands
