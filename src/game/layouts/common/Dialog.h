#pragma once

#include "game/layouts/common/Design.h"

// The pieces of a dialog: a white card in a black frame, with centred lines of text above a row of buttons.

namespace Scrimlands {

/// The black frame of a card or a button.
ImageBuilder DialogPlate(ElementBuilder element);

/// The child "background", the white face within a frame.
ImageBuilder DialogBackground(ElementBuilder content);

/// Black, centred lettering.
TextBuilder DialogText(ElementBuilder element, std::string_view defaultContent);

/// Gives a card's content its white background, and answers the list for its lines.
ElementBuilder DialogLines(ElementBuilder content, std::string_view name = "text_container");

TextBuilder DialogLine(ElementBuilder lines, std::string_view name, std::string_view defaultContent);

/// A row along the bottom of its parent, whose width the buttons share.
ElementBuilder DialogButtonRow(ElementBuilder parent, std::string_view name);

/// Where a layout exposes the parts of one of its buttons.
struct DialogButtonParts {
    Exposed<UIElement>& element;
    Exposed<Image>& plate;
    Exposed<Button>& controller;
    Exposed<UIElement>& content;
};

/// A button that is named after the key it sends. Answers its coloured face.
ElementBuilder DialogButton(ElementBuilder row, std::string_view key, Color color, const DialogButtonParts& parts);

/// The two halves of `DialogButton`, for a button with a name or a place of its own.
ElementBuilder DialogButtonSlot(ElementBuilder row, std::string_view name);
ElementBuilder MakeDialogButton(ElementBuilder button, std::string_view key, Setting<Color> color,
                                const DialogButtonParts& parts);

TextBuilder DialogCaption(ElementBuilder face, std::string_view defaultContent);

}  // namespace Scrimlands
