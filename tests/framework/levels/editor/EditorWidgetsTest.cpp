/*
 * Builds the editor's overlay and buttons on a test screen, taps them and checks which action keys
 * come out. A tapped button passes its current action id to its listener, and the panel raises it
 * through OnActionCall, where the tests collect the keys in order. Captions are read from the
 * element tree, so a parameter counts as applied only once it is on show. The overlay test also
 * covers the tags by which a host hides parts while drawing.
 */
#include <gtest/gtest.h>

#include "framework/levels/editor/EditorPanels.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/text/Text.h"

namespace Testing {
namespace {

using namespace Tolvex;

struct EditorWidgetsTest : ::testing::Test {
    /// The text shown on an element or its first descendant that has one.
    static std::string TextOf(Pravix::UIElement element) {
        // The element's own text wins over its children's, which are then searched depth first and
        // in order. An empty result means that no text was found or that it was blank; the search
        // goes on past a blank child.
        for (Pravix::Graphics* graphics : element.Graphics()) {
            if (const auto* text = dynamic_cast<Pravix::Text*>(graphics)) return text->GetDefaultContent();
        }
        for (const Pravix::UIElement child : element.Children()) {
            if (std::string text = TextOf(child); !text.empty()) return text;
        }
        return {};
    }

    // Declared before the UI, so it is constructed first and destroyed last, and spans the UI's
    // whole lifetime.
    LogCapture log;
    UITestContext ui;
};

TEST_F(EditorWidgetsTest, TheOverlayIsBuiltAndItsButtonsSendTheirActions) {
    const Ptr<EditorFullScreen> screen = New<EditorFullScreen>(ui.Screen());
    std::vector<std::string> actions;
    // The handler refers to the list above, which must therefore outlive the subscription.
    const auto watching = screen->OnActionCall.Subscribe([&](const std::string& key) { actions.push_back(key); });
    ui.Step(2);

    for (const char* name : {"FullScreenTouchArea", "TopRightVerticalList", "TopRightButtonArea",
                             "TopRightDrawControlList", "TopLeftButtonArea"}) {
        EXPECT_TRUE(screen->FindElement(name)) << name;
    }
    EXPECT_EQ(screen->Test().ParameterActionId(), "action");
    EXPECT_EQ(screen->Menu().ParameterText(), "text");
    EXPECT_EQ(TextOf(screen->Undo().BaseElement()), "undo");
    EXPECT_EQ(screen->Redo().ParameterActionId(), "undo");

    // Changed after the button was built, to show that a tap sends the id held at that moment and
    // not the one it started with.
    screen->Menu().SetParameterActionId("menu");
    ui.Tap(screen->Menu().BaseElement());
    ui.Tap(screen->Undo().BaseElement());
    ui.Tap(screen->Test().BaseElement());
    EXPECT_EQ(actions, (std::vector<std::string>{"menu", "undo", "action"}));

    // The drawing plates send nothing; their host watches the pointer.
    EditorDrawTools& tools = screen->DrawTools();
    EXPECT_EQ(TextOf(tools.Add().BaseElement()), "+");
    EXPECT_EQ(tools.Sub().ParameterActionId(), "add");
    ui.Tap(tools.Add().BaseElement());
    // Still the three keys from before: the tap on the plate added none.
    EXPECT_EQ(actions.size(), 3u);

    // What a host hides while drawing.
    const Pravix::UISystem& system = ui.Core().UI();
    const auto tagged = [&](const char* tag, Pravix::UIElement element) {
        return std::ranges::count(system.FindElements(tag), element) > 0;
    };
    EXPECT_TRUE(tagged(HIDE_ON_SUB, screen->TopRightDrawControlList()));
    EXPECT_TRUE(tagged(HIDE_ON_ADD, screen->TopRightDrawControlList()));
    // The plate for adding is hidden while subtracting but stays during adding, so the tool in use
    // remains visible. The control list above carries both tags and goes in either case.
    EXPECT_TRUE(tagged(HIDE_ON_SUB, tools.Add().BaseElement().Parent()));
    EXPECT_FALSE(tagged(HIDE_ON_ADD, tools.Add().BaseElement().Parent()));
    EXPECT_TRUE(tagged(HIDE_ON_ADD, tools.Sub().BaseElement().Parent()));
    EXPECT_TRUE(tools.BrushList().Parent());
    EXPECT_TRUE(tools.LayerList().Parent());

    screen->Destroy();
    // The UI system outlives the screen, so a destroyed overlay must not leave tagged elements
    // behind in it.
    EXPECT_TRUE(system.FindElements(HIDE_ON_SUB).empty());
}

TEST_F(EditorWidgetsTest, ButtonsShowTheirParametersAndHandOnTheirKeys) {
    // A host panel, to which each button reports as when a host fills its lists. They are shown one at a time.
    const Ptr<EditorTestControls> host = New<EditorTestControls>(ui.Screen());
    EXPECT_EQ(host->Edit().ParameterActionId(), "action");
    std::vector<std::string> actions;
    const auto watching = host->OnActionCall.Subscribe([&](const std::string& key) { actions.push_back(key); });
    // Destroys the button after the tap so that the next one is alone on the screen. Texts and
    // parameters have to be checked before this call. The list is cleared first and returned as a
    // copy, so each result holds the keys of one button only.
    const auto tapped = [&](Pravix::UIAssembly& button, Pravix::UIElement where) {
        button.SetActionListener(host.Get());
        actions.clear();
        ui.Step(2);
        ui.Tap(where);
        button.Destroy();
        return actions;
    };

    const auto brush = New<EditorBrushButton>(ui.Screen());
    EXPECT_EQ(TextOf(brush->BaseElement()), "brush");
    brush->SetParameterText("round");
    brush->SetParameterActionId("brush3");
    EXPECT_EQ(TextOf(brush->BaseElement()), "round");
    EXPECT_EQ(tapped(*brush, brush->BaseElement()), (std::vector<std::string>{"brush3"}));

    const auto layer = New<EditorLayerButton>(ui.Screen());
    layer->SetParameterColor(Color(1, 0, 0, 1));
    EXPECT_EQ(layer->Parameters().m_color, Color(1, 0, 0, 1));
    // No id was set, so this is the button's default key.
    EXPECT_EQ(tapped(*layer, layer->BaseElement()), (std::vector<std::string>{"layer0"}));

    const auto toggle = New<EditorToggleButton>(ui.Screen());
    EXPECT_EQ(TextOf(toggle->BaseElement()), "Snap To Grid");
    EXPECT_EQ(tapped(*toggle, toggle->BaseElement()), (std::vector<std::string>{"toggle"}));

    const auto input = New<EditorInputButton>(ui.Screen(), "size", "Size", "9");
    // Replaces the initial 9, and the field must show the new value while the caption and the id
    // stay as constructed.
    input->SetParameterValue("11");
    EXPECT_EQ(TextOf(input->FindElement("Input")), "11");
    EXPECT_EQ(TextOf(input->FindElement("Text")), "Size");
    EXPECT_EQ(input->ParameterActionId(), "size");
    std::vector<Pravix::UIElement> tiny;
    // Gathered in child order, which the checks below rely on to tell the two small buttons apart.
    for (const Pravix::UIElement child : input->FindElement("Buttons").Children()) tiny.push_back(child);
    ASSERT_EQ(tiny.size(), 2u);
    EXPECT_EQ(TextOf(tiny[0]), "+");
    EXPECT_EQ(tapped(*input, tiny[1]), (std::vector<std::string>{"add"}));
}

}  // namespace
}  // namespace Testing
