/*
 * Builds three trick cards out of nested UI elements. Each constructor first moves its parameters
 * into m_parameters, then lays down a base with plate and button, adds the picture, icons and
 * length bars, fills the info box and ends with Initialized. Values that may change are bound with
 * Use or UseAsText, and parts that other code may reach are bound to Exposed members with As.
 * Shared pieces live in the unnamed namespace as free functions that take a builder, so a change
 * to one of them shows on each card that calls it. TrickCardOld sizes itself mostly by fractions
 * of its container, while the other two draw on a fixed virtual square.
 */
#include "game/layouts/tricks/EarlierTrickCards.h"

#include "game/layouts/common/Plates.h"
#include "ui/elements/layout/Scalers.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickCardOld);
REGISTER_LAYOUT(TrickCard2UIA);
REGISTER_LAYOUT(TrickCardMini2UIA);

namespace {

/// The cards of this family are drawn on this square, whatever their size.
constexpr float CARD_RESOLUTION = 160;

// Content is a Setting, so the same helper takes fixed texts such as "x2" and parameters bound
// with Use. It returns the builder, and size, alignment and underlay are left to the caller.
TextBuilder CardText(ElementBuilder element, Setting<std::string> content, const char* font) {
    return element.Text(std::move(content)).Font(font);
}

/// A white fill of the shared frame "default", given a colour by the card.
ImageBuilder DefaultPlate(ElementBuilder element) {
    // Returns the image's builder so that the caller can chain colour, gradient or fill. Two calls
    // on one element add two images, which the progress bars rely on.
    return element.Image("default").Stretch();
}

/// The style's icon at the left of its element, with the gradient that nobody switches on.
void StyleIcon(ElementBuilder element, Setting<std::string> frame) {
    element.Image(std::move(frame)).Pivot(0, 0.5f).Alignment(0, 0.5f).Gradient("000000", "888888", Axle::VERTICAL);
}

/// Three bars of the trick's length, top to bottom.
void BuildLengthBars(ElementBuilder meter, Setting<Color> color, LengthBars& bars) {
    // The table holds references to the card's own Exposed members, so As binds those and not
    // copies. The references still allow this although the table is const. The order of the rows
    // is the order of the bars from top to bottom.
    const struct {
        const char* name;
        Exposed<UIElement>& element;
        Exposed<Image>& graphics;
    } rows[] = {{"Time 3", bars.Time3, bars.Time3graphics},
                {"Time 2", bars.Time2, bars.Time2graphics},
                {"Time 1", bars.Time1, bars.Time1graphics}};
    for (const auto& row : rows) {
        // The colour setting is copied for each bar. Moving it here would leave nothing for the
        // second and third.
        auto bar = meter.Child(row.name, ContainerSize(), Fill()).As(row.element);
        DefaultPlate(bar).Color(color).As(row.graphics);
    }
}

/// The 24 by 32 meter at the top right of the cards drawn at 160 by 160.
void BuildSmallLengthMeter(ElementBuilder container, Setting<Color> color, LengthBars& bars) {
    // Pivot and alignment 1 with an offset of -4 put the meter 4 units inside the top right
    // corner. Of its height of 32, padding takes 6 and the two gaps take 6, which leaves 20 for
    // three bars, or about 6.7 each. The bars are 24 - 6 = 18 wide.
    auto meter =
        container.Child("Length Meter", FixedSize(24).PivotAndAlignment(1).Offset(-4),
                        FixedSize(32).PivotAndAlignment(1).Offset(-4), List(Axle::VERTICAL).Spacing(3).Padding(3));
    BuildLengthBars(meter, color, bars);
}

/// A hidden "LVL" caption above a level number.
void LevelCaption(ElementBuilder level) {
    level.Child("LVL text", ContainerSize().PivotAndAlignment(0), Fill(0.7f))
        .Active(false)
        .Text("LVL")
        .TextId("lvl")
        .Font(FontPaths::INPUT)
        .AutoSize()
        .Center()
        .Middle()
        .Set(&Pravix::Text::SetVerticalOverflow, Pravix::Text::Overflow::CLIP);
}

void BuildUpgradeNotice(ElementBuilder parent, Setting<bool> shown, UpgradeNotice& notice) {
    // The plate is twice as high as the bar it belongs to and starts a fifth of the way up. Over a
    // bar 20 high it is 40 high and reaches from 4 to 44, so it rises well above the bar.
    auto plate = parent
                     .Child("Upgrade Notification", ContainerSize(0.75f).PivotAndAlignment(1),
                            ContainerSize(2).Pivot(0).Alignment(0.2f))
                     .Active(shown)
                     .As(notice.UpgradeNotification);
    DefaultPlate(plate)
        .Gradient("DE7B11", "FFE13C", Axle::HORIZONTAL)
        .UseGradient()
        .As(notice.UpgradeNotificationGraphics);
    plate.Text("UPGRADE")
        .TextId("upgrade")
        .Font(FontPaths::INPUT)
        .AutoSize()
        .Center()
        .Middle()
        .As(notice.UpgradeNotificationGraphics1);
}

/// "Already in use", untouched by the tint that greys out the rest of the card.
void InUseLabel(ElementBuilder base, Setting<bool> shown) {
    auto label =
        base.Child("In Use", ContainerSize(0.51f), ContainerSize(0.6f).PivotAndAlignment(1)).Active(std::move(shown));
    label.Get().SetInheritColor(InheritColor::OFF);
    label.Text("Already\nin use").TextId("in_use").Font("Arial").AutoSize().Center().Middle();
}

/// The large points of the cards drawn at 160 by 160, with their orange underlay.
void CardPoints(ElementBuilder parent, const float& points, float size) {
    // The points come by reference because UseAsText must be given the card's stored parameter.
    // Passing them by value would hand it a local that is gone once this function returns.
    CardText(parent.Child("Points", Fill(), FixedSize(36)), UseAsText(points), FontPaths::INPUT)
        .Size(size)
        .Center()
        .Middle()
        .UnderlayOffset(0, -0.01f)
        .UnderlayColor("BB4400")
        .UnderlaySoftness(0.13f)
        .UnderlayWeight(0.12f)
        .TextId("");
}

/// The dark box at the bottom of the cards drawn at 160 by 160.
ElementBuilder SmallInfoBox(ElementBuilder container, Bounds padding) {
    // The box sits on the bottom edge and grows upwards with its content. With the padding and
    // rows of TrickCard2UIA that makes 4 + 30 + 4 + 36 + 4 + 26 + 2 = 106 units; TrickCardMini2UIA
    // has one row, so 20 + 36 + 20 = 76. A new row therefore covers more of the picture behind.
    auto box = container.Child("Info Box", ContainerSize(), ContentSize().PivotAndAlignment(0),
                               List(Axle::VERTICAL).Spacing(4).Padding(padding));
    DefaultPlate(box).Color("000000AA").Gradient("000000", "00000088", Axle::VERTICAL).UseGradient();
    return box;
}

/// The base of the cards drawn at 160 by 160: their style's gradient on a violet plate, and the card's button.
ElementBuilder SmallCardBase(ElementBuilder base, Setting<LinearGradient> background, Exposed<Image>& graphics,
                             Exposed<Button>& controller) {
    // Both the image and the button are bound to members of the calling card, so the references
    // must be that card's own Exposed fields.
    DefaultPlate(base).Color("625B88").Gradient(std::move(background)).UseGradient().As(graphics);
    base.Button("trick_card").As(controller);
    return base;
}

}  // namespace

