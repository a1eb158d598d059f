/*
 * Tests how rulers size an element along each axle, how layouts place and measure children, and
 * how modifiers and viewports map between element and screen. Layout is lazy: a setter marks axles
 * dirty, and reading a size, position or rect evaluates them, so most tests need no step. Sizes
 * flow both ways, since fills and container sizes take from the parent while content sizes collect
 * from the children. Several tests therefore change one end and read the other. Y grows upwards,
 * so a list or grid that starts at the top has its first child at the highest Y.
 */
#include "support/ui/ElementTest.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Scalers.h"

namespace Pravix {
namespace {

using Testing::HasRect;
using Testing::IsNear;
using Testing::WrappingGraphics;
using ElementLayout = Testing::ElementTest;

UIElement Filler(UIElement parent) {
    return UIElement::Create(parent, Fill(), Fill());
}

TEST_F(ElementLayout, EachRulerSizesAndPlacesInItsContainer) {
    // A padding of 10 leaves 300x100 that starts at 10, 10. The plain layout places each child by
    // itself, so the children piling up from earlier checks do not shift later ones.
    const auto parent = Box(320, 120, Layout().Padding(10));
    const auto check = [&](const Ruler& ruler, float x, float width) {
        EXPECT_TRUE(HasRect(UIElement::Create(parent, ruler, Fill()), {x, 10, width, 100})) << typeid(ruler).name();
    };
    check(FixedSize(100), 110, 100);
    // A negative size becomes 0, and pivot and alignment 1 put it at the right edge: 310 - 4 =
    // 306.
    check(FixedSize(-5).PivotAndAlignment(1).Offset(-4), 306, 0);
    check(Anchored().Margins(10, 20), 20, 270);
    // The minimum anchor lies at 10 + 1.5 * 300 = 460, past the maximum anchor at 310. The span is
    // taken from the smaller to the larger, so the width is 150 and not -150.
    check(Anchored().AnchorMin(1.5f), 310, 150);
    check(ContainerSize(0.5f), 85, 150);
    // When the limits cross, ContainerSize lets the maximum of 30 win over the minimum of 50,
    // while ContentSize and GraphicsSize below let the minimum win.
    check(ContainerSize().SizeLimit(50, 30), 145, 30);
    // A maximum this close to 0 means no limit, as does the negative one given to Fill below.
    check(ContainerSize().MaxSize(5e-7f), 10, 300);
    check(ContainerSize().IgnoreLayout(), 0, 320);
    check(ContentSize().SizeLimit(50, 30), 135, 50);
    check(GraphicsSize().SizeLimit(50, 30), 135, 50);
    check(Fill(0.5f).MaxSize(100), 110, 100);
    check(Fill(0.5f).MaxSize(-5), 85, 150);
    check(AspectRatio(2), 60, 200);
    // RulerMaxSize reports the larger of two crossed limits, although the ruler itself was laid
    // out at 30 above. A result of 0 stands for no limit.
    EXPECT_EQ(ContainerSize().SizeLimit(50, 30).RulerMaxSize(), 50);
    EXPECT_EQ(ContainerSize().SizeLimit(50, 5e-7f).RulerMaxSize(), 0);
}

TEST_F(ElementLayout, RulerSettersCompareWhatTheyAreGivenBeforeTheyClampIt) {
    // An argument out of range lays the element out anew every time, though what is stored stays the same.
    const auto element = UIElement::Create(ui.Screen(), ContainerSize(), FixedSize());
    auto& container = element.RulerH<ContainerSize>();
    auto& fixed = element.RulerV<FixedSize>();
    const auto marks = [&](const std::function<void()>& change) {
        // Reading the rect brings the layout up to date, so a dirty axle afterwards can come just
        // from the change under test.
        element.Rect();
        change();
        return element.Data().IsDirty(Axle::HORIZONTAL) || element.Data().IsDirty(Axle::VERTICAL);
    };
    // The second round passes the same values again: SetMinSize(-1) meets a stored 0, differs from
    // it, and so marks the element once more.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_TRUE(marks([&] { container.SetMinSize(-1); }));
        EXPECT_TRUE(marks([&] { container.SetSizeLimit(-1, 0); }));
        EXPECT_TRUE(marks([&] { container.SetRatio(-2); }));
        EXPECT_TRUE(marks([&] { fixed.SetSize(10, 1.5f, -1); }));
    }
    EXPECT_EQ(container.MinSize(), 0);
    EXPECT_EQ(container.Ratio(), 0);
    EXPECT_EQ(std::tuple(fixed.Size(), fixed.Pivot(), fixed.Alignment()), std::tuple(10.0f, 1.0f, 0.0f));

