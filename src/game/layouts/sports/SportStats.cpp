/*
 * Builds a statistic's row and the button that opens the statistics, each as a tree of elements
 * below the one Base returns. The constructors move their parameters into the base class, then tie
 * fields of m_parameters to elements through Use; the header's setters write those same fields
 * through Set. As hands chosen elements to the Exposed members. Initialized closes both
 * constructors, so new children belong before it.
 */
#include "game/layouts/sports/SportStats.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(StatsEntryUIA);
REGISTER_LAYOUT(StatsButtonUIA);

namespace {

constexpr char ROW_BORDER[] = "1A1A1A";

}  // namespace

StatsEntryUIA::StatsEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(128), List());

    // The row is 128 high, so 0.75 of it gives 96, just under the cap of 100. The width follows
    // from that height through the aspect ratio, so a change of height also changes the room left
    // for Middle.
    auto left = base.Child("Left", AspectRatio(0.85f).PivotAndAlignment(0),
                           ContainerSize(0.75f).MaxSize(100).PivotAndAlignment(0))
                    .Padding(Lbrt(8, 16, 8, 20));
    FlatFill(left);
    FlatBorder(left, 4).Color(ROW_BORDER);
    WithoutSizeLimits(AmountText(left.Child("Number", ContainerSize(), ContainerSize()), Use(p.m_level)))
        .AutoSizeMax(60)
        .Color("000000")
        .Weight(0.3f)
        .Center()
        .Middle();

    // Takes the width that Left and Right leave. Of its height of 96, the top padding uses 4;
    // Texts and Progress share the other 92 but stop at 40 each.
    auto middle = base.Child("Middle", Pravix::Fill(), ContainerSize(0.75f).PivotAndAlignment(0),
                             List(Axle::VERTICAL).Padding(Lbrt(0, 0, 0, 4)));
    auto texts = middle.Child("Texts", ContainerSize(), Pravix::Fill().MaxSize(40),
                              List().Spacing(12).Padding(Lbrt(4, 0, 4, 0)));
    FlatFill(texts);
    BodyText(texts.Child("Text", ContainerSize(0.68f).PivotAndAlignment(0), ContainerSize()), Use(p.m_statName))
        .Color("000000")
        .AutoSize()
        .Bottom()
        .Uppercase();
    HeadingText(texts.Child("Number", Pravix::Fill(), ContainerSize()), Use(p.m_statNumber))
        .Color("000000")
        .AutoSize()
        .Right()
        .Bottom()
        .CharacterSpace(-0.05f);

    auto progress = middle.Child("Progress", ContainerSize(), Pravix::Fill().MaxSize(40)).Padding(Lbrt(0, 4, 4, 4));
    FlatFill(progress).Color("333333");
    FlatBorder(progress, Lbrt(0, 4, 4, 4)).Color(ROW_BORDER);
    // The progress value becomes the bar's width ratio, so callers pass a fraction: the default
    // 0.5 covers half the track. The pivot at 0 holds the start in place while the other end
    // moves.
    auto bar = progress.Child("Progress Bar", ContainerSize().PivotAndAlignment(0), ContainerSize())
                   .H<ContainerSize, float>(&ContainerSize::SetRatio, Use(p.m_progress));
    FlatFill(bar).Color(Use(p.m_sportColor));
    // A thin mark where the bar ends.
    FlatFill(
        bar.Child("Element 1", ContainerSize().MaxSize(2).PivotAndAlignment(1), ContainerSize().PivotAndAlignment(1)));

    BuildUpgrade(base);
    Initialized(base);
}

// Adds the row's last column, so the constructor calls it after Left and Middle. Its two flags
// work at different depths: m_isNotMaxLevel switches the whole button, m_upgrade just the flash
// and the caption inside it. With m_upgrade false the change and the cost still show; with
// m_isNotMaxLevel false none of them do.
void StatsEntryUIA::BuildUpgrade(ElementBuilder base) {
    auto& p = m_parameters;
    auto right = base.Child("Right", ContainerSize().MaxSize(180), ContainerSize(),
                            List(Axle::VERTICAL).Padding(Lbrt(8, 0, 0, 0)));
    auto button = right
                      .Child("Upgrade Button", ContainerSize(), ContainerSize().SizeLimit(72, 110),
                             List(Axle::VERTICAL).Padding(Lbrt(6, 10, 6, 6)))
                      .Active(Use(p.m_isNotMaxLevel));
    FlatFill(button).Color(Use(p.m_buttonColor));
    FlatBorder(button, 6);
    button.Button("upgrade");
    button.Child("Upgrade Flash", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Padding(6)
        .Active(Use(p.m_upgrade))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    HeadingText(button.Child("UPGRADE", ContainerSize(), GraphicsSize()).Active(Use(p.m_upgrade)), "UPGRADE")
        .TextId("upgrade")
        .Color("000000")
        .AutoSize()
        .Center()
        .Bottom();
    HeadingText(button.Child("Number", ContainerSize(), Pravix::Fill(0.75f)), Use(p.m_statChange))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle();
    auto cost = button.Child("Cost", ContentSize(), Pravix::Fill(0.75f)).Padding(Lbrt(0, -2, 8, -2));
    FlatFill(cost).Color("000000");
    cost.Nest<CostElementUIA>("Cost Element", {.m_icon = "resource_stat_points", .m_textColor = "FFFFFF"})
        .As(CostElement);
}

StatsButtonUIA::StatsButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base =
        Base(parent, ContentSize().MinSize(420).PivotAndAlignment(1).Offset(120), ContainerSize().MaxSize(100), List())
            .Padding(8);
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, Lbrt(8, 8, 0, 8)).Clipping().As(BaseElementGraphics1);
    base.Button("open_stats").As(BaseElementController);
    base.Nest<NotificationElementUIA>("Notification Element").As(NotificationElement);

    // Lbrt takes left, bottom, right, top, so the 112 is on the right and leaves 404 - 112 = 292
    // for the label.
    auto content =
        base.Child("Content", FixedSize(404).PivotAndAlignment(0), ContainerSize(0.65f)).Padding(Lbrt(0, 0, 112, 0));
    FlatFill(content.Child("Element 3", ContainerSize().PivotAndAlignment(0).IgnoreLayout(), ContainerSize(0.5f)))
        .Color(Use(m_parameters.m_sportColor));
    auto label = content.Child("Element 4", ContentSize(), ContainerSize());
    FlatFill(label);
    BodyText(label.Child("Header", GraphicsSize(), ContainerSize()), "STATS")
        .TextId("stats")
        .Color("000000")
        .AutoSize()
        .Center();
    Initialized(base);
}

}  // namespace Scrimlands
