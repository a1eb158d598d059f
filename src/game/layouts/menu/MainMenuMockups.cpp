/*
 * Builds four takes on the main menu screen from shared pieces: MockText and MenuLabel for words,
 * Panel for outlined boxes, and BuildPlayerInfo and TopRightButtons for the top bars. A
 * constructor makes its base, adds children from the top of the screen downwards and ends with
 * Initialized; the longer ones hand parts to private Build methods, which must run before that
 * call because some fill exposed members. Values wrapped in Use come from the parameters, and the
 * others are fixed here. Where a parent has a List, the order of the calls is also the order on
 * screen.
 */
#include "game/layouts/menu/MainMenuMockups.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/events/EventCards.h"
#include "game/layouts/homelevel/HomeLevelButtonUIA.h"
#include "game/layouts/jams/CompetitionCards.h"
#include "game/layouts/levelcatalog/LevelCards.h"
#include "game/layouts/mentors/MentorsButtonUIA.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "game/layouts/modes/PlayButtons.h"
#include "game/layouts/modes/PlayerInfoUIA.h"
#include "game/layouts/ranks/RankProgressionButtons.h"
#include "game/layouts/shop/ShopButtonUIA.h"
#include "game/layouts/sports/SportSelectionListingUIA.h"
#include "game/layouts/sports/StartMatchButtonUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(MainMenuUIA);
REGISTER_LAYOUT(MainMenu2UIA);
REGISTER_LAYOUT(MainMenuFinalUIA);
REGISTER_LAYOUT(MenuSkeleton);

namespace {

constexpr char MENU_BLUE[] = "99CAE4";
constexpr char LABEL_COLOR[] = "222222";
constexpr char PLAIN_PRESET[] = "default";
// The least width of the pair of buttons in MainMenuFinalUIA::BuildBottom, not the width of the
// home level's button alone.
constexpr float HOME_LEVEL_WIDTH = 520;

// Setting accepts a plain literal such as "20" as well as a bound Use value, so fixed and changing
// texts share this one function.
TextBuilder MockText(ElementBuilder element, Setting<std::string> content) {
    return HeadingText(element, content).Gradient("000000", "FFFFFF", Axle::VERTICAL);
}

/// A large label of a menu block.
TextBuilder MenuLabel(ElementBuilder element, Setting<std::string> content, Setting<std::string> id) {
    // The content is what the label reads until the text for the id arrives. Both have the same
    // type, so swapping them still compiles. Callers may chain further calls on the result, such
    // as Size(50).AutoSizeMax(50), to override what is set here.
    return MockText(element, content).TextId(id).Color(LABEL_COLOR).AutoSize().Center().Middle().Uppercase();
}

/// A menu block: a flat panel with a black outline.
ElementBuilder Panel(ElementBuilder element, Color color = "FFFFFF") {
    // Gives back the element it was handed and not a child, so a call can be wrapped round
    // Child(...). It adds no key; a caller that wants a button calls Button on the result.
    FlatFill(element).Color(color);
    FlatBorder(element, 10).Clipping();
    return element;
}

// The callers fill this by position, without field names. Level and name have the same type, so
// changing their order here would swap the two on screen without an error.
struct PlayerCorner {
    Setting<std::string> level;
    Setting<std::string> name;
    Setting<float> progress;
    // A plain value, unlike the fields above: the alignment is chosen when the corner is built and
    // is not bound to a parameter.
    Text::VerticalAlignment nameAlignment;
};

/// The player's corner: the level number, the name and the progress to the next level.
ElementBuilder BuildPlayerInfo(ElementBuilder topBar, const PlayerCorner& corner) {
    // Takes a quarter of the bar's width at its left end. In a bar 100 high, the padding of 15 and
    // the empty element of 30 at the end leave 55 for the row with the level and the name.
    auto info = topBar
                    .Child("Player Info", ContainerSize(0.25f).PivotAndAlignment(0),
                           ContainerSize().PivotAndAlignment(1), List(Axle::VERTICAL, Alignment::MAX))
                    .Padding(Lbrt(0, 0, 0, 15));
    auto row = info.Child("Container", ContainerSize(), Pravix::Fill(), List().Spacing(10)).DebugDraw();
    // The width follows the row's height, so the box keeps its shape in bars of different heights.
    // Size(160) is more than the tallest bar passed in, which is 100, so AutoSize has to bring the
    // number down.
    WithoutSizeLimits(MockText(row.Child("Level Number Container", AspectRatio(), ContainerSize())
                                   .Child("Level Number", ContainerSize(), ContainerSize()),
                               corner.level))
        .Font(FontPaths::INPUT)
        .Preset(PLAIN_PRESET)
        .Size(160)
        .AutoSize()
        .Center()
        .Middle();
    auto names =
        row.Child("Player Name Container", Pravix::Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    // The calls after MockText replace its look for this one text. The name takes the height that
    // the progress bar's fixed 10 leaves.
    MockText(names.Child("Player Name", ContainerSize(), Pravix::Fill()), corner.name)
        .Font("Arial")
        .Preset(PLAIN_PRESET)
        .Color("FFFFFF")
        .AutoSize()
        .Left()
        .AlignV(corner.nameAlignment);
    auto bar = names.Child("Level Progress Bar", ContainerSize(), FixedSize(10));
    FlatFill(bar).Color("333333");
    // The filler is as wide as the bar, and FillAmount decides how much of it is drawn: a progress
    // of 0.58 shows 58 percent.
    FlatFill(bar.Child("Level Filler", ContainerSize(), ContainerSize()))
        .Gradient("097ADE", "51CEFD", Axle::HORIZONTAL)
        .UseGradient()
        .FillAmount(corner.progress);
    // Empty on purpose of spacing: the row above fills what is left, so this holds it 30 higher.
    info.Child("Element 1", ContainerSize(), FixedSize(30));
    // Returned so that the caller can make the whole corner clickable, as MainMenu2UIA does;
    // MenuSkeleton ignores the result.
    return info;
}

/// The row of settings and messages at the top right.
ElementBuilder TopRightButtons(ElementBuilder topBar, float spacing) {
    // Alignment::MAX packs the buttons against the right end, so a further button moves the
    // earlier ones to the left.
    return topBar.Child("Top Right Buttons", ContainerSize().PivotAndAlignment(1), ContainerSize(),
                        List(Axle::HORIZONTAL, Alignment::MAX).Spacing(spacing));
}

}  // namespace

// Has no parameters, so nothing here is bound with Use; an owner works through the exposed
// LevelGallery.
MainMenuUIA::MainMenuUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    auto background = base.Child("Background");
    FlatFill(background).Gradient("708088", "909088", Axle::VERTICAL).UseGradient();
    // Built but switched off, so the repeated picture stays out of sight until the element is made
    // active.
    background.Child("QN")
        .Active(false)
        .Image("quennick-logo")
        .Color("FFFFFF33")
        .Mode(Image::Mode::REPEAT)
        .PixelScale(0.5f, 0.5f);

