/*
 * Builds three small labels for a trick: its style, its rarity and its multiplier. Each
 * constructor moves its parameters into the base, binds them to the elements it makes and ends
 * with Initialized. The first two share one text style through TagText, while the multiplier sets
 * up its own text because it also fits itself to the space given.
 */
#include "game/layouts/tricks/TrickLabels.h"

namespace Scrimlands {

namespace {

TextBuilder TagText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content).Font(FontPaths::COND_BOLD).Size(34).Underlay().UnderlayWeight(0.35f);
}

}  // namespace

REGISTER_LAYOUT(ZVTextStyleUIA);

ZVTextStyleUIA::ZVTextStyleUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The icon is 40 high and 1.4 times as wide, 56. The spacing of -16 draws the text back over
    // it, so the text's place starts 40 after the icon's, before the offsets are added.
    auto base =
        Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(HEIGHT).PivotAndAlignment(1), List().Spacing(-16));
    base.Child("icon", AspectRatio(1.4f).Offset(23), ContainerSize().PivotAndAlignment(1)).Image(Use(p.m_styleImage));
    TagText(base.Child("text", GraphicsSize(), GraphicsSize().Offset(2)).Priority(1), Use(p.m_styleTextString))
        .Color(Use(p.m_styleTextColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextRarityUIA);

ZVTextRarityUIA::ZVTextRarityUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().PivotAndAlignment(0), FixedSize(40).PivotAndAlignment(0));
    TagText(base.Child("text", GraphicsSize(), GraphicsSize()), Use(p.m_rarityTextString))
        .Color(Use(p.m_rarityTextColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentTricksTrickMultiplierUIA);

ZVContentTricksTrickMultiplierUIA::ZVContentTricksTrickMultiplierUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::MAX).RelativeSpacing(-0.01f))
                    .Active(Use(p.m_multiplierVisible));
    // The marks' pivot, at 0.15 of their height, rests on the bottom edge, so a mark 40 high hangs
    // 6 below it.
    const auto markHeight = ContainerSize().PivotAndAlignment(0.15f, 0);
    // The tick and the cross hang on two separate flags; unless these are opposites, both marks or
    // neither will show.
    base.Child("checkmark", GraphicsSize(), markHeight)
        .Active(Use(p.m_multiplierActive))
        .Image("images/status/check_tiny");
    base.Child("x", GraphicsSize(), markHeight).Active(Use(p.m_multiplierInactive)).Image("images/status/x_tiny");
    auto text = base.Child("multiplier_text", GraphicsSize().PivotAndAlignment(1), ContainerSize().PivotAndAlignment(1))
                    .Text(Use(p.m_multiplier));
    text.Font(FontPaths::COND_BOLD)
        .Color(Use(p.m_multiplierTextColor))
        .Size(40)
        .AutoSize()
        .Right()
        .Bottom()
        .Underlay()
        .UnderlayWeight(0.35f);
    Initialized(base);
}

}  // namespace Scrimlands
