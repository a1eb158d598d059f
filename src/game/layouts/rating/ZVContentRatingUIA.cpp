/*
 * Builds the whole rating dialog at once: the question, two follow-up windows, two button rows and
 * a corner X. Nothing here reacts to a click or moves from one step to the next; the parts are
 * switched by the flags in the parameters, which the owner sets. Layers decide what lies in front:
 * the question on 2, the X on 5, the follow-up windows on 6. Every button is tied to its own set
 * of exposed members, so the order of the members in each braced list matters.
 */
#include "game/layouts/rating/ZVContentRatingUIA.h"

#include "game/layouts/common/Dialog.h"
#include "game/layouts/containers/ZVContainerXButtonUIA.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

constexpr char YELLOW[] = "FFCC00";
constexpr char GREY[] = "D8D9DA";

/// A window that covers the question, and keeps the pointer from its buttons.
ElementBuilder FollowUpWindow(ElementBuilder base, std::string_view name) {
    // Layer 6 has to stay above the question's 2 and the X's 5, or those would show through an
    // open window.
    return base.Child(name, ContainerSize(0.9f), ContainerSize().Alignment(0.4f)).Layer(6).ConsumePointer();
}

}  // namespace

REGISTER_LAYOUT(ZVContentRatingUIA, "TC8d18qX2EGhZql");

ZVContentRatingUIA::ZVContentRatingUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MaxSize(1000), ContainerSize().MaxSize(600).IgnoreLayout());
    // The tint is a parameter of its own. Opening a window does not change it here, so the owner
    // sets the colour together with the flag.
    BuildQuestion(base.Child("container").Layer(2).Tint(Use(p.m_containerColorWithPopup)).As(Container));
    BuildSupportWindow(FollowUpWindow(base, "support_window").Active(Use(p.m_supportPopup)).As(SupportWindow));
    BuildRateWindow(FollowUpWindow(base, "rate_window").Active(Use(p.m_rateWindow)).As(RateWindow));

    // The button rows are children of the base, not of the question's container, so the
    // container's tint call is not made on them and each row has its own flag.
    auto submitRow = DialogButtonRow(base, "button_container").Active(Use(p.m_submitVisible)).As(ButtonContainer2);
    // The braces list the button's element, image, controller and content container, in that
    // order. Two members of the same type swapped here would still compile and bind the wrong
    // part.
    auto submit = DialogButton(submitRow, "submit_button", GREY,
                               {SubmitButton, SubmitButtonGraphics, SubmitButtonController, ContentContainer7});
    DialogCaption(submit, "Submit").TextId("submit");

    auto answers =
        DialogButtonRow(base, "yesno_button_container").Active(Use(p.m_yesnoVisible)).As(YesnoButtonContainer);
    auto yes = DialogButton(answers, "yes_button", YELLOW,
                            {YesButton, YesButtonGraphics, YesButtonController, ContentContainer8});
    DialogCaption(yes, "Yes").TextId("yes");
    auto no =
        DialogButton(answers, "no_button", GREY, {NoButton, NoButtonGraphics, NoButtonController, ContentContainer9});
    DialogCaption(no, "No").TextId("no");

    auto corner = base.Child("X Container", ContentSize().PivotAndAlignment(0).Offset(60),
                             ContentSize().PivotAndAlignment(1).Offset(-20));
    // The X shares the submit row's flag, so with the default parameters neither is shown.
    corner.Active(Use(p.m_submitVisible)).Layer(5).As(XContainer);
    corner.Nest<ZVContainerXButtonUIA>("ZV Container X Button", {.m_xButtonVisible = true});
    Initialized(base);
}

void ZVContentRatingUIA::BuildQuestion(ElementBuilder window) {
    DialogPlate(window).As(ContainerGraphics);
    auto lines = DialogLines(window.Child("content_container").Padding(7).As(ContentContainer));
    DialogLine(lines, "text 1", "Are you having fun with Scrimlands?")
        .TextId("rating_header_text")
        .Size(38)
        .LineSpace(0.3f);
    DialogLine(lines, "text 2", "We would love to hear more.").TextId("rating_body_text").Size(30).LineSpace(0.3f);
    DropShadow(window, Solids::ROUNDED_RECT).Stretch();
}

void ZVContentRatingUIA::BuildSupportWindow(ElementBuilder window) {
    DialogPlate(window).As(SupportWindowGraphics);
    auto lines = DialogLines(ButtonContent(window).As(ContentContainer1));
    auto header =
        DialogLine(lines, "text 1", "Would you like to share some feedback with us so we can improve the game?");
    header.TextId("rating_support_header_text").Size(38).LineSpace(0.3f);
    auto offer = DialogLine(lines, "text  2", "Would you like to contact support?");
    // Element() steps from the text back to its element, so the whole line is switched off and not
    // just its text. It has no parameter and is not exposed by itself; ContentContainer1 is the
    // nearest exposed part above it.
    offer.TextId("rating_contact_support").Size(28).Element().Active(false);

    auto row = DialogButtonRow(window, "button_container").As(ButtonContainer);
    auto yes = DialogButton(row, "support_button", YELLOW,
                            {SupportButton, SupportButtonGraphics, SupportButtonController, ContentContainer2});
    DialogCaption(yes, "Yes").TextId("yes");
    // This button and the one in the rate window have the same name, "close_button". The members
    // tell them apart: CloseButton here, CloseButton1 there.
    auto no = DialogButton(row, "close_button", GREY,
                           {CloseButton, CloseButtonGraphics, CloseButtonController, ContentContainer3});
    DialogCaption(no, "No").TextId("no");
    DropShadow(window, Solids::ROUNDED_RECT).Stretch();
}

void ZVContentRatingUIA::BuildRateWindow(ElementBuilder window) {
    DialogPlate(window).As(RateWindowGraphics);
    auto lines = DialogLines(ButtonContent(window).As(ContentContainer4), "text_container 1");
    DialogLine(lines, "text 1", "Great to hear!").TextId("rating_rate_header").Size(38);
    DialogLine(lines, "text  2", "Would you like to rate the game?").TextId("rating_rate_text").Size(28);

    auto row = DialogButtonRow(window, "button_container").As(ButtonContainer1);
    auto close = DialogButton(row, "close_button", GREY,
                              {CloseButton1, CloseButtonGraphics1, CloseButtonController1, ContentContainer5});
    DialogCaption(close, "Close").TextId("close");
    auto rate = DialogButton(row, "rate_button", "FFBA01",
                             {RateButton, RateButtonGraphics, RateButtonController, ContentContainer6});
    // The flash ignores the layout on both axes, so it lies over the button instead of taking a
    // place beside the caption. Its tint has an alpha of about 0.76.
    auto flash = rate.Child("claim_container", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
                     .Padding(2)
                     .Tint(Color(1, 1, 1, 0.756881f));
    flash.Nest<ClaimFlashUIA>("Claim Flash");
    DialogCaption(rate, "Rate").TextId("rate");
    DropShadow(window, Solids::ROUNDED_RECT).Stretch();
}

}  // namespace Scrimlands