// Params is moved into the base class before the body runs, so the body must read m_parameters and
// never params. The alias p is a reference for the same reason as in CardPoints: Use is handed the
// stored fields, not locals of the constructor.
TrickCardOld::TrickCardOld(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // There is no VirtualResolution here, so fixed numbers such as the padding of 10 do not shrink
    // with the card. That is why most sizes of this card are fractions with lower or upper limits.
    auto base = Base(parent, AspectRatio(0.65f), ContainerSize().PivotAndAlignment(0))
                    .V(&ClampSize::SetMaxSize, Use(p.m_maxSize))
                    .Padding(10)
                    .Tint(Use(p.m_inUseOverlay));
    DefaultPlate(base).Color("000000").As(BaseElementGraphics);
    // A second image on the base, drawn as edges only, so the border can be recoloured without
    // touching the black plate.
    base.Image("default")
        .Stretch(6)
        .OnlyEdges()
        .Clipping()
        .Color(Use(p.m_affinityBorderColor))
        .As(BaseElementGraphics1);
    base.Button("trick_card").As(BaseElementController);

    // IgnoreLayout takes this large backdrop out of the base's padding. It shows the same
    // m_affinityIcon as the small icon at the top left, so one parameter changes both.
    base.Child("Affinity BG", ContainerSize(0.95f).IgnoreLayout(), ContainerSize().PivotAndAlignment(0).Offset(9))
        .Image(Use(p.m_affinityIcon))
        .Gradient("000000", "888888", Axle::VERTICAL)
        .UseGradient();
    base.Child("Trick Image Container", ContainerSize(), ContainerSize(0.75f).PivotAndAlignment(1),
               Layout().Padding(Lbrt(0, 0, 0, 25)).RelativePadding(Lbrt(0, 0, 0, 0.1f)))
        .Child("Trick Image", ContainerSize().PivotAndAlignment(0), ContainerSize().MaxSize(300).PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickImageColor));
    CardText(base.Child("Trick Type", ContainerSize(0.75f), ContainerSize(0.1f).PivotAndAlignment(1)),
             Use(p.m_trickType), "Arial")
        .AutoSize()
        .AutoSizeMax(26)
        .Center()
        .Middle();
    StyleIcon(
        base.Child("Affinity Icon", ContainerSize(0.2f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1)),
        Use(p.m_affinityIcon));
    auto meter = base.Child("Length Meter", ContainerSize(0.15f).MaxSize(50).PivotAndAlignment(1),
                            ContainerSize(0.15f).MaxSize(80).PivotAndAlignment(1),
                            List(Axle::VERTICAL).RelativeSpacing(0.1f).Padding(4));
    // The card derives from LengthBars, so *this passes as the struct whose members are to be
    // bound.
    BuildLengthBars(meter, Use(p.m_lengthColor), *this);
    BuildInfoBox(base);
    // Added after the info box, and outside it, because it has to cover the other parts of the
    // card.
    InUseLabel(base, Use(p.m_inUse));
    // Comes last, when the elements are built and the Exposed members bound. Add new parts before
    // it.
    Initialized(base);
}

