/*
 * Builds four dialogs that can stop or delay the start: server offline, two forms of the update
 * notice, and the question before a download. Each constructor first makes a card with its text,
 * then adds any popup and the buttons, and ends with Initialized. Helpers that are handed *this
 * fill the inherited parts, while a dialog's own members take the rest. Popups are made along with
 * the dialog and follow a flag in the parameters; no button is connected to them here, so the
 * owner has to set the flag.
 */
#include "game/layouts/startup/StartupChecks.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLoadingServerOfflineUIA);
REGISTER_LAYOUT(ZVContentLoadingVersionCheckUIA);
REGISTER_LAYOUT(ZVContentDownloadCheckUIA);
REGISTER_LAYOUT(ZVVersionCheckUIA);

namespace {

ElementBuilder OnlyButtonSlot(ElementBuilder strip) {
    return strip.Child("button", ContainerSize(), FixedSize()).Layer(1);
}

// size is a Setting and not a plain string, so that the result of Use reaches the number below.
void DownloadNotice(ElementBuilder lines, Setting<std::string> size) {
    DialogLine(lines, "text", "Additional resources must be downloaded to play the game.")
        .TextId("download_needd")
        .Size(38)
        .LineSpace(0.2f);
    auto warning = DialogText(lines.Child("text 1", ContainerSize(), Fill()),
                              "You may be charged for data if you are not connected to a Wi-Fi.");
    warning.TextId("wifi_check").Size(24).Top().LineSpace(0.5f).Wrap();
    auto row =
        lines.Child("download_size", ContainerSize(), FixedSize(50), List().Alignment(Alignment::CENTER).Spacing(10));
    DialogText(row.Child("text", GraphicsSize(), ContainerSize()), "Additional download size:")
        .TextId("download_size")
        .Size(24)
        .Bottom()
        .Wrap();
    // The size is an element apart from its label: the label has a text id to be translated, while
    // this text is shown as the parameter gives it, unit included, such as "258 Mb".
    row.Child("number", GraphicsSize(), ContainerSize())
        .Text(size)
        .Font(FontPaths::COND_BOLD)
        .Color("000000")
        .Center()
        .Bottom()
        .Wrap();
}

}  // namespace

ZVContentLoadingServerOfflineUIA::ZVContentLoadingServerOfflineUIA(UIElement parent) {
    auto base = Base(parent, DialogWidth(), ContainerSize().MaxSize(600));
    auto lines = CardLines(DialogCard(base, "FFFFFF", *this));
    DialogLine(lines, "text", "maintenance_header").TextId("maintenance_header").Size(38);
    DialogLine(lines, "text 1", "maintence_description").TextId("maintenance_description").Size(24);
    // In this class Button is also a member: As(Button) fills it, while .Button(...) two lines
    // below is the builder's own method.
    auto button = OnlyButtonSlot(ButtonStrip(base).As(ButtonContainer)).As(Button);
    DialogPlate(button).As(ButtonGraphics);
    // The version check dialog uses the same key, so tell the two buttons apart by their exposed
    // controllers.
    button.Button("version_check_button").As(ButtonController);
    ButtonContent(button).As(ContentContainer1);
    ButtonFrame(button);
    Initialized(base);
}

ZVContentLoadingVersionCheckUIA::ZVContentLoadingVersionCheckUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // A reference and not a copy, so that Use gets the fields the setters change. params itself
    // has been moved from by now and must not be read.
    auto& p = m_parameters;
    auto base = Base(parent, DialogWidth(), DialogHeight());
    auto lines = CardLines(DialogCard(base, Use(p.m_containerColorWithPopup), *this));
    DialogLine(lines, "text", "Please Update").TextId("version_check_header").Size(38);
    DialogLine(lines, "text 1", "You must update the game to continue").TextId("version_check_body").Size(24);
    // The object is passed twice because, through NetworkErrorParts, it serves both as the popup's
    // parts and as the retry parts.
    NetworkError(CoveringPopup(base, Use(p.m_errorPopup), 6), *this, *this);
    auto update =
        MakeDialogButton(OnlyButtonSlot(ButtonStrip(base).As(ButtonContainer)), "version_check_button",
                         DialogColors::NEUTRAL, {Button1, ButtonGraphics1, ButtonController1, ContentContainer2});
    DialogCaption(update, "Update").TextId("version_check_button");
    Initialized(base);
}

ZVContentDownloadCheckUIA::ZVContentDownloadCheckUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, DialogWidth(), DialogHeight());
    auto content = DialogCard(base, Use(p.m_containerColorWithPopup), *this);
    DownloadNotice(CardLines(content, Lrtb(40, 40, 100, 160)), Use(p.m_downloadSize));
    ExitConfirmation(base, Use(p.m_cancelPopup), *this);

    auto row = ButtonRow(base).As(ButtonContainer);
    auto cancel = DialogButton(row, "cancel_button", DialogColors::DANGER,
                               {CancelButton1, CancelButtonGraphics1, CancelButtonController1, ContentContainer4});
    DialogCaption(cancel, "Cancel").TextId("cancel").Color("FFFFFF");
    auto download = DialogButton(row, "download_button", DialogColors::NEUTRAL,
                                 {DownloadButton, DownloadButtonGraphics, DownloadButtonController, ContentContainer5});
    DialogCaption(download, "Download").TextId("download");
    Initialized(base);
}

ZVVersionCheckUIA::ZVVersionCheckUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, DialogWidth(), DialogHeight());
    auto content = DialogCard(base, Use(p.m_containerColorWithPopup), *this);
    // Container is inherited, and DialogCard was handed *this just above, so this line has to stay
    // after that call. It adds a button to the existing element instead of making a child.
    ElementBuilder(*this, Container()).Button("button_tos").As(ContainerController);
    const auto line = [&](std::string_view name) {
        return DialogText(content.Child(name, ContainerSize(0.75f), Anchored(0.25f, 0.4f)), "An update is required")
            .Size(24)
            .Wrap();
    };
    line("text").TextId("version_check_header");
    line("text 1").TextId("version_check_body");

    auto popup = CoveringPopup(base, Use(p.m_errorPopup), 3);
    popup.Button("button_tos").As(ErrorPopupController);
    // Of the two sets that NetworkError fills, this class inherits only the popup's. The retry
    // parts go into a local that ends with the constructor, so the owner cannot reach them.
    RetryParts unexposed;
    NetworkError(popup, *this, unexposed);
    RoundedButton(ButtonStrip(base), "cmp_button", "Update", "version_check_button");
    Initialized(base);
}

}  // namespace Scrimlands
