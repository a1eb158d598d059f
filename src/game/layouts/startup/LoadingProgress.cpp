/*
 * Builds the loading screen and, as a separate layout, the loading bar with its tip texts. The
 * screen combines a sport picture, a header row with an optional rank, and three status lines; the
 * bar layout has a headline, a subtitle and a track with an amount on top. Neither measures
 * progress: the owner supplies the fill ratio and the amount as two separate parameters and has to
 * keep them in step.
 */
#include "game/layouts/startup/LoadingProgress.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLoadingScreenUIA);
REGISTER_LAYOUT(ZVContentLoadingBarUIA);

namespace {

constexpr float LOADING_BAR_HEIGHT = 60;

// The three rows are 38 high with gaps of 8, so the block is 3 * 38 + 2 * 8 = 130 high. It ignores
// the layout of the screen's own list and so does not push the header row.
void StatusRows(ElementBuilder base) {
    auto rows = base.Child("status_texts", ContainerSize(), ContentSize().IgnoreLayout(),
                           List(Axle::VERTICAL, Alignment::MAX).Spacing(8).Padding(Lrtb(30, 0, 0, 0)));
    // The counter starts at 1 because it becomes part of the text ids: "splash_text_1" to
    // "splash_text_3". Another row needs a text under the next id.
    for (int row = 1; row <= 3; ++row) {
        const ZVTextHeaderParams text{.m_textString = "...",
                                      .m_textLocaId = fmt::format("splash_text_{}", row),
                                      .m_textFontSize = 26,
                                      // Light grey: the screen behind them is black, where dark grey was lost.
                                      .m_textFontColor = "A8A8A8",
                                      .m_textAlignH = Text::HorizontalAlignment::LEFT};
        rows.Child(fmt::format("row_{}", row), ContainerSize(), FixedSize(38))
            .Nest<ZVTextHeaderUIA>("ZV Text Header", text);
    }
}

// Holds the style that headline and subtitle share. Size, line spacing and underlay weight are
// left to the caller, which sets them on the returned builder.
TextBuilder Tip(ElementBuilder element, Setting<std::string> content, Setting<std::string> textId) {
    return element.Text(content).TextId(textId).Font(FontPaths::BOLD).Center().Middle().Wrap().Underlay();
}

}  // namespace

ZVContentLoadingScreenUIA::ZVContentLoadingScreenUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), Fill().IgnoreLayout(),
                     List(Axle::VERTICAL, Alignment::MAX)
                         .Spacing(60)
                         .Padding(Lrtb(30, 0, 0, 0))
                         .RelativePadding(Lrtb(0, 0, 0.12f, 0)));
    auto picture = base.Child("image_container", ContainerSize(0.63f).PivotAndAlignment(1),
                              ContainerSize(0.9f).IgnoreLayout(), List(Axle::VERTICAL, Alignment::MAX));
    // The fillers divide the spare height by weight, 0.04 above and 0.25 below, which makes the
    // lower gap 0.25 / 0.04 = 6.25 times the upper one and lifts the picture.
    picture.Child("top_filler", ContainerSize(), Fill(0.04f));
    picture.Child("image", ContainerSize(), Fill()).Image(Use(p.m_sportImage));
    picture.Child("bottom_filler", ContainerSize(), Fill(0.25f));
    BuildHeader(base);
    StatusRows(base);
    Initialized(base);
}

// Adds the header row, hidden or shown as a whole by m_sportContainerVisible. The rank has a flag
// of its own inside that row, so it shows when both flags are true.
void ZVContentLoadingScreenUIA::BuildHeader(ElementBuilder base) {
    auto& p = m_parameters;
    // A quarter of the container's height, up to 300: the cap takes over once the container is
    // higher than 1200.
    auto row =
        base.Child("sport_container", ContainerSize(), ContainerSize(0.25f).MaxSize(300).Alignment(0.72f), List());
    row.Active(Use(p.m_sportContainerVisible));
    auto sport = row.Child("sport_container", ContentSize().PivotAndAlignment(0), ContainerSize()).As(SportContainer);
    // Starting values for the nested header. They are not tied to this screen's parameters, so the
    // owner changes the jam's name through ZVElementSportHeader.
    ZVElementSportHeaderParams header;
    header.m_textString = "Marlo's Jam";
    header.m_leagueBadgeVisible = true;
    header.m_ownLevel = false;
    sport.Nest<ZVElementSportHeaderUIA>("ZV Element Sport Header", header).As(ZVElementSportHeader);
    auto rank = row.Child("rank_container", FixedSize(200), ContainerSize().PivotAndAlignment(1),
                          List(Axle::VERTICAL).Padding(Lrtb(0, 0, 0, 30)));
    rank.Active(Use(p.m_rankVisible)).Nest<ZVContentRankUIA>("ZV Content Rank").As(ZVContentRank);
}

ZVContentLoadingBarUIA::ZVContentLoadingBarUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContentSize().PivotAndAlignment(0),
                     List(Axle::VERTICAL).Spacing(20).Padding(Lrtb(0, 0, 30, 0)));
    auto texts = base.Child("text_container", ContainerSize(), ContentSize(),
                            List(Axle::VERTICAL).Spacing(8).Padding(Lrtb(240, 240, 0, 12)));
    auto headline = texts.Child("text", ContainerSize(), GraphicsSize().MinSize(70));
    Tip(headline, "", Use(p.m_textLocaId)).Size(28).LineSpace(0.5f).UnderlayWeight(0.5f);
    auto subtitle = texts.Child("subtitle", ContainerSize(), GraphicsSize()).Active(Use(p.m_subtitleVisible));
    Tip(subtitle, "To cancel jumping, slide off your finger.", Use(p.m_subtitleLocaId))
        .Size(26)
        .LineSpace(0.4f)
        .UnderlayWeight(1);

    // High enough for the amount inside it to be read on a small screen.
    auto status = base.Child("Loading Status 1", ContainerSize(), FixedSize(LOADING_BAR_HEIGHT).PivotAndAlignment(0))
                      .Padding(Lrtb(200, 200, 0, 0));
    auto bar =
        status.Child("Loading Bar", ContainerSize(), ContainerSize(), List().Padding(4)).Active(Use(p.m_barVisible));
    FlatBorder(bar, 4).Color("FFFFFF");
    bar.Shear(20, 0).Enabled(false);
    // The fill takes its ratio of the width and "Empty" takes what is left: at 0.3, three tenths
    // are coloured and seven are black. The ratio is a fraction, not a percentage.
    FlatFill(bar.Child("Fill", ContainerSize().PivotAndAlignment(0), ContainerSize())
                 .H(&ContainerSize::SetRatio, Use(p.m_loadingFill)))
        .Color("E31A69");
    FlatFill(bar.Child("Empty", Fill(), ContainerSize())).Color("000000");
    // Left out of the bar's list so that it lies across both parts. With margins of 6 it has 60 -
    // 2 * 6 = 48 of height for the text to size itself to.
    auto amount = bar.Child("Text", ContainerSize().IgnoreLayout(), Anchored().Margins(6)).Text(Use(p.m_loadingText));
    WithoutSizeLimits(amount).AutoSize().Font(FontPaths::COND_BOLD).Color("F7EB38").Center().Middle();
    // Equal widths for the digits keep the amount from shifting sideways as it counts.
    amount.DigitMonospace(0.6f).OtherMonospace(0.4f).Underlay().UnderlayWeight(0.3f);
    Initialized(base);
}

}  // namespace Scrimlands
