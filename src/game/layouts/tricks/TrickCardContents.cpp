/*
 * Builds three trick cards, the full one, the in-game one and the reward, out of shared helpers
 * that each add one piece to a parent builder. A constructor makes the base, puts the gradient and
 * picture on it, then the sheared band, the name and the row of small texts, and ends with
 * Initialized. The three parameter records are separate types, so the helpers take single settings
 * instead of a record. Use ties such a setting to a field of m_parameters, which is the field the
 * shared setters write to.
 */
#include "game/layouts/tricks/TrickCardContents.h"

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/tricks/TrickLabels.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentTrickCardUIA);
REGISTER_LAYOUT(ZVButtonContentTrickCardIngameUIA);
REGISTER_LAYOUT(ZVButtonRewardContentTrickCardUIA);

namespace {

constexpr char CUT_RECT[] = "images/solids/rect_cut_left";
constexpr char CIRCLE_64[] = "images/solids/circle_64";
constexpr char UPGRADE_ARROW[] = "images/status/upgrade_arrow_small";
constexpr char CONDENSED_FONT[] = "fonts/futuracom/latin-bold-condensed";
constexpr char UPGRADE_YELLOW[] = "FFC732";
/// The lettering leans against the band's shear, so that it stands upright when the band is sheared.
constexpr float LETTER_SHEAR = 6;

/// A flash is built switched off; these cards have no way to switch theirs on, so theirs sweep whenever the element
/// that holds them is active.
ClaimFlashParams SweepingFlash() {
    return {.m_enabled = true};
}

/// The card's gradient over the whole card, less its padding.
ElementBuilder CardBackground(ElementBuilder base, Setting<LinearGradient> gradient, const Pravix::Layout& layout) {
    // The picture, and the reward's claim flash, are nested in this element, so the padding in
    // layout insets them too.
    auto background = base.Child("background", ContainerSize(), ContainerSize(), layout);
    background.Image(Solids::RECT).Stretch(4).Gradient(std::move(gradient)).UseGradient();
    return background;
}

/// The trick's picture, from the bottom left corner of the background.
ImageBuilder TrickPicture(ElementBuilder background, Setting<std::string> frame, float pivotY) {
    // The point at pivotY of the picture's height is laid on the frame's edge at 1. With 0.95 a
    // picture 200 high reaches 10 past that edge, with 0.9 it reaches 20, and clipping cuts this
    // off; with 1 the edges meet. The image builder is returned because the cards size the picture
    // differently.
    return background.Child("trick_image", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(std::move(frame))
        .Clipping()
        .Pivot(0, pivotY)
        .Alignment(0, 1);
}

/// The band along the bottom, sheared while the card says so.
ElementBuilder BottomBand(ElementBuilder base, const Ruler& vertical, const Pravix::Layout& layout,
                          Setting<bool> sheared) {
    // The shear carries everything nested in the band with it. Lettering that adds its own +6
    // comes to -6 + 6 = 0 and stands upright while sheared is true; while it is false, the +6
    // remains.
    auto band = base.Child("bottom_container", ContainerSize(), vertical, layout);
    band.Shear(-LETTER_SHEAR, 0).Enabled(std::move(sheared));
    return band;
}

// The bar's part of a card's parameters, so that BarParts can serve records of different types.
// Callers fill it by position, so the order of the fields matters.
struct BarSettings {
    Setting<float> fill;
    Setting<bool> upgradeAvailable;
    Setting<std::string> amount;
};

/// The yellow part of the bar with its flash, the grey rest, and the card count over both.
void BarParts(ElementBuilder bar, const Ruler& amountHorizontal, const BarSettings& settings) {
    // The yellow part's width is a share of the bar that follows the fill setting, and the grey
    // part fills what is left. At 0.77 an inner width of 200 splits into 154 and 46. The bar has
    // to be a list for this to work.
    auto full = bar.Child("full", ContainerSize().PivotAndAlignment(0), Anchored().Margins(-2, 2))
                    .H(&ContainerSize::SetRatio, settings.fill);
    // Both parts use the same cut picture; the half turn makes their cut ends face each other.
    full.Image(CUT_RECT).Stretch(Lrtb(0, 4, 4, 4)).Color(UPGRADE_YELLOW).Rotation(Image::Rotation::CLOCKWISE_180);
    // The flash hangs from the yellow part, so it covers the filled length only. It is built
    // enabled, which leaves the Active of this holder as its switch.
    full.Child("upgrade_flash").Active(settings.upgradeAvailable).Nest<ClaimFlashUIA>("Claim Flash", SweepingFlash());
    bar.Child("empty", Fill(), Anchored().Margins(-2, 2)).Image(CUT_RECT).Stretch(Lrtb(0, 4, 4, 4)).Color("C1C1C1");
    // The ruler passed in must ignore the layout, as both callers' rulers do. Otherwise the count
    // would take a place in the list and narrow the grey part instead of lying over both.
    auto amount = bar.Child("amount_container", amountHorizontal, Anchored().MarginMax(4));
    amount.Text(settings.amount).Color("000000").Size(14).AutoSize().AutoSizeMax(26).Middle().Font(FontPaths::BOLD);
    amount.Shear(LETTER_SHEAR, 0);
}

/// The trick's level in a grey disc with a black rim.
void LevelCircle(ElementBuilder level, Setting<Color> circleColor, const float& trickLevel) {
    // The level comes as a reference to the record's field, not as a Setting, because UseAsText is
    // given the field itself; pass the member, not a temporary. The padding of 0.1 on each side is
    // what shows as the rim: a disc of 50 leaves 5 of black around an inner disc of 40.
    auto rim = level.Child("trick_level", AspectRatio().Alignment(0.45f), ContainerSize().Alignment(0.4f),
                           Pravix::Layout().RelativePadding(0.1f));
    rim.Image(CIRCLE_64).Fill().Color("000000").Pivot(1, 0.5f).Alignment(1, 0.5f);
    auto inner = rim.Child("inner_circle", ContainerSize(), ContainerSize(), Pravix::Layout().RelativePadding(0.1f));
    inner.Image(CIRCLE_64).Color(std::move(circleColor));
    auto number = inner.Child("number");
    number.Text(UseAsText(trickLevel))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle()
        .CharacterSpace(-0.05f)
        .Font(FontPaths::COND_BOLD);
    number.Shear(LETTER_SHEAR, 0);
}

// The parent matters as much as shown does: the arrow also vanishes when the element it hangs from
// is inactive.
void UpgradeArrow(ElementBuilder parent, const Ruler& horizontal, const Ruler& vertical, Setting<bool> shown) {
    parent.Child("upgrade_arrow", horizontal, vertical)
        .Active(std::move(shown))
        .Image(UPGRADE_ARROW)
        .Color(UPGRADE_YELLOW);
}

void UpgradePoints(ElementBuilder parent, Setting<bool> shown, Setting<std::string> points) {
    // Left out of the list, so the points lie over the row without moving its parts. The box
    // starts at the left edge and the text is set to its right, so in a row 500 wide it ends 10
    // before the end.
    parent
        .Child("upgrade_points", ContainerSize(0.98f).PivotAndAlignment(0).IgnoreLayout(),
               ContainerSize(0.75f).Offset(-12))
        .Active(std::move(shown))
        .Text(std::move(points))
        .AutoSize()
        .Right()
        .Underlay()
        .Font(CONDENSED_FONT)
        .UnderlayWeight(0.25f);
}

/// The trick's name above the band of the full and the in-game card.
void CardName(ElementBuilder base, Setting<bool> shown, Setting<std::string> name, Exposed<UIElement>& element,
              Exposed<Pravix::Text>& text) {
    // The name's lower edge, pivot 0, is tied to the base's upper edge, alignment 1, with an
    // offset of 5. The place of each As in the chain decides what it exposes: before Text it is
    // the element, at the end the text graphics.
    base.Child("trick_name", ContainerSize(), ContainerSize(0.13f).Pivot(0).Alignment(1).Offset(5))
        .Active(std::move(shown))
        .As(element)
        .Text(std::move(name))
        .Size(22)
        .AutoSize()
        .AutoSizeMax(46)
        .Bottom()
        .Underlay()
        .Font(FontPaths::COND_BOLD)
        .TextId("")
        .UnderlayWeight(0.35f)
        .As(text);
}

/// The row of small texts along the card's top.
ElementBuilder TextsRow(ElementBuilder base) {
    return base.Child("texts_container", ContainerSize(), FixedSize(32).PivotAndAlignment(1)).Padding(Lrtb(2, 0, 2, 0));
}

ElementBuilder TypeColumn(ElementBuilder texts) {
    // This column's 0.6 from the left and the style column's 0.4 from the right add up to the
    // whole row, so they meet without overlapping: an inner width of 200 gives 120 and 80.
    return texts.Child("type_container", ContainerSize(0.6f).PivotAndAlignment(0), ContentSize().PivotAndAlignment(1),
                       List().RelativeSpacing(0.01f));
}

/// One word of the type column: the rarity or the type.
TextBuilder TypeWord(ElementBuilder column, std::string_view name, Setting<bool> shown, Setting<std::string> content,
                     float underlayWeight, Exposed<UIElement>& element) {
    // Exposes the element here but returns the text builder, so that the caller can expose the
    // graphics and, for the rarity, bind a colour.
    return column.Child(name, GraphicsSize(), GraphicsSize().PivotAndAlignment(1))
        .Active(std::move(shown))
        .As(element)
        .Text(std::move(content))
        .Size(20)
        .Bottom()
        .Underlay()
        .Font(FontPaths::BOLD)
        .Wrap()
        .TextId("")
        .UnderlayWeight(underlayWeight);
}

ElementBuilder StyleColumn(ElementBuilder texts, float offset, float endPadding) {
    // endPadding keeps room free at the right end, where the style icon hangs.
    return texts.Child("style_container", ContainerSize(0.4f).PivotAndAlignment(1),
                       ContentSize().PivotAndAlignment(1).Offset(offset),
                       List().Alignment(Alignment::MAX).Padding(Lrtb(0, endPadding, 0, 0)));
}

/// The style's icon, hanging outside the layout from a holder in the style column.
void StyleIcon(ElementBuilder column, const Ruler& holder, Setting<std::string> icon) {
    // The icon itself ignores the layout, so the holder's ruler alone decides whether it takes a
    // place among the column's entries.
    column.Child("icon_container", holder, Anchored(0.25f, 1.1f))
        .Child("icon", GraphicsSize().Pivot(0.1f).Alignment(0).IgnoreLayout(), ContainerSize())
        .Image(std::move(icon))
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);
}

void StyleWord(ElementBuilder column, ZVTextFloatingStyleParams params, Exposed<ZVTextFloatingStyleUIA>& exposed) {
    column.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", std::move(params)).As(exposed);
}

/// The card's style word: "VERT" in the wild colour.
ZVTextFloatingStyleParams VertWord() {
    // Word and colour are fixed here, so the setters for the style colours do not change them; the
    // exposed ZVTextFloatingStyle is the way to reach the word.
    return {.m_textLocaId = "VERT", .m_textFontSize = 30, .m_textFontColor = "FF4FFD", .m_underlayWeight = 0.35f};
}

void Multiplier(ElementBuilder texts) {
    // Its upper edge is tied to the lower edge of the texts row, so it hangs below it: the row
    // takes the top 32 of the card and the multiplier the next 25.
    texts
        .Child("multiplier_container", ContainerSize().IgnoreLayout(),
               FixedSize(25).Pivot(1).Alignment(0).IgnoreLayout(), List().Alignment(Alignment::MAX))
        .Nest<ZVContentTricksTrickMultiplierUIA>("ZV Content Tricks Trick Multipli");
}

}  // namespace

