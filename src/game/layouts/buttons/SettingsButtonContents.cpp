/*
 * Builds the faces that go on a button's plate: a logo with a caption, a caption with a tick, and
 * a list row with name, value and tick. Each constructor creates a base, hangs its children in it
 * and calls Initialized once the tree is complete. Faces with parameters pass them to the builder
 * through Use, so the setters in the header address the same fields that the layout reads.
 */
#include "game/layouts/buttons/SettingsButtonContents.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentDiscordLoginUIA, "AS7Flf1bPkK221D");

ZVButtonContentDiscordLoginUIA::ZVButtonContentDiscordLoginUIA(UIElement parent) {
    auto base =
        Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(20).Padding(8));
    base.Image(Solids::RECT).Stretch().Color("D8D9DA").As(BaseElementGraphics);
    // The height follows the container up to 100 and the width follows from it: with 124 units of
    // room the logo is 100 high, with 60 it is 60.
    base.Child("discord_logo", AspectRatio(), ContainerSize().MaxSize(100))
        .Image("images/socialmedia/social_icon_discord");
    // The text's own width sizes this container, so the list can center logo and caption as one
    // group.
    auto text = base.Child("text_container", ContentSize(), ContainerSize())
                    .Child("text 1", GraphicsSize(), ContainerSize())
                    .Text("Join Discord");
    text.TextId("discord_button")
        .Color("000000")
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMax(32)
        .Center()
        .Middle();
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentZelvaneSignInUIA, "alqosDpKdkSoVgh");

ZVButtonContentZelvaneSignInUIA::ZVButtonContentZelvaneSignInUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The argument has been moved from by now, so the body must read the stored copy.
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(4));
    base.Image(Solids::RECT).Stretch(4).Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    base.Child("Checkmark", FixedSize(80).Offset(58), ContainerSize())
        .Active(Use(p.m_signedIn))
        .Image("images/status/check_small");
    // The caption and its text id are separate parameters; setting one leaves the other unchanged.
    auto text = base.Child("Text", Fill(), ContainerSize())
                    .Text(Use(p.m_buttonText))
                    .TextId(Use(p.m_textLocaId))
                    .Font(FontPaths::HEADING);
    text.AutoSize().AutoSizeMax(48).Center().Middle().Uppercase().Preset(Presets::HEADING);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentSettingsItemUIA, "jArMvb-5xk-K9Dm");

ZVButtonContentSettingsItemUIA::ZVButtonContentSettingsItemUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List());
    base.Image(Solids::RECT).Stretch(4).Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    // Takes the width the options leave over: in a row 500 wide they get 200 and the name 300,
    // before padding.
    auto header = base.Child("button_header", Fill(), ContainerSize()).Padding(Lbrt(10, 0, 10, 12));
    // "Setting" is only the initial text. This class has no parameter for it, so owners change it
    // through the exposed assembly.
    header
        .Nest<ZVTextHeaderAutosizeUIA>(
            "ZV Text Header Autosize",
            {.m_textString = "Setting", .m_textAlignH = Text::HorizontalAlignment::LEFT, .m_maxSize = 46})
        .As(ZVTextHeaderAutosize);

    auto options = base.Child("options_container", ContainerSize(0.4f), ContainerSize(),
                              List().Spacing(20).Padding(Lbrt(0, 0, 20, 0)));
    auto value = options.Child("text_container", Fill(), ContainerSize());
    value
        .Nest<ZVTextDescriptionUIA>("ZV Text Description", {.m_textString = "On",
                                                            .m_textFontSize = 42,
                                                            .m_textAlignH = Text::HorizontalAlignment::RIGHT,
                                                            .m_fontWeight = 0.1f})
        .As(ZVTextDescription);
    options.Child("checkmark", GraphicsSize(), ContainerSize())
        .Active(Use(p.m_checkmarkVisible))
        .Image("images/status/check_small");
    Initialized(base);
}

}  // namespace Scrimlands
