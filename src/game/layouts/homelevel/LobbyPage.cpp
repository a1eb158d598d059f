/*
 * Builds the lobby page that its derived classes share, with a LobbyLook deciding the differences.
 * BuildPage lays a top bar over the content, puts the jam window into the content and then a row
 * across it, which BuildRightSide and BuildMiniNavi fill in part. The members are bound along the
 * way, so they are of use only after BuildPage has run. The look is read during building and not
 * kept.
 */
#include "game/layouts/homelevel/LobbyPage.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/buttons/ClaimButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/jams/JamOverviewWindowUIA.h"
#include "game/layouts/menu/CatalogMenus.h"
#include "game/layouts/missions/MissionsPanel.h"
#include "game/layouts/run/ChallengeUIA.h"
#include "game/layouts/run/CommunicatorUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "game/layouts/track/TrackOverviewWidgets.h"

namespace Scrimlands {

namespace {

constexpr char LOBBY_FONT[] = "Arial";

// Returns the same element either way, so it can wrap the middle of a chain of calls.
ElementBuilder Outlined(ElementBuilder element, const LobbyLook& look) {
    return look.debugOutlines ? element.DebugDraw() : element;
}

}  // namespace

// The base constructor builds nothing, so a derived constructor has to call this once. A null
// `content` or `overview` leaves that part built but not exposed.
void LobbyPageUIA::BuildPage(UIElement parent, const LobbyLook& look, Exposed<UIElement>* content,
                             Exposed<JamOverviewWindowUIA>* overview) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    // Only the image is hidden; the element stays active, and with it the whole page under it.
    auto backdrop = base.Image("default").Stretch().Visible(false).As(BaseElementGraphics);
    if (look.hiddenBackground) backdrop.Color(*look.hiddenBackground);
    base.Child("Touch Area", ContainerSize(), ContainerSize()).As(TouchArea);

    // The top bar takes up to 120 and the content fills the rest: of a height of 1000, 1000 - 120
    // - 14 = 866.
    auto lobby = base.Child("Lobby Parent", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX).Spacing(14))
                     .As(LobbyParent);
    auto top = lobby.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1))
                   .Padding(Lbrt(20, 0, 20, 20));
    if (look.resourceBar) top.Nest<ResourceBarUIA>("Resource Bar");
    top.Nest<BackButtonUIA>("Back Button").As(BackButton);

    // The 140 at the bottom holds the jam window up. The row called "Bottom" ignores the layout
    // vertically, so it still gets the full height.
    auto middle = lobby.Child("Content", ContainerSize(), Fill()).Padding(Lbrt(0, 140, 0, 0));
    if (content) middle.As(*content);
    auto window = middle.Nest<JamOverviewWindowUIA>("Jam Overview Window", {.m_jamWindowHeader = "FINAL RESULTS"});
    if (overview) window.As(*overview);
    // Nothing is put in here. The filled "Right Side" is the one inside the bottom row.
    middle.Child("Right Side", ContentSize().PivotAndAlignment(1), ContainerSize());

    // It lies over the rest of the content, and lists its parts from the right.
    auto bottom = middle.Child("Bottom", ContainerSize().PivotAndAlignment(0), ContainerSize().IgnoreLayout(),
                               List().Alignment(Alignment::CENTER).ReverseOrder(true));
    // The order is reversed, so the first part added stands at the right: buttons, navigation,
    // tricks menu, communicator. Swapping these calls moves the parts on screen.
    BuildRightSide(bottom, look);
    BuildMiniNavi(bottom, look);
    // The menu is built even when its container is hidden, so TricksMenu is bound on every page.
    bottom.Child("Tricks Menu Container", FixedSize(700), ContainerSize())
        .Active(look.tricksMenuShown)
        .As(TricksMenuContainer)
        .Nest<TricksMenuUIA>("Tricks Menu")
        .As(TricksMenu);
    // Two things are hidden here: the container and the communicator's list. Activating the
    // container leaves the list closed.
    bottom.Child("Communicator Container", ContainerSize().MaxSize(240).PivotAndAlignment(0), ContainerSize())
        .Padding(Lbrt(30, 0, 0, 0))
        .Active(false)
        .As(CommunicatorContainer)
        .Nest<CommunicatorUIA>("Communicator", {.m_listVisible = false});
    Initialized(base);
}

