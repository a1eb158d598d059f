/*
 * Tests text widgets, popup frames, containers, offer grids and base buttons one by one, most of
 * them in holders of a known size. Expected sizes follow from the holder and the widget's own
 * limits, so they are read after ui.Step(), while stored parameters, modifiers and switches are
 * compared directly. Where a parameter is stored without reaching the element, both the stored
 * value and the unchanged element may be checked. Some tests place a filling element in a content
 * container to measure the space the widget leaves inside.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/containers/Badges.h"
#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/containers/ZVContainerXButtonUIA.h"
#include "game/layouts/offers/OfferGrids.h"
#include "game/layouts/offers/OfferItemLayouts.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/popups/ZVPopupGeneralInputUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"
#include "support/ui/UITestContext.h"
#include "ui/core/assemblies/LayoutRegistry.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/layout/Modifiers.h"

// The shared widget kit that nearly every screen nests: what its switches reach, what they leave as built, and where
// its parts land whatever the size of their parent.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::TextPart;

// Fetches a modifier by its position on the element and returns it as a transform. The cast is to
// a reference, so a modifier of another type throws std::bad_cast and fails the test instead of
// yielding null. The order of modifiers matters to callers: the spinner's shear is at index 1, for
// example.
TransformModifier& TransformAt(UIElement element, int index = 0) {
    return dynamic_cast<TransformModifier&>(*element.GetModifierAt(index));
}

TEST(TextWidgets, StoredOnlyParametersLeaveTheTextAsBuilt) {
    Testing::UITestContext ui;
    const auto header = New<ZVTextFloatingHeaderUIA>(ui.Screen());
    const auto info = New<ZVTextFloatingInfoUIA>(ui.Screen());
    const auto reward = New<ZVTextFloatingRewardAutosizeUIA>(ui.Screen());
    Text& headerText = TextPart(Descend(header->BaseElement(), {"text"}));
    Text& infoText = TextPart(Descend(info->BaseElement(), {"text"}));
    Text& rewardText = TextPart(Descend(reward->BaseElement(), {"text"}));
    // Colours and alignment are noted before any setter runs, so the checks compare with what the
    // widget was built with and need no fixed values for them.
    const Color headerColor = headerText.GetColor();
    const Color rewardColor = rewardText.GetColor();
    const Text::VerticalAlignment infoAlignment = infoText.GetVerticalAlignment();

    header->SetParameterTextFont(FontPaths::MEDIUM);
    header->SetParameterTextFontColor("FF0000");
    info->SetParameterTextFont(FontPaths::MEDIUM);
    // Picks an alignment that is certain to differ from the built one. Setting the same value
    // again would let the test pass even if the parameter did reach the text.
    info->SetParameterTextAlignV(infoAlignment == Text::VerticalAlignment::TOP ? Text::VerticalAlignment::BOTTOM
                                                                               : Text::VerticalAlignment::TOP);
    info->SetParameterTextWrap(Text::WrapMode::OFF);
    reward->SetParameterTextFont(FontPaths::MEDIUM);
    reward->SetParameterTextFontColor("FF0000");

    // The parameter does hold the new font, while the text element keeps its own. Together the two
    // checks tell a value that is stored only from a setter that does nothing.
    EXPECT_EQ(header->Parameters().m_textFont, FontPaths::MEDIUM);
    EXPECT_EQ(headerText.GetFontAssetPath(), FontPaths::COND_BOLD);
    EXPECT_EQ(headerText.GetColor(), headerColor);
    EXPECT_EQ(infoText.GetFontAssetPath(), FontPaths::BOLD);
    EXPECT_EQ(infoText.GetWrapping(), Text::WrapMode::WRAP);
    EXPECT_EQ(infoText.GetVerticalAlignment(), infoAlignment);
    EXPECT_EQ(rewardText.GetFontAssetPath(), FontPaths::COND_BOLD);
    EXPECT_EQ(rewardText.GetColor(), rewardColor);
}

TEST(TextWidgets, TimerAndScoreGrowOnlyToTheirOwnLimits) {
    Testing::UITestContext ui;
    const auto timer = New<ZVTextTimerUIA>(ui.Screen());
    const auto score = New<ZVTextScoreAutosizeUIA>(ui.Screen());
    Text& timerText = TextPart(Descend(timer->BaseElement(), {"text"}));
    Text& scoreText = TextPart(Descend(score->BaseElement(), {"score"}));
    EXPECT_EQ(timerText.GetSize(), 22);
    EXPECT_TRUE(timerText.GetAutoSizeEnabled());
    EXPECT_EQ(timerText.GetMaxSize(), 30);
    // The font size and the upper limit for automatic sizing are separate: asking for 26 leaves
    // the limit at 30.
    timer->SetParameterTextFontSize(26);
    EXPECT_EQ(timerText.GetMaxSize(), 30);

    EXPECT_EQ(scoreText.GetSize(), 50);
    EXPECT_EQ(scoreText.GetMaxSize(), 100);
    // The reverse holds for the score: lowering the limit from 100 to 70 leaves the size at 50,
    // which is still below it.
    score->SetParameterMaxSize(70);
    EXPECT_EQ(scoreText.GetMaxSize(), 70);
    EXPECT_EQ(scoreText.GetSize(), 50);
    const UIElement scoreElement = Descend(score->BaseElement(), {"score"});
    // The score's slant is the first modifier on the inner text element, not on the widget's base,
    // so that is where the switch is checked.
    score->SetParameterShearEnabled(false);
    EXPECT_FALSE(TransformAt(scoreElement).Enabled());
}

TEST(TextWidgets, FloatingInfoKeepsBetween400And600WideWithA500WideText) {
    Testing::UITestContext ui;
    // The three parents cover both limits and the range between them: 200 is raised to 400, 500 is
    // taken as it is and 1500 is cut to 600.
    for (const auto& [parentWidth, width] : {std::pair{200.0f, 400.0f}, {500.0f, 500.0f}, {1500.0f, 600.0f}}) {
        const auto info = New<ZVTextFloatingInfoUIA>(Holder(ui, parentWidth, 300));
        ui.Step();
        EXPECT_NEAR(info->BaseElement().Rect().width, width, 0.5f) << parentWidth;
        // The text keeps its 500 in all three cases, so in the narrowest one it is 100 wider than
        // the widget around it.
        EXPECT_NEAR(Descend(info->BaseElement(), {"text"}).Rect().width, 500, 0.5f) << parentWidth;
    }
}

TEST(PopupFrame, LaysItsFadesUnderItselfAndScrollsSideways) {
    Testing::UITestContext ui;
    const auto frame = New<ZVPopupBaseUIA>(ui.Screen());
    const UIElement top = Descend(frame->BaseElement(), {"gradient_top"});
    const UIElement bottom = Descend(frame->BaseElement(), {"gradient_bottom"});
    // The frame lies ten layers up while its two fades start at offset 0.
    EXPECT_EQ(frame->BaseElement().LayerOffset(), 10);
    EXPECT_EQ(top.LayerOffset(), 0);
    EXPECT_EQ(bottom.LayerOffset(), 0);
    // A fractional offset is cut toward zero.
    frame->SetParameterGradientTopLayerOffset(3.7f);
    frame->SetParameterGradientBottomLayerOffset(-2.5f);
    // The values are chosen to tell cutting from other conversions: 3.7 would round to 4, and -2.5
    // would become -3 if it were rounded down.
    EXPECT_EQ(top.LayerOffset(), 3);
    EXPECT_EQ(bottom.LayerOffset(), -2);

    // The cast to a reference throws if the first controller is not a Scroller, so the checks
    // below cannot run on something else.
    auto& scroller = dynamic_cast<Scroller&>(*Descend(frame->BaseElement(), {"scroll_area"}).GetControllerAt(0));
    EXPECT_TRUE(scroller.HorizontalEnabled());
    EXPECT_FALSE(scroller.VerticalEnabled());
    EXPECT_EQ(scroller.HorizontalAlignment(), HorizontalAlignment::LEFT);
}

TEST(PopupFrame, TheInputRowHidesItsButtonSlotAndItsIconApart) {
    Testing::UITestContext ui;
    const auto row = New<ZVPopupGeneralInputUIA>(Holder(ui, 1200, 300));
    const UIElement slot = Descend(row->BaseElement(), {"List", "button_container"});
    const UIElement icon = Descend(row->BaseElement(), {"List", "Input Field", "image_container"});
    ui.Step();
    // The slot measures 240 by 120 in a holder of 1200 by 300, so it does not stretch to the
    // holder's height.
    EXPECT_NEAR(slot.Rect().width, 240, 0.5f);
    EXPECT_NEAR(slot.Rect().height, 120, 0.5f);
    row->SetParameterButtonVisible(false);
    EXPECT_FALSE(slot.Activity());
    // The icon is checked between the two setters, to show that hiding the slot does not take the
    // icon with it.
    EXPECT_TRUE(icon.Activity());
    row->SetParameterImageVisible(false);
    EXPECT_FALSE(icon.Activity());
}

TEST(Containers, BadgeRefreshCornerAndCloseHolderFollowTheirSwitches) {
    Testing::UITestContext ui;
    const UIElement parent = Holder(ui, 300, 300);
    const auto badge = New<ZVContainerNotificationUIA>(parent);
    ui.Step();
    // Centred on the lower left corner of the area inside the padding of 10.
    const UIElement circle = Descend(badge->BaseElement(), {"notification_badge"});
    const Rect area = parent.Rect();
    const Rect disc = circle.Rect();
    // The centre is the disc's origin plus half its size. With a disc of 50 centred 10 inside the
    // parent, its left edge lies at 10 - 25 = -15, so it sticks out past the parent.
    EXPECT_NEAR(disc.width, 50, 0.5f);
    EXPECT_NEAR(disc.x + disc.width / 2, area.x + 10, 0.5f);
    EXPECT_NEAR(disc.y + disc.height / 2, area.y + 10, 0.5f);
    const UIElement count = Descend(circle, {"text"});
    EXPECT_EQ(Testing::TextOf(count), "3");
    // The amount is a float but is written without needless decimals: 12.0 reads "12", while 2.5
    // keeps its fraction.
    for (const auto& [amount, shown] : {std::pair{12.0f, "12"}, {2.5f, "2.5"}}) {
        badge->SetParameterNotificationAmount(amount);
        EXPECT_EQ(Testing::TextOf(count), shown);
    }

    const auto placement = New<ZVContainerOfferPlacementUIA>(ui.Screen());
    const UIElement corner = Descend(placement->BaseElement(), {"header", "list_h", "refresh_container"});
    placement->SetParameterRefreshButtonVisible(false);
    // Only the inner button container is switched off. The corner around it stays active.
    EXPECT_TRUE(corner.Activity());
    EXPECT_FALSE(placement->RefreshButtonContainer().Activity());
    // The container is switched on again first, so the earlier switch cannot account for the
    // inactive button checked below.
    placement->SetParameterRefreshButtonVisible(true);
    placement->SetParameterRefreshTimerVisible(false);
    EXPECT_FALSE(placement->ZVButtonBase().BaseElement().IsActive());

    const auto close = New<ZVContainerXButtonUIA>(ui.Screen());
    // Unlike the other containers here, the holder of the close button starts hidden and has to be
    // asked for.
    EXPECT_FALSE(close->BaseElement().Activity());
    close->SetParameterXButtonVisible(true);
    EXPECT_TRUE(close->BaseElement().Activity());
}

TEST(Containers, AShopsRowOfOffersKeepsItsWideScreenHeightOnASquarerScreen) {
    // The shop's strip of placements, as the shop lays it in the game's layer, on a wide and a 4:3 screen.
    const auto height = [](int width, int screenHeight) {
        // The context lives only inside the lambda, so each call measures on a screen of its own
        // and hands back a plain number, not an element that would outlive its screen.
        Testing::UITestContext ui({.width = width, .height = screenHeight});
        const auto popup = New<ZVPopupBaseUIA>(Testing::GameLayer(ui));
        const auto placement = New<ZVContainerOfferPlacementUIA>(popup->ScrollContentContainer());
        New<ZV_oC_w_hUIA>(placement->BaseElement());
        ui.Step();
        return placement->BaseElement().Rect().height;
    };
    const float wide = height(1280, 720);
    // The lower limit is needed beside the comparison: two rows that had both collapsed would be
    // equal as well.
    EXPECT_GT(wide, 600);
    EXPECT_NEAR(height(1024, 768), wide, 1) << "the cards stretch to the height of the screen";
}

TEST(Containers, ThePurchaseCardKeepsTo1000By600AndItsButtonRowTo130) {
    Testing::UITestContext ui;
    // The holder is larger than the card in both directions, so the measured 1000 by 600 comes
    // from the card's own limits and not from lack of room.
    const auto card = New<ZVContainerPurchaseSuccessUIA>(Holder(ui, 1800, 2000));
    ui.Step();
    EXPECT_NEAR(card->BaseElement().Rect().width, 1000, 0.5f);
    EXPECT_NEAR(card->BaseElement().Rect().height, 600, 0.5f);
    EXPECT_NEAR(card->YesnoButtonContainer().Rect().height, 130, 0.5f);
}

TEST(OfferGrids, TwinsShareTheirDesignDocumentAndTitlesStayOffScreen) {
    // A class made from another's document carries its id, and the id still leads to the class that owns it.
    for (const auto& [twin, owner, id] : {std::tuple{&typeid(ZV_oC_w_g_2x2UIA), "ZV_oC_g_2x2UIA", "1A6kpd20S0acP50"},
                                          {&typeid(ZV_oC_w_g_3x2UIA), "ZV_oC_g_3x2UIA", "dpVQPcGU4ku06SR"}}) {
        EXPECT_EQ(LayoutRegistry::FindByType(*twin)->assemblyId.id, id);
        EXPECT_EQ(LayoutRegistry::FindById(id)->name, owner);
    }

    Testing::UITestContext ui;
    const auto narrow = New<ZV_oC_m_hUIA>(Holder(ui, 1900, 400));
    const auto wide = New<ZV_oC_w_hUIA>(Holder(ui, 1900, 400));
    const auto slots = New<ZV_oC_w_g_3x2UIA>(Holder(ui, 1900, 400));
    ui.Step();
    // The width follows from the height of the holder: 400 gives a square of 400 for the narrow
    // one and 1.618 * 400 = 647.2 for the wide one. The 1900 available is not used up.
    EXPECT_NEAR(narrow->BaseElement().Rect().width, 400, 0.5f);
    EXPECT_NEAR(wide->BaseElement().Rect().width, 1.618f * 400, 0.5f);
    EXPECT_EQ(slots->BaseElement().ChildCount(), 6);
    wide->SetParameterTitleString("SHOWN NOWHERE");
    EXPECT_EQ(wide->Parameters().m_titleString, "SHOWN NOWHERE");
    // The title is kept in the parameters, but the widget has no child that could display it.
    EXPECT_EQ(wide->BaseElement().ChildCount(), 0);
}

TEST(OfferItemLayouts, CellsShareTheRowByWeightAndTheBadgeCellStandsAside) {
    Testing::UITestContext ui;
    const auto pair = New<ZV_oIC_1v1UIA>(Holder(ui, 1000, 400));
    const auto badged = New<ZV_oIC_1p1v1UIA>(Holder(ui, 1000, 400));
    ui.Step();
    const Rect first = pair->ContentContainer1().Rect();
    const Rect second = pair->ContentContainer2().Rect();
    // The widths are compared with each other and not with fixed numbers, so the test holds the
    // weights of 1 to 1.618 whatever the row spends on spacing.
    EXPECT_NEAR(second.width, 1.618f * first.width, 1);
    // The right edge of the first cell minus the left edge of the second is positive, so the cells
    // overlap by 40 instead of leaving a gap.
    EXPECT_NEAR(first.x + first.width - second.x, 40, 0.5f);

    // The two cells in the flow split the row as 1 to 1.3, as if the badge cell were absent.
    const Rect column = badged->ContentContainer2().Rect();
    const Rect large = badged->ContentContainer3().Rect();
    EXPECT_NEAR(large.width, 1.3f * column.width, 1);
    // The large cell is square: its height follows its width, not the 400 of the row.
    EXPECT_NEAR(large.height, large.width, 0.5f);
    const Rect corner = badged->ContentContainer1().Rect();
    const Rect row = badged->BaseElement().Rect();
    // The badge cell starts at the row's left edge, and its far edge in y meets that of the row.
    // It is placed against the row itself and takes no share of the width.
    EXPECT_NEAR(corner.x, row.x, 0.5f);
    EXPECT_NEAR(corner.y + corner.height, row.y + row.height, 0.5f);
}

TEST(BaseButtons, StartQuietAndSlantThePlateButNotTheSpinner) {
    Testing::UITestContext ui;
    const auto button = New<ZVButtonBaseUIA>(Holder(ui, 300, 100));
    ui.Step();
    // A child that fills the content container stands in for real content, so that its rectangle
    // shows the room a button leaves for it. It needs another step before it can be measured.
    const UIElement inside = UIElement::Create(button->ContentContainer(), ContainerSize(), ContainerSize());
    ui.Step();
    const Rect plate = button->BaseElement().Rect();
    const Rect content = inside.Rect();
    const UIElement outline = Descend(button->BaseElement(), {"selection_outline"});
    const UIElement shadow = Descend(button->BaseElement(), {"shadow"});
    // The button starts with its controller off, no outline and no slant, so a screen has to turn
    // on what it wants.
    EXPECT_FALSE(button->BaseElementController().Enabled());
    EXPECT_FALSE(outline.Activity());
    EXPECT_FALSE(button->BaseElementModifier().Enabled());
    EXPECT_NEAR(content.x - plate.x, 7, 0.5f);
    // The inset of 7 on the left and a total of 14 together mean 7 on the right as well.
    EXPECT_NEAR(plate.width - content.width, 14, 0.5f);
    EXPECT_NEAR(shadow.Rect().x - plate.x, 5, 0.5f);
    EXPECT_NEAR(shadow.Rect().y - plate.y, -10, 0.5f);
    button->SetParameterOuterOutlineVisible(true);
    ui.Step();
    // The outline is measured only after it is shown and laid out. It is 10 larger than the plate
    // in each direction, whatever the plate's size.
    EXPECT_NEAR(outline.Rect().width, plate.width + 10, 0.5f);
    EXPECT_NEAR(outline.Rect().height, plate.height + 10, 0.5f);

    const UIElement spinner = Descend(button->BaseElement(), {"loading"});
    button->SetParameterShearEnabled(true);
    EXPECT_TRUE(button->BaseElementModifier().Enabled());
    // The one shear switch also enables the second modifier on the spinner, which leans the other
    // way to keep the spinner upright.
    EXPECT_TRUE(TransformAt(spinner, 1).Enabled());
    button->SetParameterShearAmount({10, 0});
    EXPECT_EQ(button->BaseElementModifier().Shear(), Float2(10, 0));
    // The new amount reaches the plate alone. The spinner keeps its -6, so the setter does not
    // derive the counter shear from the value it is given.
    EXPECT_EQ(TransformAt(spinner, 1).Shear(), Float2(-6, 0));
    // Stored only: the shadow stays black.
    button->SetParameterShadowColor("FF0000");
    EXPECT_EQ(Testing::Part<Image>(shadow).GetColor(), Color("000000"));
}

TEST(BaseButtons, TheCircleListensFromTheStartAndTheArrowKeepsItsContentInset) {
    Testing::UITestContext ui;
    const auto circle = New<ZVButtonBaseCircleUIA>(Holder(ui, 300, 100));
    const auto arrow = New<ZVButtonBaseArrowUIA>(Holder(ui, 300, 100));
    // Read before the first step: the circle's controller is on as built, unlike that of the plain
    // button above.
    EXPECT_TRUE(circle->BaseElementController().Enabled());
    ui.Step();
    // In a holder of 300 by 100 the circle takes its width from the height, so it is 100 wide and
    // stays round.
    EXPECT_NEAR(circle->BaseElement().Rect().width, 100, 0.5f);

    const UIElement inside = UIElement::Create(arrow->ContentContainer(), ContainerSize(), ContainerSize());
    ui.Step();
    const float shaft = Descend(arrow->BaseElement(), {"base_color", "rect"}).Rect().width;
    // The content is 12 narrower than the arrow's straight part. The same number is expected again
    // after a margin of 20 is set, so that parameter does not change the inset.
    EXPECT_NEAR(shaft - inside.Rect().width, 12, 0.5f);
    arrow->SetParameterContentMargin(Bounds(20));
    ui.Step();
    EXPECT_NEAR(shaft - inside.Rect().width, 12, 0.5f);
    // Pointing right mirrors the content twice over, so it reads as before.
    arrow->SetParameterPointingRight(true);
    // Both mirrors have to be on together, one on the coloured shape and one on the content. With
    // only one of them the content would read backwards.
    EXPECT_TRUE(arrow->ContentContainerModifier().Enabled());
    EXPECT_TRUE(TransformAt(Descend(arrow->BaseElement(), {"base_color"})).Enabled());
}

}  // namespace
}  // namespace Scrimlands
