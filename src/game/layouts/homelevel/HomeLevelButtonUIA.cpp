/*
 * Builds a tile that sends "open_home_level" when pressed: a picture behind, a column with the
 * header above the sport's level, and a badge on top. The header, picture and sport go in through
 * Use on the stored parameters, which ties them to the fields that the setters write.
 */
#include "game/layouts/homelevel/HomeLevelButtonUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(HomeLevelButtonUIA);

HomeLevelButtonUIA::HomeLevelButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List()).Padding(10);
    base.Button("open_home_level").As(BaseElementController);

    // The picture and the badge lie behind and over the row, taking no place in it.
    auto picture = base.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(10);
    picture.Image(Use(p.m_homeLevelImage)).Stretch();
    FlatBorder(picture, 10).Clipping();
    picture.Child("Home Level Image", ContainerSize(), ContainerSize())
        .Padding(4)
        .Image("default")
        .Stretch(4)
        .OnlyEdges()
        .Clipping();

    auto content = base.Child("Content", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER));
    // The header takes 0.4 of the column's height and the sport strip 0.25: of 200, that is 80 and
    // 50, with 70 left free.
    auto header = content.Child("Sport", ContentSize(), ContainerSize(0.4f)).Padding(6);
    FlatFill(header).Color("000000");
    header.Child("HEADER", GraphicsSize(), ContainerSize())
        .Text(Use(p.m_header))
        .Font(FontPaths::HEADING_ALTERNATE)
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase();

    auto level = content.Child("Sport Level Container 1", ContentSize(), ContainerSize(0.25f), List().Spacing(4))
                     .Padding(Lbrt(4, 0, 0, 0));
    FlatFill(level);
    BodyText(level.Child("Sport Text", GraphicsSize(), ContainerSize()), Use(p.m_sport))
        .Color("000000")
        .AutoSize()
        .Middle()
        .Uppercase();
    level.Nest<SportLevelUIA>("Sport Level", {.m_sportColor = "E16847"}).As(SportLevel);

    // The badge is added last so that it lies over the row. It is at most 60 high: given 200 it
    // stays at 60, given 50 it takes 50.
    auto badge = base.Child("Notification Container", ContentSize().Alignment(0).IgnoreLayout(),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    // The 2 is a starting value, not a parameter of this button.
    badge.Nest<NotificationElementUIA>("Notification Element", {.m_number = 2, .m_enabled = true})
        .As(NotificationElement);
    FlatBorder(badge.Child("Outline", Anchored(), Anchored()), 4);
    Initialized(base);
}

}  // namespace Scrimlands
