/*
 * Builds a wide, low panel at the bottom of its parent, with an empty slot for a trick card beside
 * the trick's details. The constructor makes the frame, then fills the details column from top to
 * bottom: the header first, then a row with the info block and the buttons. Texts, colours and the
 * two visibility flags come from m_parameters. The card slot, the upgrade button and its cost are
 * handed out through Exposed handles, since their content or state is set from outside.
 */
#include "game/layouts/tricks/TrickInfoUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/layouts/tricks/UpgradeParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickInfoUIA);

namespace {

// Takes a Setting so that a fixed word such as "Place" and a bound parameter both fit.
TextBuilder DarkLabel(ElementBuilder element, Setting<std::string> content) {
    return element.Text(std::move(content)).Preset("default").Color("000000").AutoSize();
}

}  // namespace

TrickInfoUIA::TrickInfoUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base =
        Base(parent, ContainerSize().MaxSize(1400).Offset(10), ContainerSize().MaxSize(350).PivotAndAlignment(0))
            .ConsumePointer();
    auto container = base.Child("Container", ContainerSize(), ContainerSize(), List()).ConsumePointer();
    // As wide as whatever is put into it. Nothing is added here: the caller places the card
    // through the handle, and Info Container takes the width that remains.
    container.Child("Trick Card Container", ContentSize(), ContainerSize()).As(TrickCardContainer);
    auto column = container.Child("Info Container", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    BuildHeader(column);
    // At the panel's full height of 350 the header stops at 70, which leaves 280 for this row.
    auto bottom = column.Child("Bottom", ContainerSize(), Fill(), List());
    BuildInfo(bottom);
    BuildButtons(bottom);
    Initialized(base);
}

void TrickInfoUIA::BuildHeader(ElementBuilder column) {
    auto& p = m_parameters;
    auto header =
        column.Child("Header", ContainerSize(), ContainerSize().MaxSize(70), List()).Padding(Lbrt(6, 2, 4, 4));
    FlatFill(header).Color(Use(p.m_headerColor));
    FlatBorder(header, Lbrt(4, 2, 4, 4)).Clipping();
    header.Child("Trick Name", Fill(), ContainerSize())
        .Text(Use(p.m_trickName))
        .Preset("default")
        .AutoSize()
        .Weight(0.2f)
        .Middle()
        .Uppercase();

    // The flag sits on the outer element, so the plate, the button and the icon come and go
    // together.
    auto place = header.Child("Place / Remove", FixedSize(270), ContainerSize())
                     .Padding(Lbrt(0, 8, 60, 8))
                     .Active(Use(p.m_showPlaceButton));
    auto button =
        place.Child("Element 1", ContainerSize().PivotAndAlignment(0), ContainerSize()).Padding(Lbrt(6, 4, 4, 4));
    FlatFill(button).Color("CECECE");
    FlatBorder(button, 4).Clipping();
    button.Button("place");
    DarkLabel(button.Child("Text"), "Place").TextId("place").Uppercase();
    // At 1.75 times the height of the button the icon reaches past the plate, so changing the
    // plate's size moves and scales it too.
    auto icon = button.Child("Place Icon", GraphicsSize().PivotAndAlignment(1).Offset(-10),
                             ContainerSize(1.75f).PivotAndAlignment(1).Offset(29));
    icon.Image("place_icon").Color(Use(p.m_styleColor));
    icon.Transform().Rotation(-90);

    // Like the place button, this one is set up by name alone; only the upgrade button keeps a
    // handle to its controller.
    auto close = header.Child("X", AspectRatio(), ContainerSize(0.7f).PivotAndAlignment(1));
    close.Image("x_icon").Color("FFFFFF82");
    close.Button("close");
}