    EXPECT_FALSE(marks([&] { container.SetMinSize(0); }));
    EXPECT_FALSE(marks([&] { fixed.SetSize(10, 1, 0); }));
    EXPECT_TRUE(marks([&] { container.SetSnapMode(PixelSnapMode::ROUND); }));
    EXPECT_FALSE(marks([&] { container.SetSnapMode(PixelSnapMode::ROUND); }));
}

TEST_F(ElementLayout, AFillLimitedByItsOtherAxleOrInAContainerWithoutBounds) {
    constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
    // Centring would compute infinity minus infinity, which is NaN, so an unbounded container
    // gives just the start plus the offset: 5 + 3. With bounds, the start moves by half the spare
    // room: 5 + (300 - 100) / 2 = 105.
    EXPECT_EQ(Fill().Offset(3).EvaluatePosition(5, UNBOUNDED, UNBOUNDED), 8);
    EXPECT_EQ(Fill().EvaluatePosition(5, 300, 100), 105);

    // The limit holds when the width over the height exceeds it; a height below 0 sets none.
    const auto element = UIElement::Create(Box(300, 100), Fill(), FixedSize(100));
    RulerData settings;
    settings.maxRatio = 0.5f;
    element.Data().SetRuler(Axle::HORIZONTAL, Fill(), settings);
    EXPECT_FLOAT_EQ(element.Width(), 50);
    // Margins of 60 on both sides of a height of 100 leave 100 - 120 = -20. Crossed margins stay
    // negative here, and the width returns to the full 300.
    element.SetRulerV(Anchored().Margins(60, 60));
    EXPECT_FLOAT_EQ(element.Height(), -20);
    EXPECT_FLOAT_EQ(element.Width(), 300);
}

TEST_F(ElementLayout, TwoAspectRatiosFitTheContainer) {
    const auto element = UIElement::Create(Box(1000, 500), AspectRatio(), AspectRatio());
    // Neither axle can lead when both follow the other, so the pair takes the largest size of its
    // ratio that fits: 500x500 in 1000x500. A ratio of 4 would need a width of 2000 at full
    // height, so the width of 1000 decides and gives 250. A maximum height of 100 then brings the
    // width to 400.
    EXPECT_TRUE(IsNear(element.Size(), {500, 500}));
    element.RulerH<AspectRatio>().SetRatio(4);
    EXPECT_TRUE(IsNear(element.Size(), {1000, 250}));
    element.RulerV<AspectRatio>().SetMaxSize(100);
    EXPECT_TRUE(IsNear(element.Size(), {400, 100}));
}

TEST_F(ElementLayout, ContentSizeFollowsChildrenAndPadding) {
    const auto element = UIElement::Create(ui.Screen(), ContentSize(), FixedSize(), Layout().Padding(5));
    Box(element, 40, 1);
    const auto wide = Box(element, 60, 1);
    EXPECT_EQ(element.Width(), 70);
    wide.SetLayoutIgnorance(true);
    // An ignored child still counts, but without the padding: the result is the larger of 40 + 2 *
    // 5 = 50 and the plain 60.
    EXPECT_EQ(element.Width(), 60);

    element.Layout().SetPadding({}, Bounds(0.1f));
    Box(element, 160, 1);
    // Relative padding is taken from the content, not from the finished size: 160 + 2 * 0.1 * 160
    // = 192. The fixed height is 100, which gives 10 at the bottom.
    EXPECT_FLOAT_EQ(element.Width(), 192);
    EXPECT_FLOAT_EQ(element.InnerBounds().left, 16);
    EXPECT_FLOAT_EQ(element.InnerBounds().bottom, 10);

    element.RulerH<ContentSize>().SetMinSize(80);
    // A child sized by its container cannot wait for a container sized by its children. It
    // therefore takes half of the minimum of 80, not half of the 192 the parent has at the moment.
    EXPECT_EQ(UIElement::Create(element, ContainerSize(0.5f), Fill()).Width(), 40);
}

TEST_F(ElementLayout, WrappedGraphicsGrowTheirAncestorsAndAreMeasuredOnlyAfterAChange) {
    const auto column = UIElement::Create(ui.Screen(), FixedSize(100), ContentSize(), List(Axle::VERTICAL));
    auto& text = UIElement::Create(column, Fill(), GraphicsSize()).CreateGraphics<WrappingGraphics>(250.0f);
    const auto sibling = Box(column, 10, 10);
    // 250 of content in a width of 100 takes three lines, which with the sibling's 10 makes 40, so
    // a line is 10 high. At a width of 50 it takes five lines, 50 + 10 = 60.
    EXPECT_EQ(column.Height(), 40);
    ui.Step();

    text.measureCount = 0;
    // Moving the column changes no width, so the earlier measure still holds and the graphics must
    // not be asked again.
    column.SetOffset(7, 7);
    ui.Step();
    EXPECT_EQ(text.measureCount, 0);
    column.RulerH<FixedSize>().SetSize(50);
    EXPECT_EQ(column.Height(), 60);
    sibling.SetActivity(false);
    EXPECT_EQ(column.Height(), 50);
}

/// A fixed size that counts how often it is asked for.
class CountedSize final : public AlignKind<CountedSize> {
public:
    CountedSize(float size, int& asked) : m_size(size), m_asked(&asked) {}

