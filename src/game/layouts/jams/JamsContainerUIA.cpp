/*
 * Builds one sport's jam panel: a splash picture with title and league on top, and a scrolling
 * column below it. The constructor lays out the frame and the column, then hands the column to
 * BuildCards for the join and start cards. The helpers in the unnamed namespace return builders,
 * so the constructor and BuildCards can bind the result to an exposed member or style it further.
 * Colours, names and action keys are passed as Use(...) of the stored parameters, while the card
 * and divider labels are fixed here with a text id each.
 */
#include "game/layouts/jams/JamsContainerUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(JamsContainerUIA);

namespace {

/// The sport's picture with its name on it. Answers the league that is shown there too.
PartBuilder<LeagueProgressionUIA> Splash(ElementBuilder base, const JamsContainerParams& p) {
    // The picture's share of 0.34 and the content's 0.66 in the constructor add up to the full
    // height, so change them together. At an inner height of 700 the picture gets 238 and the
    // content 462.
    auto splash = base.Child("Sport Image", ContainerSize(), ContainerSize(0.34f).PivotAndAlignment(1));
    // The image is anchored at the middle of its top edge and clipped, so what Fill makes too
    // large is cut at the sides and the bottom, not at the top.
    splash.Image(Use(p.m_sportImage)).Fill().Clipping().Pivot(0.5f, 1).Alignment(0.5f, 1);

    auto title = splash
                     .Child("Title", ContentSize().PivotAndAlignment(0),
                            ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-10))
                     .Padding(Lbrt(10, 0, 10, 0));
    FlatFill(title).Color("1B1B1B");
    title.Child("Element 1", GraphicsSize(), ContainerSize())
        .Text(Use(p.m_sportName))
        .Size(90)
        .Weight(0.3f)
        .Middle()
        .Uppercase();

    auto league =
        splash.Child("League Container", ContainerSize().MaxSize(520), ContainerSize().MaxSize(90).Alignment(0.3f))
            .Padding(8);
    FlatFill(league);
    FlatBorder(league, 8).Clipping();
    // Sample values to start with. None of them comes from JamsContainerParams, so the real league
    // has to be set through the exposed LeagueProgression.
    const LeagueProgressionParams sample{.m_leagueName = "Bronze League",
                                         .m_leagueProgression = 0.18f,
                                         .m_currentLeagueIcon = "league_bmx_gold",
                                         .m_leagueColor = "E2AF7A",
                                         .m_leagueGradient = "gradient_gold"};
    return league.Nest<LeagueProgressionUIA>("League Progression", sample);
}

// Adds a section heading to the column: the text takes its own width and the line fills what is
// left of the row, so a longer translation shortens the line.
void Divider(ElementBuilder column, std::string_view name, Setting<std::string> label, Setting<std::string> textId,
             Setting<Color> color) {
    auto row = column.Child(name, ContainerSize(), FixedSize(25), List().Spacing(8));
    row.Child("Text", GraphicsSize(), ContainerSize())
        .Text(label)
        .TextId(textId)
        .Color("000000")
        .AutoSize()
        .Weight(0.3f)
        .Uppercase();
    FlatFill(row.Child("Line", Fill(), ContainerSize().MaxSize(10))).Color(color);
}

// Returns the text's builder because the cards differ in colour: the start card adds black, the
// join card adds nothing.
TextBuilder CardText(ElementBuilder card, Setting<std::string> label, Setting<std::string> textId) {
    return card.Child("Text", Fill(), ContainerSize())
        .Text(label)
        .TextId(textId)
        .Size(57)
        .Weight(0.3f)
        .LineSpace(-0.25f)
        .Uppercase();
}

// Gives the price a quarter of the card's width. Without a price argument the widget starts from
// the defaults of ResourceCostParams.
PartBuilder<ResourceCostUIA> CardPrice(ElementBuilder card, std::string_view name, ResourceCostParams price = {}) {
    return card.Child(name, ContainerSize(0.25f), ContainerSize())
        .Padding(Lbrt(0, 0, 10, 0))
        .Nest<ResourceCostUIA>("Resource Cost", std::move(price));
}

}  // namespace

JamsContainerUIA::JamsContainerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), ContainerSize()).ConsumePointer().Padding(8);
    FlatFill(base).Color(Use(p.m_sportColor2)).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    Splash(base, p).As(LeagueProgression);

    // Anchored at the bottom, so it meets the splash, which is anchored at the top.
    auto content = base.Child("Content", ContainerSize(), ContainerSize(0.66f).PivotAndAlignment(0),
                              List(Axle::VERTICAL, Alignment::MAX).Spacing(8));
    FlatFill(content).Color("ACACAC");
    auto scroller = content.Child("Scroller").Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);

    // The column is as tall as its content, which lets it outgrow the viewport and scroll. The
    // bottom padding of 40 leaves room under the last card.
    auto column = scroller.Child("Content", ContainerSize(), ContentSize(),
                                 List(Axle::VERTICAL, Alignment::MAX).Spacing(8).Padding(Lbrt(8, 40, 8, 8)));
    Divider(column, "Ongoing Jams Divider", "Ongoing Jams", "ongoing_jams", Use(p.m_sportColor1));
    // Starts without children. Its height follows its content, so the parts below it move down as
    // jams are added.
    column.Child("Jam List", ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(8))
        .As(JamList);
    Divider(column, "New Jams Divider", "New Jams", "new_jams", Use(p.m_sportColor1));
    // Has to come after the second divider, since the column shows its children in the order in
    // which they are added.
    BuildCards(column);
    Initialized(base);
}

// Adds the join card and then the start card. Each is 116 high with a padding of 8 above and
// below, which leaves 100 for its content. The whole card is the button, and its action key comes
// from the parameters.
void JamsContainerUIA::BuildCards(ElementBuilder column) {
    auto& p = m_parameters;
    auto join = column
                    .Child("Join New Jam", ContainerSize(), FixedSize(116),
                           List().Alignment(Alignment::CENTER).Padding(Lbrt(18, 8, 8, 8)))
                    .As(JoinNewJam);
    FlatFill(join).Color(Use(p.m_sportColor2)).As(JoinNewJamGraphics);
    FlatBorder(join, 8).Clipping().As(JoinNewJamGraphics1);
    join.ConsumePointer().Button(Use(p.m_joinJamActionKey)).As(JoinNewJamController);
    CardText(join, "Join a\nnew jam!", "join_new_jam");
    CardPrice(join, "Element 2").As(ResourceCost);

    auto start =
        column.Child("Start New Jam", ContainerSize(), FixedSize(116), List().Spacing(10).Padding(8)).As(StartNewJam);
    FlatFill(start).As(StartNewJamGraphics);
    FlatBorder(start, 8).Clipping().As(StartNewJamGraphics1);
    start.ConsumePointer().Button(Use(p.m_hostJamActionKey)).As(StartNewJamController);
    // A strip in the sport's colour at the card's left end. Its share of the width is 0, so the
    // minimum of 30 decides.
    FlatFill(start.Child("Element 1", ContainerSize(0).MinSize(30).PivotAndAlignment(0), ContainerSize()))
        .Color(Use(p.m_sportColor2));
    CardText(start, "Start your\nown jam!", "start_new_jam").Color("000000");
    // Only the icon is named. The other fields of the price keep their defaults.
    CardPrice(start, "Element 3", {.m_resourceIcon = "resource_jam_token"}).As(ResourceCost1);
}

}  // namespace Scrimlands
