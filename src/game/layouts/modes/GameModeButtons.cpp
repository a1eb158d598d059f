/*
 * Builds the main menu's game mode buttons out of nested elements: a sheared frame of adjustable
 * width, three faces to show on buttons, and the step of a progress bar. Small helpers make what
 * the faces share: Header sets up the column for the two title lines, HeaderLines fills it,
 * TimerTab makes the plate for a timer and ProgressRow the bar with its marker. Each constructor
 * moves its parameters into the base class, binds elements to the stored fields with Use, hands
 * out parts through As and ends with Initialized.
 */
#include "game/layouts/modes/GameModeButtons.h"

namespace Scrimlands {

namespace {

/// The room at the right of a game-mode button that its badge stands in.
constexpr float BADGE_ROOM = 160;
// Keeps the lock line off the left, top and bottom edges; its right margin is BADGE_ROOM. On a
// face 500 wide the line gets 500 - 15 - 160 = 325.
constexpr float LOCK_MARGIN = 15;

TextBuilder ModeText(ElementBuilder element, float underlayWeight) {
    return element.Text().Font(FontPaths::BOLD).AutoSize().LineSpace(-0.15f).UnderlayWeight(underlayWeight);
}

/// Fills the header with its two lines, and answers the upper one.
template <class Params>
TextBuilder HeaderLines(ElementBuilder header, float indent, const Params& p, Setting<bool> bottomShown = true) {
    // The upper line is only as high as its text, whose size is capped at 40. It is added first,
    // so the vertical list puts it on top and leaves the remaining height to the lower line.
    auto top = ModeText(header.Child("top_text", ContainerSize().PivotAndAlignment(0), GraphicsSize()), 0.4f)
                   .TextId(Use(p.m_headerTopLocalId))
                   .AutoSizeMax(40);
    auto bottom = header.Child("bottom_text", ContainerSize().PivotAndAlignment(0).Offset(indent), Fill());
    ModeText(bottom.Visible(bottomShown), 0.25f).TextId(Use(p.m_headerBottomLocalId)).Size(58);
    return top;
}

ElementBuilder Header(ElementBuilder base, float outerSpacing, const List& lines) {
    auto container = base.Child("gamemode_container", ContainerSize(), ContainerSize().PivotAndAlignment(1),
                                List().Spacing(outerSpacing));
    // The 20 at the bottom is for the progress bar, which is 28 high but starts 6 below the edge
    // and so reaches up to 22. The callers' lists add 4 more, which starts the lines at 24.
    return container.Padding(Lbrt(0, 20, 0, 0))
        .Child("header_container", ContainerSize().PivotAndAlignment(0), Fill(), lines);
}

/// The tab that stands on the top edge, at the right.
ElementBuilder TimerTab(ElementBuilder base, float lift, float rightPadding, Setting<Color> color) {
    // Pivot 0 on alignment 1 sets the tab's bottom on the parent's top edge, and `lift` shifts it
    // from there. The width follows the content and grows leftwards from a point 6 past the right
    // edge.
    auto tab = base.Child("timer", ContentSize().PivotAndAlignment(1).Offset(6),
                          FixedSize(28).PivotAndAlignment(0, 1).Offset(lift));
    tab.Image("images/solids/rounded_top_rect_6").Stretch(8).Color(color);
    // `rightPadding` widens the plate beyond the timer: 45 and 55 on the faces with a badge, 8 on
    // the event face, which matches the left side.
    return tab.Padding(Lbrt(8, -1, rightPadding, 0));
}

/// The row of the progress bar and its marker. Answers the row, which has room for a badge at its end.
ElementBuilder ProgressRow(ElementBuilder base, Setting<float> markerAlignment, Exposed<UIElement>& steps) {
    auto row = base.Child("progression_and_icon_container", ContainerSize(), ContainerSize(),
                          List().Padding(Lbrt(0, 0, -16, 0)));
    // Fill gives the bar the width that the badge leaves in the row, so it shortens once the
    // caller adds one.
    auto bar = row.Child("progression_container", Fill(), ContainerSize()).Padding(Lbrt(-6, -6, 0, 0));
    // Steps overlap by 10, more than the outline of 7 that each one has, so neighbours share one
    // dark line instead of showing two.
    bar.Child("progression", ContainerSize(), FixedSize(28).PivotAndAlignment(0), List().Spacing(-10)).As(steps);
    // Comes after the steps' container, so the marker is drawn over steps that the owner adds
    // later. An alignment of 0.4 puts it two fifths along the bar.
    auto marker = bar.Child("marker", FixedSize(38), FixedSize(38).PivotAndAlignment(0).Offset(-4))
                      .H(&Align::SetAlignment, markerAlignment);
    marker.Image(Solids::CIRCLE).Fill().Seams(7).Color("000000");
    // 0.6 of 38 is 22.8, which leaves a black ring 7.6 wide.
    marker.Child("fill", ContainerSize(0.6f), ContainerSize(0.6f))
        .Image(Solids::CIRCLE)
        .Fill()
        .Seams(7)
        .Color("FFC732");
    return row;
}

}  // namespace

REGISTER_LAYOUT(ZVButtonGameModeUIA, "B6KYo6mQHkWM_pU");

ZVButtonGameModeUIA::ZVButtonGameModeUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Bindings must use the stored copy: `params` has been moved from by now, and the setters
    // write to m_parameters.
    auto& p = m_parameters;
    auto base =
        Base(parent, FixedSize().PivotAndAlignment(1), FixedSize(146)).H(&FixedSize::SetSize, Use(p.m_buttonWidth));
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_shearEnabled = true})
        .As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentJamsUIA, "Wh_U0ci38kWxMnd");

