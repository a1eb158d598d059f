/*
 * Builds two layouts around the season pass tickets: the scrolling body with its free and premium
 * paths, and the dialog that asks for a restart. In the body, the tickets and the paths are two
 * children of the same scroller element. The dialog stacks its lines in a card and puts its
 * buttons in a separate row on the base, with one flag switching the premium offer in both places.
 * Each constructor calls Initialized last, when its tree is complete.
 */
#include "game/layouts/seasons/SeasonContainers.h"

#include "game/layouts/common/ProgressionScreens.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerSeasonProgressionUIA);
REGISTER_LAYOUT(ZVContainerNewSeasonPopupUIA);

ZVContainerSeasonProgressionUIA::ZVContainerSeasonProgressionUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(10));
    auto progression = base.Child("progression_container", ContainerSize(), ContainerSize().PivotAndAlignment(0))
                           .Padding(Lrtb(0, 0, 200, 0));
    auto area = ProgressionScroller(progression, List()).Element();
    // A quarter of the area's width goes to the column of tickets. Its relative padding is a share
    // of the size, not a length: 0.1 on the left and 0.11 on the right.
    auto buttons =
        area.Child("season_buttons", ContainerSize(0.25f).PivotAndAlignment(0), ContainerSize(),
                   List(Axle::VERTICAL, Alignment::CENTER).Spacing(160).RelativePadding(Lrtb(0.1f, 0.11f, 0, 0)));
    buttons.Nest<ZVButtonSeasonFreePassUIA>("ZV Button Season Free Pass").As(ZVButtonSeasonFreePass);
    buttons.Nest<ZVButtonSeasonPremiumPassUIA>("ZV Button Season Premium Pass").As(ZVButtonSeasonPremiumPass);

    auto paths = area.Child("content_container", ContentSize(), Fill(), List(Axle::VERTICAL, Alignment::CENTER));
    // This list is left without children here; whoever fills the free path does so through
    // FreePass. The same holds for PremiumPass below.
    paths.Child("free_pass", ContentSize(), Fill(), List()).As(FreePass);
    // The bar has a height of zero, so it takes no room between the two paths, which share the
    // height through Fill. It serves as the line on which the XP token is centred.
    auto bar = paths.Child("bar_container", ContainerSize(0.89f).PivotAndAlignment(0).Offset(-30),
                           FixedSize(0).PivotAndAlignment(0));
    auto token =
        bar.Child("XP_container", FixedSize(150).IgnoreLayout(), FixedSize(150).Offset(20)).Layer(3).As(XPContainer);
    token.Child("XP_container", ContainerSize().IgnoreLayout(), ContainerSize()).Image("images/tokens/token_season_xp");
    paths.Child("premium_pass", ContentSize().Offset(-60), Fill(), List().Padding(Lrtb(0, 0, 80, 0))).As(PremiumPass);
    Initialized(base);
}

ZVContainerNewSeasonPopupUIA::ZVContainerNewSeasonPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The parameters were moved into the base class, so from here on they must be read through
    // m_parameters; the params argument is left in a moved-from state.
    auto& p = m_parameters;
    auto base = Base(parent, DialogWidth(), DialogHeight());
    // The dialog passes itself along because it also inherits DialogCardParts. The bounds read
    // left, right, top, bottom: 60 at the top and 180 at the bottom.
    auto lines = CardLines(DialogCard(base, Use(p.m_containerColorWithPopup), *this), Lrtb(0, 0, 60, 180));
    DialogLine(lines, "header", "NEW SEASON HAS STARTED!").TextId("new_season_header").Size(38).LineSpace(0.2f);
    auto copy = DialogText(lines.Child("copy", GraphicsSize(), GraphicsSize()),
                           "Restart is required to launch the new season.");
    copy.TextId("new_season_copy").Size(24).Top().LineSpace(0.2f).Wrap();
    // The spacer, the ticket and the offer button below share m_premiumPassVisible. They have to
    // keep the same setting, or the dialog would show a ticket without its button or the reverse.
    lines.Child("spacer", ContainerSize(), Fill()).Active(Use(p.m_premiumPassVisible));
    auto pass = lines.Child("premium_pass", Fill(), FixedSize(150))
                    .Active(Use(p.m_premiumPassVisible))
                    .Layer(1)
                    .As(PremiumPass);
    pass.Nest<ZVButtonSeasonPremiumPassUIA>("ZV Button Season Premium Pass 1").As(ZVButtonSeasonPremiumPass1);
    ExitConfirmation(base, Use(p.m_cancelPopup), *this);

    auto row = ButtonRow(base).As(ButtonContainer);
    // The four handles go in by position: element, graphics, controller, content. The first and
    // the last have the same type, so the compiler would not notice if they were swapped.
    auto restart = DialogButton(row, "restart_button", DialogColors::NEUTRAL,
                                {RestartButton, RestartButtonGraphics, RestartButtonController, ContentContainer4});
    DialogCaption(restart, "Restart the game").TextId("restart_game");
    // The flag sits on the slot around the button, so slot and button come and go together.
    auto offer = MakeDialogButton(DialogButtonSlot(row, "get_season_pass").Active(Use(p.m_premiumPassVisible)),
                                  "get_season_pass_button", DialogColors::INVITING,
                                  {GetSeasonPass, GetSeasonPassGraphics, GetSeasonPassController, ContentContainer5});
    offer.Child("flash", Anchored().Margins(2).IgnoreLayout(), Anchored().Margins(2).IgnoreLayout())
        .Nest<ClaimFlashUIA>("Claim Flash");
    DialogCaption(offer, "GET PREMIUM PASS").TextId("get_premium_pass");
    Initialized(base);
}

}  // namespace Scrimlands