ZVButtonContentTrickCardUIA::ZVButtonContentTrickCardUIA(UIElement parent, Params params)
    : TrickCardContentAssembly(std::move(params)) {
    // params was moved into the base class, so the body must read m_parameters. It has to be a
    // reference, since the settings are tied to the fields themselves and a local copy would miss
    // later changes.
    auto& p = m_parameters;
    auto base = Base(parent);
    auto background = CardBackground(base, Use(p.m_cardBackgroundGradient), Pravix::Layout().Padding(2));
    // The zoom sets the width of the picture's frame, not its height: 0.5 is half the background's
    // width.
    TrickPicture(background, Use(p.m_trickImage), 0.95f).Element().H(&ContainerSize::SetRatio, Use(p.m_trickImageZoom));
    BuildBottomBand(base);
    CardName(base, true, Use(p.m_trickName), TrickName, TrickNameGraphics);
    BuildTexts(base);
    Initialized(base);
}

void ZVButtonContentTrickCardUIA::BuildBottomBand(ElementBuilder base) {
    auto& p = m_parameters;
    // The score takes its own width, at least 100, and the level row fills the rest. In a band 400
    // wide, the padding of 2 and 2 and the spacing of 8 leave 388, so the row gets 288 at most.
    auto band = BottomBand(base, ContainerSize(0.2f).PivotAndAlignment(0), List().Spacing(8).Padding(Lrtb(2, 2, 0, 2)),
                           Use(p.m_reverseShear));
    // ReverseOrder places the children from last to first: the level is added after the bar and
    // yet stands before it. Swapping the two blocks below would swap their places.
    auto row = band.Child("level_progress_bar", Fill(), ContainerSize(), List().ReverseOrder(true));
    auto bar = row.Child("progress_bar_container", Fill().MaxSize(300), ContainerSize(0.6f).PivotAndAlignment(0),
                         List().Padding(Lrtb(0, 4, 0, 0)));
    bar.Image(Solids::RECT).Stretch().Color("000000");
    BarParts(bar, ContainerSize(0.75f).PivotAndAlignment(0).Offset(6).IgnoreLayout(),
             {Use(p.m_progressBarFill), Use(p.m_upgradeAvailable), Use(p.m_tricksAmount)});
    // At 1.5 times the row's height the level sticks out of the band: a row of 40 gives 60.
    LevelCircle(row.Child("level", AspectRatio(0.75f), ContainerSize(1.5f)), Use(p.m_levelCircleColor), p.m_trickLevel);
    // The arrow, the points and the flash in the bar all follow m_upgradeAvailable, so one setter
    // switches the three together.
    UpgradeArrow(row, GraphicsSize().Pivot(0).Alignment(0.93f).IgnoreLayout(),
                 ContainerSize().PivotAndAlignment(0).Offset(-5), Use(p.m_upgradeAvailable));
    UpgradePoints(row, Use(p.m_upgradeAvailable), Use(p.m_upgradedPoints));
    band.Child("score_container", ContentSize().MinSize(100), ContainerSize(1.2f).PivotAndAlignment(0))
        .Nest<ZVTextScoreAutosizeUIA>("ZV Text Score Autosize", {.m_underlayWeight = 0.2f, .m_maxSize = 60});
}

