/*
 * Builds the two screens that follow a run, one after a bail and one after a victory. Both begin
 * with Frame, add their own content, and end with BottomBar, which creates the way back and the
 * widget column and binds them straight to the handles of the screen it is given. BottomBar
 * answers the back button, so a screen can still dress it: the bail screen adds two fills, the
 * victory screen leaves it as it is.
 */
#include "game/layouts/run/RunEndScreens.h"

#include "game/layouts/buttons/ClaimButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/jams/Leaderboards.h"
#include "game/layouts/missions/MissionsPanel.h"
#include "game/layouts/run/ChallengeUIA.h"
#include "game/layouts/run/ScoreUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(BailedUIA);
REGISTER_LAYOUT(VictoryUIA);

namespace {

/// The two screens' way back to the lobby.
struct BackButtonLook {
    // Upper limits: the button takes its size from the bar and stops growing here.
    float maxWidth;
    float maxHeight;
    float textSize;
    const char* font;  // null keeps the text's own
    // Handed on without the null test that the font gets, so a look has to name a preset.
    const char* preset;
};

/// The frame that both screens share: a margin, an empty top bar, then the screen's content.
ElementBuilder Frame(ElementBuilder base) {
    auto container = base.Child("Container").Padding(20);
    container.Child("Top Bar", ContainerSize(), FixedSize(140).PivotAndAlignment(1), List().Spacing(20));
    return container;
}

// Binds the outer button, with key "back", to the controller. The text inside is a button too,
// with its own key "return_to_game", and gets no handle. The answer is the outer element, ready
// for fills.
ElementBuilder BackButton(ElementBuilder bar, const BackButtonLook& look, Exposed<Button>& controller) {
    auto button = bar.Child("Back Button", ContainerSize().MaxSize(look.maxWidth),
                            ContainerSize().MaxSize(look.maxHeight).PivotAndAlignment(0), List(Axle::VERTICAL))
                      .ConsumePointer();
    button.Button("back").As(controller);
    auto text = button.Child("text", ContainerSize(), Fill());
    auto lettering =
        text.Text("Return to\nLobby").TextId("return_to_game").Size(look.textSize).Center().Middle().Wrap();
    if (look.font) lettering.Font(look.font);
    lettering.Preset(look.preset);
    text.Button("return_to_game");
    return button;
}

/// The bottom bar with the way back and the column of run-end widgets; the caller adds the back button's looks.
template <class Screen>
ElementBuilder BottomBar(ElementBuilder container, Screen& screen, const BackButtonLook& look) {
    // Works for a screen class that has handles with the names used below; a screen that lacks one
    // fails to compile. A new widget for both screens therefore needs a handle in both classes.
    auto bar =
        container.Child("Bottom Bar", ContainerSize(), ContainerSize(), List().Alignment(Alignment::MAX).Spacing(20));
    // Two handles for one button: the controller is bound inside the helper, the element here.
    auto back = BackButton(bar, look, screen.BackButtonController).As(screen.BackButton);
    auto column = bar.Child("Button Container", ContentSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(15))
                      .As(screen.ButtonContainer);
    // The type of column depends on the template parameter, so the word template is needed for the
    // compiler to read the angle bracket as an argument list. The order of these calls is the
    // order in the column.
    column.template Nest<MissionsUIA>("Missions").As(screen.Missions);
    column.template Nest<ChallengeUIA>("Challenge").As(screen.Challenge);
    column.template Nest<StartRunButtonUIA>("Start Button", {.m_actionKey = "restart", .m_text = "Restart"})
        .As(screen.StartButton);
    column.template Nest<ClaimButtonUIA>("Claim Button").As(screen.ClaimButton);
    return back;
}

}  // namespace

// The parameters move into the base class first, so the body reads m_parameters and not the
// emptied argument.
BailedUIA::BailedUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent).Interactable(false);
    auto container = Frame(base);
    auto content =
        container
            .Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(15))
            .As(Content);
    HeadingText(content.Child("Title", ContainerSize(), GraphicsSize()).Interactable(false), "Bailed!")
        .TextId("bailed")
        .Size(220)
        .Center()
        .Uppercase()
        .Underlay()
        .UnderlayWeight(0.12f);
    // Tied to the parameter with Use; SetParameterBailText changes the same field through Set and
    // does not touch the text itself.
    BodyText(content.Child("Copy", ContainerSize(), GraphicsSize()).Interactable(false), Use(m_parameters.m_bailText))
        .Size(50)
        .Center();
    content.Child("Spacer", ContainerSize(), ContainerSize().MaxSize(340)).Interactable(false);

    // Up to 340 wide and 180 high with lettering of size 40; the null font leaves the lettering
    // with its own.
    auto back = BottomBar(container, *this, {340, 180, 40, nullptr, Presets::HEADING});
    // Both images sit on the same back button, a dark surface and a second fill that draws edges
    // alone, and each has its own handle for later recolouring.
    FlatFill(back).Color("1E1F1F").As(BackButtonGraphics);
    FlatFill(back).Seams(8).OnlyEdges().As(BackButtonGraphics1);
    Initialized(base);
}

VictoryUIA::VictoryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Takes the pointer for the whole screen, where the bail screen makes its base not
    // interactable.
    auto base = Base(parent).ConsumePointer();
    auto container = Frame(base);
    auto content = container.Child("Content", ContainerSize(), ContainerSize(),
                                   List(Axle::VERTICAL, Alignment::CENTER).Spacing(15));
    content.Nest<ScoreUIA>("Score", {.m_challengeVisible = true}).As(Score);
    content.Child("Copy", ContainerSize(), GraphicsSize())
        .Active(false)
        .Text(Use(m_parameters.m_victoryText))
        .TextId("")
        .Font("Arial")
        .Size(50)
        .Center();
    // The outer element reserves a fixed height of 500 and the leaderboard sits inside it. As
    // follows Nest, so the handle is the leaderboard and not the spacer.
    content.Child("Spacer", ContentSize(), FixedSize(500)).Nest<LeaderboardUIA>("Leaderboard").As(Leaderboard);
    // The answered button is not needed here, because this screen gives it no fills.
    BottomBar(container, *this, {350, 150, 50, "Arial", "default"});
    // Hangs on the base and not on the container, so the margin of 20 does not apply. It covers a
    // quarter of the width and half of the height, in the corner at the far end of both axes.
    base.Child("MissionsContainer", ContainerSize(0.25f).PivotAndAlignment(1),
               ContainerSize(0.5f).PivotAndAlignment(1));
    Initialized(base);
}

}  // namespace Scrimlands