    base.Child("Content", ContainerSize(), Anchored(), List(Axle::VERTICAL, Alignment::MAX))
        .Nest<LevelGalleryUIA>("Level Gallery")
        .As(LevelGallery);

    // The strip starts inactive together with the title inside it. Its colours and texts are still
    // set up here, so activating this one element is enough to show both.
    auto banner = base.Child("Element 2", ContainerSize(), FixedSize(120).PivotAndAlignment(1)).Active(false);
    FlatFill(banner).Color("00000099");
    WithoutSizeLimits(
        banner.Child("Text", ContainerSize(0.8f).MaxSize(800), FixedSize(120).PivotAndAlignment(1)).Text("Scrimlands"))
        .Font(FontPaths::INPUT)
        .Uppercase()
        .Color("E31A69")
        .Gradient("E31A69", "F7EB38", Axle::HORIZONTAL)
        .UseGradient()
        .Size(180)
        .AutoSize()
        .Weight(0.3f)
        .Center()
        .Middle()
        .CharacterSpace(0.01f)
        .OutlineWidth(0.28f)
        .Underlay()
        .UnderlayOffset(0, -0.015f)
        .UnderlayColor("FFFFFF")
        .UnderlayWeight(0.19f);
    Initialized(base);
}

// The parameters come from MenuSketchAssembly, which MenuSkeleton uses too; that is how both can
// hand the same three player fields to BuildPlayerInfo.
MainMenu2UIA::MainMenu2UIA(UIElement parent, Params params) : MenuSketchAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize()).Padding(20);
    HiddenWireframe(base, BaseElementGraphics);

    // IgnoreLayout on both axes takes the background out of the base's layout, so the padding of
    // 20 does not inset it as it does the content.
    auto bg = base.Child("BG", ContainerSize().PivotAndAlignment(0).IgnoreLayout(),
                         ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    bg.Image("menu_bg").Fill();
    bg.Image("menu_bg_characters").Pivot(0, 0).Alignment(0, 0);

    auto content = base.Child("Content", ContainerSize(), Pravix::Fill());
    auto topBar = content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(60).PivotAndAlignment(1));
    // The key is put on the returned corner, so a press on the level, the name or the bar opens
    // the profile alike.
    BuildPlayerInfo(topBar, {Use(p.m_playerLevel), Use(p.m_playerName), Use(p.m_playerLevelProgress),
                             Text::VerticalAlignment::BOTTOM})
        .Button("enter_player_profile");

    // The first bar is at most 60 high and this one starts 80 below the top, which leaves a gap of
    // at least 20 between them.
    auto topBar2 =
        content.Child("Top Bar 2", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-80));
    auto topRight = TopRightButtons(topBar2, 20);
    // Makes one button of fixed width with its key and label. The calls below set the order from
    // left to right.
    const auto corner = [&](const char* name, const char* key, const char* label, const char* id) {
        auto button = Panel(topRight.Child(name, FixedSize(200), ContainerSize()));
        button.Button(key);
        MenuLabel(button.Child("Text", ContainerSize(), ContainerSize()), label, id);
    };
    corner("Settings", "open_settings", "Settings", "settings");
    corner("Messaging", "open_messaging", "Messages", "messages");

    // Has to come before Initialized, since it fills the three exposed notification elements.
    BuildBottom(content);
    Initialized(base);
}

