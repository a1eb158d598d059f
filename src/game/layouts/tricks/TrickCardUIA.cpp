/*
 * Builds a portrait trick card as a tree of UI elements in the constructor, with a helper for the
 * picture, the style corner, the in-use panel and the info box, which in turn builds the level
 * bar. The builders pass fields of m_parameters through Use, and the setters write those same
 * fields, so parameters drive the card's look. Elements that outside code may need are captured
 * with As into Exposed members on the way. Some parameters feed several elements, so check all
 * their uses before changing one.
 */
#include "game/layouts/tricks/TrickCardUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/timers/TimeIndicators.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickCardUIA);

namespace {

/// The yellow lettering of a matching style.
TextBuilder MatchText(ElementBuilder element, std::string_view content) {
    // The underlay is switched on here untuned; both callers add their own size, alignment,
    // underlay offset and weight to the returned builder.
    return element.Text(content).Font(FontPaths::INPUT).Preset("default").Color("FFFF33").Underlay();
}

}  // namespace

TrickCardUIA::TrickCardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the height at 0.75, and m_size is the share of the parent's height: 0.5 in
    // a parent 400 high gives a card 200 high and 150 wide. The params argument has been moved
    // from, so bindings must name m_parameters.
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize()).V(&ContainerSize::SetRatio, Use(p.m_size));
    base.Padding(6);
    // This copy of the rarity frame is hidden and is the image behind BaseElementGraphics; the
    // Frame child below draws the visible one.
    base.Image(Use(p.m_rarityFrame))
        .Stretch(20)
        .OnlyEdges()
        .Clipping()
        .PixelScale(0.4f, 0.4f)
        .Visible(false)
        .As(BaseElementGraphics);
    base.Button("trick_card").As(BaseElementController);

    base.Child("Selection", Anchored().Margins(-16), Anchored().Margins(-16))
        .Active(Use(p.m_selected))
        .Image("default")
        .Stretch();

    auto frame = base.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    frame.Image(Use(p.m_rarityFrame)).Stretch(20).OnlyEdges().PixelScale(0.4f, 0.4f);
    // The flash has its own switch, apart from m_upgradeAvailable, which shows the notification
    // and the arrow in the level bar.
    frame.Child("Flash")
        .Active(Use(p.m_upgradeAvailableHighlight))
        .Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 6});

    auto container = base.Child("Container").Padding(4).As(Container);
    FlatBorder(container, 4).Clipping().As(ContainerGraphics);
    BuildPicture(container);
    BuildStyleCorner(container);
    auto clocks = container.Child("Time Icons", ContainerSize(0.17f).PivotAndAlignment(0).IgnoreLayout(),
                                  ContainerSize(0.43f).Alignment(0.56f), List(Axle::VERTICAL, Alignment::CENTER));
    clocks.As(TimeIcons).Nest<TimeIndicatorUIA>("Time Indicator").As(TimeIndicator);
    BuildInUse(container);
    BuildInfoBox(container);

    base.Child("Assinged Overlay").Active(Use(p.m_inUse));
    // Comes last, when the tree is complete and the handles are captured; add new elements above
    // it.
    Initialized(base);
}

