/*
 * Checks the cards and slots of the track strip: how a layer offset becomes a whole number, which
 * texts a name colour reaches, which keys the arrows send and how a margin moves an outline. One
 * template runs the same checks on two card types, which differ in their sample slots and in where
 * the set name sits.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/MininaviLayouts.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

Color TextColor(UIElement element) {
    return element.GetGraphicAt(0)->GetColor();
}

template <class Card>
void CheckLayerAndNames(int sampleSlots, std::initializer_list<std::string_view> setNamePath) {
    Testing::UITestContext ui;
    const auto piece = New<Card>(ui.Screen());
    // The fraction is dropped toward zero: 2.7 gives 2 and -2.7 gives -2, where rounding down
    // would give -3 and rounding to nearest 3 and -3.
    for (const auto& [offset, layer] : {std::pair{2.7f, 2}, {-2.7f, -2}, {0.0f, 0}}) {
        piece->SetParameterOffsetTrickCardLayer(offset);
        EXPECT_EQ(piece->TricksContainer().LayerOffset(), layer) << offset;
    }
    piece->SetParameterTrackPieceNameColor("FF0000");
    const UIElement root = piece->BaseElement();
    const UIElement nameRow = Descend(root, {"track_piece_name_container"});
    EXPECT_EQ(nameRow.Layout<List>().Axle(), Axle::HORIZONTAL);
    EXPECT_EQ(nameRow.Layout<List>().Alignment(), Alignment::MAX);
    EXPECT_EQ(TextColor(Descend(nameRow, {"track_piece_name"})), Color("FF0000"));
    EXPECT_EQ(TextColor(Descend(root, setNamePath)), Color("FF0000"));
    EXPECT_EQ(piece->TricksContainer().ChildCount(), sampleSlots);
}

TEST(TrackPieceCards, TruncateTheLayerAndRecolourBothNames) {
    CheckLayerAndNames<ZVContainerMininaviTrackPieceUIA>(2, {"track_set_name_container", "track_set_name"});
    CheckLayerAndNames<Tracks::ZVContainerTrackPieceUIA>(
        0, {"bottom_banner", "track_set_name_container", "track_set_name"});
}

TEST(MininaviTrackPiece, ReportsItsSwapArrowsToTheStrip) {
    Testing::UITestContext ui;
    const auto piece = New<ZVContainerMininaviTrackPieceUIA>(
        ui.Screen(),
        ZVContainerMininaviTrackPieceParams{.m_swapLeftButtonEnabled = true, .m_swapRightButtonEnabled = true});
    // Both actions capture the shared pointer by value, so they append to one string and the
    // result also proves the order of the taps.
    const auto heard = std::make_shared<std::string>();
    piece->SetAction("swap_left", [=] { *heard += "left "; });
    piece->SetAction("swap_right", [=] { *heard += "right"; });
    ui.Step();
    ui.Tap(Descend(piece->BaseElement(), {"left_arrow_container"}));
    ui.Tap(Descend(piece->BaseElement(), {"right_arrow_container"}));
    EXPECT_EQ(*heard, "left right");
}

TEST(MininaviTrickSlot, MovesEveryEdgeOfItsOutlineByTheMargin) {
    Testing::UITestContext ui;
    const auto slot = New<ZVContainerMininaviTrickSlotUIA>(ui.Screen());
    // A negative margin pushes the outline outward: at -9 the origin moves back by 9 and each
    // dimension gains 18, 9 for either side.
    slot->SetParameterOutlineMargin(-9);
    ui.Step();
    const UIElement card = Descend(slot->BaseElement(), {"card_container"});
    const Rect inner = card.Rect();
    const Rect outline = Descend(card, {"selection_outline"}).Rect();
    EXPECT_NEAR(outline.x, inner.x - 9, 0.5f);
    EXPECT_NEAR(outline.y, inner.y - 9, 0.5f);
    EXPECT_NEAR(outline.width, inner.width + 18, 0.5f);
    EXPECT_NEAR(outline.height, inner.height + 18, 0.5f);
}

}  // namespace
}  // namespace Scrimlands
