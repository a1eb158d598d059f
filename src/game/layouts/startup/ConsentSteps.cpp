/*
 * Builds two dialogs of the consent flow: one that explains tracking, and one that asks for a look
 * at the privacy settings and can show a network error. Both start from a base element, put a card
 * on it, fill the card, and then add the buttons to the base and not to the card. Shared helpers
 * create the card and the buttons and receive the members to fill, so the owner finds each part
 * through the class or its bases.
 */
#include "game/layouts/startup/ConsentSteps.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLoadingTrackingInfoUIA);
REGISTER_LAYOUT(ZVContentLoadingCmpUIA);

ZVContentLoadingTrackingInfoUIA::ZVContentLoadingTrackingInfoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    constexpr char EXPLANATION[] =
        "We use tracking to enhance your experience by providing personalized content and relevant ads. You have the "
        "option to allow or disable tracking, please review your options on the next screen.";
    auto base = Base(parent, DialogWidth(), DialogHeight(450));
    // The bottom padding of 160, twice the top's 80, keeps the text clear of the button row, which
    // is laid over the same base.
    auto lines = CardLines(DialogCard(base, Use(m_parameters.m_containerColorWithPopup), *this), Lrtb(40, 40, 80, 160));
    DialogText(lines.Child("text 1", ContainerSize(), Fill()), EXPLANATION)
        .TextId("tracking_info")
        .Size(28)
        .Top()
        .LineSpace(0.5f)
        .Wrap();

    auto row = ButtonRow(base).As(ButtonContainer);
    // The "Learn more" button is handed out through the Cancel members and sits in the
    // "cancel_button" slot. Code that listens to CancelButtonController therefore reacts to "Learn
    // more".
    auto learnMore =
        MakeDialogButton(DialogButtonSlot(row, "cancel_button"), "learn_more_button", DialogColors::NEUTRAL,
                         {CancelButton, CancelButtonGraphics, CancelButtonController, ContentContainer1});
    learnMore.Get().SetLayout(List().Padding(Lrtb(12, 12, 6, 6)));
    DialogText(learnMore.Child("text", Fill(), ContainerSize()), "Learn more")
        .TextId("learn_more")
        .AutoSize()
        .AutoSizeMax(32);
    learnMore.Child("external_link_image", GraphicsSize(), ContainerSize())
        .Image("images/status/external_link")
        .Color("000000");
    auto proceed = DialogButton(row, "proceed_button", "78EEC2",
                                {ProceedButton, ProceedButtonGraphics, ProceedButtonController, ContentContainer2});
    DialogCaption(proceed, "Proceed").TextId("proceed");
    Initialized(base);
}

ZVContentLoadingCmpUIA::ZVContentLoadingCmpUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(Lrtb(320, 320, 89, 0));
    auto content = DialogCard(base, Use(p.m_containerColorWithPopup), *this, ContainerSize().IgnoreLayout());
    auto column = content.Child("Splash & Text", ContainerSize(), ContainerSize(0.49f).PivotAndAlignment(1),
                                List(Axle::VERTICAL).Padding(Lrtb(0, 0, 80, 0)));
    column.Child("splash", ContainerSize(), Fill()).Image("images/cmp_splash");
    auto request = column.Child("text", ContainerSize(0.61f), Anchored(0.34f, 0.44f));
    DialogText(request, "Please review Privacy Settings").TextId("cmp_description_loca_id").Size(24).Wrap();

    // The popup is built at once and merely switched by m_errorPopup, so its parts exist before an
    // error occurs.
    auto popup = base.Child("error_popup", ContainerSize().IgnoreLayout(), ContainerSize(0.45f).PivotAndAlignment(0))
                     .Active(Use(p.m_errorPopup))
                     .Layer(3);
    NetworkError(popup, *this, *this, {.textWidth = 0.66f, .buttonInset = 400, .retryTextId = "cmp_retry_button_text"});
    RoundedButton(ButtonStrip(base).As(ButtonContainer), "cmp_button", "Privacy Settings", "cmp_button_text")
        .As(Button1, ButtonGraphics1, ButtonController1);
    Initialized(base);
}

}  // namespace Scrimlands
