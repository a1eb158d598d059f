/*
 * Layers a sport's card: background, picture, name, then a cover with a status text that one flag
 * switches on. Each visible setting is bound to m_parameters, so the setters can change it after
 * construction.
 */
#include "game/layouts/sports/ZVContentSportCardUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentSportCardUIA);

ZVContentSportCardUIA::ZVContentSportCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(2).Tint(Use(p.m_tintColor));
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_bgColor)).As(BaseElementGraphics);

    auto picture = base.Child("Sport_image", ContainerSize().MaxSize(340), GraphicsSize().PivotAndAlignment(1));
    picture.Image(Use(p.m_sportImage)).Clipping().PixelScale(1.1f, 1.1f).Pivot(0.55f, 0.45f);
    // The slant is attached to the picture but switched off, while the name below has the same
    // slant switched on.
    picture.Shear(-6, 0).Enabled(false);

    auto name = base.Child("Sport_name", ContainerSize(0.95f).MaxSize(320).PivotAndAlignment(0).Offset(-6),
                           GraphicsSize().PivotAndAlignment(0).Offset(-10));
    name.Image(Use(p.m_sportName)).Color(Use(p.m_sportNameColor));
    name.Shear(-6, 0);

    // The dark overlay and the status text share this container, so they appear and vanish
    // together. It is added last, after the picture and the name it has to cover.
    auto later = base.Child("available_later_container").Active(Use(p.m_availableLater));
    later.Child("overlay", Anchored().Margins(-3), Anchored().Margins(-3))
        .Image(Solids::RECT)
        .Stretch()
        .Color("000000B5");
    auto status = later.Child("available_later_text", ContainerSize(0.85f), GraphicsSize()).Text(Use(p.m_statusText));
    status.TextId(Use(p.m_statusTextLocaId))
        .Font(FontPaths::COND_BOLD)
        .Size(36)
        .Center()
        .LineSpace(0.25f)
        .Wrap()
        .Underlay()
        .UnderlayWeight(0.6f);
    Initialized(base);
}

}  // namespace Scrimlands
