#pragma once

#include "game/layouts/common/Dialog.h"

// The dialogs that stop the game until the player answers: a card, a row of buttons, and a popup that can cover both.
// A layout derives from the records of the parts that it has, and hands itself to the functions that build them.

namespace Scrimlands {

namespace DialogColors {
inline constexpr char NEUTRAL[] = "D8D9DA";
inline constexpr char INVITING[] = "FFCC00";
inline constexpr char DANGER[] = "F72D45";
}  // namespace DialogColors

struct DialogCardParts {
    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    Exposed<UIElement> ContentContainer;
};

struct ErrorPopupParts {
    Exposed<UIElement> ErrorPopup;
    Exposed<Image> ErrorPopupGraphics;
    Exposed<UIElement> ContentContainer1;
};

struct RetryParts {
    Exposed<UIElement> RetryButton;
    Exposed<UIElement> Button;
    Exposed<Image> ButtonGraphics;
    Exposed<Pravix::Button> ButtonController;
};

struct NetworkErrorParts : ErrorPopupParts, RetryParts {};

struct ExitConfirmationParts : ErrorPopupParts {
    Exposed<UIElement> ButtonContainer1;
    Exposed<UIElement> ExitButton;
    Exposed<Image> ExitButtonGraphics;
    Exposed<Button> ExitButtonController;
    Exposed<UIElement> ContentContainer2;
    Exposed<UIElement> CancelButton;
    Exposed<Image> CancelButtonGraphics;
    Exposed<Button> CancelButtonController;
    Exposed<UIElement> ContentContainer3;
};

/// The rulers of a dialog's base element.
ContainerSize DialogWidth();
ContainerSize DialogHeight(float maximum = 600);

/// The child "container", a framed white card with a shadow. Answers the element for its content.
ElementBuilder DialogCard(ElementBuilder base, Setting<Color> tint, DialogCardParts& parts,
                          const Ruler& horizontal = ContainerSize());

/// The column for a card's lines: in the middle of a card with little to say, or over all of it within a padding.
ElementBuilder CardLines(ElementBuilder content);
ElementBuilder CardLines(ElementBuilder content, Bounds padding);

/// A strip along the bottom of its parent, for one button or for several that share its width.
ElementBuilder ButtonStrip(ElementBuilder parent, std::string_view name = "button_container", float inset = 80);
ElementBuilder ButtonRow(ElementBuilder parent, std::string_view name = "button_container");

/// The child "button", red with rounded corners.
struct RoundedButton {
    RoundedButton(ElementBuilder strip, std::string_view key, std::string_view caption, std::string_view captionId);
    void As(Exposed<UIElement>& element, Exposed<Image>& graphics, Exposed<Button>& button) const;

    ImageBuilder plate;
    ButtonBuilder controller;
};

/// The child "error_popup", a little smaller than the card that it covers.
ElementBuilder CoveringPopup(ElementBuilder base, Setting<bool> active, int layer);

struct NetworkErrorStyle {
    float textWidth = 0.75f;
    float buttonInset = 120;
    std::string_view retryTextId = "cmp_rerty_button_text";
};

/// Makes a popup say that the network is blocked, above a button that sends "retry_button".
void NetworkError(ElementBuilder popup, ErrorPopupParts& parts, RetryParts& retry, const NetworkErrorStyle& style = {});

/// A popup that asks whether to quit before the download has been made.
void ExitConfirmation(ElementBuilder base, Setting<bool> active, ExitConfirmationParts& parts);

}  // namespace Scrimlands