// Splits the lower part of the screen into two columns: customizing on the left, and events, play,
// home level and the small tiles stacked on the right.
void MainMenu2UIA::BuildBottom(ElementBuilder content) {
    auto bottom = content.Child("Bottom", ContainerSize(), ContainerSize().MaxSize(850).PivotAndAlignment(0),
                                List(Axle::HORIZONTAL, Alignment::MAX));
    // A backing for the right 26 percent. Without IgnoreLayout it would take a place in the
    // horizontal list and push the two columns aside.
    bottom.Child("Element 3", ContainerSize(0.26f).PivotAndAlignment(1).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image("default")
        .Color("1E1F1F")
        .Pivot(1, 1)
        .Alignment(1, 1);

    auto left = bottom
                    .Child("Left Side", ContainerSize(0.5f).PivotAndAlignment(0), ContainerSize(),
                           List(Axle::VERTICAL).Spacing(30))
                    .Padding(Lbrt(0, 30, 0, 0));
    auto customize = Panel(left.Child("Customize", ContainerSize(), FixedSize(120)).DebugDraw());
    customize.Button("enter_customize_state");
    MenuLabel(customize.Child("Text", ContainerSize(), ContainerSize()), "customize", "customize");

    // Half the width, but at most 1000: in a row 2400 wide the left column gets 1200 and this one
    // stops at 1000, packed to the right by the row's alignment.
    auto right = bottom.Child("Right Side", ContainerSize(0.5f).MaxSize(1000).PivotAndAlignment(1), ContainerSize(),
                              List(Axle::VERTICAL, Alignment::CENTER).Spacing(16));
    auto events = Panel(right.Child("Events Button", ContainerSize(), FixedSize(140)), MENU_BLUE);
    events.Button("enter_events_state");
    auto eventsRow = events.Child("Events", ContainerSize(), ContainerSize(), List().Spacing(6)).Padding(10);
    // The exposed badges are numbered by their place in this method: this one is for events,
    // NotificationElement1 for tricks and NotificationElement2 for the shop.
    eventsRow.Nest<NotificationElementUIA>("Notification Element").As(NotificationElement);
    auto headers = eventsRow.Child("Header Container", Pravix::Fill(), ContainerSize(), List(Axle::VERTICAL));
    // The two lines share the text id "events" and so change together. The caps of 50 and 46 come
    // after MenuLabel's own AutoSize and keep the lines from growing to fill their boxes.
    MenuLabel(headers.Child("Text", ContainerSize(), Pravix::Fill()), "Events", "events").Size(50).AutoSizeMax(50);
    MenuLabel(headers.Child("Text 1", ContainerSize(), Pravix::Fill()), "Events", "events").Size(46).AutoSizeMax(46);
    eventsRow.Child("Image Container", Pravix::Fill(), ContainerSize())
        .Child("Event Image", ContainerSize(), ContainerSize())
        .Image("event_image")
        .Fill()
        .Clipping()
        .Pivot(0, 1)
        .Alignment(0, 1);

    // Nested without As, so the class has no member for this play button.
    right.Child("Play Button Container", ContainerSize(), FixedSize(200)).Nest<PlayButtonUIA>("Play Button");

    auto home =
        Panel(right.Child("Home Level", ContainerSize(0.9f).Alignment(0.55f), ContainerSize().MaxSize(150)), MENU_BLUE);
    home.Button("enter_edit_state");
    auto homeRow = home.Child("Container", ContainerSize(), ContainerSize(), List().Spacing(6)).Padding(10);
    // Drawn by hand instead of nesting NotificationElementUIA. It starts inactive and its 20 is a
    // fixed text, bound to no parameter.
    auto badge = homeRow.Child("Notification", AspectRatio(), ContainerSize(0.6f)).Active(false);
    FlatFill(badge).Color("FF6E17");
    MockText(badge.Child("Number", ContainerSize(), ContainerSize()), "20")
        .Color("FFFFFF")
        .AutoSize()
        .Center()
        .Middle();
    // The id differs from the wording: "SINGLEPLAYER" shows until the text for "home_level"
    // arrives.
    MenuLabel(homeRow.Child("Text", Pravix::Fill(), ContainerSize()), "SINGLEPLAYER", "home_level").Wrap();

    auto buttons = right.Child("Bottom Buttons", ContainerSize(0.6f).PivotAndAlignment(1), ContainerSize().MaxSize(300),
                               List(Axle::HORIZONTAL, Alignment::MAX).Spacing(16));
    // The badge is taken by reference so that As fills the class's own member; a copy would be
    // filled and then lost. The tiles share the row evenly: at 600 wide with a spacing of 16, each
    // of the two gets 292.
    const auto tile = [&](const char* name, const char* key, Exposed<NotificationElementUIA>& badgeOf) {
        auto button = Panel(buttons.Child(name, Pravix::Fill(), ContainerSize()), MENU_BLUE);
        button.Button(key);
        button.Nest<NotificationElementUIA>("Notification Element").As(badgeOf);
        // Returns the inner column and not the tile, so labels stack there and stay clear of the
        // badge, which sits on the tile itself.
        return button.Child("Texts", ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER))
            .Padding(10);
    };
    auto tricks = tile("Tricks", "enter_tricks_state", NotificationElement1);
    MenuLabel(tricks.Child("Text", ContainerSize(), ContainerSize(0.5f)), "Tricks", "tricks");
    // The shop's two labels take half and a quarter of the column's height; the last quarter is
    // spread round them because the column is centred.
    auto shop = tile("Shop", "enter_shop_state", NotificationElement2);
    MenuLabel(shop.Child("Text", ContainerSize(), ContainerSize(0.5f)), "Shop", "shop");
    MenuLabel(shop.Child("Text 1", ContainerSize(), ContainerSize(0.25f)), "Get more Tricks!", "shop_copy");
}