void ZVButtonContentTrickCardUIA::BuildTexts(ElementBuilder base) {
    auto& p = m_parameters;
    auto texts = TextsRow(base);
    auto types = TypeColumn(texts);
    // The rarity can be switched off, while the type is given a constant true and has no switch on
    // this card.
    TypeWord(types, "trick_rarity", Use(p.m_rarityTextVisible), Use(p.m_trickRarity), 0.45f, TrickRarity)
        .Color(Use(p.m_rarityTextColor))
        .As(TrickRarityGraphics);
    TypeWord(types, "trick_type", true, Use(p.m_trickType), 0.44f, TrickType).As(TrickTypeGraphics);
    auto style = StyleColumn(texts, 0, 8);
    // The holder ignores the layout, so the icon takes no place in the column and the word stands
    // as if alone.
    StyleIcon(style, FixedSize(0).Pivot(0).Alignment(1).Offset(-12).IgnoreLayout(), Use(p.m_styleIcon));
    StyleWord(style, VertWord(), ZVTextFloatingStyle);
    Multiplier(texts);
}

ZVButtonContentTrickCardIngameUIA::ZVButtonContentTrickCardIngameUIA(UIElement parent, Params params)
    : TrickCardContentAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    // The large last share keeps the background, and the picture in it, clear of the bottom, where
    // the band takes up to 0.15 of the height.
    auto background = CardBackground(base, Use(p.m_cardBackgroundGradient),
                                     Pravix::Layout().RelativePadding(Lrtb(0.02f, 0.02f, 0.02f, 0.17f)));
    TrickPicture(background, Use(p.m_trickImage), 1).Element().H(&ContainerSize::SetRatio, Use(p.m_trickImageZoom));
    BuildBottomBand(base);
    CardName(base, Use(p.m_trickNameVisible), Use(p.m_trickName), TrickName, TrickNameGraphics);
    BuildTexts(base);
    Initialized(base);
}

