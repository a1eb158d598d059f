/*
 * Builds two steps of the start-up: consent to the terms, and the choice to log in again or later
 * after a failed login. Both stack a heading, the logo and a lower part in a vertical list, and
 * share the helpers for heading and explanation so that these look alike. The constructors fill
 * the exposed members as they go and leave clicks to the owner. Only the login step has
 * parameters, which supply the text ids of its two buttons.
 */
#include "game/layouts/startup/WelcomeSteps.h"

#include "game/layouts/common/DialogCards.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLoadingToSUIA);
REGISTER_LAYOUT(ZVContentLoadingZelvaneLoginUIA);

namespace {

constexpr char LOGO[] = "images/scrimlands_logo";

// text is taken by value and its id and colour are overwritten, so a caller's own id or colour
// would be lost, while other fields survive, such as .m_maxSize = 60 from the login step.
// container is the caller's member, filled through the reference. The nested part is returned for
// callers that want to expose it too.
PartBuilder<ZVTextHeaderAutosizeUIA> Welcome(ElementBuilder base, Exposed<UIElement>& container,
                                             ZVTextHeaderAutosizeParams text) {
    text.m_textLocaId = "welcome_to_scrimlands";
    text.m_textFontColor = "FFFFFF";
    auto header = base.Child("welcome_text_container", ContainerSize(), ContainerSize(0.1f)).As(container);
    return header.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", std::move(text));
}

// Works like Welcome, but leaves the text id to the caller and takes a container that has already
// been exposed.
PartBuilder<ZVTextDescriptionUIA> Explanation(ElementBuilder container, ZVTextDescriptionParams text) {
    text.m_textFontColor = "FFFFFF";
    text.m_textAlignH = Text::HorizontalAlignment::CENTER;
    return container.Nest<ZVTextDescriptionUIA>("ZV Text Description", std::move(text));
}

}  // namespace

ZVContentLoadingToSUIA::ZVContentLoadingToSUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(20));
    Welcome(base, WelcomeTextContainer, {.m_textString = "WELCOME TO SCRIMLANDS!"});
    base.Child("logo", ContainerSize(), Fill()).Image(LOGO);
    auto row = base.Child("horiz_list", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(0), List().Spacing(20));

    auto links = row.Child("tos_pp_container", ContainerSize(0.25f), ContainerSize(),
                           List(Axle::VERTICAL).Spacing(30).Padding(Lrtb(0, 30, 0, 0)));
    const auto link = [&](std::string_view name, std::string_view key, const DialogButtonParts& parts) {
        return MakeDialogButton(links.Child(name, ContainerSize(), ContainerSize().MaxSize(100)).Layer(2), key,
                                DialogColors::NEUTRAL, parts);
    };
    // The braces are matched by position: element, image, button, content. The first and the last
    // have the same type, so swapping them still compiles but exposes the wrong elements.
    auto terms = link("ToS_container", "button_tos",
                      {ToSContainer, ToSContainerGraphics, ToSContainerController, ContentContainer});
    DialogCaption(terms, "Terms of Service").TextId("tos_loca_id");
    auto privacy =
        link("PP_container", "button_pp", {PPContainer, PPContainerGraphics, PPContainerController, ContentContainer1});
    DialogCaption(privacy, "Privacy Policy").TextId("pp_loca_id");

    constexpr char LEGAL[] =
        "By pressing \"Start\" you confirm you are over 16 years old and agree to our Terms of Service and Privacy "
        "Policy. ";
    Explanation(row.Child("info_container", Fill(), ContainerSize().PivotAndAlignment(0)).As(InfoContainer),
                {.m_textString = LEGAL, .m_textLocaId = "tos_legal_confirmation", .m_textFontSize = 44});

    // This container only holds the button, which is a child with members of its own. The two
    // links above differ: there the container itself is made into the button.
    auto start = row.Child("start_container", ContainerSize(0.25f), FixedSize(150).PivotAndAlignment(0))
                     .Layer(2)
                     .As(StartContainer);
    auto consent = MakeDialogButton(start.Child("consent_button"), "button_consent", DialogColors::INVITING,
                                    {ConsentButton, ConsentButtonGraphics, ConsentButtonController, ContentContainer2});
    DialogCaption(consent, "CONSENT").TextId("consent_loca_id").AutoSizeMax(42);
    Initialized(base);
}

ZVContentLoadingZelvaneLoginUIA::ZVContentLoadingZelvaneLoginUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Refers to the stored parameters; params was moved from in the initialiser list.
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(20));
    // Welcome has already exposed the container. The As chained here exposes the heading inside
    // it, so the owner can reach that widget later.
    Welcome(base, WelcomeTextContainer, {.m_textString = "Zelvane Login Failed!", .m_maxSize = 60})
        .As(ZVTextHeaderAutosize);
    base.Child("logo 1", ContainerSize(), Fill()).Image(LOGO);
    auto column = base.Child("horiz_list", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(0),
                             List(Axle::VERTICAL).Spacing(20));
    auto info = column.Child("info_container", Fill(), FixedSize(30)).As(InfoContainer);
    Explanation(info, {.m_textString = "Try signing again, and if the problem perstists, Sign out to continue.",
                       .m_textLocaId = "zelvane_login_text",
                       .m_textFontSize = 36})
        .As(ZVTextDescription);

    auto buttons = column.Child("buttons_container", ContainerSize(0.25f), ContentSize(),
                                List().Alignment(Alignment::CENTER).Spacing(30));
    const auto slot = [&](std::string_view name) { return buttons.Child(name, ContainerSize(), FixedSize()).Layer(3); };
    auto later = MakeDialogButton(slot("later_container"), "button_later", DialogColors::NEUTRAL,
                                  {LaterContainer, LaterContainerGraphics, LaterContainerController, ContentContainer});
    // Only the text id comes from the parameter; "Later" is a fixed caption. Changing
    // m_button1LocaId therefore picks another id and leaves the caption string as it is.
    DialogCaption(later, "Later").TextId(Use(p.m_button1LocaId));
    auto login =
        MakeDialogButton(slot("login_container"), "button_login", DialogColors::INVITING,
                         {LoginContainer, LoginContainerGraphics, LoginContainerController, ContentContainer1});
    DialogCaption(login, "LOG IN").TextId(Use(p.m_button2LocaId));
    Initialized(base);
}

}  // namespace Scrimlands
