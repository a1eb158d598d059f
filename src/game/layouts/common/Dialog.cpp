/*
 * Builds the parts of a dialog from small functions that each add to an element and answer a
 * builder, so that calls nest and a caller can go on styling the result. Lines and captions both
 * get their lettering from DialogText, and cards and buttons both get their face from
 * DialogBackground. A button is made in two steps, first its slot in a row and then its plate,
 * controller and face; DialogButton joins the two.
 */
#include "game/layouts/common/Dialog.h"

namespace Scrimlands {

ImageBuilder DialogBackground(ElementBuilder content) {
    return content.Child("background").Padding(Lbrt(12, 6, 12, 6)).Image(Solids::RECT).Stretch(4);
}

TextBuilder DialogText(ElementBuilder element, std::string_view defaultContent) {
    return element.Text(defaultContent).Color("000000").Font(FontPaths::COND_BOLD).Center().Middle();
}

ImageBuilder DialogPlate(ElementBuilder element) {
    return element.Image(Solids::RECT).Stretch(8).Color("000000");
}

ElementBuilder DialogLines(ElementBuilder content, std::string_view name) {
    DialogBackground(content);
    return content.Child(name, ContainerSize(), ContainerSize(0.5f).Alignment(0.66f),
                         List(Axle::VERTICAL, Alignment::CENTER).Spacing(28));
}

TextBuilder DialogLine(ElementBuilder lines, std::string_view name, std::string_view defaultContent) {
    return DialogText(lines.Child(name, ContainerSize(0.75f), GraphicsSize()), defaultContent).Wrap();
}

ElementBuilder DialogButtonRow(ElementBuilder parent, std::string_view name) {
    auto row =
        parent.Child(name, ContainerSize(), ContainerSize().MaxSize(130).PivotAndAlignment(0), List().Spacing(20));
    // Lbrt takes left, bottom, right and top, so this keeps 60 free at the sides and 40 below,
    // with nothing above.
    return row.Padding(Lbrt(60, 40, 60, 0)).Layer(4);
}

ElementBuilder DialogButton(ElementBuilder row, std::string_view key, Color color, const DialogButtonParts& parts) {
    return MakeDialogButton(DialogButtonSlot(row, key), key, color, parts);
}

ElementBuilder DialogButtonSlot(ElementBuilder row, std::string_view name) {
    return row.Child(name, Fill(), FixedSize(100)).Layer(1);
}

// Answers the face and not the button, so a caption is put on the coloured background. The colour
// goes to that background alone, which leaves the plate black as the frame.
ElementBuilder MakeDialogButton(ElementBuilder button, std::string_view key, Setting<Color> color,
                                const DialogButtonParts& parts) {
    DialogPlate(button.As(parts.element)).As(parts.plate);
    button.Button(key).As(parts.controller);
    auto face = DialogBackground(ButtonContent(button).As(parts.content)).Color(color).Element();
    ButtonFrame(button);
    return face;
}

TextBuilder DialogCaption(ElementBuilder face, std::string_view defaultContent) {
    return DialogText(face.Child("text"), defaultContent).AutoSize().AutoSizeMax(32);
}

}  // namespace Scrimlands
