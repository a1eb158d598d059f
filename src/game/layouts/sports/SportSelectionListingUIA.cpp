/*
 * Builds one wide sport tab and a sample column of three. The tab's constructor moves its
 * parameters into m_parameters, then passes that member to two helpers, which add the background
 * and the track power row to the builder they are given. The header only forward-declares the
 * nested level, league and notification layouts, so their full definitions are included here,
 * where Nest creates them. Initialized comes last, once the whole tree exists.
 */
#include "game/layouts/sports/SportSelectionListingUIA.h"

#include "game/layouts/common/MenuButtons.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportSelectionListingUIA);
REGISTER_LAYOUT(SportSelectionUIA);

namespace {

void Tab(ElementBuilder base, const SportSelectionListingParams& p) {
    const Bounds padding = Lrtb(0, 8, 8, 8);
    // The background ignores layout on both axes, so it takes no slot in the tab's list, and its
    // negative margin carries it 120 past the tab's edge.
    auto tab =
        base.Child("BG", Anchored().MarginMin(-120).IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(padding);
    FlatFill(tab).Color(Use(p.m_tabColor));
    FlatBorder(tab, padding).Clipping();
    FlatFill(tab.Child("Sport Color", ContainerSize(), FixedSize(20).PivotAndAlignment(0)).Active(Use(p.m_active)))
        .Color(Use(p.m_sportColor));
}

void TrackPower(ElementBuilder content, const SportSelectionListingParams& p) {
    auto row =
        content.Child("Track Power", ContainerSize(), ContainerSize(), List()).Active(Use(p.m_trackPowerVisible));
    BodyText(row.Child("Text", Fill(), ContainerSize()), "Track Power:")
        .Color("000000")
        .AutoSize()
        .Bottom()
        .Uppercase();
    AmountText(row.Child("Number", Fill(), GraphicsSize().MaxSize(30).PivotAndAlignment(0)), Use(p.m_trackPower))
        .Color("000000")
        .Bottom()
        .Uppercase();
}

}  // namespace

SportSelectionListingUIA::SportSelectionListingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The height is given as an empty FixedSize plus a setter, so that it can come from
    // m_tabHeight instead of a constant.
    auto base = Base(parent, ContentSize().PivotAndAlignment(0), FixedSize(), List().Padding(Lrtb(0, 8, 8, 8)))
                    .V(&FixedSize::SetSize, Use(p.m_tabHeight));
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);
    Tab(base, p);

    auto content = base.Child("Content", FixedSize(300), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    auto sport = content.Child("Sport", ContainerSize(), ContainerSize(0.5f), List().Spacing(4).Padding(4));
    // The level gets a constant colour. SetParameterSportColor therefore affects the strip made in
    // Tab, not this element.
    sport.Nest<SportLevelUIA>("Sport Level", {.m_sportColor = "E16847"}).As(SportLevel);
    MenuButtonHeader(sport, Use(p.m_sport));

    // This row has no list, so the league and the track power are each sized against the whole of
    // it and can overlap when both are visible; the two flags are independent. The row takes what
    // Sport leaves, up to 50: in a tab 120 high, the padding of 8 at both ends leaves 104, Sport
    // takes 52, and the remaining 52 is capped at 50.
    auto lower = content.Child("Content", ContainerSize(), Fill().MaxSize(50)).Padding(Lrtb(4, 4, 4, 0));
    lower.Child("League", ContainerSize(0.75f).PivotAndAlignment(0), ContainerSize(0.75f).PivotAndAlignment(1))
        .Active(Use(p.m_leagueVisible))
        .As(League)
        .Nest<LeagueNameProgressUIA>("League Name & Progress", {.m_badgeVisible = false})
        .As(LeagueNameProgress);
    TrackPower(lower, p);

    // Present only while the tab is active. The tab's width follows its content, so this spacer
    // makes the active tab 40 longer than the others.
    base.Child("Sizer", FixedSize(40), ContainerSize()).Active(Use(p.m_active));
    base.Nest<NotificationElementUIA>("Notification Element", {.m_enabled = true}).As(NotificationElement);
    Initialized(base);
}

SportSelectionUIA::SportSelectionUIA(UIElement parent) {
    // The column's height follows its tabs: 120 + 160 + 120 = 400 before any spacing, because only
    // BMX overrides the default height.
    auto base = Base(parent, ContainerSize().MaxSize(500).PivotAndAlignment(0), ContentSize(), List());
    auto column = base.Child("Element 4", ContainerSize(), ContentSize(), List(Axle::VERTICAL));
    column
        .Nest<SportSelectionListingUIA>(
            "Button Freerun",
            {.m_leagueVisible = true, .m_trackPowerVisible = false, .m_buttonAction = "action_freerun"})
        .As(ButtonFreerun);
    column
        .Nest<SportSelectionListingUIA>("Button BMX", {.m_sport = "BMX",
                                                       .m_sportColor = "E16847",
                                                       .m_active = true,
                                                       .m_leagueVisible = true,
                                                       .m_tabColor = "FFFFFF",
                                                       .m_trackPowerVisible = false,
                                                       .m_tabHeight = 160,
                                                       .m_buttonAction = "action_bmx"})
        .As(ButtonBMX);
    column
        .Nest<SportSelectionListingUIA>("Button Skate", {.m_sport = "SKATE",
                                                         .m_leagueVisible = true,
                                                         .m_trackPowerVisible = false,
                                                         .m_buttonAction = "action_skate"})
        .As(ButtonSkate);
    Initialized(base);
}

}  // namespace Scrimlands
