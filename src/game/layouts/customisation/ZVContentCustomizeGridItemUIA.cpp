/*
 * Builds the tile of one cosmetic: a coloured plate, a sheen, the picture, a stack of banners at
 * the bottom and the name at the top. All optional pieces are created once in the constructor, and
 * their visibility is bound to flags in m_parameters, so a setter changes the tile without
 * rebuilding it. StateBar gives the equipped and locked bars their common shape, and BuildBanners
 * adds what is particular to each.
 */
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/Tags.h"

namespace Scrimlands {

namespace {

/// A bar along the tile's bottom, under a black edge. Its icon is still to be added.
ElementBuilder StateBar(ElementBuilder stack, std::string_view name, Setting<Color> color,
                        ZVTextHeaderAutosizeParams caption) {
    // The top padding equals the border's 4 units, so the contents stay clear of the black edge:
    // 40 - 4 leaves 36 for the row, and the caption's own padding leaves 36 - 8 = 28 for its text.
    auto bar = stack.Child(name, ContainerSize().IgnoreLayout(), FixedSize(40).PivotAndAlignment(0), List())
                   .Padding(Lrtb(0, 0, 4, 0));
    bar.Image(Solids::RECT).Stretch().Color(color);
    FlatBorder(bar, Lrtb(0, 0, 4, 0));
    // Overrides any font the caller put in the caption, so both bars match. The caption came by
    // value, which makes it free to change and move from.
    caption.m_textFont = FontPaths::BOLD;
    bar.Child("text", Fill(), ContainerSize())
        .Padding(4)
        .Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", std::move(caption));
    // Handed back so that the caller can bind the bar's visibility and add its icon after the
    // text.
    return bar;
}

}  // namespace

REGISTER_LAYOUT(ZVContentCustomizeGridItemUIA);

ZVContentCustomizeGridItemUIA::ZVContentCustomizeGridItemUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_tabColor)).As(BaseElementGraphics);
    auto sheen = base.Child("gradient", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    sheen.Image(Solids::RECT).Stretch().Gradient(Use(p.m_cardGradient)).UseGradient();
    // Enabled belongs to the transform, not to the sheen: the gradient is drawn in either state,
    // and m_equipped only switches the vertical flip that swaps its two ends.
    sheen.Transform().Scale(1, -1).Enabled(Use(p.m_equipped));

    // ItemImage is the element, for layout, and ItemImageGraphics the image drawn in it.
    auto picture = base.Child("item_image", Anchored().Margins(2), Anchored().Margins(2)).As(ItemImage);
    picture.Tint(Use(p.m_itemImageColor)).Image(Use(p.m_itemImage)).Stretch().As(ItemImageGraphics);
    BuildBanners(base);

    // No parameter of the tile carries the name. This sample text stays until the text is set
    // through the exposed ZVTextHeader.
    const ZVTextHeaderParams name{.m_textString = "THIRD EYE LONG",
                                  .m_textFontSize = 26,
                                  .m_textFontColor = "FFFFFF",
                                  .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                  .m_textAlignV = Text::VerticalAlignment::TOP,
                                  .m_shear = false,
                                  .m_underlayEnabled = true,
                                  .m_underlayWeight = 0.5f};
    // The strip is as high as the font size, 26, and starts 2 units below the top edge. A larger
    // font needs a higher strip.
    auto title = base.Child("item_name", ContainerSize().IgnoreLayout(),
                            FixedSize(26).PivotAndAlignment(1).Offset(-2).IgnoreLayout());
    title.Active(Use(p.m_itemNameVisible)).Nest<ZVTextHeaderUIA>("ZV Text Header", name).As(ZVTextHeader);
    Initialized(base);
}

void ZVContentCustomizeGridItemUIA::BuildBanners(ElementBuilder base) {
    auto& p = m_parameters;
    // Anchored at the bottom with a height taken from its content, the stack grows upwards over
    // the picture. The children run from top to bottom: tag, logo, equipped bar, locked bar.
    auto stack = base.Child("bottom_items_container", ContainerSize().IgnoreLayout(),
                            ContentSize().PivotAndAlignment(0).IgnoreLayout(), List(Axle::VERTICAL, Alignment::MAX));
    auto tag = stack.Child("NEW Banner", FixedSize(140).PivotAndAlignment(1), FixedSize(36).PivotAndAlignment(1),
                           List().Alignment(Alignment::CENTER));
    NewTag(tag.Padding(Lrtb(8, 8, 6, 6)).Active(Use(p.m_newBannerVisible)), Solids::RECT);
    NewTagContent(tag, ContainerSize().Alignment(0.55f), Fill());

    stack.Child("spacer 1", ContainerSize(), FixedSize(4));
    // The box spans 0.7 of the width and at most 80 in height. Pivot and alignment at 0 keep a
    // logo narrower than the box at its left edge.
    auto logo = stack.Child("brand_logo", ContainerSize(0.7f).PivotAndAlignment(0).Offset(4),
                            GraphicsSize().MaxSize(80).PivotAndAlignment(0));
    logo.Active(Use(p.m_brandLogoVisible)).Image(Use(p.m_brandLogo)).Pivot(0, 0.5f).Alignment(0, 0.5f);
    stack.Child("spacer", ContainerSize(), FixedSize(4));

    auto equipped = StateBar(stack, "equipped_bar", Use(p.m_bottomBannerColor),
                             {.m_textString = "--equip--", .m_textLocaId = "equipped"});
    equipped.Active(Use(p.m_equipped));
    equipped.Child("Checkmark", GraphicsSize(), Anchored().Margins(-2, -12)).Image("images/status/check_small");

    // The two bars hang on separate flags, so both show if a tile is equipped and locked at once;
    // the caller decides. This bar's grey is fixed, whereas the other follows m_bottomBannerColor.
    auto locked = StateBar(stack, "locked_bar", "828282",
                           {.m_textString = "--lock--", .m_textLocaId = "locked", .m_textFontColor = "0D0D0D"});
    locked.Active(Use(p.m_locked));
    // Deliberately taller than the bar: 4 units up plus 50 puts its top at 54, which is 14 above
    // the bar's 40.
    locked.Child("Lock", FixedSize(50).PivotAndAlignment(1), FixedSize(50).PivotAndAlignment(0).Offset(4))
        .Active(Use(p.m_locked))
        .Image("images/status/lock_small");
}

}  // namespace Scrimlands
