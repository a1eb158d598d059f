/*
 * Builds one screen by hand out of images, texts and controls, then draws it and works it with a
 * tap, a drag and typing. The constructor fills the screen group by group, and elements that the
 * test needs later are kept in the fixture's fields. The test is a single run in a fixed order:
 * pixels are read first, then input goes in, and the snapshot comes last, so it shows the screen
 * after all of that. The coordinates in the test are worked out from the boxes in the Add methods,
 * so moving a box can mean changing both.
 */
#include "support/engine/TestEngine.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/images/Pattern.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {
namespace {

/// A screen built by hand, with one of everything.
struct Showcase : GraphicsFixture {
    Showcase() {
        ui.Screen().CreateGraphics<Geometry>(Color("#1B2236"), Color("#3A4668"), Axle::VERTICAL);
        AddImages();
        AddTexts();
        AddControls();
    }

    // UIElement acts as a handle: graphics added through this copy belong to the caller's element,
    // so the result can go straight on to Label.
    static UIElement Panel(UIElement element) {
        element.CreateGraphics<Geometry>("#00000060");
        return element;
    }

    static Text& Label(UIElement element, std::string_view content, float size) {
        auto& text = element.CreateGraphics<Text>();
        text.SetContent(content);
        text.SetSize(size);
        text.SetAlignment(Text::HorizontalAlignment::CENTER, Text::VerticalAlignment::MIDDLE);
        return text;
    }

    void AddImages() {
        // Six columns with five gaps of 8 make each cell (760 - 40) / 6 = 120 wide, and the six
        // cells added below fill the row.
        const UIElement grid = UIElement::Create(Box(760, 120, {20, 460}), ContainerSize(), ContainerSize(),
                                                 Grid().MinCellCount(6, 1).Spacing(8));
        const auto cell = [&] { return Panel(UIElement::Create(grid, ContainerSize(), ContainerSize())); };
        const auto image = [&](Image::Mode mode) -> Image& {
            auto& added = cell().CreateGraphics<Image>();
            added.SetFrame("32x48");
            added.SetMode(mode);
            return added;
        };

        image(Image::Mode::FIT);
        Image& sliced = image(Image::Mode::STRETCH);
        sliced.SetSeams(12);
        sliced.SetOnlyEdges(true);
        image(Image::Mode::REPEAT);
        image(Image::Mode::STRETCH).SetFillAmount(0.7f);
        Image& gauge = image(Image::Mode::STRETCH);
        gauge.SetFillMode(FillMode::RADIAL);
        gauge.SetFillAmount(0.65f);
        cell().CreateGraphics<Pattern>().SetPatternFrame("20x20");
    }

    void AddTexts() {
        constexpr std::string_view STORY =
            "Chain <b>tricks</b>, <i>grinds</i> and <c=#FFC400>flips</c> into combos <s=20x20> to beat the ghosts.";
        Label(Panel(Box(240, 140, {20, 300})), STORY, 22).SetWrapping(Text::WrapMode::WRAP);
        Label(Panel(Box(240, 140, {280, 300})), STORY, 22).SetWrapping(Text::WrapMode::JUSTIFY);
        Text& fitted = Label(Panel(Box(240, 140, {540, 300})), "As large as it can be in here", 1);
        fitted.SetWrapping(Text::WrapMode::WRAP);
        fitted.SetAutoSizeEnabled(true);

        Text& title = Label(Panel(Box(500, 90, {280, 190})), "Scrimlands", 1);
        title.SetAutoSizeEnabled(true);
        title.SetOutline(0.4f, Color::Black);
        title.SetGradient("#FF5A00", "#FFE600", Axle::VERTICAL, true);
        title.SetUnderlayEnabled(true);
        title.SetUnderlay(Color::Blue, 0.05f, -0.05f);
    }

    void AddControls() {
        const UIElement view = Panel(Box(240, 260, {20, 20}));
        view.Data().SetViewportMode(ViewportMode::ON);
        const UIElement list = UIElement::Create(view, ContainerSize(), ContentSize(), List(Axle::VERTICAL).Spacing(6));
        for (int i = 1; i <= 12; ++i) {
            lastRow = Panel(UIElement::Create(list, ContainerSize(), FixedSize(50)));
            Label(lastRow, fmt::format("Row {}", i), 28);
        }
        view.CreateController<Scroller>();

        button = Box(240, 70, {280, 100});
        button.CreateGraphics<Geometry>(Color::Red);
        Label(button, "RIDE", 40);
        button.CreateController<Button>([this] { ++taps; });

        field = Panel(Box(240, 70, {540, 100}));
        Label(field, "Your name", 28);
        // The field takes its first Text as the placeholder and the second for what is typed, so
        // the order of these two labels matters.
        name = &Label(field, "", 28);
        field.CreateController<InputField>();
    }

    UIElement lastRow;
    UIElement button;
    UIElement field;
    Weak<Text> name;
    int taps = 0;
};

TEST_F(Showcase, DrawsAndAnswersTapsDragsAndTyping) {
    ui.Step(2);
    // The first cell is 120x120 from (20, 460). A 32x48 frame fitted to that height is 80 wide,
    // which leaves 20 on either side and starts it at x = 40.
    EXPECT_EQ(Quarters(Rect(40, 460, 80, 120)), "RGBW");
    // This point is 10 in from both edges of the button's corner, clear of the label in its
    // middle.
    EXPECT_EQ(ColorAt(290, 110), 'R');

    ui.Tap(button);
    EXPECT_EQ(taps, 1);

    const float before = ui.CenterOf(lastRow).y;
    // The rows take 12 * 50 + 11 * 6 = 666 in a view 260 high, so there are 406 to scroll and a
    // drag of 120 stays within them.
    ui.Drag({140, 60}, {140, 180});
    EXPECT_GT(ui.CenterOf(lastRow).y, before + 50);

    ui.Tap(field);
    ui.Type("<b>Zed");
    ui.PressKey(Key::ENTER);
    EXPECT_EQ(name->ContentString(), "<b>Zed");
    // Each of the six characters has its quad; were the first three read as a tag, only the three
    // of Zed would be left.
    EXPECT_EQ(name->Quads().size(), 6u) << "what is typed is not read as a tag";

    EXPECT_EQ(log.Text(engine::LogLevel::WARNING), "");
    ui.Engine().Snapshot("ui-showcase");
}

}  // namespace
}  // namespace Pravix
