/*
 * Builds the two scrolling leaderboards and the tabs of an overview. Both leaderboards come from
 * ScrolledColumn and expose the inner column as List, which starts empty and takes the rows. The
 * tabs are built from parameters, and OverviewTabsUIA nests two of them side by side in its Sports
 * list.
 */
#include "game/layouts/jams/Leaderboards.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

/// A viewport that scrolls from the top, over a column that grows with its rows.
ElementBuilder ScrolledColumn(ElementBuilder base, const Pravix::List& scrollerList, const Pravix::List& column) {
    // The viewport has the size of its parent and the column the height of its rows, so it is
    // their difference that scrolls. Callers get the column back, not the scroller.
    auto scroller = base.Child("Scroller", ContainerSize(), ContainerSize(), scrollerList).Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    return scroller.Child("List", ContainerSize(), ContentSize(), column);
}

}  // namespace

REGISTER_LAYOUT(LeaderboardUIA);

LeaderboardUIA::LeaderboardUIA(UIElement parent) {
    // Placed at the right edge outside its parent's layout, 640 wide and at most 580 high from the
    // bottom up.
    auto base = Base(parent, FixedSize(640).PivotAndAlignment(1).IgnoreLayout(),
                     ContainerSize().MaxSize(580).PivotAndAlignment(0));
    // Written as Pravix::List because plain List names the exposed member inside this class, as in
    // the As call below.
    ScrolledColumn(base, Pravix::List(Axle::VERTICAL, Alignment::MAX).Spacing(12),
                   Pravix::List(Axle::VERTICAL, Alignment::MAX))
        .As(List);
    Initialized(base);
}

REGISTER_LAYOUT(OverallLeaderboardUIA);

OverallLeaderboardUIA::OverallLeaderboardUIA(UIElement parent) {
    auto base = Base(parent);
    ScrolledColumn(base, Pravix::List(Axle::VERTICAL).Spacing(12),
                   Pravix::List(Axle::VERTICAL, Alignment::MAX).Spacing(2).Padding(10))
        .As(List);
    Initialized(base);
}

REGISTER_LAYOUT(OverviewTabUIA);

OverviewTabUIA::OverviewTabUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), FixedSize(60).PivotAndAlignment(0), Pravix::List().Spacing(4)).Padding(4);
    // Replaces the 60 above with the parameter. Tabs are anchored at the bottom, so a taller one
    // rises above its neighbours.
    base.V(&FixedSize::SetSize, Use(p.m_tabHeight));
    base.Geometry().Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    FlatBorder(base, 4).Clipping().As(BaseElementGraphics1);
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);

    base.Child("Text", Fill(), ContainerSize(0.8f).MaxSize(50).PivotAndAlignment(1))
        .Text(Use(p.m_buttonText))
        .AutoSize()
        .Center()
        .Font("Arial")
        .Uppercase();
    auto badge = base.Child("Notification", AspectRatio(0.6f).PivotAndAlignment(1), ContainerSize()).As(Notification);
    // Hides the whole badge with its number, so the number can be set while the badge is off.
    badge.Active(Use(p.m_notification));
    FlatFill(badge).Color("FFC73E").As(NotificationGraphics);
    // The number is not stored as text, so it goes through UseAsText where the label above takes
    // Use.
    badge.Child("Number").Text(UseAsText(p.m_notificationNumber)).Color("000000").Center();
    Initialized(base);
}

REGISTER_LAYOUT(OverviewTabsUIA);

OverviewTabsUIA::OverviewTabsUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize(), Pravix::List().Alignment(Alignment::CENTER));
    auto sports = base.Child("Sports", ContainerSize(), ContentSize(), Pravix::List()).As(Sports);
    // Sets no button text, so the label is the default of the tab's parameters. The height of 80
    // is given to this tab only.
    sports.Nest<OverviewTabUIA>("Overall", {.m_tabHeight = 80, .m_textColor = "000000"});
    sports.Nest<OverviewTabUIA>("Missions",
                                {.m_buttonText = "MISSIONS", .m_buttonColor = "1D7C9E", .m_notification = true});
    Initialized(base);
}

}  // namespace Scrimlands