// Stacks title, points, requirement and change rows from the top of the box, then adds the level
// bar, which stays out of the stack. The order of the Child calls is the order of the rows.
void TrickCardOld::BuildInfoBox(ElementBuilder base) {
    auto& p = m_parameters;
    // Half the card's height, but never below 130: in a container 200 high the half would be 100
    // and is raised to 130.
    auto box = base.Child("Info Box", ContainerSize(), ContainerSize(0.5f).MinSize(130).PivotAndAlignment(0),
                          List(Axle::VERTICAL)
                              .Alignment(Alignment::MAX)
                              .RelativeSpacing(0.02f)
                              .RelativePadding(Lbrt(0.01f, 0, 0.01f, 0)));
    CardText(box.Child("Trick Title", ContainerSize(0.9f), ContainerSize(0.15f).PivotAndAlignment(1)),
             Use(p.m_trickTitle), "Arial")
        .AutoSize()
        .Center()
        .Bottom()
        .TextId("");

    auto points = box.Child("Points Container", ContainerSize(0.75f).PivotAndAlignment(1),
                            ContainerSize(0.3f).MaxSize(60).Pivot(1).Alignment(0.84f));
    // The star stands to the left of its parent. If the box is 200 wide, the points container
    // takes the right 150; the star is 45 wide and starts 49.5 before the container's edge, so it
    // ends 4.5 short of the points and just fits into the box. Changing one of the three fractions
    // upsets this.
    auto star = points.Child("Element 6", ContainerSize(0.3f).Pivot(0).Alignment(-0.33f), ContainerSize());
    star.Image("flow_star_icon").Color(Use(p.m_flowChangeIconColor));
    CardText(star, "3", FontPaths::INPUT)
        .Size(40)
        .Center()
        .Middle()
        .OutlineWidth(0.07f)
        .OutlineColor("00000000")
        .Underlay()
        .UnderlayOffset(0.05f, -0.05f);
    CardText(points.Child("Points", Fill(), ContainerSize(1.72f)), UseAsText(p.m_trickPoints), FontPaths::INPUT)
        .AutoSize()
        .Right()
        .Middle()
        .TextId("");

    // Cuts a caption at the edge of its narrow column, where a longer translation would otherwise
    // run into the icons beside it.
    const auto clipped = [](TextBuilder text) {
        text.Middle().Set(&Pravix::Text::SetHorizontalOverflow, Pravix::Text::Overflow::CLIP);
    };
    auto requirement = box.Child("Requirement", ContainerSize(), ContainerSize(0.2f), List());
    clipped(requirement.Child("Text", Fill(0.2f).MaxSize(60), ContainerSize())
                .Active(false)
                .Text("Req.")
                .TextId("req")
                .Font("Arial")
                .AutoSize()
                .AutoSizeMax(26));
    requirement.Child("Icons", Fill(), ContainerSize(), List().Spacing(2));

    auto change = box.Child("Change", ContainerSize(), ContainerSize().SizeLimit(30, 40).Pivot(0).Alignment(0.22f),
                            List().Spacing(4));
    // Hides the whole row with its children. "Element 3" is switched off separately as well, so
    // activating the row alone does not show it.
    change.Active(false);
    clipped(change.Child("Text", Fill(0.2f), ContainerSize()).Text("Change").TextId("change").Font("Arial").Size(24));
    change.Child("Element 3", Fill(0.4f), ContainerSize()).Active(false);
    change.Child("Icons", ContainerSize(0.75f).MinSize(130).PivotAndAlignment(1), ContainerSize().SizeLimit(30, 60),
                 List().Spacing(2));
    BuildLevelBar(box);
}

