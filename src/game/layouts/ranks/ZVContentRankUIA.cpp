/*
 * Builds a rank badge from a ribbon image that holds the number and a separate label that can be
 * switched off.
 */
#include "game/layouts/ranks/ZVContentRankUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentRankUIA);

ZVContentRankUIA::ZVContentRankUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    auto ribbon = base.Child("rank_ribbon_image").Padding(40);
    ribbon.Image(Use(p.m_rankImage));
    // The number starts as "1" and no parameter feeds it, so a caller changes it through the
    // exposed ZVTextHeader.
    ribbon
        .Nest<ZVTextHeaderUIA>(
            "ZV Text Header",
            {.m_textString = "1", .m_textAlignH = Text::HorizontalAlignment::CENTER, .m_characterSpacing = -0.05f})
        .As(ZVTextHeader);
    auto label =
        base.Child("rank_text", ContainerSize(), GraphicsSize().PivotAndAlignment(0)).Active(Use(p.m_rankTextVisible));
    label.TextId("RANK").Font(FontPaths::BOLD).Size(36).Center().Underlay().UnderlayWeight(0.4f);
    label.Shear(6, 0);
    Initialized(base);
}

}  // namespace Scrimlands
