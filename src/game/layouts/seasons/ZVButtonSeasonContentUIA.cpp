/*
 * Fills the season button with a red square of tickets on the left, two progress rows on the right
 * and a countdown tab at the upper edge. The constructor lays out the frame and hands each row,
 * already sized and bound to its flag, to a member function that adds the bar, the texts and the
 * icon. Those two are members because they store the exposed handles, while the free helpers just
 * build elements. The claim labels of both rows hang on the same flag.
 */
#include "game/layouts/seasons/ZVButtonSeasonContentUIA.h"

namespace Scrimlands {

namespace {

// Of these 28, TIMER_TAB_OVERLAP puts 8 inside the button, so 20 stand above its upper edge.
constexpr float TIMER_TAB_HEIGHT = 28;
/// How far the countdown's tab reaches down into the button.
constexpr float TIMER_TAB_OVERLAP = 8;

/// The left end of a ticket, showing at the right of the red square.
ImageBuilder TicketStub(ElementBuilder ticket, std::string_view frame) {
    // The image is pinned by its left edge, so whatever doesn't fit is clipped off on the right
    // and the stub with the ripline stays in view.
    return ticket.Image(frame).Fill().Clipping().Pivot(0, 0.5f).Alignment(0, 0.5f);
}

void Tickets(ElementBuilder row, const ZVButtonSeasonContentParams& p) {
    // An aspect ratio of one makes the width follow the row's height, so the square keeps its
    // shape on a button of any height.
    auto square = row.Child("icons", AspectRatio(), ContainerSize()).Padding(2);
    square.Image(Solids::RECT).Stretch(7).Color("F72D45");

    // Both tickets are pinned to the right edge and have separate flags. When both are active they
    // overlap, the premium one being wider at 0.75 against 0.6.
    auto free = square.Child("free_ticket", ContainerSize(0.6f).PivotAndAlignment(1), Anchored().Margins(-1))
                    .Active(Use(p.m_freeActive));
    TicketStub(free, Solids::RECT).Color("C1C1C1");
    free.Child("ripline", GraphicsSize().Alignment(0.54f), Anchored().Margins(-6)).Image("images/season_pass_ripline");
    // A black strip 6 wide along the ticket's left edge sets the grey off from the red.
    free.Child("Element 2", FixedSize(6).PivotAndAlignment(0), ContainerSize())
        .Image(Solids::RECT)
        .Stretch()
        .Color("000000");

    // The margins of -8 let the ticket stick out 8 above and below the square.
    auto premium = square.Child("premium_ticket", ContainerSize(0.75f).PivotAndAlignment(1), Anchored().Margins(-8))
                       .Active(Use(p.m_premiumActive));
    TicketStub(premium, "images/premium_pass_button_gfx");
    premium.Child("ripline", GraphicsSize().Alignment(0.63f), ContainerSize()).Image("images/season_pass_ripline");
}

ElementBuilder ProgressRow(ElementBuilder rows, std::string_view name, float weight) {
    // The weight sets the row's share of the height. With weights 2 and 1, a list 92 high and a
    // gap of 2, the rows get 60 and 30. The 40 on the left keeps the bar and texts clear of most
    // of the icon.
    return rows.Child(name, ContainerSize(), Fill(weight)).Padding(Lbrt(40, 0, 6, 0));
}

ElementBuilder RowIcon(ElementBuilder row, std::string_view name, float height) {
    // The icon is measured against its row and may be taller than it: at 1.3 a row of 60 gives 78,
    // at 1.8 a row of 30 gives 54. It ignores the horizontal layout, so the row's left padding
    // doesn't push it inwards.
    return row.Child(name, GraphicsSize().Alignment(0).IgnoreLayout(), ContainerSize(height).MaxSize(100));
}

ElementBuilder RowTexts(ElementBuilder row, std::string_view name) {
    // The negative spacing pulls the two lines together, as their boxes are taller than the
    // letters.
    return row.Child(name, ContainerSize(), Anchored().Margins(4),
                     List(Axle::VERTICAL, Alignment::CENTER).Spacing(-10));
}

PartBuilder<ZVTextHeaderAutosizeUIA> Label(ElementBuilder container, std::string text) {
    return container.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", {.m_textString = std::move(text)});
}

PartBuilder<ZVTextHeaderAutosizeUIA> ClaimLabel(ElementBuilder texts, const ZVButtonSeasonContentParams& p) {
    // The weight of 2 gives "CLAIM" twice the height of the line above it, which has the default
    // weight.
    return Label(texts.Child("claim_container", ContainerSize(), Fill(2)).Active(Use(p.m_claimActive)), "CLAIM");
}

}  // namespace

REGISTER_LAYOUT(ZVButtonSeasonContentUIA, "WhHNatydyUueNN1");

ZVButtonSeasonContentUIA::ZVButtonSeasonContentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    auto row = base.Child("list_h", Anchored(), Anchored(), List().Spacing(2));
    Tickets(row, p);
    auto rows = row.Child("list_v", Fill(), ContainerSize(), List(Axle::VERTICAL).Spacing(2));
    BuildSeasonRow(ProgressRow(rows, "season", 2).Active(Use(p.m_seasonVisible)));
    BuildBonusRow(ProgressRow(rows, "bonus", 1).Active(Use(p.m_bonusVisible)));

