/*
 * Assembles the season screen: a backdrop, a header with title and countdown, and a band with the
 * pass buttons on the left and a scrolling strip on the right. The constructor builds the frame
 * and hands elements to the Build methods, which add children and store the public handles. The
 * strip stacks the milestone row, the free path and the premium path, and the button column
 * repeats those heights so that labels and rows line up. Milestones and rewards are not created
 * here; they go in through SeasonProgress and the Container of each path.
 */
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"

#include "game/layouts/common/Plates.h"
#include "ui/elements/skeletal/SpineFillScaler.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

namespace {

// Called before the content is added, which places the background first among base's children.
void Backdrop(ElementBuilder base) {
    auto background = base.Child("BG", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    FlatFill(background).Color("032033").Gradient("011B2B", "053B59", Axle::VERTICAL).UseGradient();
    background.Child("Element 1", ContainerSize(0.5f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(0))
        .Image("stickers/sports_stripes")
        .Color("828282");

    // season_path and clip_bone are names inside this skeleton asset, so another asset has to
    // provide both or the names have to change with it.
    auto splash = base.Child("Splash").Active(false);
    splash.Graphics<SpineSkeleton>()
        .Set(&SpineSkeleton::SetAsset, "Effects/Splash/splash_pieces_SkeletonData")
        .Set(&SpineSkeleton::SetAssetSize, Float2(22, 10))
        .Set(&SpineSkeleton::SetAnimation, "season_path");
    splash.Controller<SpineFillScaler>()->SetBoneName("clip_bone");
}

// Darkens the outer fifth at both ends. The last two digits of each colour are its opacity, which
// falls from hexadecimal 99, that is 153 of 255 or 60 percent, to zero towards the middle.
void EdgeShades(ElementBuilder path) {
    auto shades = path.Child("Gradients", ContainerSize().IgnoreLayout(), Anchored().IgnoreLayout());
    FlatFill(shades.Child("L", ContainerSize(0.2f).PivotAndAlignment(0), ContainerSize()))
        .Gradient("00000099", "00000000", Axle::HORIZONTAL)
        .UseGradient();
    FlatFill(shades.Child("R", ContainerSize(0.2f).PivotAndAlignment(1), ContainerSize()))
        .Gradient("00000000", "00000099", Axle::HORIZONTAL)
        .UseGradient();
}

}  // namespace

REGISTER_LAYOUT(SeasonProgressionUIA);

SeasonProgressionUIA::SeasonProgressionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    HiddenWireframe(base, BaseElementGraphics);
    Backdrop(base);

    auto content = base.Child("Content", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL).Padding(20));
    // Stays empty and reserves up to 100 of height in the vertical list, while the column after it
    // fills what remains.
    content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    auto column = content.Child("Season Progression", ContainerSize().PivotAndAlignment(1).IgnoreLayout(),
                                Pravix::Fill(), List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(50));
    BuildHeader(column);

    auto path = column.Child("Path", ContainerSize(), ContentSize()).Padding(Lbrt(0, 20, 0, 8));
    FlatFill(path).Color("2A69A7CE");
    FlatBorder(path, Lbrt(0, 8, 0, 8));
    EdgeShades(path);
    // The buttons take 0.2 of the band's width from the left and the strip 0.8 from the right, so
    // a change to one share needs the opposite change to the other.
    BuildPassButtons(path);
    BuildStrip(path);
    auto corner = path.Child("Element 4", ContainerSize(0.2f).PivotAndAlignment(0), FixedSize().PivotAndAlignment(1));
    corner.Child("XP Logo", AspectRatio().Alignment(1), FixedSize(130)).Image("resource_season_xp");
    path.Child("Element 4");
    // Comes last, when the tree is complete and the handles are set.
    Initialized(base);
}

void SeasonProgressionUIA::BuildHeader(ElementBuilder column) {
    // The height is 14 percent of the column up to the cap: a column of 1000 gives 140, while one
    // of 1200 would give 168 and is held at 160.
    auto header =
        column.Child("Season Header", ContainerSize(), ContainerSize(0.14f).MaxSize(160).PivotAndAlignment(0));
    // The left padding of 66 makes room for the badge, which sits at the plate's left edge outside
    // the list and is 1.2 times as high as the plate.
    auto plate = header.Child("Element 1", ContainerSize(0.4f), ContainerSize().Offset(-10),
                              List(Axle::VERTICAL).Padding(Lbrt(66, 0, 6, 0)));
    FlatFill(plate).Gradient("33699D", "083148", Axle::VERTICAL).UseGradient();
    auto title = plate.Child("Title", Pravix::Fill(), Pravix::Fill()).Text("SEASON PATH").TextId("season_path");
    title.Size(80).AutoSize().Center().Font(FontPaths::BOLD).Uppercase();
    auto timer = plate.Child("Element 2", ContainerSize(0.5f).MaxSize(360).IgnoreLayout(),
                             ContainerSize(0.4f).PivotAndAlignment(0));
    timer.Padding(Lbrt(20, 12, 20, 8)).Nest<TimerUIA>("Timer").As(Timer);
    plate.Child("Season Icon", GraphicsSize().Alignment(0).IgnoreLayout(), ContainerSize(1.2f).IgnoreLayout())
        .Image("season_pass_badge");
}