void TrickCardUIA::BuildPicture(ElementBuilder container) {
    auto& p = m_parameters;
    auto holder = container.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1))
                      .Tint(Use(p.m_inUseOverlay));
    // The background takes the top 0.73 of the container and the info box the bottom 0.3. Together
    // that is 1.03, so they overlap by 0.03 and leave no gap.
    auto background = holder.Child("TEMP BG", ContainerSize(), ContainerSize(0.73f).PivotAndAlignment(1));
    background.Image(Use(p.m_styleCardBackground)).Stretch();
    background.Child("Trick Image 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor))
        .Fill()
        .Clipping();

    // Shades the left 0.3 of the container, fading across that width from alpha E7, 231 of 255 or
    // about 0.91, to fully clear.
    container
        .Child("Gradient", ContainerSize(0.3f).PivotAndAlignment(0).IgnoreLayout(),
               ContainerSize().PivotAndAlignment(0))
        .Image("default")
        .Stretch()
        .Gradient("000000E7", "00000000", Axle::HORIZONTAL)
        .UseGradient();

    // Active only on a style match; the same flag shows the x2 beside the points in BuildInfoBox.
    auto multiplier = container.Child("Style Multiplier 1", ContainerSize(), FixedSize(30).PivotAndAlignment(1))
                          .Padding(Lbrt(53, 0, 44, 0))
                          .Active(Use(p.m_styleMatch));
    FlatFill(multiplier).Color("000000");
    auto match = MatchText(multiplier.Child("Style Match"), "MATCH").Size(24).AutoSize().Middle();
    match.LineSpace(-0.24f)
        .CharacterSpace(0.04f)
        .UnderlayOffset(0, -0.03f)
        .UnderlayScale(1.05f, 1.1f)
        .UnderlayWeight(1);
}

