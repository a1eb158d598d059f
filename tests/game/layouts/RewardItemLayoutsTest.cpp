/*
 * Checks how the reward cards lay out their names, amounts, slots and corner badges, and what a
 * parameter change moves or leaves in place. Each test builds cards in holders of fixed size,
 * takes rectangles after ui.Step(), changes a parameter, steps again and compares. Expected
 * positions are mostly relations between two rectangles, such as text and plate or badge and card,
 * so they hold wherever the holder stands. Rectangles start at the lower left, with y growing
 * upwards.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/layouts/rewards/RewardTrackCard.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;

TEST(RewardTrackCard, TheTrackSetNameHidesItsTextAndTheSlotRowGoesAlone) {
    Testing::UITestContext ui;
    const auto card = New<ZVContainerRewardTrackCardUIA>(Holder(ui, 500, 300));
    ui.Step();
    EXPECT_EQ(card->ZVContentTrackPieceThumbnail().BaseElementGraphics1().GetFrameName(),
              "images/track_piece_screenshot");
    // The handle is kept for the whole test, so later checks look at this same element after each
    // change.
    const UIElement setName = card->FindElement("track_set_name");
    EXPECT_EQ(Part<Text>(setName).GetDefaultContent(), "CONSTRUCTION");
    EXPECT_EQ(Part<Text>(setName).GetColor(), Color("FFFFFF"));
    EXPECT_EQ(card->SlotList().ChildCount(), 1);
    EXPECT_FALSE(card->FindElement("track_piece_name_container").Activity());
    EXPECT_FALSE(card->FindElement("sport_container").Activity());

    // Only the text is hidden; as a graphics-sized element the name then takes no height, and the slot row
    // gets the band.
    card->SetParameterTrackSetNameVisible(false);
    ui.Step();
    EXPECT_TRUE(setName.Activity());
    EXPECT_FALSE(Part<Text>(setName).GetVisibility());

    // The sizer is measured only now, after the name has been hidden and laid out. A rectangle
    // from before that step could differ for the name's sake and not because of the slots.
    const Rect sizer = card->FindElement("slot_sizer").Rect();
    // The list goes inactive while the sizer around it keeps its rectangle, so the rest of the
    // card has no reason to shift.
    card->SetParameterSlotsVisible(false);
    ui.Step();
    EXPECT_FALSE(card->SlotList().Activity());
    EXPECT_EQ(card->FindElement("slot_sizer").Rect(), sizer);

    // One colour parameter paints two texts, the track set name and the track piece name. The
    // second takes it even though its container is inactive.
    card->SetParameterTrackPieceNameColor("FF0000");
    EXPECT_EQ(Part<Text>(setName).GetColor(), Color("FF0000"));
    EXPECT_EQ(Part<Text>(card->FindElement("track_piece_name")).GetColor(), Color("FF0000"));
    card->SetParameterTrackPieceScreenshot("somewhere");
    EXPECT_EQ(card->ZVContentTrackPieceThumbnail().BaseElementGraphics1().GetFrameName(),
              "images/track_piece_screenshot");
}

TEST(RewardItem, TheAmountPlateFitsItsTextAndAHiddenNameClosesUp) {
    Testing::UITestContext ui;
    const auto item = New<ZVRewardItemUIA>(Holder(ui, 300, 500));
    ui.Step();
    const UIElement icon = item->FindElement("icon");
    EXPECT_EQ(Part<Image>(icon).GetFrameName(), "images/rewards/lootbox_bmx_flow");
    const UIElement plate = item->FindElement("item_amount_container");
    const UIElement amount = Descend(plate, {"text"});
    EXPECT_EQ(Part<Text>(amount).GetDefaultContent(), "59 000");
    const UIElement name = item->FindElement("item_name_container");
    EXPECT_FALSE(Part<Image>(name).GetVisibility()) << "only the name's text shows";
    EXPECT_EQ(Part<Text>(Descend(name, {"text"})).GetDefaultContent(), "ITEM");
    // The plate is sized from its text: 48 wider and 12 higher. A text of 100 by 40 gives a plate
    // of 148 by 52.
    EXPECT_EQ(plate.Rect().width, amount.Rect().width + 48);
    EXPECT_EQ(plate.Rect().height, amount.Rect().height + 12);

    // The width is copied as a number before the text changes, since the plate is measured again
    // after the next step.
    const float narrow = plate.Rect().width;
    item->SetParameterItemAmountString("1 259 000");
    ui.Step();
    EXPECT_GT(plate.Rect().width, narrow);

    const Rect iconBefore = icon.Rect();
    // The top edge is y plus height. It is saved together with the icon's rectangle so that the
    // distance between the two can be compared after both have moved.
    const float plateTop = plate.Rect().y + plate.Rect().height;
    item->SetParameterItemNameVisible(false);
    ui.Step();
    EXPECT_FALSE(name.Activity());
    // The stack is centred: with the name gone the icon and the plate move down, still overlapping by 25.
    EXPECT_LT(icon.Rect().y, iconBefore.y);
    // The icon's lower edge minus the plate's top edge is negative when they overlap. An overlap
    // of 25 gives -25 before and after, however far the pair has moved.
    EXPECT_NEAR(icon.Rect().y - (plate.Rect().y + plate.Rect().height), iconBefore.y - plateTop, 0.01f);
}

TEST(RewardItemMini, OnlyTheAmountTakesItsColour) {
    Testing::UITestContext ui;
    const auto item = New<ZVRewardItemMiniUIA>(Holder(ui, 100, 100));
    const Text& amount = Part<Text>(Descend(item->BaseElement(), {"item_amount_container", "text"}));
    EXPECT_EQ(amount.GetColor(), Color("FFFFFF"));
    EXPECT_EQ(amount.GetDefaultContent(), "3000");
    EXPECT_FALSE(item->FindElement("item_name_container").Activity());
    // The name's text is read although its container is inactive, which shows that the colour was
    // not passed on to it.
    item->SetParameterItemAmountColor("FF3333");
    EXPECT_EQ(amount.GetColor(), Color("FF3333"));
    EXPECT_EQ(Part<Text>(Descend(item->BaseElement(), {"item_name_container", "text"})).GetColor(), Color("FFFFFF"));
}

TEST(RewardItemCards, TheOwnedCornersAndTheNewBadgeSitWhereTheirCardsPutThem) {
    Testing::UITestContext ui;
    const auto cosmetic = New<ZVRewardItemCosmeticUIA>(Holder(ui, 400, 600));
    const auto piece = New<ZVRewardItemTrackPieceUIA>(Holder(ui, 400, 600));
    const auto trick = New<ZVRewardItemTrickCardUIA>(Holder(ui, 400, 800));
    for (UIElement spacer :
         {cosmetic->FindElement("spacer"), piece->FindElement("spacer"), trick->FindElement("spacer")})
        EXPECT_FALSE(spacer.Activity());
    EXPECT_FALSE(cosmetic->ItemContainerGraphics().GetVisibility());
    EXPECT_FALSE(piece->CardContainerGraphics().GetVisibility());
    EXPECT_FALSE(trick->CardContainerGraphics().GetVisibility());
    EXPECT_FALSE(cosmetic->FindElement("item_amount_container").Activity());
    EXPECT_FALSE(piece->FindElement("item_amount_container").Activity());
    // Of the three cards, the trick card is the one that starts with its amount showing.
    EXPECT_TRUE(trick->FindElement("item_amount_container").Activity());

    cosmetic->SetParameterItemOwned(true);
    piece->SetParameterItemOwned(true);
    ui.Step();
    const UIElement box = cosmetic->AspectRatioContainer();
    const UIElement cosmeticCorner = Descend(box, {"OWNED"});
    EXPECT_TRUE(cosmeticCorner.IsActive());
    EXPECT_EQ(cosmeticCorner.Rect().height, 80);
    // The corner sticks out of the box by 4 at the top and at the right. With the box's top at
    // 500, the corner spans 424 to 504.
    EXPECT_NEAR(cosmeticCorner.Rect().y + 80, box.Rect().y + box.Rect().height + 4, 0.01f);
    EXPECT_NEAR(cosmeticCorner.Rect().x + cosmeticCorner.Rect().width, box.Rect().x + box.Rect().width + 4, 0.01f);

    const UIElement card = piece->CardContainer();
    const UIElement pieceCorner = Descend(card, {"OWNED"});
    EXPECT_EQ(pieceCorner.LayerOffset(), 1);
    const Rect inside = card.Rect();
    // On this card the corner stays inside: its right edge is at 95 percent of the width, so 380
    // on a card 400 wide, and its top lies 20 below the card's top.
    EXPECT_NEAR(pieceCorner.Rect().x + pieceCorner.Rect().width, inside.x + inside.width * 0.95f, 0.01f);
    EXPECT_NEAR(pieceCorner.Rect().y + 80, inside.y + inside.height - 20, 0.01f) << "flush under the top padding";

    EXPECT_FALSE(trick->NEW().IsActive());
    trick->SetParameterNewItem(true);
    EXPECT_TRUE(trick->NEW().IsActive());
    EXPECT_EQ(trick->NEWGraphics().GetColor(), Color("19D5A7"));
    // The trick card must remain the first child. Placed after the badge, it would be drawn on top
    // of it.
    EXPECT_EQ(trick->CardContainer().GetChildAt(0), trick->TrickCardIngame().BaseElement()) << "the badge draws over";
}

}  // namespace
}  // namespace Scrimlands
