/*
 * Builds three layouts of the mentors' overview: the menu page, the statistics window nested in
 * it, and the card for one mentor. The menu sets up headers over two columns and leaves its grid
 * empty but exposed, and the stats window does the same with its list. Cards are layouts of their
 * own, which the menu does not create. Within a card, m_upgradeAvailable drives the flash and the
 * outline together, while level, lock and price each have their own flag.
 */
#include "game/layouts/mentors/pages/MentorsMenuUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/mentors/pages/MentorPageParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(MentorStatsWindowUIA);

MentorStatsWindowUIA::MentorStatsWindowUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent).Padding(Lbrt(12, 20, 12, 10));
    // Fill and background are both switched off, so the window shows just what is put in StatList.
    // The sport colour is bound to the background and appears once that is made active.
    FlatFill(base).Color("D4D4D4").Visible(false).As(BaseElementGraphics);
    auto background =
        base.Child("Background", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).Active(false);
    FlatFill(background).Color(Use(m_parameters.m_sportColor)).FillAmount(0.2f);
    FlatBorder(background, 4);
    base.Child("Stat List", ContainerSize(), ContainerSize(),
               List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(20))
        .As(StatList);
    Initialized(base);
}

REGISTER_LAYOUT(MentorsMenuUIA);

MentorsMenuUIA::MentorsMenuUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).ConsumePointer().Padding(20);
    base.Image("menu_background").Stretch().As(BaseElementGraphics);
    auto page = base.Child("Content", ContainerSize(), ContainerSize(),
                           List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(0, 0, 0, 160)));

    auto headers = page.Child("Headers", ContainerSize(), FixedSize(120).PivotAndAlignment(0));
    // Both headers are called "Header" and cover the same box. Right() on the second keeps them
    // apart, so two long texts would meet in the middle.
    HeadingText(headers.Child("Header", ContainerSize(), ContainerSize().MaxSize(80)), Use(p.m_mentorsHeaderText))
        .Size(80)
        .Bottom()
        .Uppercase();
    HeadingText(headers.Child("Header", ContainerSize(), ContainerSize().MaxSize(80)), Use(p.m_statsHeaderText))
        .Size(80)
        .Right()
        .Bottom()
        .Uppercase();

    auto columns = page.Child("Content", ContainerSize(), ContainerSize().MaxSize(850),
                              List().Alignment(Alignment::MAX).Spacing(80));
    // Takes its 0.66 first, and the stats get what is left after the gap: of a width of 1000, that
    // is 660 for the mentors, 80 between and 260 for the stats.
    auto mentors = columns
                       .Child("Mentors Container", ContainerSize(0.66f), ContainerSize(),
                              List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(20))
                       .As(MentorsContainer);
    // Written with Pravix::, since Grid on its own means the exposed member of this class.
    Pravix::Grid cells;
    cells.Spacing(20).CellAspectRatio(0.6f).MinCellSize(0, 0).MaxCellSize(800, 400);
    // Equal minimum and maximum counts hold the grid at two by two, so it has four cells however
    // few cards it gets.
    cells.MinCellCount(2, 2).MaxCellCount(2, 2).FitElements(true);
    mentors.Child("Grid", ContainerSize(), ContentSize(), cells).As(Grid);
    columns.Child("Stats Container", Fill(), ContainerSize().PivotAndAlignment(1))
        .Nest<MentorStatsWindowUIA>("Mentor Stats Window")
        .As(MentorStatsWindow);
    Initialized(base);
}

REGISTER_LAYOUT(MentorCardUIA);

MentorCardUIA::MentorCardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(8);
    FlatFill(base).Color(Use(p.m_cardColor)).As(BaseElementGraphics);
    // The border is as thick as the base's padding, so the card's content begins where the border
    // ends.
    FlatBorder(base, 8).As(BaseElementGraphics1);
    base.Button("button_action").As(BaseElementController);

    base.Child("Upgrade Flash")
        .Active(Use(p.m_upgradeAvailable))
        .Tint("FFE1316E")
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    auto portrait = base.Child("Mentor Image", ContainerSize(), ContainerSize().PivotAndAlignment(0))
                        .Image(Use(p.m_mentorImage))
                        .Color(Use(p.m_mentorImageDarkening));
    portrait.Clipping().Pivot(0.5f, 0.77f).Alignment(0.8f, 0.75f);

    auto content =
        base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Padding(Lbrt(20, 12, 20, 10)));
    // The bound ratio belongs to the whole block, so m_mentorNameWidth narrows the icon and
    // subtitle as well as the name: 0.5 of a content width of 400 leaves 200 for all of them. The
    // horizontal ruler has to stay a ContainerSize for this.
    auto top = content.Child("Top Content", ContainerSize().PivotAndAlignment(0), Fill(), List(Axle::VERTICAL))
                   .H(&ContainerSize::SetRatio, Use(p.m_mentorNameWidth));
    auto header = top.Child("Header", ContainerSize(), FixedSize(40), List().Spacing(6));
    auto style = header.Child("Style Icon", ContainerSize().MaxSize(40), ContainerSize().MaxSize(50))
                     .Active(Use(p.m_styleIconVisible));
    style.Image(Use(p.m_styleIcon)).Fill().Clipping().PixelScale(2, 2);
    HeadingText(header.Child("Subtitle", ContainerSize(), Fill()), Use(p.m_subtitleText)).Bottom().Uppercase();
    // The font size is a parameter because the name wraps in a box of limited height; a long name
    // may need a smaller size.
    HeadingText(top.Child("MentorName", ContainerSize(), Fill()), Use(p.m_mentorName))
        .Size(Use(p.m_mentorNameFontSize))
        .Wrap()
        .Uppercase();
    BuildBottom(content);
    Initialized(base);
}

void MentorCardUIA::BuildBottom(ElementBuilder content) {
    auto& p = m_parameters;
    auto row = content.Child("Bottom Content", ContainerSize(), Fill(0.5f), List().Spacing(8));
    // The tile comes with its caption, and the number is added after it, so it takes the height
    // the caption leaves.
    auto level = CaptionedTile(row, "Level", "LEVEL", "808080").Active(Use(p.m_levelVisible)).Padding(Lbrt(4, 8, 4, 8));
    FlatFill(level);
    HeadingText(level.Child("Level Number", ContainerSize(), Fill()), Use(p.m_mentorLevel))
        .Color("4E4E4E")
        .Size(70)
        .Center();
    LockTile(row).Active(Use(p.m_lockVisible));

    // Takes the width left by the tiles, up to 400. With level and lock both at their full 100 in
    // a row of 500, two gaps of 8 leave it 284.
    auto info = row.Child("Info", Fill().MaxSize(400), ContainerSize().MaxSize(90).PivotAndAlignment(0),
                          List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(8, 4, 8, 4)))
                    .As(Info);
    FlatFill(info).Color("282828").As(InfoGraphics);
    // Gets the height that remains beside the price: of 90, the padding takes 8 and the price up
    // to 45, which leaves 37.
    HeadingText(info.Child("Infobox", ContainerSize(), Fill()), Use(p.m_infoText))
        .Size(22)
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();
    MentorPrice(info.Child("Price", ContentSize(), ContentSize().MaxSize(45).PivotAndAlignment(0))
                    .Active(Use(p.m_priceVisible)))
        .As(ResourceCost);
    // Ignores the layout so that it frames the whole info box and does not become a third entry in
    // its list.
    auto outline = info.Child("Outline", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
                       .Active(Use(p.m_upgradeAvailable))
                       .Padding(4);
    FlatBorder(outline, 4).Color("FABA00");
    outline.Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 4});
}

}  // namespace Scrimlands