void TrickCardUIA::BuildStyleCorner(ElementBuilder container) {
    auto& p = m_parameters;
    auto corner =
        container.Child("Style Corner", ContainerSize(0.33f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
            .Padding(Lbrt(2, 0, 0, 2));
    corner.Image(Use(p.m_styleCorner));
    // The warning is 1.5 times as wide as the corner, about 0.33 times 1.5 = 0.495 of the
    // container, so it reaches beyond the corner and has to ignore its layout.
    corner
        .Child("Warning", ContainerSize(1.5f).Alignment(0.33f).IgnoreLayout(),
               ContainerSize().Pivot(0).Alignment(0.3f).IgnoreLayout())
        .Active(Use(p.m_styleUnmatched))
        .Image("warning_icon_empty")
        .Color("FF0203");
    // The last two calls place the icon at the left edge and halfway up, after the height setting
    // asked for the top.
    corner.Child("Style Icon", ContainerSize(0.6f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
        .Image(Use(p.m_styleIcon))
        .Gradient("000000", "888888", Axle::VERTICAL)
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);
}

void TrickCardUIA::BuildInUse(ElementBuilder container) {
    auto& p = m_parameters;
    auto inUse = container.Child("InUse", ContainerSize().PivotAndAlignment(1), ContainerSize(),
                                 List(Axle::VERTICAL, Alignment::CENTER).Spacing(10).Padding(Lbrt(50, 60, 25, 0)));
    inUse.Active(Use(p.m_inUse));
    FlatFill(inUse).Color("CDCDCD").Gradient("F8CC34", "EDAD24", Axle::VERTICAL).Visible(false);
    // The icon needs both m_inUse, through its parent, and m_inUseIconVisible; with only the
    // second one false, the spot number still shows.
    inUse.Child("Icon", ContainerSize().PivotAndAlignment(0), GraphicsSize().MaxSize(80))
        .Image(Use(p.m_inUseIcon))
        .Gradient("2B7E39", "339743", Axle::VERTICAL)
        .Visible(Use(p.m_inUseIconVisible));
    auto spot = inUse.Child("Spot Number", ContainerSize().PivotAndAlignment(1), GraphicsSize());
    FlatFill(spot).Color("000000");
    HeadingText(spot, Use(p.m_spotName)).Size(30).Center().Middle().Uppercase();
}

void TrickCardUIA::BuildInfoBox(ElementBuilder container) {
    auto& p = m_parameters;
    auto box =
        container.Child("Info Box", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List(Axle::VERTICAL))
            .As(InfoBox);
    FlatFill(box).Color("1D1D1D").Gradient("000000", "00000088", Axle::VERTICAL).As(InfoBoxGraphics);
    // Starts inactive and is bound to no parameter, so activating and filling it is left to
    // whoever uses the ModifierList handle.
    box.Child("Modifier List", ContainerSize(), ContainerSize(0.5f),
              List().Alignment(Alignment::MAX).Spacing(4).Padding(Lbrt(2, 2, 2, 0)))
        .Active(false)
        .As(ModifierList);

    auto points = box.Child("Points BG", Fill(), ContainerSize(0.6f).PivotAndAlignment(1), List()).As(PointsBG);
    FlatFill(points).Color("1D1D1D").As(PointsBGGraphics);
    // The points are shown as set, match or not: the x2 is a label, and nothing here multiplies
    // the number.
    HeadingText(points.Child("Points", Fill(), ContainerSize()), UseAsText(p.m_trickPoints))
        .AutoSize()
        .Right()
        .Middle()
        .CharacterSpace(-0.1f);
    auto doubled = points.Child("x2", ContainerSize(0.2f).PivotAndAlignment(1),
                                ContainerSize(0.6f).PivotAndAlignment(1).Offset(1));
    MatchText(doubled.Active(Use(p.m_styleMatch)), "x2")
        .Size(38)
        .Right()
        .Middle()
        .UnderlayOffset(0, -0.02f)
        .UnderlayWeight(0.2f);
    BuildLevelBar(box);
}

void TrickCardUIA::BuildLevelBar(ElementBuilder box) {
    auto& p = m_parameters;
    // ReverseOrder lays the children out against their order of creation, so Level, built second,
    // comes before Progress Bar.
    auto bar = box.Child("Level Bar", ContainerSize(), ContainerSize(0.35f).PivotAndAlignment(0),
                         List().Alignment(Alignment::CENTER).ReverseOrder(true))
                   .As(LevelBar);

    auto progress = bar.Child("Progress Bar", Fill(), ContainerSize().PivotAndAlignment(0)).Padding(Lbrt(2, 0, 2, 0));
    // Two fills share this element: the first covers it all in the style colour, the second covers
    // only the m_levelProgress share with a gradient, half of it at 0.5.
    FlatFill(progress).Color(Use(p.m_styleColor));
    FlatFill(progress).Gradient("117744", "44AA66", Axle::HORIZONTAL).FillAmount(Use(p.m_levelProgress));
    FlatBorder(progress, Lbrt(0, 0, 0, 2)).Clipping();
    auto notification =
        progress.Child("Upgrade Notification", ContainerSize().PivotAndAlignment(1).IgnoreLayout(), ContainerSize())
            .Active(Use(p.m_upgradeAvailable))
            .As(UpgradeNotification);
    FlatFill(notification)
        .Color("FFCF09")
        .Gradient("DE7B11", "FFE13C", Axle::HORIZONTAL)
        .As(UpgradeNotificationGraphics);
    notification.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    BodyText(progress.Child("Trick Title", Anchored(), Fill()), Use(p.m_trickName))
        .Color("000000")
        .AutoSize()
        .Weight(0.3f)
        .Center()
        .Middle()
        .TextId("")
        .Uppercase();

    auto level = bar.Child("Level", ContainerSize(0.25f), AspectRatio(1.1f).PivotAndAlignment(0),
                           List(Axle::VERTICAL).Padding(Lbrt(0, 0, 2, 2)));
    level.Image(Use(p.m_rarityFrame)).Fill().Clipping().PixelScale(1.5f, 1.5f);
    FlatBorder(level, Lbrt(0, 0, 2, 2)).Clipping();
    // The arrow is 1.6 times as wide as Level, about 0.25 times 1.6 = 0.4 of the bar. It ignores
    // the layout so that it takes no room from the number in Level's vertical list.
    level
        .Child("Upgrade Arrow", ContainerSize(1.6f).Offset(-1).IgnoreLayout(),
               GraphicsSize().PivotAndAlignment(0).Offset(-4).IgnoreLayout())
        .Active(Use(p.m_upgradeAvailable))
        .Image("upgrade_arrow")
        .Color("FFCB00");
    HeadingText(level.Child("LVL Number", Fill(), Fill()), UseAsText(p.m_level))
        .Color("000000")
        .Size(46)
        .AutoSize()
        .Center()
        .Bottom()
        .CharacterSpace(-0.1f);
}

}  // namespace Scrimlands