MainMenuFinalUIA::MainMenuFinalUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    HiddenWireframe(base, BaseElementGraphics);
    base.Nest<SportSelectionUIA>("Sport Selection").As(SportSelection);
    // The outer and inner elements have the same name, so a search by that name alone cannot tell
    // them apart. The outer one takes the height that the sport selection leaves.
    auto column = base.Child("Content Container", ContainerSize(), Pravix::Fill(), List())
                      .Child("Content Container", Pravix::Fill(), ContainerSize(), List(Axle::VERTICAL));
    // The order matters: both methods add to the same vertical list, so swapping the calls would
    // put the bottom row above the middle.
    BuildMidContent(column);
    BuildBottom(column);
    Initialized(base);
}

void MainMenuFinalUIA::BuildMidContent(ElementBuilder column) {
    auto middle = column.Child("Mid Content", Pravix::Fill(), Pravix::Fill()).Padding(Lbrt(30, 20, 30, 20));
    // The height is a quarter of the middle and the width follows from it: with 800 inside the
    // padding, 200 high and 260 wide.
    middle.Child("Shop Container", AspectRatio(1.3f).PivotAndAlignment(0), ContainerSize(0.25f).PivotAndAlignment(0))
        .Nest<ShopButtonUIA>("Shop Button")
        .As(ShopButton);

    auto side = middle
                    .Child("Right Side", ContainerSize(0.45f).MaxSize(840).PivotAndAlignment(1).IgnoreLayout(),
                           ContainerSize().PivotAndAlignment(0).IgnoreLayout(), List(Axle::VERTICAL))
                    .Padding(Lbrt(0, 0, 40, 160))
                    .Child("Side Buttons", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(8))
                    .Padding(Lbrt(0, 39, 0, 0));
    // Left empty. It and "Bottom" both fill, so they share the height evenly and the rows below
    // stay in the lower half.
    side.Child("Top", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(8));
    // ReverseOrder places later children above earlier ones, so Row 2, though added first, ends up
    // below Row 1.
    auto rows = side.Child("Bottom", ContainerSize(), Pravix::Fill(),
                           List(Axle::VERTICAL, Alignment::CENTER).Spacing(8).ReverseOrder(true));
    auto second = rows.Child("Row 2", ContainerSize(), ContainerSize().MaxSize(220), List().Spacing(8));
    // An empty slot exposed for an owner to fill. Its weight of 0.5 against the neighbour's full
    // one gives it a third of the row: at 608 wide with a spacing of 8, that is 200 against 400.
    second.Child("Element 1", Pravix::Fill(0.5f), ContainerSize()).As(Element1);
    second.Child("Element 2", Pravix::Fill(), ContainerSize());
    auto first = rows.Child("Row 1", ContainerSize(), ContainerSize().MaxSize(220),
                            List().Alignment(Alignment::CENTER).Spacing(8));
    first.Child("Element 2", Pravix::Fill(0.5f), ContainerSize())
        .Nest<EventsButtonUIA>("Events Button 1")
        .As(EventsButton1);
    // The sport's colour and picture are just starting values; later ones go through the exposed
    // StartMatch.
    first.Child("Element 1", Pravix::Fill(), ContainerSize())
        .Nest<StartMatchButtonUIA>("Start Match", {.m_sportColor = "E16847", .m_sportImage = "sport_image_freerun"})
        .As(StartMatch);

    middle.Nest<PlayerInfoUIA>("Player Info").As(PlayerInfo);

    auto compete = middle
                       .Child("Compete", FixedSize(420).PivotAndAlignment(1), ContainerSize().MaxSize(1000),
                              List(Axle::VERTICAL, Alignment::MAX))
                       .Padding(Lbrt(8, 8, 0, 8));
    // The border leaves out the right edge, and the numbers repeat the padding above so that the
    // children begin inside the line. Change both together.
    FlatBorder(compete, Lbrt(8, 8, 0, 8));
    compete.Child("Element 1", ContainerSize(), ContainerSize().MaxSize(150)).DebugDraw();
    // Takes what the strip above leaves: at the full 1000, less 16 for padding and 150 for the
    // strip, the map is 834 high. The three competition elements are nested straight into it and
    // have no members here.
    auto map = compete.Child("Map", ContainerSize(), Pravix::Fill());
    map.Image("map_cali").Fill().Clipping();
    map.Nest<JoinCompetitionUIA>("Join Competition");
    map.Nest<OngoingCompetitionUIA>("Ongoing Competition", {.m_triangleDown = false});
    map.Nest<HostCompetitionUIA>("Host Competition");
}

