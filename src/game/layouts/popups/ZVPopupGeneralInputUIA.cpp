/*
 * Builds a label above a row with a name field and a change button. The field is a picture with a
 * nested text and an edit icon, so the name is changed through InputText. The icon and the button
 * each have a visibility parameter.
 */
#include "game/layouts/popups/ZVPopupGeneralInputUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVPopupGeneralInputUIA, "TkJFzrdzuU2NeTC");

ZVPopupGeneralInputUIA::ZVPopupGeneralInputUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(-1));
    auto label = base.Child("Label", ContainerSize(), FixedSize(50)).Padding(Lbrt(0, 12, 0, 0)).As(Label);
    label.Nest<ZVTextHeaderAutosizeUIA>(
        "ZV Text Header Autosize", {.m_textLocaId = "player_name", .m_textAlignH = Text::HorizontalAlignment::LEFT});

    // At its full 1000 the row gives 240 to the button and 20 to the gap, so the field gets 740.
    // Its padding takes 20 and the icon up to 100, which leaves 620 for the name.
    auto row = base.Child("List", ContainerSize().MaxSize(1000), FixedSize(100),
                          List().Alignment(Alignment::CENTER).Spacing(20));
    row.Interactable(false);
    auto field = row.Child("Input Field", Fill(), FixedSize(100), List().Padding(Lbrt(10, 0, 10, 20))).ConsumePointer();
    field.Image("default").Stretch();
    auto value = field.Child("text_container", Fill(), ContainerSize());
    // The name is given as literal text, while the label above uses a text id.
    value
        .Nest<ZVTextHeaderAutosizeUIA>("input_text", {.m_textString = "PlayerName",
                                                      .m_textFont = "fonts/futuracom/latin-medium",
                                                      .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                                      .m_maxSize = 60})
        .As(InputText);
    // Ignores the layout in height only, so it still takes its width beside the name.
    auto icon = field.Child("image_container", Fill().MaxSize(100), ContainerSize().IgnoreLayout())
                    .Active(Use(p.m_imageVisible));
    icon.Image("images/edit_name_icon").Color("CECECE");

    auto slot = row.Child("button_container", FixedSize(240), FixedSize(120), List().Alignment(Alignment::MAX))
                    .Active(Use(p.m_buttonVisible));
    slot.Nest<ZVButtonBaseUIA>("change_button", {.m_outerOutlineVisible = true, .m_buttonControllerEnabled = true})
        .As(ChangeButton);
    Initialized(base);
}

}  // namespace Scrimlands
