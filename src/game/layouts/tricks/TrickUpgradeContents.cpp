/*
 * Builds the two contents of the trick upgrade popup: a dark panel that offers an empty container,
 * and a row with a trick's picture in one half and its details in the other. The second
 * constructor makes the halves and hands them to the Build methods, which add their elements to
 * the parent they are given. Values that change later are read from m_parameters through Use or
 * UseAsText. Parts that no parameter drives are reached through the Exposed members, and
 * Initialized comes last in both constructors.
 */
#include "game/layouts/tricks/TrickUpgradeContents.h"

#include "game/layouts/common/Decorations.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/common/Tags.h"

namespace Scrimlands {

namespace {

// The upgraded figure and its plus sign share this colour, so the two read as one number.
constexpr char GAIN_COLOR[] = "FFCC00";

// Gives a points figure its common style and returns the builder, so a caller can add to it, as
// BuildPoints does with the gain colour. The content may be a bound value or a plain literal such
// as "+".
TextBuilder Figure(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content)
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMax(150)
        .Right()
        .Bottom()
        .Underlay()
        .UnderlayWeight(0.15f);
}

// The caller chooses the horizontal ruler because the two columns differ: the current column fills
// the free width, while the upgraded one is as wide as its content.
void FigureCaption(ElementBuilder column, const Ruler& horizontal, Setting<std::string> content) {
    auto caption = column.Child("Subtitle", horizontal, Fill(0.3f)).Text(content);
    caption.Font(FontPaths::COND_BOLD).AutoSize().Right().Middle().Underlay().UnderlayWeight(0.4f).Uppercase();
}

// The level arrives as text and not as a number, so a word such as "MAX" can take the number's
// place.
void LevelTag(ElementBuilder bar, Setting<Color> color, Setting<std::string> level) {
    auto tag = bar.Child("Level_tag", AspectRatio(0.85f), ContainerSize(), List(Axle::VERTICAL).Spacing(6))
                   .Padding(Lrtb(12, 17, 16, 20));
    FlatFill(tag).Color(color);
    // Only the right side has a width, so the border is a single line, 5 wide, between the tag and
    // the figures.
    FlatBorder(tag, Lrtb(0, 5, 0, 0)).Clipping();
    tag.Child("LEVEL", ContainerSize(), GraphicsSize())
        .TextId("LEVEL")
        .Font(FontPaths::BOLD)
        .AutoSize()
        .Center()
        .Bottom()
        .Underlay()
        .UnderlayWeight(1);
    tag.Child("Level Number", ContainerSize(), Fill())
        .Text(level)
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .Center()
        .Bottom()
        .Underlay()
        .UnderlayWeight(0.26f);
}

}  // namespace

REGISTER_LAYOUT(ZVContentTrickUpgradeUIA);

ZVContentTrickUpgradeUIA::ZVContentTrickUpgradeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent).Padding(6);
    FlatFill(base).Color("000000").As(BaseElementGraphics);
    TopFade(base, "gradient_top");
    BottomFade(base, "gradient_bottom");
    // Left empty here; the popup's content goes in through ContentContainer.
    base.Child("content_container").As(ContentContainer);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentTrickInfoUIA);

ZVContentTrickInfoUIA::ZVContentTrickInfoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(40));
    // The edge image starts invisible and no parameter turns it on, so showing it takes the
    // BaseElementGraphics handle.
    base.Image("").Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f).Visible(false).As(BaseElementGraphics);
    BuildPicture(base.Child("Left", Fill(), ContainerSize()));

    auto right = base.Child("Right", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(40))
                     .Padding(Lrtb(0, 120, 40, 40));
    BuildTitle(right);
    // The row is 132 high and the points bar takes 108 of it, which leaves 24 for the card bar, as
    // that one fills the rest. A change to either fixed height therefore changes the card bar too.
    auto middle = right.Child("Mid Row", ContainerSize(), FixedSize(132), List(Axle::VERTICAL, Alignment::MAX));
    BuildPoints(middle);
    BuildCardProgress(middle);
    right.Child("Spacer 1", ContainerSize(), FixedSize(3));
    // Reserves the place of the upgrade button, which is not built here but goes in through
    // UpgradeButtonContainer.
    right.Child("upgrade_button_container", ContainerSize(), FixedSize(120).PivotAndAlignment(0, 0.13f))
        .As(UpgradeButtonContainer);
    Initialized(base);
}