void ZVButtonContentTrickCardIngameUIA::BuildBottomBand(ElementBuilder base) {
    auto& p = m_parameters;
    // The cap takes over on tall cards: 600 gives a band of 90, but 800 gives 100 instead of 120.
    // The list is vertical here, so the score and the level row are stacked.
    auto band = BottomBand(base, ContainerSize(0.15f).MaxSize(100).PivotAndAlignment(0),
                           List(Axle::VERTICAL).Padding(Lrtb(2, 0, 0, 2)), Use(p.m_reverseShear));
    band.Child("score_container", ContainerSize(0.8f).PivotAndAlignment(1), Anchored().MarginMax(-10))
        .Nest<ZVTextScoreAutosizeUIA>("ZV Text Score Autosize", {.m_score = "8500", .m_underlayWeight = 0.35f});

    auto row = band.Child("level_progress_bar", Anchored().MarginMax(-2), ContainerSize(), List().ReverseOrder(true));
    // The switch sits on the bar and not on the row, so hiding the bar leaves the level in place.
    auto bar = row.Child("progress_bar_container", Fill(), ContainerSize().PivotAndAlignment(0), List())
                   .Active(Use(p.m_progressBarVisible));
    bar.Image(Solids::RECT).Stretch().Color("000000");
    BarParts(bar, ContainerSize(0.75f).IgnoreLayout(),
             {Use(p.m_progressBarFill), Use(p.m_upgradeAvailable), Use(p.m_tricksAmount)});
    auto level =
        row.Child("level", AspectRatio(0.5f), ContainerSize(1.5f).Alignment(0.7f)).Active(Use(p.m_levelVisible));
    // Hung from the level, unlike in the full card, so the arrow needs both m_levelVisible and
    // m_upgradeAvailable. With the level hidden and an upgrade available, the flash in the bar can
    // still show but the arrow cannot.
    UpgradeArrow(level, GraphicsSize().Offset(-4).IgnoreLayout(),
                 ContainerSize(1.2f).MaxSize(147).Pivot(0).Alignment(0.66f), Use(p.m_upgradeAvailable));
    LevelCircle(level, Use(p.m_levelCircleColor), p.m_trickLevel);
    UpgradePoints(row, false, Use(p.m_upgradedPoints));
}