void TrickInfoUIA::BuildInfo(ElementBuilder bottom) {
    auto& p = m_parameters;
    auto info = bottom.Child("Info", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    FlatFill(info).Color("1A1A1A");
    FlatBorder(info, Lbrt(4, 4, 0, 2)).Clipping();

    auto rarity = info.Child("Style & Rarity", ContainerSize(), ContainerSize().MaxSize(40).PivotAndAlignment(1),
                             List().Spacing(8).Padding(Lbrt(6, 4, 2, 4)));
    rarity.Image(Use(p.m_rarityImage)).Stretch().Clipping().PixelScale(1.7f, 1.5f);
    FlatBorder(rarity, Lbrt(4, 4, 4, 2)).Clipping();
    DarkLabel(rarity.Child("Rarity", GraphicsSize(), ContainerSize()), Use(p.m_trickRarity)).Weight(0.2f).Middle();
    DarkLabel(rarity.Child("Type", GraphicsSize(), ContainerSize()), Use(p.m_trickType))
        .Weight(0.2f)
        .Middle()
        .Uppercase();

    // The height follows the content between 180 and 240. The upper limit matches the room: the
    // rarity strip's 40 plus 240 make up the 280 below the header.
    auto box = info.Child("Info Box", ContainerSize(), ContentSize().MinSize(180).MaxSize(240),
                          List(Axle::VERTICAL, Alignment::MAX).Spacing(4).Padding(Lbrt(12, 20, 12, 20)));
    FlatFill(box);
    FlatBorder(box, Lbrt(4, 2, 4, 4)).Clipping();
}

void TrickInfoUIA::BuildButtons(ElementBuilder bottom) {
    auto& p = m_parameters;
    // With m_isNotMaxLevel false the whole column goes, and with it the cost, the power figures
    // and the gem offer.
    auto buttons = bottom.Child("Buttons", ContainerSize(0.35f), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX))
                       .Active(Use(p.m_isNotMaxLevel));
    FlatFill(buttons).Color("1A1A1A");
    FlatBorder(buttons, Lbrt(0, 4, 4, 2)).Clipping();

    auto upgrade =
        buttons.Child("Upgrade Button", ContainerSize(1.06f), ContainerSize().MaxSize(180).PivotAndAlignment(1))
            .Padding(8)
            .As(UpgradeButton);
    // The plate gives two image handles: one is passed into RimmedPlate, the other is captured
    // from what it returns.
    RimmedPlate(upgrade, Use(p.m_upgradeButtonColor), UpgradeButtonGraphics, 8).As(UpgradeButtonGraphics1);
    upgrade.Button("upgrade").As(UpgradeButtonController);
    upgrade.Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);
    auto content = upgrade.Child("Content", ContainerSize(), ContainerSize(),
                                 List(Axle::VERTICAL, Alignment::CENTER).Padding(Lbrt(4, 4, 4, 0)));
    UpgradeHeading(content);
    // The price isn't a parameter of this panel; it has to be set on the nested element through
    // CostElement.
    content.Child("Cost", ContainerSize(), Fill())
        .Nest<CostElementUIA>("Cost Element", {.m_textColor = "000000"})
        .As(CostElement);
    PowerIncrease(content, 40, 0.8f, Use(p.m_currentPower), Use(p.m_upgradedPower));

    // Inactive at first and bound to no parameter, so showing it is up to the user of the
    // UpgradeWithGems handle.
    auto gems = buttons.Child("Upgrade with Gems", ContainerSize(), ContainerSize(0.3f), List())
                    .Padding(6)
                    .Active(false)
                    .As(UpgradeWithGems);
    RimmedPlate(gems, Color("CECECE"), UpgradeWithGemsGraphics, 4).As(UpgradeWithGemsGraphics1);
    DarkLabel(gems.Child("Element 1", Fill(), ContainerSize()), "Upgrade with Gems!")
        .TextId("upgrade_with_gems")
        .Weight(0.2f)
        .Middle()
        .Font("")
        .Wrap();
    gems.Child("Element 2", Fill().LayoutWeight(0.6f), ContainerSize(0.6f))
        .Nest<CostElementUIA>("Cost Element 1", {.m_textColor = "000000"});
}

}  // namespace Scrimlands