// The border and the backdrop are built with their images invisible, yet their elements still
// shape the layout: the picture is a child of the backdrop and so stays within its limits of 1000
// by 1200 and its padding. Removing them would change the picture's size.
void ZVContentTrickInfoUIA::BuildPicture(ElementBuilder half) {
    auto& p = m_parameters;
    auto frame =
        half.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1)).Child("Container");
    FlatBorder(frame, 8).Clipping().Visible(false);
    auto backdrop = frame.Child("TEMP BG", ContainerSize().MaxSize(1000).PivotAndAlignment(1),
                                ContainerSize().MaxSize(1200).PivotAndAlignment(1));
    backdrop.Padding(Lrtb(20, 0, 20, 20)).Image(Use(p.m_styleCardBackground)).Stretch().Visible(false);
    auto picture =
        backdrop.Child("Trick Image 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1));
    picture.Image(Use(p.m_trickIcon)).Color(Use(p.m_trickIconColor)).Clipping();
}

void ZVContentTrickInfoUIA::BuildTitle(ElementBuilder half) {
    auto& p = m_parameters;
    // IgnoreLayout takes the title row out of the vertical list of the right half, so it uses none
    // of the height that the rows below share.
    auto row = half.Child("Top Row", ContainerSize().IgnoreLayout(), ContentSize(), List().Spacing(9));
    // The tag also ignores the layout, so switching it with m_newVisible does not push the style
    // icon or the texts aside.
    auto tag =
        row.Child("NEW 1", FixedSize(250).PivotAndAlignment(0).IgnoreLayout(),
                  FixedSize(51).PivotAndAlignment(0, 1).Offset(16).IgnoreLayout(), List().Alignment(Alignment::CENTER));
    NewTag(tag.Padding(8).Active(Use(p.m_newVisible)));
    NewTagContent(tag, ContainerSize().Alignment(0.55f), Fill());

    auto style = row.Child("Style", ContentSize(), Anchored(), List(Axle::VERTICAL));
    // The image on the column itself is invisible; the "Icon" child is the one that shows
    // m_styleCard.
    style.Image(Use(p.m_styleCard)).Visible(false);
    style.Child("Icon", GraphicsSize(), ContainerSize(0.85f).PivotAndAlignment(0)).Image(Use(p.m_styleCard));
    // The word under the icon and the kind line above the name start from fixed texts and do not
    // follow m_style or m_trickType. To change them, go through ZVTextFloatingStyle and
    // ZVTextFloatingHeader.
    const ZVTextFloatingStyleParams word{.m_textLocaId = "GRIND",
                                         .m_textFontSize = 22,
                                         .m_textFontColor = "997EFF",
                                         .m_textAlignH = Text::HorizontalAlignment::LEFT};
    auto subtitle =
        style.Child("Subtitle", ContentSize().PivotAndAlignment(0), ContainerSize(0.2f).PivotAndAlignment(0));
    subtitle.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", word).As(ZVTextFloatingStyle);

    auto texts = row.Child("Texts", Fill(), ContentSize(), List(Axle::VERTICAL).Spacing(6)).Padding(Lrtb(0, 0, 0, 12));
    const ZVTextFloatingHeaderParams kind{.m_textString = "Common BMX Grind Trick",
                                          .m_textFontSize = 22,
                                          .m_underlayEnabled = true,
                                          .m_underlayWeight = 0.7f};
    auto title = texts.Child("Trick Title", ContentSize().PivotAndAlignment(0), ContentSize());
    title.Nest<ZVTextFloatingHeaderUIA>("ZV Text Floating Header", kind).As(ZVTextFloatingHeader);
    auto name = texts.Child("Trick Name", ContainerSize(), FixedSize(60)).Child("trick_name");
    name.Text(Use(p.m_trickName))
        .Font(FontPaths::COND_BOLD)
        .Size(60)
        .AutoSize()
        .Underlay()
        .UnderlayWeight(0.25f)
        .Uppercase();
    name.Shear(6, 0);
}