void ZVButtonContentTrickCardIngameUIA::BuildTexts(ElementBuilder base) {
    auto& p = m_parameters;
    auto texts = TextsRow(base);
    auto types = TypeColumn(texts);
    TypeWord(types, "trick_rarity", Use(p.m_rarityTextVisible), Use(p.m_trickRarity), 0.45f, TrickRarity)
        .Color(Use(p.m_rarityTextColor))
        .As(TrickRarityGraphics);
    TypeWord(types, "trick_type", Use(p.m_trickTypeVisible), Use(p.m_trickType), 0.44f, TrickType)
        .As(TrickTypeGraphics);
    auto style = StyleColumn(texts, 0, 8);
    StyleWord(style, VertWord(), ZVTextFloatingStyle);
    // This holder stays in the column's list, so its place after the word comes from the order of
    // these two calls.
    StyleIcon(style, ContentSize().PivotAndAlignment(1), Use(p.m_styleIcon));
    Multiplier(texts);
}

ZVButtonRewardContentTrickCardUIA::ZVButtonRewardContentTrickCardUIA(UIElement parent, Params params)
    : TrickCardContentAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    auto background = CardBackground(base, Use(p.m_cardBackgroundGradient), Pravix::Layout().Padding(2));
    // The padding of -2 cancels the background's 2, so the flash covers the whole card and not
    // just the inset area.
    background.Child("claim_effect")
        .Padding(-2)
        .Active(Use(p.m_claim))
        .Nest<ClaimFlashUIA>("Claim Flash", SweepingFlash());
    // Fill on the image replaces the width ratio of the other two cards, so the zoom has no effect
    // here.
    TrickPicture(background, Use(p.m_trickImage), 0.9f).Fill();

    auto band =
        BottomBand(base, ContainerSize(0.2f).PivotAndAlignment(0),
                   List().Alignment(Alignment::MAX).Spacing(8).Padding(Lrtb(2, 2, 0, 2)), Use(p.m_reverseShear));
    band.Child("trick_rarity", GraphicsSize().PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(0).Offset(-5))
        .Active(Use(p.m_rarityTextVisible))
        .As(TrickRarity)
        .Text(Use(p.m_trickRarity))
        .Color(Use(p.m_rarityTextColor))
        .Size(20)
        .Bottom()
        .LineSpace(-0.24f)
        .Underlay()
        .Font("fonts/futuracom/latin-bold")
        .Wrap()
        .TextId("")
        .UnderlayWeight(0.35f)
        .As(TrickRarityGraphics);
    // Takes all the width that is left and so pushes the score to the far end, also when the
    // rarity is off. In a band 400 wide, with a rarity of 80 and a score of 120, padding and two
    // spacings leave it 180.
    band.Child("filler", Fill(), ContainerSize());
    band.Child("score_container", ContentSize(), ContainerSize(1.2f).PivotAndAlignment(0))
        .Nest<ZVTextScoreAutosizeUIA>("ZV Text Score Autosize", {.m_score = "1200", .m_maxSize = 80});

    // Built without CardName because the placing and lettering differ. The pivot of 0.18 lets the
    // name dip over the card's upper edge: on a card 200 high it is 36 high, with about 6.5 of
    // that inside the card.
    base.Child("trick_name", ContainerSize(), ContainerSize(0.18f).Pivot(0.18f).Alignment(1))
        .As(TrickName)
        .Text(Use(p.m_trickName))
        .Size(22)
        .AutoSize()
        .AutoSizeMax(46)
        .Bottom()
        .LineSpace(-0.24f)
        .Underlay()
        .Font(CONDENSED_FONT)
        .TextId("")
        .UnderlayWeight(0.25f)
        .As(TrickNameGraphics);

    auto texts = TextsRow(base);
    TypeColumn(texts);
    // The wider end padding of 20, against 8 on the other cards, makes room for the fixed holder
    // of 36 that the icon hangs from.
    auto style = StyleColumn(texts, 2, 20);
    StyleIcon(style, FixedSize(36).Pivot(0).Alignment(1).Offset(-33).IgnoreLayout(), Use(p.m_styleIcon));
    // No m_textLocaId is given, so the word is whatever the nested layout has as its default,
    // unlike the fixed one of VertWord.
    StyleWord(style, {.m_textFontSize = 30, .m_textFontColor = "FF4FFD", .m_underlayWeight = 0.25f},
              ZVTextFloatingStyle);
    Initialized(base);
}

}  // namespace Scrimlands
