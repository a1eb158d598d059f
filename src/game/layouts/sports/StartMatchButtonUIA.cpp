/*
 * Assembles the match button from a backing, a sport picture, a text column and a corner badge,
 * all under one base element that also carries the click action. The two helpers add their parts
 * to that base and bind the parameters they are given; the constructor then adds the rest and
 * finishes with Initialized.
 */
#include "game/layouts/sports/StartMatchButtonUIA.h"

#include "game/layouts/common/MenuButtons.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(StartMatchButtonUIA);

namespace {

// The reference has to be the button's own m_parameters, as the constructor passes it: the setters
// write there, and a copy would not see their changes. The backing ignores the layout, so it lies
// under the row without taking a place in it.
void Backing(ElementBuilder base, const StartMatchButtonParams& p) {
    auto backing = base.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(10);
    FlatFill(backing).Color(Use(p.m_backgroundColor));
    FlatBorder(backing, 10).Clipping();
    FlatFill(backing.Child("Element 1")).Seams(4).OnlyEdges().Clipping();
}

void Illustration(ElementBuilder base, const StartMatchButtonParams& p) {
    auto illustration = base.Child("Sport Illustration", FixedSize(150), ContainerSize()).Padding(Lrtb(4, 0, 4, 4));
    FlatFill(illustration.Child("Sport Color", FixedSize().PivotAndAlignment(0), ContainerSize()))
        .Color(Use(p.m_sportColor));
    FlatFill(illustration.Child("White Dash", FixedSize(20).PivotAndAlignment(0).Offset(100), ContainerSize()));
    illustration.Child("Image")
        .Image(Use(p.m_sportImage))
        .Clipping()
        .PixelScale(1.3f, 1.3f)
        .Pivot(1, 0.5f)
        .Alignment(1, 0.5f);
}

}  // namespace

StartMatchButtonUIA::StartMatchButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Padding(10));
    base.Button("start_match").As(BaseElementController);
    Backing(base, p);
    Illustration(base, p);

    auto content = base.Child("Content", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    auto header =
        content.Child("Header", ContainerSize(), ContainerSize(0.5f), List().Spacing(4).Padding(Lrtb(4, 12, 12, 8)));
    MenuButtonHeader(header, Use(p.m_header));
    // The two As calls capture different things: the first the box that holds the league, the
    // second the widget nested in it.
    content.Child("Content", ContainerSize(), Fill(), List().Padding(Lrtb(4, 4, 10, 4)))
        .Child("League", ContainerSize(0.75f).PivotAndAlignment(0), ContainerSize(0.75f).PivotAndAlignment(1))
        .As(League)
        .Nest<LeagueNameProgressUIA>("League Name & Progress")
        .As(LeagueNameProgress);
    CornerNotification(base, "Notification Container", 3).As(NotificationElement);
    Initialized(base);
}

}  // namespace Scrimlands
