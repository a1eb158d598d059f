/*
 * Builds two screens from ready-made widgets: a first-start page with a welcome, logo, login slot
 * and terms, and a grid that shows several menu widgets together. The first stacks its parts in a
 * vertical list and exposes the containers around the texts and buttons, not the widgets inside.
 * The second takes its widgets with their default parameters and exposes nothing.
 */
#include "game/layouts/startup/SplashTermsUIA.h"

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/missions/MissionsContainers.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

namespace {

// Sets only the outline and passes on no caption or controller. The widget is not returned either,
// so what the owner gets is the container that the caller exposed with As.
void OutlinedButton(ElementBuilder container) {
    container.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true});
}

}  // namespace

REGISTER_LAYOUT(ZVContainerTOSUIA);

ZVContainerTOSUIA::ZVContainerTOSUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize(),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(20).Padding(Lrtb(100, 100, 80, 40)));
    base.Child("welcome_text_container", ContainerSize(), ContainerSize(0.1f))
        .As(WelcomeTextContainer)
        .Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", {.m_textString = "WELCOME TO SCRIMLANDS!",
                                                                   .m_textLocaId = "welcome_to_scrimlands",
                                                                   .m_textFontColor = "FFFFFF"});
    base.Child("logo", ContainerSize(), Fill()).Image("images/scrimlands_logo");
    // As hands back the builder it was called on, so a container can be exposed and passed to
    // OutlinedButton in the same expression. Here the exposed one is the inner button_container,
    // limited to 500 by 120, and not the login slot around it.
    OutlinedButton(
        base.Child("zelvane_login_container", Fill(), ContainerSize().MaxSize(140))
            .Child("button_container", ContainerSize().MaxSize(500), ContainerSize().MaxSize(120).PivotAndAlignment(0))
            .As(ButtonContainer));

    // The outer cells ask for 0.25 of the row each and the middle one fills the rest. In a row
    // 1000 wide, that is 250 on each side and, after two gaps of 20, 460 for the text.
    auto row = base.Child("horiz_list", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(0), List().Spacing(20));
    auto legal = row.Child("tos_pp_container", ContainerSize(0.25f), ContainerSize(),
                           List(Axle::VERTICAL).Spacing(30).Padding(Lrtb(0, 30, 0, 0)));
    OutlinedButton(legal.Child("ToS_container", ContainerSize(), ContainerSize().MaxSize(100)).As(ToSContainer));
    OutlinedButton(legal.Child("PP_container", ContainerSize(), ContainerSize().MaxSize(100)).As(PPContainer));
    row.Child("info_container", Fill(), ContainerSize(0.7f).PivotAndAlignment(0))
        .As(InfoContainer)
        .Nest<ZVTextDescriptionUIA>("ZV Text Description",
                                    {.m_textString = "By pressing \"Start\" you confirm you are over 16 years old and "
                                                     "agree to our Terms of Service and Privacy Policy. ",
                                     .m_textLocaId = "tos_legal_confirmation",
                                     .m_textFontSize = 28,
                                     .m_textFontColor = "FFFFFF",
                                     .m_textAlignH = Text::HorizontalAlignment::CENTER});
    row.Child("start_container", ContainerSize(0.25f), FixedSize(250).PivotAndAlignment(0))
        .As(StartContainer)
        .Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle", {.m_shearReverseActive = false});
    Initialized(base);
}

REGISTER_LAYOUT(ZVUIOverviewUIA);

ZVUIOverviewUIA::ZVUIOverviewUIA(UIElement parent) {
    // The grid limits a cell to 500 by 400, whatever widget it holds.
    auto base = Base(parent, ContainerSize(), ContainerSize(), Grid().MaxCellSize(500, 400));
    base.Nest<ZVButtonSeasonUIA>("ZV Button Season");
    base.Nest<ZVButtonBackUIA>("ZV Button Back");
    base.Nest<ZVContainerMissionsUIA>("ZV Container Missions");
    base.Nest<ZVContainerTokensUIA>("ZV Container Tokens");
    base.Nest<ZVButtonRewardUIA>("ZV Button Reward");
    base.Nest<ZVButtonMentorUIA>("ZV Button Mentor");
    base.Nest<ZVContainerGameModesUIA>("ZV Container GameModes");
    Initialized(base);
}

}  // namespace Scrimlands
