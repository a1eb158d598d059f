/*
 * Builds the contents of two reward cards as trees of UI elements: a large one put together from
 * nested layouts, and a small one that draws its own background and amount strip around a gem
 * picture. Both constructors move the params into the base class, then bind fields of m_parameters
 * to elements through Use, so the setters in the header act on the same fields. As hands chosen
 * parts to the Exposed members. Lock and tick are built in either state and switched by Active,
 * and Initialized(base) closes each constructor.
 */
#include "game/layouts/rewards/RewardButtonContents.h"

#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonRewardContentUIA, "PdvrY0sM1USL4TD");

ZVButtonRewardContentUIA::ZVButtonRewardContentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Read m_parameters from here on: params was moved from in the initializer list and no longer
    // holds dependable values.
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Nest<ZVContentRewardUIA>("ZV Content Reward", {.m_reverseShearActive = true}).As(ZVContentReward);
    base.Nest<ZVTextFloatingRewardUIA>("ZV Text Floating Reward", {.m_textFontSize = 24}).As(ZVTextFloatingReward);
    base.Nest<ZVTextStyleUIA>("ZV Text Style").As(ZVTextStyle);
    base.Nest<ZVTextRarityUIA>("ZV Text Rarity").As(ZVTextRarity);
    // 32 down, the lock's top lay under the 40 high style tag in the same corner: it starts below the tag.
    CornerIcon(base, "icon_lock", "images/status/lock", FixedSize(85).PivotAndAlignment(1).Offset(35),
               FixedSize(85).PivotAndAlignment(1).Offset(-ZVTextStyleUIA::HEIGHT))
        .Active(Use(p.m_locked));
    ClaimedTick(base).Active(Use(p.m_claimed));
    auto cost = base.Child("cost", ContentSize().PivotAndAlignment(1).Offset(30), FixedSize(60).Alignment(0.2f));
    cost.Nest<ZVTokenCostUIA>("ZV Token Cost", {.m_tokenVisible = true}).As(ZVTokenCost);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonRewardMiniContentUIA, "dUZimVsf3E2tPdV");

ZVButtonRewardMiniContentUIA::ZVButtonRewardMiniContentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_backgroundImageColor)).As(BaseElementGraphics);
    auto picture = base.Child("reward_container", ContainerSize(1.15f).PivotAndAlignment(1),
                              ContainerSize(1.15f).PivotAndAlignment(0));
    // No As follows, so the class keeps no handle to this picture: its image and switched-off
    // background are settled here, and no setter changes them.
    picture.Nest<ZVContentRewardUIA>(
        "ZV Content Reward",
        {.m_reverseShearActive = true, .m_backgroundVisible = false, .m_rewardImage = "images/tokens/token_gem"});

    auto strip = base.Child("item_amount_container", Anchored().Margins(-6, -11),
                            ContainerSize(0.33f).PivotAndAlignment(0).Offset(-16));
    // Lbrt takes its four values in another order than the Lrtb used in the sibling layouts, so
    // swapping one for the other would move the 10 and the 7 to different sides.
    strip.Padding(Lbrt(0, 0, 10, 7)).As(ItemAmountContainer);
    strip.Image(Solids::RECT).Stretch(7).Color("000000").As(ItemAmountContainerGraphics);
    // The amount is a number, hence UseAsText where string fields go through Use.
    auto amount = strip.Child("text", GraphicsSize().PivotAndAlignment(1), Anchored().MarginMin(-2))
                      .Text(UseAsText(p.m_itemAmount));
    amount.Font("fonts/futuracom/latin-medium").AutoSize();
    strip.Nest<ZVTextFloatingRewardAutosizeUIA>("ZV Text Floating Reward Autosize", {.m_textString = "GEMS"});

    CornerIcon(base, "icon_lock", "images/status/lock", FixedSize(85).PivotAndAlignment(1).Offset(35),
               ContainerSize(0.5f).PivotAndAlignment(1))
        .Active(Use(p.m_locked));
    CornerIcon(base, "icon_check", "images/status/check", FixedSize(85).PivotAndAlignment(1).Offset(30),
               ContainerSize(0.6f).PivotAndAlignment(1))
        .Active(Use(p.m_claimed));
    Initialized(base);
}

}  // namespace Scrimlands