void LobbyPageUIA::BuildRightSide(ElementBuilder bottom, const LobbyLook& look) {
    auto right =
        bottom.Child("Right Side", ContainerSize().MaxSize(380), ContainerSize(), List(Axle::VERTICAL).Spacing(12));
    // The page has two back controls: BackButton is the nested one in the top bar, BackButton1 is
    // this one.
    auto back = Outlined(right
                             .Child("Back Button", ContainerSize().MaxSize(350),
                                    ContainerSize().MaxSize(150).PivotAndAlignment(0), List(Axle::VERTICAL))
                             .Padding(15)
                             .ConsumePointer()
                             .As(BackButton1),
                         look);
    back.Button("back").As(BackButtonController);
    auto label = Outlined(back.Child("text", ContainerSize().PivotAndAlignment(1), Fill()), look);
    label.Text("Return to\nLobby").TextId("return_to_game").Font(LOBBY_FONT).Size(50).Center().Middle().Wrap();
    // The label answers a tap of its own, before the button around it.
    label.Button("return_to_game");

    auto buttons =
        look.buttonsFollowContent
            ? right.Child("Button Container", ContentSize(), ContentSize().PivotAndAlignment(0),
                          List(Axle::VERTICAL).Spacing(15))
            : right.Child("Button Container", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(15));
    buttons.Padding(Lbrt(20, 20, 20, 0)).As(ButtonContainer);
    buttons.Nest<MissionsUIA>("Missions").As(Missions);
    // A string_view does not turn into a std::string by itself, hence the explicit copy.
    buttons
        .Nest<ChallengeUIA>("Challenge",
                            {.m_sportLevelText = std::string(look.challengeSportLevel), .m_challengeActive = true})
        .As(Challenge);
    buttons.Nest<StartRunButtonUIA>("Start Button").As(StartButton);
    buttons.Nest<ClaimButtonUIA>("Claim Button").As(ClaimButton);
}

void LobbyPageUIA::BuildMiniNavi(ElementBuilder bottom, const LobbyLook& look) {
    auto& p = m_parameters;
    // This part fills what the others leave: in a row 1920 wide where only the right column takes
    // room, 1920 - 380 = 1540.
    auto navi = bottom.Child("MiniNavi Container", Fill(), ContainerSize()).Padding(Lbrt(0, 20, 0, 0));
    // The visibility is the one parameter that the page reads, and it goes in through Use so that
    // its setter can reach it.
    auto autofill = navi.Child("Autofill", ContainerSize(0.75f).SizeLimit(240, 240).PivotAndAlignment(1),
                               FixedSize(80).PivotAndAlignment(0).Offset(140))
                        .Padding(10)
                        .Active(Use(p.m_autofillVisible))
                        .ConsumePointer()
                        .As(Autofill);
    auto plate = autofill.Image("default").Stretch().As(AutofillGraphics);
    if (look.autofillFill) plate.Color(*look.autofillFill);
    // A second image on the same element, drawn as edges 10 wide. It comes after the plate so that
    // the rim lies over the fill.
    auto rim = autofill.Image("default").Stretch(10).OnlyEdges().Clipping().As(AutofillGraphics1);
    if (look.autofillRim) rim.Color(*look.autofillRim);
    autofill.Button("autofill").As(AutofillController);
    Outlined(autofill.Child("Text", ContainerSize(0.76f), Fill()), look)
        .Text("Autofill")
        .TextId("autofill")
        .Font(look.autofillFont)
        .Preset(look.autofillPreset)
        .Color("000000")
        .Size(48)
        .Center()
        .Middle()
        .LineSpace(-0.2f)
        .Wrap();
    navi.Nest<TrackOverviewBottomUIA>("Track Overview Bottom").As(TrackOverviewBottom);
}

}  // namespace Scrimlands