// The bar is pinned to the bottom of the box by IgnoreLayout, since as a normal child it would be
// stacked under the rows. Its height is a tenth of the box, kept between 12 and 89: a box of 130
// gives 13.
void TrickCardOld::BuildLevelBar(ElementBuilder box) {
    auto& p = m_parameters;
    auto bar = box.Child("Level Bar", ContainerSize(),
                         ContainerSize(0.1f).SizeLimit(12, 89).PivotAndAlignment(0).IgnoreLayout());
    // Three times the bar's height with the pivot at the bottom, so the number stands on the bar's
    // base line and rises above it.
    auto level = bar.Child("Level", ContainerSize(0.22f).PivotAndAlignment(0), ContainerSize(3).PivotAndAlignment(0),
                           List(Axle::VERTICAL));
    LevelCaption(level);
    CardText(level.Child("LVL Number", ContainerSize(), Fill()), UseAsText(p.m_cardLevel), FontPaths::INPUT)
        .AutoSize()
        .AutoSizeMin(40)
        .Center()
        .Bottom();

    auto progress =
        bar.Child("Progress Bar", ContainerSize(0.75f).PivotAndAlignment(1), ContainerSize().Alignment(0.85f));
    DefaultPlate(progress).Color("444444");
    // The lighter image lies over the full dark one and is cut by FillAmount, so a progress of
    // 0.66 leaves about a third of the dark track in view. Swapping the two would hide the
    // progress.
    DefaultPlate(progress).Color("999999").FillAmount(Use(p.m_cardLevelProgress));
    BuildUpgradeNotice(bar, Use(p.m_upgradeAvailable), *this);
}

