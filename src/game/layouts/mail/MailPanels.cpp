/*
 * Builds the two mail windows: the inbox with its list of rows, and one opened mail with its claim
 * bar. Both start from a base element that Panel turns into a framed vertical list with a header,
 * then get a title, a close button and a scrolling area that fills the height left over. The lists
 * for rows and for body blocks are exposed, so their contents come from the owner. In the opened
 * mail the claim bar and the claimed mark lie over the foot of the panel, outside its list, each
 * switched by its own flag.
 */
#include "game/layouts/mail/MailPanels.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

// Shared by the panel titles and the X of the close button, so both change together.
constexpr char TITLE_PRESET[] = "YcoRoOh3HUa2hV1";
// Kept around the claim button's caption and the claimed mark alike. It exceeds the button's
// border of 8 by 6.
constexpr float CLAIM_TEXT_MARGIN = 14;
/// The claimed mark reads as a note, quieter than the button that it stands in for.
constexpr float CLAIMED_TEXT_SIZE = 48;

/// Makes the base element a framed panel, and answers its header.
ElementBuilder Panel(ElementBuilder base, Exposed<Image>& frame) {
    // The base is made without a layout and gets it here; the vertical list is what stacks the
    // header above the content. Its padding equals the frame's thickness of 10.
    base.Get().SetLayout(List(Axle::VERTICAL).Alignment(Alignment::MAX).Padding(10));
    FlatBorder(base.ConsumePointer(), 10).As(frame);
    auto header = base.Child("Header", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1),
                             List().Alignment(Alignment::CENTER).Spacing(15).Padding(Lbrt(4, 10, 4, 4)));
    // Answers the header, not the panel, so children that a caller adds to the result land in the
    // header's row.
    return FlatFill(header).Element();
}

// Returns the text's builder so that a caller can go on with it, as the inbox does to give its
// title an id.
TextBuilder Title(ElementBuilder header, Setting<std::string> icon, Setting<bool> iconVisible,
                  Setting<std::string> title) {
    auto row = header.Child("Text", ContentSize(), ContainerSize().MaxSize(130).PivotAndAlignment(1),
                            List().Alignment(Alignment::CENTER).Spacing(8).Padding(Lbrt(0, 0, 0, 4)));
    // The icon is always built, and iconVisible only switches it, so it can appear later without
    // rebuilding the header.
    row.Child("Icon Left", FixedSize(), ContainerSize().MaxSize(100)).Active(iconVisible).Image(icon);
    auto text = HeadingText(row.Child("Big Header", GraphicsSize(), GraphicsSize()), title).Preset(TITLE_PRESET);
    return text.Color("000000").Size(70).Center().Middle().Uppercase();
}

void CloseButton(ElementBuilder panel) {
    // One ruler serves both axes: up to 100 each way, at the top right corner and 20 in from both
    // edges. Ignoring the layout keeps the button out of the panel's vertical list.
    const ContainerSize corner = ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-20).IgnoreLayout();
    // The button is on the outer element, while the black tile is a child inside its padding of
    // 10, so the area that can be tapped is larger than the tile looks.
    auto tile = panel.Child("Close Button", corner, corner).Padding(10).Button("close").Element().Child("Element 1");
    tile.Padding(12).Image("default").Color("000000");
    tile.Child("X")
        .Text("X")
        .Size(70)
        .AutoSize()
        .Center()
        .Middle()
        .Font(FontPaths::HEADING_ALTERNATE)
        .Preset(TITLE_PRESET);
}

/// A mail panel's height: it leaves the top bar's back button free above it.
ContainerSize PanelHeight() {
    // The same 0.2 is used as pivot and alignment, which splits the free fifth unevenly. In a
    // parent 1000 high the panel is 800 high, its pivot 160 above its bottom edge is placed at
    // 200, and so it runs from 40 to 840, leaving 160 above and 40 below.
    return ContainerSize(0.8f).PivotAndAlignment(0.2f);
}

}  // namespace

REGISTER_LAYOUT(MailInboxUIA);

MailInboxUIA::MailInboxUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Three quarters of the width up to 1700: a parent 1920 wide gives 1440, and one 2400 wide
    // would give 1800 but is held at 1700.
    auto base = Base(parent, ContainerSize(0.75f).MaxSize(1700), PanelHeight());
    auto header = Panel(base, BaseElementGraphics);
    // Only the bottom side has a thickness, so this draws a line of 6 under the header and no
    // frame.
    FlatBorder(header, Lbrt(0, 6, 0, 0));
    Title(header, Use(m_parameters.m_headerIcon), true, "Mail Inbox").TextId("mail_inbox");
    CloseButton(base);

    auto content = base.Child("Main Content", ContainerSize(), Fill()).Viewport().As(MainContent);
    FlatFill(content).Color("828282").As(MainContentGraphics);
    content.Scroller().AlignV(VerticalAlignment::TOP).As(MainContentController);
    // The owner puts the rows in here. The list's height follows them, so it scrolls once they
    // outgrow the viewport.
    content
        .Child("Mail List", ContainerSize(), ContentSize(),
               List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(10).Padding(Lbrt(20, 0, 20, 20)))
        .As(MailList);
    Initialized(base);
}

REGISTER_LAYOUT(MailOpenUIA);

