/*
 * Builds the editor's widgets straight on the screen and checks what they show and which touches
 * they take. Presses are observed through actions set by key, and each action writes to a shared
 * value that the test reads afterwards. Taps come after a ui.Step(), so that the elements have
 * their places before they are hit.
 */
#include <gtest/gtest.h>

#include "game/layouts/editor/EditorWidgets.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

TEST(EditorWidgets, AnItemRowReadsItsNameAndSendsTheKeyThatItIsGiven) {
    Testing::UITestContext ui;
    const auto row = New<EditorItemButtonUIA>(ui.Screen());
    // A cast to a reference throws when the graphic is not a Text, so the test fails here and
    // never reads a wrong object.
    const auto& text = dynamic_cast<Pravix::Text&>(*row->FindElement("Text").GetGraphicAt(0));
    EXPECT_EQ(text.GetDefaultContent(), "Item Name");
    EXPECT_EQ(row->BaseElementController().ClickActionKey(), "");

    // The action captures by value, so it takes a shared pointer for it and the test to see one
    // string.
    const auto heard = std::make_shared<std::string>();
    row->SetAction("place_ramp", [=] { *heard += "place_ramp "; });
    row->SetParameterName("Ramp");
    row->SetParameterActionKey("place_ramp");
    row->SetParameterVisible(false);
    ui.Step();
    ui.Tap(row->BaseElement());
    EXPECT_EQ(text.GetDefaultContent(), "Ramp");
    EXPECT_EQ(*heard, "place_ramp ");
    EXPECT_TRUE(row->BaseElement().IsActive()) << "its visibility is only kept";

    const auto catalog = New<EditorItemCatalogUIA>(ui.Screen());
    const auto closed = std::make_shared<int>(0);
    catalog->SetAction("close", [=] { ++*closed; });
    ui.Step();
    ui.Tap(catalog->FindElement("Buttons").GetChildAt(0));
    EXPECT_EQ(*closed, 1);
}

TEST(EditorWidgets, TheGizmoShiftsAndKeepsTouchesWhileTheIndicatorLetsThemThrough) {
    Testing::UITestContext ui;
    // A button behind each frame tells whether a touch went through.
    const auto behind = std::make_shared<std::string>();
    const auto backdrop = New<EditorItemButtonUIA>(ui.Screen(), EditorItemButtonParams{.m_actionKey = "behind"});
    backdrop->BaseElement().RulerV<FixedSize>().SetSize(400);
    backdrop->SetAction("behind", [=] { *behind += "hit "; });

    const auto gizmo = New<EditorSelectionGizmoUIA>(ui.Screen());
    EXPECT_EQ(gizmo->BaseElementModifier().Offset(), Float2(0, 0));
    ui.Step();
    const Float2 unshifted = gizmo->BaseElement().ScreenCenter();
    ui.Tap(unshifted);
    EXPECT_EQ(*behind, "");

    gizmo->SetParameterOffset({300, 0});
    EXPECT_EQ(gizmo->BaseElementModifier().Offset(), Float2(300, 0));
    ui.Step();
    EXPECT_NEAR(gizmo->BaseElement().ScreenCenter().x, unshifted.x + 300, 0.5f);
    // The gizmo goes before the next tap, so that it cannot take the touch meant to pass through
    // the indicator.
    gizmo->Destroy();

    const auto indicator = New<EditorSelectionIndicatorUIA>(ui.Screen());
    ui.Step();
    ui.Tap(indicator->BaseElement());
    // A single hit proves two things: the indicator let this tap through, and the backdrop does
    // react, so the empty text after the gizmo's tap meant that the gizmo had kept it.
    EXPECT_EQ(*behind, "hit ");
}

TEST(EditorWidgets, SpotDataShowsItsThreeTextsAndTakesNoTouches) {
    Testing::UITestContext ui;
    const auto spot = New<EditorSpotDataUIA>(ui.Screen());
    const auto textOf = [](UIElement line) {
        return dynamic_cast<Pravix::Text&>(*line.GetGraphicAt(0)).GetDefaultContent();
    };
    EXPECT_EQ(textOf(spot->Style()), "Style: A");
    EXPECT_EQ(textOf(spot->SlotCount()), "Slots: 1");
    EXPECT_EQ(textOf(spot->Airtime()), "Airtime: 0");
    spot->SetParameterAirtime("Airtime: 1.4");
    spot->SetParameterSlotCount("Slots: 3");
    spot->SetParameterStyle("Style: C");
    EXPECT_EQ(textOf(spot->Airtime()), "Airtime: 1.4");
    EXPECT_EQ(textOf(spot->SlotCount()), "Slots: 3");
    EXPECT_EQ(textOf(spot->Style()), "Style: C");
    EXPECT_FALSE(spot->BaseElement().Interactability());
    // The lines are checked one by one because the parent's switch says nothing about their own.
    for (UIElement line : {spot->Style(), spot->SlotCount(), spot->Airtime()}) {
        EXPECT_FALSE(line.Interactability());
    }
}

}  // namespace
}  // namespace Scrimlands
