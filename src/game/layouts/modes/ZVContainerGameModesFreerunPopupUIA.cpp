/*
 * Builds a dialog card with the freerun notice and, over its lower part, a strip with one button
 * that opens Discord. The constructor makes the card and hands its padded content element to
 * Announcement, which adds the texts and the picture. The button follows, and As publishes the
 * parts along the way, before Initialized closes the build.
 */
#include "game/layouts/modes/ZVContainerGameModesFreerunPopupUIA.h"

#include "game/layouts/common/Dialog.h"

namespace Scrimlands {

namespace {

// Holds the look both texts share; callers chain on what differs, the text id and the size.
TextBuilder Message(ElementBuilder element, std::string_view content) {
    return element.Text(content).Font(FontPaths::COND_BOLD).Color("000000").Center().Middle().LineSpace(0.2f).Wrap();
}

void Announcement(ElementBuilder content) {
    content.Child("background").Padding(Lrtb(12, 12, 6, 6)).Image(Solids::RECT).Stretch(4);
    auto notice = content.Child("text 1", ContainerSize(0.75f), GraphicsSize().Alignment(0.8f));
    Message(notice,
            "Freerun is not yet available. To keep up with updates, join Discord.\nAll updates will be posted there.")
        .TextId("freerun_not_available")
        .Size(24);

    auto row = content.Child("text_container", ContainerSize(), ContainerSize(0.39f).Alignment(0.42f),
                             List().Alignment(Alignment::CENTER).Spacing(30));
    row.Padding(Lrtb(0, 75, 0, 0));
    row.Child("freerun_image", FixedSize(330).PivotAndAlignment(0), AspectRatio())
        .Image("images/sportselection/sport_freerun_illustration_small");
    // Takes the width the picture leaves: at the full 1000 that is 1000 - 14 - 75 - 330 - 30 =
    // 551.
    auto call = row.Child("text", Fill(), GraphicsSize().Alignment(0.62f));
    Message(call, "JOIN DISCORD TO STAY INFORMED!!").TextId("join_discord_text").Size(38);
}

}  // namespace

REGISTER_LAYOUT(ZVContainerGameModesFreerunPopupUIA);

ZVContainerGameModesFreerunPopupUIA::ZVContainerGameModesFreerunPopupUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize().MaxSize(1000), ContainerSize().MaxSize(600));
    auto card = base.Child("container").Layer(2).As(Container);
    DialogPlate(card).As(ContainerGraphics);
    Announcement(card.Child("content_container").Padding(7).As(ContentContainer));
    DropShadow(card, Solids::ROUNDED_RECT).Stretch();

    auto row = base.Child("button_container", ContainerSize(), ContainerSize().MaxSize(130).PivotAndAlignment(0));
    // The card fills the whole base, so this strip overlaps it; layer 4 against the card's 2 keeps
    // the button in front.
    row.Padding(Lrtb(80, 80, 0, 40)).Layer(4).As(ButtonContainer);
    auto button = row.Child("button", ContainerSize(), FixedSize()).Layer(1).As(Button);
    DialogPlate(button).As(ButtonGraphics);
    button.Button("open_discord").As(ButtonController);
    ButtonContent(button).As(ContentContainer1);
    ButtonFrame(button);
    Initialized(base);
}

}  // namespace Scrimlands
