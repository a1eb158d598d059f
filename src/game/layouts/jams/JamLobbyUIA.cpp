#include "game/layouts/jams/JamLobbyUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/buttons/ClaimButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/jams/JamOverviewWindowUIA.h"
#include "game/layouts/menu/CatalogMenus.h"
#include "game/layouts/missions/MissionsPanel.h"
#include "game/layouts/run/ChallengeUIA.h"
#include "game/layouts/run/CommunicatorUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "game/layouts/track/TrackOverviewWidgets.h"

namespace Scrimlands {

namespace {

constexpr float AUTOFILL_WIDTH = 240;

}  // namespace

REGISTER_LAYOUT(JamLobbyUIA);

JamLobbyUIA::JamLobbyUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    FlatFill(base).Visible(false).As(BaseElementGraphics);
    base.Child("Touch Area").As(TouchArea);

    auto lobby = base.Child("Lobby Parent", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX).Spacing(14))
                     .As(LobbyParent);
    lobby.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1))
        .Padding(Lbrt(20, 0, 20, 20))
        .Nest<BackButtonUIA>("Back Button")
        .As(BackButton);
    auto content = lobby.Child("Content", ContainerSize(), Fill()).Padding(Lbrt(0, 140, 0, 0)).As(Content);
    content.Nest<JamOverviewWindowUIA>("Jam Overview Window", {.m_jamWindowHeader = "FINAL RESULTS"})
        .As(JamOverviewWindow);
    content.Child("Right Side", ContentSize().PivotAndAlignment(1), ContainerSize());
    BuildBottom(content);
    Initialized(base);
}

void JamLobbyUIA::BuildBottom(ElementBuilder content) {
    auto bottom = content.Child("Bottom", ContainerSize().PivotAndAlignment(0), ContainerSize().IgnoreLayout(),
                                List().Alignment(Alignment::CENTER).ReverseOrder(true));
    BuildButtons(bottom);
    BuildMiniNavi(bottom);
    auto tricks = bottom.Child("Tricks Menu Container", FixedSize(700), ContainerSize()).As(TricksMenuContainer);
    tricks.Nest<TricksMenuUIA>("Tricks Menu").As(TricksMenu);
    bottom.Child("Communicator Container", ContainerSize().MaxSize(240).PivotAndAlignment(0), ContainerSize())
        .Active(false)
        .Padding(Lbrt(30, 0, 0, 0))
        .As(CommunicatorContainer)
        .Nest<CommunicatorUIA>("Communicator", {.m_listVisible = false});
}

void JamLobbyUIA::BuildButtons(ElementBuilder bottom) {
    auto side =
        bottom.Child("Right Side", ContainerSize().MaxSize(380), ContainerSize(), List(Axle::VERTICAL).Spacing(12));
    auto back = side.Child("Back Button", ContainerSize().MaxSize(350),
                           ContainerSize().MaxSize(150).PivotAndAlignment(0), List(Axle::VERTICAL))
                    .Padding(15)
                    .DebugDraw()
                    .ConsumePointer()
                    .As(BackButton1);
    back.Button("back").As(BackButtonController);
    auto label = back.Child("text", ContainerSize().PivotAndAlignment(1), Fill()).DebugDraw();
    label.Text("Return to\nLobby").TextId("return_to_game").Size(50).Font("Arial").Wrap().Center().Middle();
    label.Button("return_to_game");

    auto buttons = side.Child("Button Container", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(15))
                       .Padding(Lbrt(20, 20, 20, 0))
                       .As(ButtonContainer);
    buttons.Nest<MissionsUIA>("Missions").As(Missions);
    buttons
        .Nest<ChallengeUIA>("Challenge",
                            {.m_sportLevelText = "Freerun", .m_challengeActive = true, .m_challengePending = false})
        .As(Challenge);
    buttons.Nest<StartRunButtonUIA>("Start Button").As(StartButton);
    buttons.Nest<ClaimButtonUIA>("Claim Button").As(ClaimButton);
}

void JamLobbyUIA::BuildMiniNavi(ElementBuilder bottom) {
    auto& p = m_parameters;
    auto navi = bottom.Child("MiniNavi Container", Fill(), ContainerSize()).Padding(Lbrt(0, 20, 0, 0));
    auto autofill =
        navi.Child("Autofill", ContainerSize(0.75f).SizeLimit(AUTOFILL_WIDTH, AUTOFILL_WIDTH).PivotAndAlignment(1),
                   FixedSize(80).PivotAndAlignment(0).Offset(140))
            .Padding(10)
            .Active(Use(p.m_autofillVisible))
            .ConsumePointer()
            .As(Autofill);
    FlatFill(autofill).Color("FFC73E").As(AutofillGraphics);
    FlatBorder(autofill, 10).Clipping().As(AutofillGraphics1);
    autofill.Button("autofill").As(AutofillController);
    BodyText(autofill.Child("Text", ContainerSize(0.76f), Fill()).DebugDraw(), "Autofill")
        .TextId("autofill")
        .Color("000000")
        .Size(48)
        .LineSpace(-0.2f)
        .Wrap()
        .Center()
        .Middle();
    navi.Nest<TrackOverviewBottomUIA>("Track Overview Bottom").As(TrackOverviewBottom);
}

}  // namespace Scrimlands
