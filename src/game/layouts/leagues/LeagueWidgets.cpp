/*
 * Builds three small widgets: a league badge, a points counter on a trophy, and the face of an
 * ongoing jam's button. Each constructor first moves its parameters into the base class, then
 * binds elements to the stored fields with Use or UseAsText, the same fields that the header's
 * setters write through Set. Optional parts are always built and merely switched by a bound flag,
 * so they can be shown later without rebuilding.
 */
#include "game/layouts/leagues/LeagueWidgets.h"

#include "game/layouts/common/Tags.h"
#include "game/layouts/jams/PlacementText.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLeagueBadgeUIA);

ZVContentLeagueBadgeUIA::ZVContentLeagueBadgeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The stored parameters are read, since params has already been moved from; it is a reference
    // so that the bindings refer to the member and not to a local copy.
    auto& p = m_parameters;
    auto base = Base(parent).Padding(Lrtb(6, 6, 0, 6));
    base.Shear(6, 0).Enabled(Use(p.m_shear)).As(BaseElementModifier);
    auto background = base.Child("background", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    background.Active(Use(p.m_backgroundVisible)).Image(Solids::RECT).Stretch(4).Color(Use(p.m_backgroundColor));

    auto icon = base.Child("league_icon", ContainerSize(1.1f), ContainerSize());
    icon.Image(Use(p.m_leagueIcon));
    auto logo = icon.Child("zelvane_logo", ContainerSize(0.8f), ContainerSize(0.5f).Alignment(0.48f));
    logo.Active(Use(p.m_zelvaneLogoVisible)).Image("images/leagues/zelvane_logo_256");
    // This shear is the opposite of the base's: with both flags on, 6 and -6 add up to 0 and the
    // logo stands upright on a slanted badge. The flags are independent, so turning on this one
    // alone slants the logo the other way.
    logo.Shear(-6, 0).Enabled(Use(p.m_zelvaneLogoReverseShear));
    auto lock = icon.Child("lock", GraphicsSize().PivotAndAlignment(1), ContainerSize(0.4f).PivotAndAlignment(1, 0.8f));
    lock.Active(Use(p.m_leagueLocked)).Image("images/status/lock_small");

    // The text is a fixed start value, not m_leagueName, and m_shear is false here whatever the
    // badge's own m_shear says.
    const ZVTextHeaderAutosizeParams text{.m_textString = "PLATINUM",
                                          .m_textFontColor = "FFFFFF",
                                          .m_shear = false,
                                          .m_underlayEnabled = true,
                                          .m_underlayWeight = 0.3f};
    auto name = icon.Child("league_name", ContainerSize(), ContainerSize(0.25f).Alignment(0.25f))
                    .Active(Use(p.m_leagueNameVisible));
    name.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", text).As(ZVTextHeaderAutosize);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentLeaguePointsCounterUIA);

ZVContentLeaguePointsCounterUIA::ZVContentLeaguePointsCounterUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContentSize());
    base.Child("trophies_image", ContainerSize().MaxSize(120), GraphicsSize().PivotAndAlignment(0).Offset(8))
        .Image(Use(p.m_trophyImage));
    // The points are a float, which UseAsText turns into the shown text. MarginMax keeps the text
    // 16 short of the top.
    auto points =
        base.Child("league_points", ContainerSize(), Anchored().MarginMax(16)).Text(UseAsText(p.m_leaguePoints));
    points.Font(FontPaths::COND_BOLD)
        .Size(Use(p.m_fontSize))
        .Center()
        .Middle()
        .Underlay()
        .UnderlayWeight(Use(p.m_fontUnderlayWeight));
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentOngoingJamInfoUIA);

ZVButtonContentOngoingJamInfoUIA::ZVButtonContentOngoingJamInfoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    base.Nest<ZVTextFloatingRewardAutosizeUIA>("ZV Text Floating Reward Autosize",
                                               {.m_textAlignH = Text::HorizontalAlignment::LEFT})
        .As(ZVTextFloatingRewardAutosize);

    auto content = base.Child("content");
    // Claim and timer have separate flags and nothing here makes them exclude each other: to swap
    // the timer for the claim flash, a caller sets both.
    content.Child("claim_container").Active(Use(p.m_claimVisible)).Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);
    auto timer =
        TimerTag(content, "timer_container", ContentSize().Alignment(0.29f)).Element().Active(Use(p.m_timerVisible));
    // The time is a sample, shown until someone sets ZVTextTimer.
    timer
        .Nest<ZVTextTimerUIA>(
            "ZV Text Timer",
            {.m_textFontSize = 24, .m_textAlignH = Text::HorizontalAlignment::CENTER, .m_text = "3h 22m"})
        .As(ZVTextTimer);

    constexpr char BOX[] = "images/solids/rect_outline";
    auto placement =
        content.Child("placement_container", FixedSize().PivotAndAlignment(1), Anchored(0.2f).MarginMax(-2));
    auto box = placement.Child("placement_bg", Anchored(), ContainerSize());
    box.Image(BOX).Stretch().Color(Use(p.m_placementColor));
    // The margins push this second frame 2 past the box on the left and at the bottom, and the
    // border of 8 is given to those same two sides, which thickens the box there. It shares
    // m_placementColor with the box, so one setter recolours both.
    auto outline = box.Child("outline", Anchored().MarginMin(-2), Anchored().MarginMin(-2));
    outline.Image(BOX).Stretch(Lrtb(8, 0, 0, 8)).OnlyEdges().Color(Use(p.m_placementColor));
    PlacementText(box.Child("placement_number"), 36).As(ZVTextHeader);
    Initialized(base);
}

}  // namespace Scrimlands
