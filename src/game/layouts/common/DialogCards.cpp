/*
 * Assembles whole dialogs from the pieces in Dialog.h: the framed card, the strips for its buttons
 * and the popups that cover it. As elements are made, As ties them to the fields of the caller's
 * parts record, which is how a layout reaches them afterwards. Both popups start with PopupMessage
 * for the plate and the text, then add their buttons along the bottom, and finish with the shadow.
 * ExitConfirmation makes its own popup through CoveringPopup, while NetworkError fills one that
 * the caller has made.
 */
#include "game/layouts/common/DialogCards.h"

namespace Scrimlands {

namespace {

// Answers the text builder, so that each popup can add its own text id after the shared styling.
// The text spans from 0.3 to 0.9 of the content's height, which keeps the lower part free for the
// buttons.
TextBuilder PopupMessage(ElementBuilder popup, ErrorPopupParts& parts, float width, std::string_view message) {
    DialogPlate(popup.ConsumePointer().As(parts.ErrorPopup)).As(parts.ErrorPopupGraphics);
    auto content = ButtonContent(popup).As(parts.ContentContainer1);
    DialogBackground(content);
    return DialogText(content.Child("text", ContainerSize(width), Anchored(0.3f, 0.9f)), message)
        .Size(24)
        .LineSpace(0.5f)
        .Wrap();
}

void CardShadow(ElementBuilder card) {
    DropShadow(card, Solids::ROUNDED_RECT).Stretch();
}

}  // namespace

ContainerSize DialogWidth() {
    return ContainerSize().MaxSize(1000);
}

// With the default maximum of 600, a base in a container 500 high fills it, and one in a container
// 800 high stops at 600.
ContainerSize DialogHeight(float maximum) {
    return ContainerSize().MaxSize(maximum).IgnoreLayout();
}

ElementBuilder DialogCard(ElementBuilder base, Setting<Color> tint, DialogCardParts& parts, const Ruler& horizontal) {
    auto card = base.Child("container", horizontal, ContainerSize()).Layer(2).Tint(tint).As(parts.Container);
    DialogPlate(card).As(parts.ContainerGraphics);
    // The padding of 7 holds the white background in from the plate's edges, so that the black
    // plate shows around it as the frame.
    auto content = card.Child("content_container").Padding(7).As(parts.ContentContainer);
    DialogBackground(content);
    CardShadow(card);
    return content;
}

// Adds no background, unlike DialogLines, because DialogCard has already given the content its
// own.
ElementBuilder CardLines(ElementBuilder content) {
    return content.Child("text_container", ContainerSize(), ContainerSize(0.5f).Alignment(0.6f),
                         List(Axle::VERTICAL, Alignment::CENTER).Spacing(28));
}

ElementBuilder CardLines(ElementBuilder content, Bounds padding) {
    return content.Child("text_container", ContainerSize(), Anchored(),
                         List(Axle::VERTICAL, Alignment::CENTER).Spacing(28).Padding(padding));
}

ElementBuilder ButtonStrip(ElementBuilder parent, std::string_view name, float inset) {
    return parent.Child(name, ContainerSize(), ContainerSize().MaxSize(130).PivotAndAlignment(0))
        .Padding(Lrtb(inset, inset, 0, 40))
        .Layer(4);
}

// Keeps the list and the spacing of 20 from DialogButtonRow, but sets 80 at the sides over the 60
// given there. The 40 below is the same in both.
ElementBuilder ButtonRow(ElementBuilder parent, std::string_view name) {
    return DialogButtonRow(parent, name).Padding(Lrtb(80, 80, 0, 40));
}

// The controller is made from the plate's element, so `plate` must stay declared before
// `controller` in the struct: members are initialised in the order of their declaration, whatever
// the order written here.
RoundedButton::RoundedButton(ElementBuilder strip, std::string_view key, std::string_view caption,
                             std::string_view captionId)
    : plate(strip.Child("button").Image("images/solids/rounded_rect_10").Stretch(10).Color("DA0940")),
      controller(plate.Element().Button(key)) {
    plate.Element().Child("text").Text(caption).TextId(captionId).Font(FontPaths::MEDIUM).Center().Middle();
}

void RoundedButton::As(Exposed<UIElement>& element, Exposed<Image>& graphics, Exposed<Button>& button) const {
    plate.As(graphics).Element().As(element);
    controller.As(button);
}

ElementBuilder CoveringPopup(ElementBuilder base, Setting<bool> active, int layer) {
    // Pivot and alignment together keep the popup on the card it covers; by its centre it would hang below the card.
    return base.Child("error_popup", ContainerSize(0.9f), ContainerSize(0.9f).PivotAndAlignment(0.28f))
        .Active(active)
        .Layer(layer);
}

// The popup must already have its size and place, as CoveringPopup gives them, since nothing here
// sets either.
void NetworkError(ElementBuilder popup, ErrorPopupParts& parts, RetryParts& retry, const NetworkErrorStyle& style) {
    constexpr char MESSAGE[] =
        "Your network configuration is blocking the consent approval. Please remove the restriction, or connect to "
        "another WiFi/use mobile data directly.";
    PopupMessage(popup, parts, style.textWidth, MESSAGE).TextId("cmp_error_message_loca_id");
    // The later Layer(2) takes the place of the 4 that ButtonStrip sets.
    auto strip = ButtonStrip(popup, "retry_button", style.buttonInset).Layer(2).As(retry.RetryButton);
    RoundedButton(strip, "retry_button", "Retry Connection", style.retryTextId)
        .As(retry.Button, retry.ButtonGraphics, retry.ButtonController);
    CardShadow(popup);
}

void ExitConfirmation(ElementBuilder base, Setting<bool> active, ExitConfirmationParts& parts) {
    constexpr char MESSAGE[] = "Additional resources not yet downloaded.\nAre you sure you want to Exit the game?";
    // Layer 6 is above the 2 of a DialogCard and the 4 of a button row on the same base, so the
    // popup lies over both.
    auto popup = CoveringPopup(base, active, 6);
    PopupMessage(popup, parts, 0.75f, MESSAGE).TextId("exit_game_copy");
    auto row = ButtonRow(popup, "button_container 1").As(parts.ButtonContainer1);
    // The braces fill DialogButtonParts by position: element, plate, controller, content. The
    // first and the last have the same type, so swapping them would still compile and expose the
    // wrong elements.
    auto exit =
        DialogButton(row, "exit_button", DialogColors::DANGER,
                     {parts.ExitButton, parts.ExitButtonGraphics, parts.ExitButtonController, parts.ContentContainer2});
    // White replaces the black that DialogText sets, to stand out on the red face; the caption of
    // the cancel button stays black on its light grey.
    DialogCaption(exit, "Exit").TextId("exit").Color("FFFFFF");
    auto cancel = DialogButton(
        row, "cancel_button", DialogColors::NEUTRAL,
        {parts.CancelButton, parts.CancelButtonGraphics, parts.CancelButtonController, parts.ContentContainer3});
    DialogCaption(cancel, "Cancel").TextId("cancel");
    CardShadow(popup);
}

}  // namespace Scrimlands
