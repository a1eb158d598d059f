#include "game/layouts/shop/ShopItems.h"

#include "game/layouts/common/Plates.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(ShopItemUIA);
REGISTER_LAYOUT(ShopItemExport);
REGISTER_LAYOUT(ShopCategoryHeaderUIA);
REGISTER_LAYOUT(ShopItemContainerUIA);
REGISTER_LAYOUT(Content_full_1UIA);

ShopItemUIA::ShopItemUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.9f), AspectRatio(),
                     List(Axle::VERTICAL).ReverseOrder(true).RelativePadding(Lbrt(0.03f, 0.02f, 0.03f, 0.02f)));
    FlatFill(base).Gradient(Use(p.m_bgColor)).UseGradient().Visible(Use(p.m_bgVisible)).As(BaseElementGraphics);

    const auto overlay = [&](const char* name, Setting<bool> active) {
        return base.Child(name, ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).Active(active);
    };
    overlay("Flash", Use(p.m_flashVisible)).Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    FlatBorder(overlay("Outline", Use(p.m_outlineVisible)), 4).Color(Use(p.m_outlineColor));
    overlay("Outline Highlight", Use(p.m_outlineHighlightVisible))
        .Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 4});

    auto amount = base.Child("Amount", Pravix::Fill(), ContainerSize(0.25f).MinSize(20).PivotAndAlignment(0))
                      .Active(Use(p.m_amountVisible));
    auto bar = amount.Child("Container", ContainerSize(), ContainerSize().MinSize(20).PivotAndAlignment(0),
                            List().Alignment(Alignment::CENTER).Spacing(8).Padding(Lbrt(2, 0, 2, 0)));
    FlatFill(bar).Color("1B1B1B");
    HeadingText(bar.Child("Amount", Pravix::Fill(), ContainerSize(0.85f)), UseAsText(p.m_amount))
        .AutoSize()
        .Center()
        .Middle();

    auto picture = base.Child("Image Container", ContainerSize().IgnoreLayout(), Pravix::Fill());
    auto glow = picture.Child("Glow", ContainerSize(1.2f).IgnoreLayout(), ContainerSize(1.2f).IgnoreLayout())
                    .Active(Use(p.m_glowVisible));
    auto skeleton = glow.Graphics<SpineSkeleton>();
    skeleton->SetAsset("Effects/Glow_Additive/gacha_glow_SkeletonData");
    skeleton->SetAssetSize({3, 3});
    glow.Bindings().Apply(Use(p.m_glowColor), [spine = Ptr<SpineSkeleton>(&*skeleton)](const std::string& name) {
        spine->SetAnimation(name);
    });
    skeleton->SetAnimation1("clip_none");
    skeleton->SetPlayAnimation(true);
    picture.Child("Image", ContainerSize(), ContainerSize()).Image(Use(p.m_image));

    auto floating = base.Child("Floating Amount", ContainerSize(), ContainerSize(0.1f).PivotAndAlignment(0))
                        .Active(Use(p.m_floatingAmount))
                        .Priority(1);
    HeadingText(floating.Child("Floating Amount", ContainerSize(0.7f), GraphicsSize().PivotAndAlignment(0).Offset(6)),
                UseAsText(p.m_amount))
        .AutoSize()
        .AutoSizeMax(50)
        .Center()
        .Bottom()
        .Underlay()
        .UnderlayOffset(0, -0.02f)
        .UnderlayWeight(0.3f);

    auto header = base.Child("Header Container", ContainerSize(), FixedSize(4).PivotAndAlignment(1))
                      .Padding(Lbrt(4, 0, 4, 2))
                      .Active(Use(p.m_itemNameVisible));
    HeadingText(header.Child("Text", ContainerSize(), GraphicsSize().PivotAndAlignment(1)), Use(p.m_itemName))
        .Size(20)
        .AutoSize()
        .AutoSizeMax(26)
        .Weight(0.3f)
        .Center()
        .OutlineWidth(0.2f)
        .Underlay()
        .UnderlayOffset(0, -0.1f)
        .UnderlayWeight(1);
    Initialized(base);
}

