/*
 * Builds a row 50 high with an optional icon and a wrapping name, both bound to `m_parameters` so
 * that the setters can change them later.
 */
#include "game/layouts/menu/ZVTextMentorUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVTextMentorUIA);

ZVTextMentorUIA::ZVTextMentorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().PivotAndAlignment(0), FixedSize(50).PivotAndAlignment(0), List());
    // The flag switches the holder, not the icon, so the image can be set while hidden.
    auto holder = base.Child("icon_container", ContentSize(0.5f), ContainerSize()).Active(Use(p.m_styleImageVisible));
    // At 1.1 of a 50 high row the icon is 55 high.
    holder.Child("icon", GraphicsSize().PivotAndAlignment(1), ContainerSize(1.1f).PivotAndAlignment(1).Offset(5))
        .Layer(1)
        .Image(Use(p.m_styleImage));
    auto name = base.Child("text", ContainerSize(), GraphicsSize().PivotAndAlignment(0))
                    .Text(Use(p.m_textMentor))
                    .Color(Use(p.m_textColor))
                    .Font(FontPaths::BOLD);
    name.Size(Use(p.m_textFontSize)).LineSpace(0.11f).Wrap().Underlay().UnderlayWeight(0.5f);
    Initialized(base);
}

}  // namespace Scrimlands
