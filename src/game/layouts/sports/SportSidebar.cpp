/*
 * Builds the narrow, upright sport tab and the sidebar that stacks three of them. The tab has no
 * list at its root, so the background, the content and the notification badge are placed
 * independently over the same area. The sidebar passes each tab its starting parameters through
 * Nest and keeps a handle to it; its own parameters do not shape the tree.
 */
#include "game/layouts/sports/SportSidebar.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportSelectionListingVerticalUIA);
REGISTER_LAYOUT(SportSelectionSidebarUIA);

SportSelectionListingVerticalUIA::SportSelectionListingVerticalUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Fill()).Padding(Lbrt(0, 8, 8, 8));
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);

    auto tab = base.Child("BG", Anchored().MarginMin(-120).IgnoreLayout(), ContainerSize().IgnoreLayout())
                   .Padding(Lbrt(0, 8, 8, 8));
    // The fill, the border and the strip lie in an element that ignores layout. The border's
    // bounds repeat the padding of that element and of the base, so all three need the same
    // values.
    FlatFill(tab).Color(Use(p.m_tabColor));
    FlatBorder(tab, Lbrt(0, 8, 8, 8)).Clipping();
    FlatFill(tab.Child("Sport Color", ContainerSize(), FixedSize(20).PivotAndAlignment(0)).Active(Use(p.m_active)))
        .Color(Use(p.m_sportColor));

    auto content = base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER));
    auto sport = content.Child("Sport", ContainerSize(), ContainerSize(),
                               List(Axle::VERTICAL, Alignment::CENTER).Spacing(4).Padding(Lbrt(0, 4, 30, 4)));
    // The name is laid out as a horizontal line and then turned a quarter, so it runs along the
    // tab's height. That is why the width of this box is tied to its height.
    auto header = sport.Child("HEADER", AspectRatio().PivotAndAlignment(1), Fill()).Padding(Lbrt(8, 0, 8, 0));
    header.Transform().Rotation(-90);
    auto name = header.Child("Sport Text", ContainerSize(), FixedSize(70).PivotAndAlignment(0))
                    .Text(Use(p.m_sport))
                    .Font(FontPaths::HEADING_ALTERNATE);
    name.Color("000000").AutoSize().AutoSizeMax(50).Center().Middle();
    auto level = sport.Child("Sport Level Container", ContainerSize().IgnoreLayout(), ContainerSize().MaxSize(50));
    level.Nest<SportLevelUIA>("Sport Level", {.m_sportColor = "E16847"}).As(SportLevel);
    content.Child("Content", ContainerSize(), Fill().MaxSize(50)).Padding(Lbrt(4, 4, 4, 0));

    auto badge = base.Child("Notification Container", ContentSize().Alignment(1),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).Offset(4));
    badge.Nest<NotificationElementUIA>("Notification Element").As(NotificationElement);
    Initialized(base);
}

SportSelectionSidebarUIA::SportSelectionSidebarUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    using Tab = SportSelectionListingVerticalUIA;
    auto base = Base(parent, ContainerSize().MaxSize(140).PivotAndAlignment(0), Anchored().Margins(-8),
                     List().Alignment(Alignment::CENTER));
    // The tabs fill the height evenly and overlap by 4. In a menu 892 high each is 300, since 3 *
    // 300 - 2 * 4 = 892.
    auto menu = base.Child("Vertical Menu", ContainerSize(), ContainerSize(),
                           List(Axle::VERTICAL, Alignment::CENTER).Spacing(-4));
    menu.Nest<Tab>("Button Freerun", {.m_buttonAction = "action_freerun"}).As(ButtonFreerun);
    const Tab::Params bmx{.m_sport = "BMX", .m_active = true, .m_tabColor = "FFFFFF", .m_buttonAction = "action_bmx"};
    menu.Nest<Tab>("Button BMX", bmx).As(ButtonBMX);
    menu.Nest<Tab>("Button Skate", {.m_sport = "SKATE", .m_buttonAction = "action_skate"}).As(ButtonSkate);
    Initialized(base);
}

}  // namespace Scrimlands
