/*
 * Builds a text element that spans its container's width, wraps its string and grows in height
 * with the lines.
 */
#include "game/layouts/modes/GameModeTextUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVTextFloatingGameModeUIA);

ZVTextFloatingGameModeUIA::ZVTextFloatingGameModeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Pivot 0 on alignment 1 stands the text on its container's top edge, so further lines push it
    // upwards.
    auto base = Base(parent, ContainerSize().PivotAndAlignment(0), ContentSize().PivotAndAlignment(0, 1))
                    .Padding(Lrtb(0, 0, 0, 5));
    base.Child("text", ContainerSize().PivotAndAlignment(0), GraphicsSize())
        .Text(Use(p.m_textString))
        .Size(Use(p.m_textFontSize))
        .LineSpace(0.2f)
        .Underlay()
        .Font(FontPaths::BOLD)
        .Wrap()
        .UnderlayWeight(0.4f);
    Initialized(base);
}

}  // namespace Scrimlands