    void SetSize(float size) {
        m_size = size;
        // Without the mark, the layout would go on using the size it evaluated before.
        MarkDirty();
    }
    float EvaluateSize(float) const override {
        // The method is const, but the counter lies outside the object, so it can still be raised
        // through the pointer.
        ++*m_asked;
        return m_size;
    }

private:
    float m_size;
    // Not owned: it points at the test's own counter, which has to outlive the ruler.
    int* m_asked;
};

TEST_F(ElementLayout, AListOfRowsSizedByTheirContentMeasuresEachRowOnceAndMissesNoChange) {
    // The column measures its rows to size itself, and then evaluates each row, which needs the row's content again:
    // that is measured once in a relayout, and anew after any change.
    const auto column = UIElement::Create(ui.Screen(), FixedSize(100), ContentSize(), List(Axle::VERTICAL));
    std::array<int, 3> asked{};
    std::vector<UIElement> cells;
    for (int& count : asked) {
        const auto row = UIElement::Create(column, Fill(), ContentSize(), List());
        cells.push_back(UIElement::Create(row, Fill(), CountedSize(20, count)));
    }
    EXPECT_EQ(column.Height(), 60);

    // A change of the column's rules has it evaluate every row anew.
    asked = {};
    // Three rows of 20 and two gaps of 5 make the 70 expected below.
    column.Layout<List>().SetAbsoluteSpacing(5);
    for (const UIElement& cell : cells) EXPECT_EQ(cell.Height(), 20);
    EXPECT_EQ(column.Height(), 70);
    // Once for the column's measure and once for the cell's own size.
    EXPECT_EQ(asked, (std::array{2, 2, 2}));

    // The middle row grows by 15, so the column is 20 + 35 + 20 + 10 = 85. The first cell lies
    // above the third by the third's 20, the middle 35 and two gaps: 65.
    cells[1].RulerV<CountedSize>().SetSize(35);
    EXPECT_EQ(column.Height(), 85);
    EXPECT_EQ(cells[0].Y() - cells[2].Y(), 65);
    // Two changes fall before a single read, one inside a row and one to the column's width. Both
    // have to arrive: 20 + 35 + 5 + 10 = 70, with the last cell at the new width of 80.
    cells[2].RulerV<CountedSize>().SetSize(5);
    column.RulerH<FixedSize>().SetSize(80);
    EXPECT_EQ(column.Height(), 70);
    EXPECT_EQ(cells[0].Y() - cells[2].Y(), 50);
    EXPECT_EQ(cells[2].Size(), Float2(80, 5));
}

TEST_F(ElementLayout, AListAlignsAndOrdersItsStack) {
    const auto row = Box(300, 200, List().Spacing(10)), a = Box(row, 50, 30), b = Box(row, 70, 50);
    auto& list = row.Layout<List>();
    // The stack is 50 + 10 + 70 = 130 wide in a row of 300, which leaves 170. MIN puts it at 0,
    // CENTER at half of that, 85, and MAX at 170, with the second box 60 further on.
    for (const auto& [alignment, x] : {std::pair(Alignment::MIN, 0), {Alignment::CENTER, 85}, {Alignment::MAX, 170}}) {
        list.SetAlignment(alignment);
        EXPECT_TRUE(IsNear({a.X(), b.X()}, Float2(x, x + 60)));
    }
    // A vertical stack runs downwards. Still at MAX, the first box of 30 ends at 200 and starts at
    // 170, with the second below it at 120.
    list.Axle(Axle::VERTICAL).Spacing(0);
    EXPECT_TRUE(IsNear({a.Y(), b.Y()}, {170, 120}));
    list.SetAlignment(Alignment::MIN);
    EXPECT_TRUE(IsNear({a.Y(), b.Y()}, {50, 0}));

    list.Axle(Axle::HORIZONTAL).RelativeSpacing(0.1f);
    // The higher priority goes first, so b takes 0..70, and a follows after a gap of 0.1 * 300 =
    // 30, at 100. Once priorities are ignored, a leads again and b starts at 50 + 30 = 80.
    b.SetLayoutPriority(5);
    EXPECT_TRUE(IsNear({a.X(), b.X()}, {100, 0}));
    list.SetPriorityIgnorance(true);
    EXPECT_TRUE(IsNear({a.X(), b.X()}, {0, 80}));
    list.SetReverseOrder(true);
    EXPECT_TRUE(IsNear({a.X(), b.X()}, {100, 0}));
}

TEST_F(ElementLayout, AListThatChangesItsAxleStacksByTheNewOne) {
    // Each size that a child takes on the list's axle moves the children after it, whichever axle that is by now.
    const auto list = Box(300, 200, List()), top = Box(list, 50, 30), bottom = Box(list, 70, 50);
    // Changing the axle must also change which sizes move the siblings: now the lower child's
    // height of 50 carries the upper one, where its width did not matter to it before.
    list.Layout<List>().SetAxle(Axle::VERTICAL);
    EXPECT_FLOAT_EQ(top.Y(), 50);
    bottom.RulerV<FixedSize>().SetSize(80);
    EXPECT_FLOAT_EQ(top.Y(), 80);
    list.Layout<List>().SetAxle(Axle::HORIZONTAL);
    EXPECT_FLOAT_EQ(bottom.X(), 50);
    top.RulerH<FixedSize>().SetSize(60);
    EXPECT_FLOAT_EQ(bottom.X(), 60);
}

TEST_F(ElementLayout, AListOfOnlyInactiveChildrenMeasuresNothingNotEvenItsPadding) {
    const auto list = UIElement::Create(ui.Screen(), ContentSize(), FixedSize(40), List().Spacing(10).Padding(5));
    const auto first = Box(list, 50, 30), second = Box(list, 70, 30);
    // 50 + 70, a gap of 10 and padding of 5 on both sides. With one child the gap goes too,
    // leaving 70 + 10 = 80.
    EXPECT_FLOAT_EQ(list.Width(), 140);
    first.SetActivity(false);
    EXPECT_FLOAT_EQ(list.Width(), 80);  // the inactive first child does not hide the active one after it
    second.SetActivity(false);
    EXPECT_FLOAT_EQ(list.Width(), 0);
    second.SetActivity(true);
    EXPECT_FLOAT_EQ(list.Width(), 80);
}

TEST_F(ElementLayout, FillsShareWhatIsLeftByWeight) {
    const auto row = Box(300, 10, List()), fixed = Box(row, 100, 10), a = Filler(row), b = Filler(row);
    const auto widths = [&] { return Float2(a.Width(), b.Width()); };
    // The fixed box leaves 200, shared 1 to 3.
    b.RulerH<Fill>().SetLayoutWeight(3);
    EXPECT_TRUE(IsNear(widths(), {50, 150}));
    // What a capped fill cannot use goes back to the others: b stops at 60 and a takes 140. With a
    // weight of 0, a takes nothing, even though room is left over.
    b.RulerH<Fill>().SetMaxSize(60);
    EXPECT_TRUE(IsNear(widths(), {140, 60}));
    a.RulerH<Fill>().SetLayoutWeight(0);
    EXPECT_TRUE(IsNear(widths(), {0, 60}));
    // The fixed box alone exceeds the row, and the fills end at 0 rather than at a negative width.
    fixed.RulerH<FixedSize>().SetSize(400);
    EXPECT_TRUE(IsNear(widths(), {0, 0}));
}

TEST_F(ElementLayout, AVirtualResolutionIsAlwaysWhollyVisible) {
    struct Case {
        Float2 element;
        bool detectOrientation;
        Float2 container;
    };
    // The factor is the smaller of the two ratios of element to virtual resolution, and the other
    // axle gets extra virtual room. For 1440x1080 it is min(0.75, 1) = 0.75, which gives
    // 1920x1440. With orientation detection 1080x2400 is compared with 1080x1920, so the factor is
    // 1. An empty element falls back to 1920x1080 instead of dividing by 0.
    for (const Case& c : {Case{{2400, 1080}, true, {2400, 1080}}, Case{{1440, 1080}, true, {1920, 1440}},
                          Case{{1080, 2400}, true, {1080, 2400}}, Case{{1080, 2160}, false, {1920, 3840}},
                          Case{{500, 500}, true, {1920, 1920}}, Case{{0, 0}, true, {1920, 1080}}}) {
        const auto layout = VirtualResolution(1920, 1080).DetectOrientation(c.detectOrientation);
        const auto child = Filler(Box(c.element.x, c.element.y, layout));
        EXPECT_TRUE(IsNear(child.Size(), c.container));
        EXPECT_TRUE(IsNear(child.ScreenSize(), c.element));
    }
}

TEST_F(ElementLayout, AVirtualResolutionStartsAtThePaddedEdgeAndRefitsWhenResized) {
    // Factor 0.5: the padding of 10 is 20 virtual units, and the matrix maps them back onto the padded edge.
    const auto scaler = Box(980, 560, VirtualResolution(1920, 1080).Padding(10));
    const auto corner =
        UIElement::Create(scaler, FixedSize(100).PivotAndAlignment(1), FixedSize(100).PivotAndAlignment(1));
    EXPECT_TRUE(IsNear(Filler(scaler).Position(), {20, 20}));
    EXPECT_TRUE(IsNear(corner.ScreenPosition(), {10 + 1820 * 0.5f, 10 + 980 * 0.5f}));

    // At 4:3 the factor follows the width and the virtual room grows to 1920 x 1440.
    scaler.RulerH<FixedSize>().SetSize(1044);
    // Less the padding, 1044x788 leaves 1024x768. The virtual height of 1440 puts the corner box
    // of 100 at 1440 - 100 = 1340.
    scaler.RulerV<FixedSize>().SetSize(788);
    constexpr float FACTOR = 1024.0f / 1920;
    EXPECT_TRUE(IsNear(corner.ScreenPosition(), {10 + 1820 * FACTOR, 10 + 1340 * FACTOR}));
    EXPECT_TRUE(IsNear(corner.ToElementPosition(corner.ToScreenPosition({3, 4})), {3, 4}));
}

TEST_F(ElementLayout, ScaledChildrenAreHitWhereTheyAreDrawn) {
    const auto scaler = Box(420, 220, PixelScaler(2).Padding(10)), child = Filler(scaler);
    scaler.SetOffset(100, 50);
    // Inside the padding there is 400x200, which at a scale of 2 gives the child 200x100 units of
    // its own.
    EXPECT_TRUE(IsNear(child.Size(), {200, 100}));
    EXPECT_TRUE(IsNear(child.ScreenPosition(), {110, 60}));
    EXPECT_TRUE(IsNear(child.Position() * child.Data().MatrixLayoutToMesh(), {110, 60}));
    // The way back divides by the scale: (130 - 110) / 2 = 10.
    EXPECT_TRUE(IsNear(child.ToElementPosition({130, 60}), {10, 0}));
    scaler.Layout<PixelScaler>().SetPixelScale(0);
    EXPECT_TRUE(IsNear(child.ScreenSize(), {0, 0}));
    scaler.SetRulerH(ContentSize());
    // The unsupported mix of a pixel scaler and a content size is reported when the width is
    // evaluated, not when the ruler is set.
    EXPECT_THROW(scaler.Width(), NotSupportedError);
}

TEST_F(ElementLayout, AViewportOpensAFrameAndClipsThoseInside) {
    const auto outer = Box(100, 100), inner = Box(outer, 300, 50);
    outer.SetOffset(20, 30);
    outer.SetViewportMode(ViewportMode::ON);
    inner.SetViewportMode(ViewportMode::ON);
    // Inside a viewport, positions are relative to its frame, so inner keeps 0, 0 there. On screen
    // the scroll offset is subtracted: 20 - 5 = 15 and 30 - 10 = 20.
    outer.Viewport()->SetOffset(5, 10);
    EXPECT_TRUE(HasRect(inner, {0, 0, 300, 50}));
    EXPECT_TRUE(IsNear(inner.ScreenPosition(), {15, 20}));
    // Inner covers 15..315 by 20..70 on screen. Cut to outer's 20..120 by 30..130, this leaves
    // 100x40 from 20, 30.
    EXPECT_EQ(inner.Viewport()->Rect(), Rect(20, 30, 100, 40));
}

TEST_F(ElementLayout, AGridDividesItsRoomIntoCells) {
    const auto cellOf = [&](float width, const Grid& grid) { return Box(width, 200, grid).Layout<Grid>().CellSize(); };
    // Cells of at most 100 need four columns in 320, which makes them 80 wide. With the minimum of
    // 90 in the next check, four columns are too many, so three remain and the cells stop at 100.
    EXPECT_TRUE(IsNear(cellOf(320, Grid().MaxCellSize(100, 0).MinCellSize(60, 0).CellAspectRatio(1)), {80, 80}));
    EXPECT_TRUE(IsNear(cellOf(320, Grid().MaxCellSize(100, 0).MinCellSize(90, 0)), {100, 200}));
    // Three gaps leave 270 for four columns, 67.5 each. The negative row count sets no minimum, so
    // one row takes the full height.
    EXPECT_TRUE(IsNear(cellOf(300, Grid().MinCellCount(4, -3).Spacing(10)), {67.5f, 200}));
    // A spacing of -10 cancels the cell size of 10, so a cell and its gap advance by 0. The count
    // must still come out positive and not fail on a division by that step.
    EXPECT_GT(Box(300, 200, Grid().MaxCellSize(10, 10).Spacing(-10)).Layout<Grid>().CellCount(), 0);

    const auto element = Box(300, 200, Grid().MaxCellSize(100, 50).Overflow(GridOverflow::PAGED));
    auto& grid = element.Layout<Grid>();
    for (int i = 0; i < 15; ++i) Filler(element);
    // Three columns and four rows make a page of 12. Child 4 is the second in the second row from
    // the top: x = 100, y = 200 - 2 * 50 = 100. Child 12 is the first of page two and is culled.
    EXPECT_TRUE(HasRect(element.GetChildAt(4), {100, 100, 100, 50}));
    EXPECT_TRUE(!element.GetChildAt(11).IsCulled() && element.GetChildAt(12).IsCulled());
    EXPECT_EQ(grid.PageCount(), 2);

    // Reversed, the last child takes the first cell. Two columns of 100 pushed to the right start
    // at 100 and 200.
    grid.ReverseOrder(true).MaxCellCount(2, 0).HorizontalAlignment(HorizontalAlignment::RIGHT);
    EXPECT_TRUE(HasRect(element.GetChildAt(14), {100, 150, 100, 50}));
    EXPECT_EQ(grid.CellRect(1), Rect(200, 150, 100, 50));
    grid.MaxCellCount(0, 3);
    // Fifteen children in at most three rows need five columns, so the cells shrink to 300 / 5 =
    // 60.
    EXPECT_EQ(grid.CellWidth(), 60);
}

TEST_F(ElementLayout, APagedGridShowsTheChildrenThatComeIntoItsCells) {
    // Twelve cells: the last three children are culled until the first twelve go, and then they are drawn.
    const auto element = Box(300, 200, Grid().MaxCellSize(100, 50).Overflow(GridOverflow::PAGED));
    std::vector<UIElement> children;
    for (int i = 0; i < 15; ++i) {
        children.push_back(Filler(element));
        children.back().CreateGraphics<WrappingGraphics>(10.0f);
    }
    ui.Step();
    EXPECT_TRUE(children[14].IsCulled());
    for (int i = 0; i < 12; ++i) children[i].Destroy();
    // The step lets the grid move the remaining three children up into the first row, where the
    // last of them takes the third column.
    ui.Step();
    EXPECT_TRUE(children[14].IsVisible());
    EXPECT_TRUE(HasRect(children[14], {200, 150, 100, 50}));
}

TEST_F(ElementLayout, EveryGridSettingLaysTheCellsOutAnew) {
    const auto element = Box(300, 200, Grid());
    const auto child = Filler(element);
    auto& grid = element.Layout<Grid>();
    const std::vector<std::function<void()>> changes{
        [&] { grid.SetOrigin(Origin::RIGHT_BOTTOM); },
        [&] { grid.SetPrimaryAxle(Axle::VERTICAL); },
        [&] { grid.SetFitElements(true); },
        [&] { grid.SetCellAspectRatio(1); },
    };
    for (const auto& change : changes) {
        child.Rect();
        change();
        EXPECT_TRUE(child.Data().IsDirty(Axle::VERTICAL));
        // The second call repeats the value just stored, so with the layout up to date again it
        // must leave the child unmarked.
        child.Rect();
        change();
        EXPECT_FALSE(child.Data().IsDirty(Axle::VERTICAL));
    }
}

TEST_F(ElementLayout, AGridReportsTheSizeOfItsCells) {
    const auto element = UIElement::Create(ui.Screen(), ContentSize(), ContentSize(),
                                           Grid().MaxCellSize(100, 50).Spacing(10).Padding(5));
    for (int i = 0; i < 5; ++i) Filler(element);
    // With no limit on the width all five cells stand in one row: 5 * 100 + 4 * 10 + 10 = 550 wide
    // and 50 + 10 = 60 high.
    EXPECT_TRUE(IsNear(element.Size(), {550, 60}));
    // The minimum keeps the cells from being squeezed into a fourth column once the width is
    // limited. Of 350, three cells use 3 * 100 + 2 * 10 + 10 = 330, and the second row brings the
    // height to 2 * 50 + 10 + 10 = 120.
    element.Layout<Grid>().SetMinCellSize(100, 0);
    element.RulerH<ContentSize>().SetMaxSize(350);
    EXPECT_TRUE(IsNear(element.Size(), {330, 120}));
}

TEST_F(ElementLayout, ModifiersTransformAboutTheirPivot) {
    const auto element = Box(50, 50), child = Box(element, 10, 10);
    element.SetOffset(100, 100);
    auto& transform = element.CreateModifier<TransformModifier>();
    transform.SetScale(2);
    // The element covers 100..150, so its centre at 125 is the pivot, and the child's corner moves
    // from 25 to 50 away from it: 125 - 50 = 75.
    EXPECT_TRUE(IsNear(child.ScreenPosition(), {75, 75}));
    transform.SetRotation(90);
    transform.MoveOffset(1, 2);
    // A positive rotation runs clockwise: the corner at -50, -50 from the pivot goes to -50, 50,
    // which is 75, 175. The offset of 1, 2 is added after that.
    EXPECT_TRUE(IsNear(child.ScreenPosition(), {76, 177}));
    transform.SetShear(30, 10);
    EXPECT_TRUE(IsNear(child.ToElementPosition(child.ToScreenPosition({3, 4})), {3, 4}));

    transform.SetAffectsInputs(false);
    // Input positions now pass by the transform, so 100, 100 is the child's untransformed corner
    // although it is drawn elsewhere.
    EXPECT_TRUE(IsNear(child.ToElementPosition({100, 100}), {0, 0}));
    transform.Reconstruct();
    EXPECT_FALSE(transform.UseMatrix());

    auto& scale = element.CreateModifier<ScaleModifier>();
    scale.SetPivot(1, 0);
    scale.SetScale(3);
    // Pivot 1, 0 is the right bottom corner at 150, 100. The child's corner lies 50 to its left,
    // and three times that reaches 0, while the height stays at 100.
    EXPECT_TRUE(IsNear(child.ScreenPosition(), {0, 100}));
    scale.Destroy();
    EXPECT_TRUE(IsNear(child.ScreenPosition(), {100, 100}));
}

TEST_F(ElementLayout, ADistortionMovesPointsTowardsItsCorners) {
    auto& distortion = Box(100, 100).CreateModifier<DistortionModifier>();
    distortion.SetRightTopOffset({40, 0});
    distortion.SetEffect(1.5f);
    // The centre gets a quarter of each corner's offset: 0.25 * 40 = 10. The effect of 1.5 is held
    // at 1, or the point would land at 65.
    EXPECT_TRUE(IsNear(distortion.DistortPoint({50, 50}), {60, 50}));

    EXPECT_EQ(AnchoredPoint::TryParse("0.5,1|0,-20"), AnchoredPoint(0.5f, 1, 0, -20));
    // The text must be exactly two pairs of numbers with a bar between them, the anchor first and
    // the offset second; one pair, three pairs or a letter make parsing return no value.
    for (const char* text : {"", "NULL", "1,1", "1,1|1,1|1,1", "1,1|x"}) EXPECT_FALSE(AnchoredPoint::TryParse(text));
}

}  // namespace
}  // namespace Pravix