    // The tab hangs over the button's upper edge. Raised above it, it reached the top of the screen, where the top
    // bar holds the button, and was cut there.
    auto timer = base.Child("timer", ContentSize().PivotAndAlignment(0).Offset(-6),
                            FixedSize(TIMER_TAB_HEIGHT).PivotAndAlignment(0, 1).Offset(-TIMER_TAB_OVERLAP));
    // The offset of -TIMER_TAB_OVERLAP lowers the tab into the button; the padding reads left,
    // bottom, right, top.
    timer.Padding(Lbrt(8, 2, 8, 0)).Image("images/solids/rounded_top_rect_6").Stretch(8);
    // The text is just the starting value; the running countdown has to be written through
    // ZVTextTimer.
    timer.Nest<ZVTextTimerUIA>("ZV Text Timer", {.m_textFontColor = "000000", .m_text = "12d 4h"}).As(ZVTextTimer);
    Initialized(base);
}

void ZVButtonSeasonContentUIA::BuildSeasonRow(ElementBuilder row) {
    auto& p = m_parameters;
    // The season bar starts full, with an amount of 1, until ZVContentProgressBar is given the
    // real progress; the bonus bar keeps its own default.
    row.Nest<ZVContentProgressBarUIA>("ZV Content Progress Bar", {.m_progressAmount = 1}).As(ZVContentProgressBar);
    auto texts = RowTexts(row, "text_container 1");
    Label(texts.Child("season_text_container", ContainerSize(), Fill()), "SEASON PASS").As(ZVTextHeaderAutosize);
    // The handles are told apart by number alone: the plain name is the season title, 1 its claim
    // label, 2 the bonus title and 3 the bonus claim label.
    ClaimLabel(texts, p).As(ZVTextHeaderAutosize1);
    RowIcon(row, "xp_icon", 1.3f).Active(Use(p.m_seasonVisible)).Image("images/tokens/token_season_xp");
}

void ZVButtonSeasonContentUIA::BuildBonusRow(ElementBuilder row) {
    auto& p = m_parameters;
    row.Nest<ZVContentProgressBarUIA>("ZV Content Progress Bar").As(ZVContentProgressBar1);
    RowIcon(row, "bonus_icon", 1.8f).Active(Use(p.m_bonusVisible)).Image("images/tokens/token_bonus_xp");
    auto texts = RowTexts(row, "text_container");
    Label(texts.Child("bonus_text", ContainerSize(), Fill()), "BONUS").As(ZVTextHeaderAutosize2);
    ClaimLabel(texts, p).As(ZVTextHeaderAutosize3);
}

}  // namespace Scrimlands
