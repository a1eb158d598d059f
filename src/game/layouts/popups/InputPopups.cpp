#include "game/layouts/popups/InputPopups.h"

#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "ui/elements/controllers/InputField.h"

namespace Scrimlands {

REGISTER_LAYOUT(NameChangePopupUIA);
REGISTER_LAYOUT(NameChangePopup);
REGISTER_LAYOUT(GeneralInputPopupUIA);
REGISTER_LAYOUT(SignInPromptUIA);
REGISTER_LAYOUT(PopupTitleUIA);

namespace {

/// The white box behind an edited text.
ElementBuilder InputBox(ElementBuilder parent, const Ruler& horizontal) {
    auto box = parent.Child("Input Field", horizontal, FixedSize()).ConsumePointer().Padding(Lbrt(20, 10, 20, 10));
    FlatFill(box);
    return box;
}

TextBuilder EditedText(ElementBuilder box, float maxSize) {
    return box.Child("Input Text").Text("Text").Color("000000").AutoSize().AutoSizeMin(0).AutoSizeMax(maxSize).Middle();
}

TextBuilder NameButton(ElementBuilder row, std::string_view name, Setting<std::string> actionKey,
                       Setting<std::string> label) {
    auto button = row.Child(name, FixedSize(300), FixedSize(120)).Padding(20);
    FlatFill(button);
    FlatBorder(button, 8);
    button.Button(actionKey);
    return HeadingText(button.Child("Text"), label).Color("000000").AutoSize().Center().Middle();
}

void MockUpButton(ElementBuilder row, std::string_view name, Setting<std::string> label) {
    auto button = row.Child(name, FixedSize(300), FixedSize()).ConsumePointer();
    FlatFill(button).Color("FF0000");
    button.Button("action_key");
    button.Child("Background");
    button.Child("Container").Padding(Lbrt(20, 10, 20, 10)).Child("Text").Text(label).Size(48).Center().Middle();
}

}  // namespace

NameChangePopupUIA::NameChangePopupUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    FlatFill(base).Color("000000E8").As(BaseElementGraphics);
    auto popup = base.Child("Popup", ContainerSize(0.5f), ContainerSize(0.5f)).Padding(8);
    FlatFill(popup).Color("828282");
    FlatBorder(popup, 8);
    popup.Child("Sticker", GraphicsSize().PivotAndAlignment(0), ContainerSize(0.33f).PivotAndAlignment(0))
        .Image("stickers/sports_stripes");

    auto column = popup
                      .Child("List", ContainerSize().MaxSize(1000), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::MAX).Spacing(8).Padding(Lbrt(40, 20, 40, 30)))
                      .Interactable(false);
    BuildHeaders(column);
    BuildInput(column);
    auto buttons = column.Child("Buttons", ContentSize(), ContentSize(), List().Spacing(80).Padding(Lbrt(0, 0, 0, 20)));
    // Both words at one size, small enough that the longer one keeps clear of its button's border.
    constexpr float BUTTON_TEXT_SIZE = 40;
    NameButton(buttons, "RandomButton", "randomize_name", "Random Name")
        .TextId(Use(p.m_randomizeName))
        .AutoSizeMax(BUTTON_TEXT_SIZE);
    NameButton(buttons, "ConfirmButton", "confirm_name", "Confirm")
        .TextId(Use(p.m_confirmName))
        .Uppercase()
        .AutoSizeMax(BUTTON_TEXT_SIZE);
    Initialized(base);
}

void NameChangePopupUIA::BuildHeaders(ElementBuilder column) {
    auto headers =
        column.Child("Headers", ContainerSize(), Fill().MaxSize(230), List(Axle::VERTICAL, Alignment::CENTER));
    auto question = headers.Child("Label", ContainerSize(), FixedSize(80)).As(Label);
    HeadingText(question, "Hey! What's your name?")
        .TextId("enter_name")
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase()
        .As(LabelGraphics);
    question.Controller<InputField>().As(LabelController);

    auto remark = headers.Child("Label 2", ContainerSize(), GraphicsSize()).As(Label2);
    auto text = BodyText(remark, "(You can change your name later)").TextId("enter_name_2");
    text.AutoSize().AutoSizeMax(36).Center().Middle().As(Label2graphics);
    remark.Controller<InputField>().As(Label2controller);
}

void NameChangePopupUIA::BuildInput(ElementBuilder column) {
    auto box = InputBox(column.Child("Middle", ContainerSize(), Fill()), ContainerSize());
    FlatBorder(box, 4).Color("B4B4B4");
    box.Child("Icon", GraphicsSize().PivotAndAlignment(1), ContainerSize(0.8f)).Image("edit_name_icon").Color("B3B3B3");
    auto text = EditedText(box, 80).Font(FontPaths::INPUT).Preset(Presets::BODY).As(InputTextGraphics);
    text.Element().As(InputText).Controller<InputField>().As(InputTextController);
}