// As in TrickCardOld, the body reads only m_parameters. The virtual square lets it use fixed
// units, so the proportions hold when the card is scaled.
TrickCard2UIA::TrickCard2UIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize().PivotAndAlignment(0),
                     VirtualResolution(CARD_RESOLUTION, CARD_RESOLUTION))
                    .V(&ClampSize::SetMaxSize, Use(p.m_maxSize))
                    .Tint(Use(p.m_inUseOverlay));
    SmallCardBase(base, Use(p.m_styleBackgroundColor), BaseElementGraphics, BaseElementController);

    // Pivot 0 at alignment 1 puts the badge's lower edge on the card's upper edge, so its 30 units
    // stand above the card. It shows m_onSpot in capitals, "Spot 0" as "SPOT 0", and only while
    // m_inUse is set.
    auto badge = base.Child("InUse", Anchored().Margins(6), FixedSize(30).Pivot(0).Alignment(1)).Active(Use(p.m_inUse));
    DefaultPlate(badge).Color("F8CC34").Gradient("F8CC34", "EDAD24", Axle::VERTICAL).UseGradient();
    CardText(badge.Child("Spot Number"), Use(p.m_onSpot), FontPaths::INPUT)
        .Color("000000")
        .Size(25)
        .Center()
        .Middle()
        .Uppercase();
    base.Child("Frame").Image("default").Stretch(4).OnlyEdges().Color(Use(p.m_styleBorderColor));

    // The same 4 is given to the frame's Stretch, as 7 and 7 are in TrickCardMini2UIA. Keep each
    // pair equal.
    auto container = base.Child("Container").Padding(4);
    container.Child("Background", ContainerSize(0.95f).IgnoreLayout(), ContainerSize().PivotAndAlignment(0).Offset(9))
        .Active(false)
        .Image(Use(p.m_styleIcon))
        .Gradient("000000", "888888", Axle::VERTICAL)
        .UseGradient();
    // The container is 160 - 2 * 4 = 152 high, so this area takes about 123 from the top. Its
    // upper 27 stay free for the style name, which leaves about 96 for the picture.
    container.Child("Trick Image Container", ContainerSize(), ContainerSize(0.81f).PivotAndAlignment(1))
        .Padding(Lbrt(0, 0, 0, 27))
        .Child("Trick Image", ContainerSize().PivotAndAlignment(0), ContainerSize().MaxSize(157).PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor));
    CardText(container.Child("Style Name", ContainerSize(0.75f), ContainerSize(0.1f).PivotAndAlignment(1).Offset(-4)),
             Use(p.m_styleName), "Arial")
        .Color(Use(p.m_styleNameColor))
        .AutoSize()
        .AutoSizeMax(26)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayOffset(0, -0.05f)
        .UnderlayWeight(0.2f);
    StyleIcon(container.Child("Style Icon", ContainerSize(0.2f).PivotAndAlignment(0).Offset(4),
                              GraphicsSize().PivotAndAlignment(1).Offset(-4)),
              Use(p.m_styleIcon));
    BuildSmallLengthMeter(container, Use(p.m_lengthColor), *this);
    BuildInfoBox(container);
    Initialized(base);
}

// Fills the shared dark box from top to bottom with title, points and level bar. Unlike the bar of
// TrickCardOld, this one is an ordinary row, so it adds to the height of the box.
void TrickCard2UIA::BuildInfoBox(ElementBuilder container) {
    auto& p = m_parameters;
    auto box = SmallInfoBox(container, Lbrt(4, 4, 4, 2));
    CardText(box.Child("Trick Title", Anchored().Margins(6), FixedSize(30)), Use(p.m_trickName), "Arial")
        .Size(16)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayWeight(1)
        .Wrap()
        .TextId("");
    CardPoints(box, p.m_trickPoints, 50);

    // Within the bar, the level plate takes 32, the gap 4 and the right padding 4. The progress
    // bar gets the remaining width, 40 less than the bar's.
    auto bar = box.Child("Level Bar", ContainerSize(), FixedSize(26).PivotAndAlignment(0),
                         List().Alignment(Alignment::CENTER).Spacing(4).Padding(Lbrt(0, 0, 4, 4)));
    auto level = bar.Child("Level", FixedSize(32), ContainerSize().PivotAndAlignment(0), List(Axle::VERTICAL));
    DefaultPlate(level).Color("333333");
    LevelCaption(level);
    CardText(level.Child("LVL Number"), UseAsText(p.m_level), FontPaths::INPUT)
        .Color("BBBBBB")
        .Size(26)
        .Center()
        .Middle();
    auto progress = bar.Child("Progress Bar", Fill(), Anchored().Margins(4));
    DefaultPlate(progress).Color("333333");
    DefaultPlate(progress)
        .Color("999999")
        .Gradient("117744", "44AA66", Axle::HORIZONTAL)
        .UseGradient()
        .FillAmount(Use(p.m_levelProgress));
    BuildUpgradeNotice(bar, Use(p.m_upgradeAvailable), *this);
}