// Of the fixed 240, this padding leaves 200 for the buttons, and the pair's own padding leaves 160
// for the two inside it.
void MainMenuFinalUIA::BuildBottom(ElementBuilder column) {
    auto bottom =
        column.Child("Bottom", Pravix::Fill(), FixedSize(240), List().Spacing(30)).Padding(Lbrt(30, 20, 30, 20));
    bottom.Nest<MentorsButtonUIA>("Mentors").As(Mentors);
    // The two buttons overlap. The home level's button takes the pair's least width, which leaves room for its picture.
    auto pair = bottom
                    .Child("Rank Progression & Home Level", ContentSize().MinSize(HOME_LEVEL_WIDTH), ContainerSize(),
                           List().Spacing(-60))
                    .Padding(Lbrt(0, 20, 0, 20));
    // The spacing of -60 is part of the pair's content width: buttons 300 and 310 wide make 550,
    // while two of 250 make 440 and are raised to the minimum of 520.
    pair.Nest<RankProgressionButtonUIA>("Rank Progression Button").As(RankProgressionButton);
    pair.Nest<HomeLevelButtonUIA>("Play Home Level").As(PlayHomeLevel);
    // An empty element that takes the spare width and so pushes the shop button to the right end.
    bottom.Child("Middle Content", Pravix::Fill(), ContainerSize());
    // A second shop button. The exposed ShopButton is the one built in BuildMidContent, so changes
    // made through it do not reach this one.
    bottom.Nest<ShopButtonUIA>("Shop Button");
}