NameChangePopup::NameChangePopup(UIElement parent) {
    auto base = Base(parent);
    auto column = base.Child("List", ContainerSize().MaxSize(1000), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::CENTER).Spacing(20).Padding(40))
                      .Interactable(false);
    column.Child("Label", FixedSize(800), FixedSize(50)).TextId("enter_name").Center();
    InputBox(column, Fill()).Child("Input Text").Text("helloeeee").Font(FontPaths::INPUT);
    auto buttons = column.Child("Buttons", ContentSize(), ContentSize(), List().Spacing(20));
    MockUpButton(buttons, "Random Button", "Random Name");
    MockUpButton(buttons, "Confirm Button", "Confirm");
    Initialized(base);
}

GeneralInputPopupUIA::GeneralInputPopupUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    auto label = base.Child("Label", FixedSize(880), FixedSize(80).Offset(100).IgnoreLayout()).As(Label);
    WithoutSizeLimits(label.Text(Use(p.m_label))).Font("arial").Size(60).Middle().As(LabelGraphics);
    label.Controller<InputField>().As(LabelController);

    auto row = base.Child("List", ContainerSize().MaxSize(1000), ContainerSize(),
                          List().Alignment(Alignment::CENTER).Spacing(20).Padding(40))
                   .Interactable(false);
    auto text = EditedText(InputBox(row, Fill()), 76).Font("arial").As(InputTextGraphics);
    text.Element().As(InputText).Controller<InputField>().As(InputTextController);
    auto buttons = row.Child("Buttons", ContentSize(), FixedSize(), List().Alignment(Alignment::MAX));
    buttons.Nest<PrototypeButtonUIA>("Prototype Button", {.m_text = "OK", .m_actionKey = "ok"});
    Initialized(base);
}

PopupTitleUIA::PopupTitleUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(120).PivotAndAlignment(1)).Interactable(false);
    HeadingText(base.Child("Title", ContainerSize(0.5f), ContainerSize()), "Title")
        .TextId(Use(p.m_textLocaId))
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase()
        .As(TitleGraphics);
    Initialized(base);
}

SignInPromptUIA::SignInPromptUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    FlatFill(base).Color("000000C0");
    auto popup = base.Child("Popup", ContainerSize(0.75f).MaxSize(1100), ContentSize()).Padding(8).ConsumePointer();
    FlatFill(popup).Color("828282");
    FlatBorder(popup, 8);
    auto column = popup.Child("List", ContainerSize(), ContentSize(),
                              List(Axle::VERTICAL, Alignment::CENTER).Spacing(16).Padding(Lbrt(40, 30, 40, 30)));
    // A long title stays a heading over the fields rather than running from border to border.
    constexpr float TITLE_SIZE = 60;
    HeadingText(column.Child("Title", ContainerSize(), FixedSize(80)), Use(p.m_title))
        .AutoSize()
        .AutoSizeMax(TITLE_SIZE)
        .Center()
        .Middle()
        .Uppercase()
        .As(TitleGraphics);
    BodyText(column.Child("Message", ContainerSize(), FixedSize(100)), Use(p.m_message))
        .AutoSize()
        .AutoSizeMax(36)
        .Center()
        .Middle()
        .As(MessageGraphics);
    const auto field = [&](std::string_view name, std::string_view label, Exposed<UIElement>& input,
                           Exposed<InputField>& controller) {
        auto row = column.Child(name, ContainerSize(), FixedSize(110), List().Spacing(20));
        BodyText(row.Child("Label", FixedSize(260), ContainerSize()), std::string(label))
            .AutoSize()
            .AutoSizeMax(40)
            .Middle();
        auto box = InputBox(row, Fill());
        FlatBorder(box, 4).Color("B4B4B4");
        auto text = EditedText(box, 60).Font(FontPaths::INPUT).Preset(Presets::BODY);
        text.Element().As(input).Controller<InputField>().As(controller);
    };
    field("Name", "Name", NameInput, NameController);
    field("Password", "Password", PasswordInput, PasswordController);
    // The buttons stand apart from the password's box as far as from the popup's bottom border.
    auto buttons = column.Child("Buttons", ContentSize(), ContentSize(), List().Spacing(40).Padding(Lbrt(0, 0, 0, 20)));
    constexpr float BUTTON_TEXT_SIZE = 52;
    NameButton(buttons, "CancelButton", "sign_in_cancel", "Cancel").Uppercase().AutoSizeMax(BUTTON_TEXT_SIZE);
    NameButton(buttons, "ConfirmButton", "sign_in_confirm", "Sign in").Uppercase().AutoSizeMax(BUTTON_TEXT_SIZE);
    Initialized(base);
}

}  // namespace Scrimlands