void SeasonProgressionUIA::BuildPassButtons(ElementBuilder path) {
    // Has to mirror the strip beside it. Both columns come to 70 + 12 + 200 + 12 + 200 = 494
    // before padding and are centred, so the free label faces the free path and the tile faces the
    // premium one.
    auto buttons =
        path.Child("Buttons", ContainerSize(0.2f).PivotAndAlignment(0), ContentSize(),
                   List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(12).Padding(Lbrt(100, 12, 20, 12)));
    // Matches the height of the milestone row; without it the label and the tile would slide up
    // against the wrong rows.
    buttons.Child("Progress Spacer", ContainerSize(), FixedSize(70));
    auto label = buttons.Child("Free Pass", ContainerSize(), FixedSize(200))
                     .Child("Element 1")
                     .Text("Free patH")
                     .TextId("free_path");
    label.Size(50).Center().Middle().LineSpace(0.25f).Font(FontPaths::COND_BOLD).Wrap().Uppercase();
    // m_passText is left out and keeps its default. The tile starts as an offer, with GET as its
    // wording and no tick.
    const SeasonPathPurchaseButtonParams superPass{.m_buttonColor = "FFFFFF",
                                                   .m_gradientOutline = true,
                                                   .m_pathName = "SUPER",
                                                   .m_stars = true,
                                                   .m_activeText = "GET",
                                                   .m_textColor = "000000",
                                                   .m_buttonBgGraphic = "button_bg_superpass",
                                                   .m_active = false,
                                                   .m_stateBannerColor = "000000",
                                                   .m_purchasePass = "purchase_super",
                                                   .m_flash = true};
    buttons.Nest<SeasonPathPurchaseButtonUIA>("Super Pass Purchase Button", superPass).As(SuperPassPurchaseButton);
}

void SeasonProgressionUIA::BuildStrip(ElementBuilder path) {
    // One binding serves the row's gradient and the width of Fill, so the two move together.
    const auto progress = Use(m_parameters.m_seasonProgression);
    auto scroller =
        path.Child("Scroller", ContainerSize(0.8f).PivotAndAlignment(1), ContentSize()).Viewport().As(Scroller);
    scroller.Image("").As(ScrollerGraphics);
    scroller.Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT).As(ScrollerController);
    // Sized by its content, so it widens as milestones are added: ten need 200 + 10 * 240 + 9 *
    // 120 + 20 = 3700, and the viewport scrolls over that.
    auto strip =
        scroller.Child("Scroll Content", ContentSize(), ContentSize(),
                       List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(12).Padding(Lbrt(0, 15, 0, 15)));

    // The side paddings and the spacing equal those of a reward path's Container. They have to
    // change together, or the milestones drift away from their rewards.
    auto steps = strip
                     .Child("Season Progress", ContentSize().PivotAndAlignment(0), FixedSize(70),
                            List().Spacing(120).Padding(Lbrt(200, 0, 20, 0)))
                     .As(SeasonProgress);
    FlatFill(steps).Color("333333").As(SeasonProgressGraphics);
    FlatFill(steps)
        .Gradient("02DEFF", "89F0FF", Axle::HORIZONTAL)
        .UseGradient()
        .FillAmount(progress)
        .As(SeasonProgressGraphics1);
    FlatBorder(steps, 4).As(SeasonProgressGraphics2);

    // Lies across the row without being a list item; as one it would take a slot and push the
    // milestones to the right.
    auto bar = steps.Child("Bar 1", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(4).As(Bar1);
    FlatFill(bar).Color("333333").Visible(false).As(Bar1graphics);
    FlatFill(bar).FillAmount(progress).Visible(false).As(Bar1graphics1);
    FlatBorder(bar, 4).Clipping().Visible(false).As(Bar1graphics2);
    // Has no graphic of its own: its width serves to place the highlight at the front of the
    // progress.
    auto fill = bar.Child("Fill", ContainerSize().PivotAndAlignment(0), ContainerSize())
                    .H(&ContainerSize::SetRatio, progress)
                    .As(Fill);
    FlatFill(fill.Child("Highlight", ContainerSize().MaxSize(10).PivotAndAlignment(1), ContainerSize()));

    // Both paths have a progress of their own, which starts at 0.78 and is not tied to this
    // screen's parameter. It is updated through PathFree and PathSuper.
    strip.Nest<SeasonRewardPathUIA>("Path Free").As(PathFree);
    strip
        .Nest<SeasonRewardPathUIA>("Path Super",
                                   {.m_pathGradient = {"FF9D15", "FFD133", Axle::HORIZONTAL}, .m_pathColor = "FF9D15"})
        .As(PathSuper);
}

}  // namespace Scrimlands
