/*
 * Assembles the trick editing menu once, in the constructor, as a tree of named elements under one
 * base. The trick list, the lobby column and the floating cards are siblings there, and BuildLobby
 * hands its own builder on to BuildBottom for the button row. Elements meant to be reached from
 * elsewhere are bound to the Exposed members with As along the way. Of the parameters only
 * m_swapSpotVisible is read, and it drives the Visible of the left arrow.
 */
#include "game/layouts/tricks/EditTricksVerticalUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/events/ChallengesButtonUIA.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "game/layouts/tokens/ResourceWidgets.h"
#include "game/layouts/tricks/EarlierIngameCards.h"
#include "game/layouts/tricks/TrickList.h"
#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

REGISTER_LAYOUT(EditTricksVerticalUIA);

namespace {

constexpr char ARROW_COLOR[] = "FFFFFF55";

// Returns the text builder so that a caller can go on chaining, as the labels with a TextId do.
TextBuilder ButtonLabel(ElementBuilder element, std::string_view text) {
    return element.Text(text).Font("Arial").Size(50).Center().Middle();
}

}  // namespace

EditTricksVerticalUIA::EditTricksVerticalUIA(UIElement parent, Params params) : MenuSketchAssembly(std::move(params)) {
    // All builders hang from the base, so it comes first; Initialized closes the work once the
    // whole tree stands.
    auto base = Base(parent, ContainerSize(), ContainerSize());
    HiddenWireframe(base, BaseElementGraphics);
    base.Nest<TrickList>("Trick List");
    BuildLobby(base);
    BuildCards(base);
    Initialized(base);
}

void EditTricksVerticalUIA::BuildLobby(ElementBuilder base) {
    // What is done to LobbyParent reaches the top bar, the challenges and the bottom row, but not
    // the trick list or the cards, which hang from the base.
    auto lobby = base.Child("Lobby Parent", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL, Alignment::MAX))
                     .As(LobbyParent);
    auto top = lobby.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    top.Nest<BonusProgressionUIA>("Bonus Progression");
    top.Nest<ResourceBarUIA>("Resources");
    top.Nest<BackButtonUIA>("Back Button");
    lobby
        .Child("Challenges Container", ContainerSize(0.4f).PivotAndAlignment(1),
               ContainerSize().MaxSize(120).Alignment(0.85f))
        .Nest<ChallengesButtonUIA>("Challenges Button");
    BuildBottom(lobby);
}

void EditTricksVerticalUIA::BuildBottom(ElementBuilder lobby) {
    // Inactive from the start, which keeps the three buttons inside hidden as well.
    auto bottom = lobby.Child("Bottom", ContainerSize(), Pravix::Fill(), List()).Active(false);
    // The chain runs on through Child, so plan ends up as the button, not as the left side.
    auto plan = bottom.Child("Left Side", ContainerSize(0.5f), ContainerSize())
                    .Padding(Lbrt(50, 25, 0, 0))
                    .Child("Plan Run Button", ContainerSize().MaxSize(300).PivotAndAlignment(0),
                           ContainerSize().MaxSize(100).PivotAndAlignment(0));
    plan.Button("plan_run");
    ButtonLabel(plan.Child("Text"), "Plan Run");

    auto right = bottom.Child("Right Side", Pravix::Fill(), ContainerSize(),
                              List(Axle::VERTICAL).Spacing(30).Padding(Lbrt(0, 30, 50, 0)));
    // At its full height of 150, the padding of 15 on each side leaves 120 for the label and the
    // claim line.
    auto next = right.Child("Next Level Button", ContainerSize().MaxSize(350).PivotAndAlignment(1),
                            ContainerSize().MaxSize(150), List(Axle::VERTICAL).Padding(15));
    next.Button("next_level");
    ButtonLabel(next.Child("Next Level", ContainerSize().PivotAndAlignment(1), Pravix::Fill()), "Next Level")
        .TextId("next_level");
    next.Child("Claim", ContainerSize().PivotAndAlignment(1), Pravix::Fill(0.66f))
        .Text("Claim Rewards!")
        .TextId("claim_rewards")
        .Font("Arial")
        .Center();
    auto start = right.Child("Start Run", ContainerSize().MaxSize(350).PivotAndAlignment(1),
                             ContainerSize().MaxSize(200), List(Axle::VERTICAL).Padding(15));
    start.Button("start_run");
    ButtonLabel(start.Child("Next Level", ContainerSize().PivotAndAlignment(1), Pravix::Fill()), "Start Run")
        .TextId("start_run");
}

void EditTricksVerticalUIA::BuildCards(ElementBuilder base) {
    auto& p = m_parameters;
    // A base of 1000 by 2000 gives the row 700 by 1100. The children stand in the order they are
    // added, so the slots must stay between the arrows.
    auto cards = base.Child("Floating Trick Cards", ContainerSize(0.7f).PivotAndAlignment(1),
                            ContainerSize(0.55f).PivotAndAlignment(1), List().Alignment(Alignment::CENTER).Spacing(40));
    cards.Child("Left Arrow", FixedSize(), FixedSize())
        .As(LeftArrow)
        .Image("next_spot_arrow")
        .Color(ARROW_COLOR)
        .Rotation(Image::Rotation::CLOCKWISE_180)
        .Visible(Use(p.m_swapSpotVisible))
        .As(LeftArrowGraphics);
    // Fields that are not named here keep the slot's defaults: the second slot changes nothing but
    // its empty colour.
    cards.Nest<TrickCardSlot>("Trick Card Slot", {.m_maxSize = 260, .m_filledSlot = true});
    cards.Nest<TrickCardSlot>("Trick Card Slot 1", {.m_emptySlotColor = "00000055"});
    cards.Child("Right Arrow", FixedSize(), FixedSize())
        .As(RightArrow)
        .Image("next_spot_arrow")
        .Color(ARROW_COLOR)
        .As(RightArrowGraphics);
}

}  // namespace Scrimlands