ZVButtonContentJamsUIA::ZVButtonContentJamsUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(7).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The header's big line fills the middle where the lock line is centred, so it is hidden while that shows.
    const auto unlocked = Use(p.m_unlockTextVisible, [](bool locked) { return !locked; });
    auto name = HeaderLines(Header(base, -6, List(Axle::VERTICAL).Spacing(8).Padding(Lbrt(0, 4, BADGE_ROOM, 2))), 4, p,
                            unlocked);
    name.Bottom();
    // The mode's name says what the lock line unlocks: greyed with the button, it would be grey on grey.
    name.Element().Get().SetInheritColor(InheritColor::OFF);
    auto timer = TimerTab(base, 2, 45, Use(p.m_timerBackgroundColor));
    timer.Nest<ZVTextTimerUIA>("ZV Text Timer", {.m_textFontColor = "000000"}).As(ZVTextTimer);

    // The negative margins let the badge stick out of the row, by 30 below and 6 above.
    auto badge = ProgressRow(base, Use(p.m_progressionMarkerAlign), Progression)
                     .Child("icon_container", ContentSize(0.85f), Anchored().Margins(-30, -6));
    badge.Shear(-6, 0);
    auto icon = badge.Child("icon", GraphicsSize().Offset(-5), ContainerSize());
    icon.Image(Use(p.m_progressionIcon)).Fill();
    // A child of the icon, so the league's name stays with it, at 0.3 of its height. Longer names
    // shrink from 26.
    auto league = icon.Child("league_text", ContainerSize(), GraphicsSize().Alignment(0.3f))
                      .Text(Use(p.m_leagueText))
                      .Font(FontPaths::BOLD);
    league.Size(26).AutoSize().AutoSizeMax(26).Center().LineSpace(-0.15f).UnderlayWeight(0.4f);

    // The lock line keeps to the header's width, clear of the league badge at the right.
    auto lock = base.Child("unlock_text", Anchored().Margins(LOCK_MARGIN, BADGE_ROOM), Anchored().Margins(LOCK_MARGIN))
                    .Active(Use(p.m_unlockTextVisible));
    lock.Get().SetInheritColor(InheritColor::OFF);  // stays readable on a button that is greyed out
    // A long reason shrinks from 40 down to 24, and no further.
    auto reason = lock.Text(Use(p.m_unlockText)).Font("fonts/futuracom/latin-bold-condensed");
    reason.AutoSize().AutoSizeMin(24).AutoSizeMax(40).Center().Middle().UnderlayWeight(0.3f);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentRankTrialsUIA, "B001ESP_zUSc6Tq");

ZVButtonContentRankTrialsUIA::ZVButtonContentRankTrialsUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(7).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The 160 equals BADGE_ROOM but is written out, so a change of that constant does not reach
    // this header.
    HeaderLines(Header(base, -3, List(Axle::VERTICAL).Spacing(6).Padding(Lbrt(0, 4, 160, 4))), 2, p);
    TimerTab(base, 1, 55, Use(p.m_timerBackgroundColor)).Nest<ZVTextTimerUIA>("ZV Text Timer").As(ZVTextTimer);

    // The badge's column is 180 wide with 16 of it past the edge, so the bar's container ends 164
    // from the face's right side.
    auto badge = ProgressRow(base, Use(p.m_progressionMarkerAlign), Progression)
                     .Child("rank_container", FixedSize(180), ContainerSize());
    badge.Shear(-6, 0);
    auto rank = badge.Child("rank_container", ContainerSize().Alignment(0.45f), ContainerSize(1.25f).Alignment(0.42f));
    rank.Nest<ZVContentRankUIA>("ZV Content Rank", {.m_rankTextVisible = false}).As(ZVContentRank);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentGameModeProgressionStepUIA, "mKEHwImuiEexygC");

ZVContentGameModeProgressionStepUIA::ZVContentGameModeProgressionStepUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Fill lets the steps divide the bar's width among them. The padding of 7 insets the children,
    // which leaves the black base image visible as an outline.
    auto base = Base(parent, Fill(), ContainerSize()).Padding(7);
    base.Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000").As(BaseElementGraphics);
    base.Child("background").Image(Solids::ROUNDED_RECT).Stretch(7).Color(Use(p.m_backgroundColor));
    // Pinned to the left, so it grows rightwards: 0.25 covers a quarter of the inner width. The
    // ratio is not clamped here, so callers keep it from 0 to 1.
    auto fill = base.Child("fill", ContainerSize().PivotAndAlignment(0), ContainerSize())
                    .H(&ContainerSize::SetRatio, Use(p.m_fillAmount));
    fill.Image(Solids::ROUNDED_RECT).Stretch(7).Color(Use(p.m_fillColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentEventUIA, "amz8vbHSokOltHN");

ZVButtonContentEventUIA::ZVButtonContentEventUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Use(p.m_backgroundImage)).Stretch().Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The timer is nested in the tab, so switching the tab off takes both away.
    auto timer = TimerTab(base, 2, 8, Use(p.m_timerBackgroundColor)).Active(Use(p.m_timerVisible));
    timer.Nest<ZVTextTimerUIA>("ZV Text Timer", {.m_textFontColor = "000000", .m_text = "2d 6h"}).As(ZVTextTimer);
    base.Child("debugText").Text(Use(p.m_debugText)).Size(24).Center().Middle().Wrap();
    Initialized(base);
}

}  // namespace Scrimlands