// Lays out much the same blocks as MainMenu2UIA, but the panels built here are given no key, so
// they show a label without opening anything.
MenuSkeleton::MenuSkeleton(UIElement parent, Params params) : MenuSketchAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize());
    HiddenWireframe(base, m_baseElementGraphics);

    // The slanted edge comes from the fill and not from a picture: 60 percent of a plain image is
    // drawn, cut at an angle of 200.
    base.Child("Diagonal", ContainerSize().MaxSize(1920).Offset(699), ContainerSize().IgnoreLayout())
        .Image("default")
        .Color("222222")
        .FillAngle(200)
        .FillAmount(0.6f);

    auto content = base.Child("Content", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL, Alignment::MAX));
    auto topBar = content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    topBar.Nest<BonusProgressionUIA>("Bonus Progression");
    topBar.Nest<ResourceBarUIA>("Resources");
    BuildPlayerInfo(topBar, {Use(p.m_playerLevel), Use(p.m_playerName), Use(p.m_playerLevelProgress),
                             Text::VerticalAlignment::MIDDLE});

    // The offset of -100 equals the first bar's greatest height, so this bar begins where that one
    // ends; change the two together.
    auto topBar2 =
        content.Child("Top Bar 2", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-100))
            .Padding(Lbrt(15, 0, 15, 0));
    auto topRight = TopRightButtons(topBar2, 30);
    MenuLabel(Panel(topRight.Child("Settings", FixedSize(200), ContainerSize()))
                  .Child("Text", ContainerSize(), ContainerSize()),
              "Settings", "settings");
    MenuLabel(Panel(topRight.Child("Messaging", FixedSize(200), ContainerSize()))
                  .Child("Text", ContainerSize(), ContainerSize()),
              "Messages", "messages");

    auto challenges =
        content.Child("Challenges Container", ContainerSize(), ContainerSize().MaxSize(120))
            .Child("Challenges", ContainerSize().MaxSize(700).PivotAndAlignment(1), ContainerSize().MaxSize(80));
    challenges.Image("default")
        .Color("2C82ED")
        .Gradient("E48E05", "F2BA24", Axle::VERTICAL)
        .UseGradient()
        .FillAngle(202)
        .FillAmount(0.95f);
    // The text goes on the same element as the slanted fill, not on a child, so both share one
    // box.
    MockText(challenges, "CHALLENGES").TextId("challenges").Size(42).Weight(0.2f).Center().Middle().Underlay();

    auto bottom = content.Child("Bottom", ContainerSize(), Pravix::Fill(), List());
    auto left = bottom
                    .Child("Left Side", ContainerSize(0.5f).PivotAndAlignment(0), ContainerSize(),
                           List(Axle::VERTICAL, Alignment::MAX).Spacing(30))
                    .Padding(Lbrt(0, 30, 0, 0));
    // Each block takes 40 percent of the left column, which is itself half of the row: in a row
    // 1000 wide, the column has 500 and a block 200.
    const auto block = [&](const char* name, const char* label, const char* id) {
        auto element = Panel(left.Child(name, ContainerSize(0.4f).PivotAndAlignment(0), FixedSize(120)).DebugDraw());
        MenuLabel(element.Child("Text", ContainerSize(), ContainerSize()), label, id);
    };
    block("Customize", "customize", "customize");
    block("Tricks", "tricks", "tricks");
    block("Home Level", "home level", "home_level");
    BuildRightSide(bottom);
    Initialized(base);
}