// Shares the base, meter, points and box helpers with TrickCard2UIA, but sets neither a size cap
// nor a tint, so the space given by the parent alone decides its size.
TrickCardMini2UIA::TrickCardMini2UIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize().PivotAndAlignment(0),
                     VirtualResolution(CARD_RESOLUTION, CARD_RESOLUTION));
    SmallCardBase(base, Use(p.m_styleBackgroundColor), BaseElementGraphics, BaseElementController);
    base.Child("Frame").Image("default").Stretch(7).OnlyEdges().Color(Use(p.m_styleBorderColor));

    auto container = base.Child("Container").Padding(7);
    container.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1))
        .Padding(Lbrt(0, 0, 0, 18))
        .Child("Trick Image", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor));
    StyleIcon(container.Child("Affinity Icon", ContainerSize(0.2f).PivotAndAlignment(0).Offset(4),
                              GraphicsSize().PivotAndAlignment(1).Offset(-4)),
              Use(p.m_styleIcon));
    BuildSmallLengthMeter(container, Use(p.m_lengthColor), *this);
    // With no title or level bar the points are the only row; the padding of 20 above and below
    // them gives the box its height.
    CardPoints(SmallInfoBox(container, Lbrt(4, 20, 4, 20)), p.m_trickPoints, 58);

    // A constant instead of a bound parameter, so no setter of this card shows the label.
    InUseLabel(base, false);
    BuildStyleMatch(base);
    Initialized(base);
}

// Two nested plates, black outside and grey inside, with two texts on the inner one. The whole
// badge hangs on m_styleMultiplier, so one switch shows or hides all of it.
void TrickCardMini2UIA::BuildStyleMatch(ElementBuilder base) {
    auto& p = m_parameters;
    auto badge = base.Child("Style Multiplier", ContainerSize(0.87f), FixedSize(50).Alignment(0).Offset(-8))
                     .Padding(Lbrt(2, 4, 2, 1))
                     .Active(Use(p.m_styleMultiplier));
    DefaultPlate(badge).Color("000000");
    // Turns the outer element, and the plate and texts nested in it turn along. A part added to
    // the base instead would stay straight.
    badge.Transform().Rotation(3);

    // Badge, inner plate and the "x2" text carry the same name, so the name alone does not tell
    // them apart. The second text is "Style Multiplier 1".
    auto inner = badge.Child("Style Multiplier").Padding(6);
    DefaultPlate(inner).Color("666666");
    inner.Transform();
    CardText(inner.Child("Style Multiplier", ContainerSize(), ContainerSize().Offset(1)), "x2", FontPaths::INPUT)
        .Color("FFFF33")
        .Size(60)
        .Right()
        .Middle()
        .Underlay()
        .UnderlayOffset(0, -0.02f)
        .UnderlayWeight(0.2f);
    CardText(inner.Child("Style Multiplier 1"), "STYLE\nMATCH", FontPaths::INPUT)
        .Color("FFFF33")
        .Size(24)
        .Middle()
        .LineSpace(-0.24f)
        .CharacterSpace(0.04f)
        .Underlay()
        .UnderlayOffset(0, -0.03f)
        .UnderlayScale(1.05f, 1.1f)
        .UnderlayWeight(1);
}

}  // namespace Scrimlands
