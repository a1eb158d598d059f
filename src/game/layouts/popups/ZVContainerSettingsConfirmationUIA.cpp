/*
 * Builds a confirmation dialog from the shared dialog helpers: a card with a heading and a body
 * line, a covering network error, and a row with a confirm and a cancel button. The object passes
 * itself to the helpers, and the remaining handles are filled through As or the button lists.
 */
#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerSettingsConfirmationUIA);

ZVContainerSettingsConfirmationUIA::ZVContainerSettingsConfirmationUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, DialogWidth(), DialogHeight()).Layer(2).ConsumePointer();
    auto lines = CardLines(DialogCard(base, Use(p.m_containerColorWithPopup), *this));
    auto header = DialogLine(lines, "confirmation_header_text", "ARE YOU SURE?").As(ConfirmationHeaderTextGraphics);
    // The literal given to DialogLine is followed by a text id from the parameters, so changing
    // the wording means changing the id.
    header.TextId(Use(p.m_settingsConfirmationHeader)).Size(38).Element().As(ConfirmationHeaderText);
    DialogLine(lines, "text 1", "You will lose all your progress.")
        .As(Text1Graphics)
        .TextId(Use(p.m_settingsConfirmationText))
        .Size(24);
    NetworkError(CoveringPopup(base, Use(p.m_errorPopup), 3), *this, *this);

    auto row = ButtonRow(base).As(ButtonContainer);
    // The handles go in by position. The first and last are both Exposed<UIElement>, so swapping
    // them would compile and mix up the button with its content.
    auto confirm = MakeDialogButton(DialogButtonSlot(row, "delete_button"), "delete_account_button",
                                    Use(p.m_settingsConfirmationButtonColor),
                                    {DeleteButton, DeleteButtonGraphics, DeleteButtonController, ContentContainer2});
    DialogCaption(confirm, "DELETE ACCOUNT")
        .TextId(Use(p.m_settingsConfirmationConfirmButtonText))
        .Color(Use(p.m_settingsConfirmationButtonTextColor));
    auto cancel = DialogButton(row, "cancel_button", DialogColors::NEUTRAL,
                               {CancelButton, CancelButtonGraphics, CancelButtonController, ContentContainer3});
    DialogCaption(cancel, "Cancel").TextId("cancel");
    Initialized(base);
}

}  // namespace Scrimlands