MailOpenUIA::MailOpenUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(0.75f).MaxSize(1700), PanelHeight());
    auto header = Panel(base, BaseElementGraphics);
    Title(header, Use(p.m_headerIcon), Use(p.m_headerIconVisible), Use(p.m_headerText));
    // The header is a horizontal list, so the line has to ignore the layout to run along its lower
    // edge instead of taking a place in the row.
    FlatFill(header.Child("Divider", ContainerSize().IgnoreLayout(),
                          ContainerSize().MaxSize(6).PivotAndAlignment(0).IgnoreLayout()))
        .Color("000000");
    CloseButton(base);

    auto scroller = base.Child("Content Scroller", ContainerSize(), Fill()).Viewport();
    FlatFill(scroller).Color("B4B4B4");
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    // The bottom padding of 50 here and 70 in the sheet add up to 120, the greatest height of the
    // bar at the foot, so the end of a long mail can be scrolled clear of it.
    auto content = scroller.Child("Content", ContainerSize(), ContentSize()).Padding(Lbrt(40, 50, 40, 20));
    auto sheet = content.Child("Mail Content", ContainerSize(), ContentSize(),
                               List(Axle::VERTICAL).Spacing(10).Padding(Lbrt(50, 70, 50, 50)));
    // The body's blocks belong in this sheet. The time is its first child, so blocks added later
    // follow it.
    FlatFill(sheet.As(MailContent)).As(MailContentGraphics);
    BodyText(sheet.Child("Time", ContainerSize(), FixedSize(30).PivotAndAlignment(0)), "")
        .TextId(Use(p.m_mailTimestamp))
        .Color("000000CE")
        .Size(30)
        .Uppercase();
    // Both overlays are children of the panel, not of the scroller, so they stay in place while
    // the mail scrolls.
    BuildClaimBar(base);
    BuildClaimedMark(base);
    Initialized(base);
}

void MailOpenUIA::BuildClaimedMark(ElementBuilder base) {
    auto& p = m_parameters;
    // The same rulers as the claim bar's, so the mark appears where the bar was. The two flags are
    // independent, and whoever sets them decides which one shows.
    auto bar = base.Child("Claimed", ContainerSize().IgnoreLayout(),
                          ContainerSize().MaxSize(120).PivotAndAlignment(0).IgnoreLayout(),
                          List().Alignment(Alignment::MAX).Padding(Lbrt(20, 14, 20, 0)));
    // The mark is not interactable, as it only informs.
    bar.Active(Use(p.m_claimedVisible)).Interactable(false).As(ClaimedMark);
    // Limited to 340 by 120 like the claim button, so swapping one for the other does not shift
    // the place.
    auto caption = bar.Child("Claimed Text", ContainerSize().MaxSize(340), ContainerSize().MaxSize(120))
                       .Padding(CLAIM_TEXT_MARGIN);
    HeadingText(caption, "Claimed")
        .TextId("mail_claimed")
        .Color("353535")
        .AutoSize()
        .AutoSizeMax(CLAIMED_TEXT_SIZE)
        .Center()
        .Middle()
        .Uppercase();
}

void MailOpenUIA::BuildClaimBar(ElementBuilder base) {
    auto& p = m_parameters;
    // Ignoring the layout on both axes lays the bar over the foot of the panel, so showing or
    // hiding it does not resize the scroller.
    auto bar = base.Child("Buttons", ContainerSize().IgnoreLayout(),
                          ContainerSize().MaxSize(120).PivotAndAlignment(0).IgnoreLayout(),
                          List().Alignment(Alignment::MAX).Spacing(16).Padding(Lbrt(20, 14, 20, 0)));
    bar.Active(Use(p.m_claimVisible)).As(Buttons);
    auto backing =
        bar.Child("Fill", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(Lbrt(10, 10, 10, 0));
    // A dark band up to 50 high at the bottom of the bar, behind the button. Its parent ignores
    // the layout, so the button keeps its place in the list.
    FlatFill(backing.Child("Fill", ContainerSize(), ContainerSize().MaxSize(50).PivotAndAlignment(0))).Color("353535");

    auto button =
        bar.Child("Claim Button", ContainerSize().MaxSize(340).PivotAndAlignment(1), ContainerSize().MaxSize(120))
            .ConsumePointer()
            .As(ClaimButton);
    // ClaimButtonGraphics is the yellow fill; the border on the next line goes to
    // ClaimButtonGraphics1.
    FlatFill(button.Padding(Lbrt(12, 8, 12, 8))).Color("FFCC00").As(ClaimButtonGraphics);
    FlatBorder(button, 8).Clipping().As(ClaimButtonGraphics1);
    // The key is the same for each mail, so the handler has to know which mail is open.
    button.Button("claim").As(ClaimButtonController);
    // Nested without parameters or a flag of its own, so it is shown and hidden with the bar.
    button.Nest<ClaimFlashUIA>("Claim Flash");
    // The caption grows to its space: kept clear of the frame, it does not run into the border.
    HeadingText(button.Child("Text", Anchored().Margins(CLAIM_TEXT_MARGIN), Anchored().Margins(CLAIM_TEXT_MARGIN)), "")
        .TextId(Use(p.m_claimButtonText))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle();
}

}  // namespace Scrimlands