ShopItemExport::ShopItemExport(UIElement parent) {
    auto base = Base(parent, Pravix::Fill(0.25f), ContainerSize(),
                     Grid().Spacing(4, 4).MinCellSize(100, 100).MaxCellSize(120, 150))
                    .Padding(4);
    const auto tile = [&](const char* name, ShopItemParams params, Exposed<ShopItemUIA>& exposed) {
        base.Nest<ShopItemUIA>(name, std::move(params)).As(exposed);
    };
    tile("Shop Item Gems", {.m_image = "reward_gem", .m_amountVisible = true, .m_floatingAmount = false}, ShopItemGems);
    tile("Shop Item Gems Illustration", {.m_image = "shop_gems_3", .m_amountVisible = false, .m_floatingAmount = true},
         ShopItemGemsIllustration);
    tile("Shop Item Skill Points", {.m_image = "reward_sp"}, ShopItemSkillPoints);
    tile("Shop Item Season XP", {.m_image = "resource_season_xp"}, ShopItemSeasonXP);
    tile("Shop Item Bonus XP", {.m_image = "resource_bonus_xp"}, ShopItemBonusXP);
    tile("Shop Item Track Token Dark", {.m_image = "resource_track_token_dark"}, ShopItemTrackTokenDark);
    tile("Shop Item Track Token Fresh", {.m_image = "resource_track_token_fresh"}, ShopItemTrackTokenFresh);
    tile("Shop Item Track Token Wild", {.m_image = "resource_track_token_wild"}, ShopItemTrackTokenWild);
    tile("Shop Item Build Material", {.m_image = "resource_build_material"}, ShopItemBuildMaterial);
    tile("Shop Item Mentor Points", {.m_image = "resource_mentor_points"}, ShopItemMentorPoints);
    tile("Shop Item Stat Points", {.m_image = "resource_stat_points"}, ShopItemStatPoints);
    tile("Shop Item Bonus Track Piece", {.m_image = "reward_track_piece", .m_amountVisible = false},
         ShopItemBonusTrackPiece);
    tile("Shop Item Jam Token", {.m_image = "resource_jam_token", .m_glowVisible = true}, ShopItemJamToken);
    tile("Shop Item Entry Ticket", {.m_image = "resource_entry_ticket"}, ShopItemEntryTicket);
    tile("Shop Item Gacha",
         {.m_itemNameVisible = true, .m_itemName = "Small Box", .m_amountVisible = false, .m_glowVisible = true},
         ShopItemGacha);
    tile("Shop Item Season Pass", {.m_image = "season_pass_badge", .m_amountVisible = false}, ShopItemSeasonPass);
    Initialized(base);
}

ShopCategoryHeaderUIA::ShopCategoryHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), ContainerSize().MaxSize(40).PivotAndAlignment(1).IgnoreLayout(),
                     List(Axle::VERTICAL).ReverseOrder(true));
    auto content = base.Child("Content", Pravix::Fill(), ContainerSize(), List().Spacing(8));

    auto header =
        content.Child("Header", ContentSize().MinSize(160), FixedSize(36), List().Spacing(4).Padding(Lbrt(0, 6, 6, 6)));
    FlatBorder(header, Lbrt(0, 4, 0, 0)).Color("FFFFFF80");
    header.Child("Icon", GraphicsSize(), ContainerSize().PivotAndAlignment(0))
        .Active(Use(p.m_iconVisible))
        .Image(Use(p.m_headerIcon));
    HeadingText(header.Child("Text", GraphicsSize(), ContainerSize()), Use(p.m_headerText))
        .AutoSize()
        .AutoSizeMax(30)
        .Bottom()
        .Uppercase();

    content.Child("Filler", Pravix::Fill(0.3f), ContainerSize());

    auto button = content
                      .Child("Button", Pravix::Fill().MaxSize(260), ContainerSize(),
                             List().Alignment(Alignment::MAX).Spacing(6).ReverseOrder(true).Padding(Lbrt(8, 4, 4, 4)))
                      .Active(Use(p.m_buttonVisible));
    FlatFill(button);
    FlatBorder(button, 4);
    // The button always reports the same key; the stored action does not reach it.
    button.Button("button_action");
    button.Child("Cost Container", ContentSize(), ContainerSize().IgnoreLayout())
        .Padding(Lbrt(8, 0, 4, 0))
        .Nest<CostElementUIA>("Cost Element", {.m_amount = "40", .m_icon = "reward_gem"});
    HeadingText(button.Child("Text", Pravix::Fill(), ContainerSize()), Use(p.m_buttonText))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(24)
        .Middle();
    Initialized(base);
}

ShopItemContainerUIA::ShopItemContainerUIA(UIElement parent, Params params)
    : OfferParametersAssembly(std::move(params)) {
    Initialized(Base(parent, Pravix::Fill(), Pravix::Fill()));
}

Content_full_1UIA::Content_full_1UIA(UIElement parent, Params params) : OfferParametersAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), Pravix::Fill()).Active(Use(m_parameters.m_contentFull1));
    base.Nest<ShopItemUIA>("Shop Item", {.m_image = "shop_gems_3", .m_amountVisible = false, .m_floatingAmount = true});
    Initialized(base);
}

}  // namespace Scrimlands