// Lays out the level tag, the current points and the upgraded points from left to right, so the
// order of the calls is the order on screen. Points are numbers and pass through UseAsText;
// captions are text and pass through Use.
void ZVContentTrickInfoUIA::BuildPoints(ElementBuilder row) {
    auto& p = m_parameters;
    auto bar = row.Child("Points  Bar", ContainerSize(), FixedSize(108), List()).Padding(5);
    FlatFill(bar).Color("1D1D1D");
    FlatBorder(bar, 4).Clipping();
    LevelTag(bar, Use(p.m_styleColor), Use(p.m_level));

    auto figures = bar.Child("Right", Fill(), ContainerSize(), List().Spacing(60)).Padding(Lrtb(0, 6, 4, 4));
    auto current = figures.Child("current_points", Fill(), ContainerSize(), List(Axle::VERTICAL).Spacing(8));
    Figure(current.Child("Points", Fill(), Fill()), UseAsText(p.m_trickPoints));
    FigureCaption(current, Fill(), Use(p.m_currentPointsSubtitle));

    // The handle covers the whole column, so the gain, its plus sign and its caption can be shown
    // or hidden together. m_upgradeAvailable does not do this.
    auto upgraded = figures.Child("upgraded_points", ContentSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(8))
                        .As(UpgradedPoints);
    auto gain = upgraded.Child("Points", GraphicsSize().PivotAndAlignment(1), Fill());
    Figure(gain, UseAsText(p.m_upgradedPoints)).Color(GAIN_COLOR);
    // The plus hangs on the figure: its right edge is pinned to the figure's left edge and moved 5
    // further left. It therefore keeps its distance when the figure grows, say from 380 to 1380.
    Figure(gain.Child("plus", GraphicsSize().PivotAndAlignment(1, 0).Offset(-5), Fill()), "+").Color(GAIN_COLOR);
    // The column is only as wide as its content, so the caption may reach 40 past its left side.
    // Of the spacing of 60 between the columns, 20 then stays free.
    FigureCaption(upgraded, Anchored().MarginMin(-40), Use(p.m_upgradedPointsSubtitle));
}

// The count is shown as it is given: "28/24" is neither parsed nor turned into a length. The
// coloured bar fills its frame whatever the count, and m_cardProgressColor is what changes its
// look.
void ZVContentTrickInfoUIA::BuildCardProgress(ElementBuilder row) {
    auto& p = m_parameters;
    auto frame = row.Child("upgrade bar", ContainerSize(), Fill()).Padding(Lrtb(5, 5, 0, 5));
    FlatFill(frame).Color("000000");
    auto bar = frame.Child("bar").Padding(Lrtb(0, 0, 1, 1));
    FlatFill(bar).Color(Use(p.m_cardProgressColor));
    // Lies over the bar without taking a place in its layout, and is driven from outside through
    // ProgressBarFlash.
    bar.Child("Flash", ContainerSize(), ContainerSize().IgnoreLayout())
        .Nest<ClaimFlashUIA>("Progress Bar Flash")
        .As(ProgressBarFlash);
    bar.Child("Cards").Text(Use(p.m_trickCards)).Font(FontPaths::BOLD).Color("000000").AutoSize().Center();
}

}  // namespace Scrimlands