void MenuSkeleton::BuildRightSide(ElementBuilder bottom) {
    auto& p = m_parameters;
    auto right = bottom
                     .Child("Right Side", ContainerSize(0.5f).PivotAndAlignment(1), ContainerSize(),
                            List(Axle::VERTICAL, Alignment::CENTER).Spacing(30))
                     .Padding(Lbrt(0, 20, 0, 0));
    // The height is the sum of its two parts: 180 for the button at the bottom and up to 80 for
    // the league's progress above it. Raising either without this number makes them overlap.
    auto play = right.Child("Play Button Container", ContainerSize(), FixedSize(260));
    auto playButton =
        Panel(play.Child("Play Button 1", ContainerSize(), FixedSize(180).PivotAndAlignment(0)).DebugDraw(), MENU_BLUE);
    // The big labels take their wording from the texts; until it arrives they read as built.
    MenuLabel(playButton.Child("Text", ContainerSize(), ContainerSize()), "play", Use(p.m_play))
        .Size(200)
        .AutoSizeMax(200);

    // Follows the container's width but stays between 400 and 580. It is aligned to the right edge
    // and then moved 30 back from it.
    auto league = play.Child("League Progression", ContainerSize().SizeLimit(400, 580).PivotAndAlignment(1).Offset(-30),
                             ContainerSize().MaxSize(80).PivotAndAlignment(1), List(Axle::VERTICAL, Alignment::MAX))
                      .DebugDraw();
    MockText(league.Child("League Title", ContainerSize(), ContainerSize(0.49f).PivotAndAlignment(1)),
             Use(p.m_currentLeague))
        .Color("FFFFFF")
        .Size(50)
        .AutoSize()
        .Center()
        .Bottom()
        .Underlay();
    // The padding is given in shares, not units: at 580 wide, 0.1 on each side takes 58 and leaves
    // 464 for the bar, with the icons at its ends.
    auto barContainer = league.Child("Progress Bar Container", ContainerSize(), Pravix::Fill(),
                                     Layout().RelativePadding(Lbrt(0.1f, 0.3f, 0.1f, 0)));
    auto bar = barContainer.Child("Progress Bar", ContainerSize(), ContainerSize());
    // The dark fill stays whole as the track, while the gradient over it is cut to
    // m_leagueProgression. Both sit on the bar itself, where BuildPlayerInfo uses a child for the
    // filler.
    FlatFill(bar).Color("333333");
    FlatFill(bar).Gradient("888888", "FFFFFF", Axle::HORIZONTAL).UseGradient().FillAmount(Use(p.m_leagueProgression));
    // Places an icon at the start of the container for an alignment of 0 and at its end for 1.
    // Heights above 1 make it taller than the container, and the turn of 45 degrees stands it on a
    // corner.
    const auto icon = [&](const char* name, float alignment, float height, Color from, Color to,
                          Setting<std::string> frame) {
        auto element = barContainer.Child(name, AspectRatio().Alignment(alignment), ContainerSize(height).Pivot(0.3f));
        element.Transform().Rotation(45);
        element.Image(frame).Gradient(from, to, Axle::VERTICAL).UseGradient();
    };
    icon("Current League Icon", 0, 2.2f, "485C6B", "B0EFFF", Use(p.m_currentLeagueIcon));
    icon("Next League Icon", 1, 1.2f, "BD6722", "FFC600", Use(p.m_nextLeagueIcon));

    auto events =
        Panel(right.Child("Events Button", ContainerSize(0.6f).PivotAndAlignment(1), FixedSize(120)), MENU_BLUE);
    // m_events is passed as the text id, not as the wording, just like m_play above; a parameter
    // holding a plain caption would be used as an id.
    MenuLabel(events.Child("Text", ContainerSize(), ContainerSize()), "events", Use(p.m_events))
        .Size(120)
        .AutoSizeMax(120);
    // Unlike the play and events labels, this one has a fixed id, so no parameter can point it to
    // another text.
    auto shop = Panel(right.Child("Shop Button", ContainerSize(0.4f).PivotAndAlignment(1), FixedSize(120)), MENU_BLUE);
    MenuLabel(shop.Child("Text", ContainerSize(), ContainerSize()), "shop", "shop").Size(120).AutoSizeMax(120);
}

}  // namespace Scrimlands
