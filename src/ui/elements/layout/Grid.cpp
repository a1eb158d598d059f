/*
 * Works out the cells along either axis by the same steps: room, size limits and count limits go
 * into Track::Divide, which answers with a count, a cell size and a spacing. Columns come first,
 * because the row height may follow the column width through the aspect ratio. No track is stored
 * between calls, so the queries and the evaluation passes derive the tracks anew from the
 * element's current size. Measuring the content takes a path of its own, through ContentColumns
 * and ContentRows, which start from the number of children.
 */
#include "ui/elements/layout/Grid.h"

#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// Keeps columns times rows within an int, whatever the sizes.
constexpr float MAX_CELLS_PER_AXLE = 32767;

// The vertical axle is asked whichever axle is being laid out, so both passes count the same
// children.
bool TakesPart(const UIRect& child) {
    return child.TakesPartInLayout(Axle::VERTICAL);
}

// 7 by 3 gives 2 + 1 = 3, and 6 by 3 gives 2. The divisor must not be 0.
int DivideRoundingUp(int dividend, int divisor) {
    return dividend / divisor + (dividend % divisor != 0);
}

// The limit is applied before the cast, since converting a float beyond the range of int is
// undefined. A negative count or a NaN fails the comparison and gives 0.
int ToCellCount(float count) {
    return count > 0 ? static_cast<int>(std::min(count, MAX_CELLS_PER_AXLE)) : 0;
}

/// A limit of 0 is none.
int AtMost(int count, int limit) {
    return limit > 0 ? std::min(count, limit) : count;
}

/// What decides the cells along one axis.
struct CellRules {
    float minSize;
    float maxSize;
    float spacing;
    // Must be at least 1, as Divide falls back to this count and divides the room by it.
    int minCount;
    int maxCount;
    /// The size that the aspect ratio asks for; 0 when it is free.
    float aspectSize = 0;
};

}  // namespace

/// The columns, or the rows.
struct Grid::Track {
    int count;
    float cellSize;
    float spacing;

    // Spacing lies only between cells: 3 cells of 30 with a spacing of 10 take 90 + 20 = 110.
    float Total() const { return cellSize * static_cast<float>(count) + spacing * static_cast<float>(count - 1); }

    // In a room of 100 with a spacing of 10 and cells of 20 to 30, (100 + 10) / (30 + 10) = 2.75
    // cells fit. Three cells would measure (100 - 20) / 3 = 26.7, still above 20, so three are
    // made. With a minimum of 28 there would be two of 30.
    static Track Divide(float room, const CellRules& rules) {
        const auto sizeFor = [&](int count) {
            return (room - static_cast<float>(count - 1) * rules.spacing) / static_cast<float>(count);
        };
        const bool followsAspect = rules.aspectSize > 0 && (rules.maxSize <= 0 || rules.aspectSize < rules.maxSize);
        const float target = followsAspect ? std::max(rules.minSize, rules.aspectSize) : rules.maxSize;
        // The room gets one extra spacing to make up for the last cell, which has none after it.
        // Without a target the result is 0, and the minimum count then shares out the room.
        const float fitting = target > 0 ? (room + rules.spacing) / (target + rules.spacing) : 0;
        const int count = ToCellCount(fitting);
        // Tested before the maximum count, so the minimum wins where too few cells fit, even if
        // cells of minSize then overrun the room.
        if (count < rules.minCount) {
            return {rules.minCount, std::max(sizeFor(rules.minCount), rules.minSize), rules.spacing};
        }
        if (rules.maxCount > 0 && count >= rules.maxCount) return {rules.maxCount, target, rules.spacing};

        // A row that cells of the preferred size do not fill is filled by one more, if they stay large enough.
        const bool mayShrink = rules.aspectSize == 0 && target > rules.minSize && fitting != std::floor(fitting);
        // The maximum count has been ruled out above, so one more cell cannot exceed it.
        if (mayShrink && sizeFor(count + 1) >= rules.minSize) return {count + 1, sizeFor(count + 1), rules.spacing};
        return {count, target, rules.spacing};
    }
};

Grid::Grid() = default;

std::unique_ptr<Layout> Grid::Clone() const {
    return std::make_unique<Grid>(*this);
}

int Grid::ElementCount() const {
    int count = 0;
    for (const UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) count += TakesPart(*child);
    return count;
}

// With at most 3 rows, 10 children need 4 columns, so the minimum rises to 4. A column limit of 4
// or less leaves the configured minimum as it is.
int Grid::MinColumns(int elementCount) const {
    if (m_maxCellCount.y < 1) return m_minCellCount.x;
    const int needed = DivideRoundingUp(elementCount, m_maxCellCount.y);
    const bool isCapped = m_maxCellCount.x >= 1 && m_maxCellCount.x <= needed;
    return isCapped ? m_minCellCount.x : std::max(m_minCellCount.x, needed);
}

Grid::Track Grid::Columns() const {
    // The fraction is taken of the full width, while the cells share only the inner width.
    const float spacing = Node().Width() * RelativeSpacing().x + AbsoluteSpacing().x;
    return Track::Divide(Node().InnerWidth(),
                         {m_minCellSize.x, m_maxCellSize.x, spacing, MinColumns(ElementCount()), m_maxCellCount.x});
}

Grid::Track Grid::Rows(const Track& columns) const {
    const float spacing = Node().Height() * RelativeSpacing().y + AbsoluteSpacing().y;
    return Track::Divide(Node().InnerHeight(), {m_minCellSize.y, m_maxCellSize.y, spacing, m_minCellCount.y,
                                                m_maxCellCount.y, columns.cellSize * m_cellAspectRatio});
}

int Grid::CellCount() const {
    const Track columns = Columns();
    return columns.count * Rows(columns).count;
}

Float2 Grid::CellSize() const {
    const Track columns = Columns();
    return {columns.cellSize, Rows(columns).cellSize};
}

// An index beyond the last cell gives a place in the rows that would follow below.
Rect Grid::CellRect(int cellIndex) const {
    const Track columns = Columns();
    const Track rows = Rows(columns);
    return {CellPosition(cellIndex, columns, rows), {columns.cellSize, rows.cellSize}};
}

// 10 children in 4 cells make 3 pages; a grid without children still has one.
int Grid::PageCount() const {
    return m_overflow == GridOverflow::PAGED ? std::max(1, DivideRoundingUp(ElementCount(), CellCount())) : 1;
}

// The y axis points up, so rows are counted down from the top and the result is a cell's lower
// left corner. Two rows of 30 with a spacing of 10 take 70 of an inner height of 100: in the
// middle, the top lies at 85 and the second row at 85 - 40 - 30 = 15.
Float2 Grid::CellPosition(int index, const Track& columns, const Track& rows) const {
    UIRect& node = Node();
    const float left =
        node.InnerMin(Axle::HORIZONTAL) + (node.InnerWidth() - columns.Total()) * LeadingShare(m_horizontalAlignment);
    const float top = node.InnerMin(Axle::VERTICAL) + node.InnerHeight() -
                      (node.InnerHeight() - rows.Total()) * (1 - LeadingShare(m_verticalAlignment));
    const int column = index % columns.count;
    const int row = index / columns.count;
    return {left + (columns.cellSize + columns.spacing) * static_cast<float>(column),
            top - (rows.cellSize + rows.spacing) * static_cast<float>(row) - rows.cellSize};
}

void Grid::EvaluateSize(Axle axle, UIRect&) {
    const float cellSize = axle == Axle::HORIZONTAL ? Columns().cellSize : CellHeight();
    for (UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        if (child->IsActiveInTree() && !child->Ruler(axle).LayoutIgnorance()) child->EvaluateSize(axle, cellSize);
    }
}

void Grid::EvaluatePosition(Axle axle, UIRect&) {
    const Track columns = Columns();
    const Track rows = Rows(columns);
    const auto place = [&](UIRect& child, int index) {
        if (child.Ruler(axle).LayoutIgnorance()) return;
        const Float2 position = CellPosition(index, columns, rows);
        child.EvaluatePosition(axle, Along(axle, position), (axle == Axle::HORIZONTAL ? columns : rows).cellSize);
    };

    m_order.clear();
    for (UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        if (TakesPart(*child)) {
            m_order.push_back(child);
        } else if (child->IsActiveInTree()) {
            // It has no cell of its own, and shares that of the sibling after it.
            child->SetCulled(false);
            place(*child, static_cast<int>(m_order.size()));
        }
    }
    // Cells are handed out only after this call, since the index in the list decides both the cell
    // and the culling.
    Order(m_order);
    for (int index = 0; index < std::ssize(m_order); ++index) {
        // With 3 columns and 2 rows, paging culls from index 6 on. The flag is cleared as well as
        // set, so children come back once they have a cell again.
        m_order[index]->SetCulled(m_overflow == GridOverflow::PAGED && index >= columns.count * rows.count);
        place(*m_order[index], index);
    }
}

// Relative spacing does not enter, being a fraction of the very size that is asked for.
float Grid::ContentSize(Axle axle, float, float) {
    const int elementCount = ElementCount();
    const Track columns = ContentColumns(elementCount);
    const Track track = axle == Axle::HORIZONTAL ? columns : ContentRows(elementCount, columns);
    return BothSides(axle, AbsolutePadding()) + track.Total();
}

Grid::Track Grid::ContentColumns(int elementCount) const {
    const Ruler& ruler = Node().Ruler(Axle::HORIZONTAL);
    const float spacing = AbsoluteSpacing().x;
    // With no width to fit into, the children form a single row up to the column limit: 7 children
    // and a limit of 5 give 5 columns.
    if (ruler.RelativeToContent() && ruler.RulerMaxSize() <= 0) {
        return {AtMost(std::max(m_minCellCount.x, elementCount), m_maxCellCount.x),
                std::max(m_minCellSize.x, m_maxCellSize.x), spacing};
    }
    const float room =
        ruler.RelativeToContent()
            ? WidthOfWholeCells(ruler.RulerMaxSize() - BothSides(Axle::HORIZONTAL, AbsolutePadding()), elementCount)
            : Node().InnerWidth();
    return Track::Divide(room, {m_minCellSize.x, m_maxCellSize.x, spacing, MinColumns(elementCount), m_maxCellCount.x});
}

// An available width of 100, a spacing of 10 and cells of 20 to 30 give a count of 3, as each
// could still be 26.7 wide. The result is 110, the width of three preferred cells, if there are
// children enough.
float Grid::WidthOfWholeCells(float available, int elementCount) const {
    if (m_maxCellSize.x <= 0) return available;
    const float spacing = AbsoluteSpacing().x;
    int count = ToCellCount(std::ceil((available + spacing) / (m_maxCellSize.x + spacing)));
    const bool tooNarrow = count > 0 && (available + spacing) / static_cast<float>(count) - spacing < m_minCellSize.x;
    if (tooNarrow && m_minCellSize.x > 0) --count;
    // The minimum comes last, so an empty grid still measures at least one column.
    count = std::max(AtMost(std::min(count, elementCount), m_maxCellCount.x), m_minCellCount.x);
    return (spacing + m_maxCellSize.x) * static_cast<float>(count) - spacing;
}

Grid::Track Grid::ContentRows(int elementCount, const Track& columns) const {
    const int count =
        AtMost(std::max(DivideRoundingUp(elementCount, columns.count), m_minCellCount.y), m_maxCellCount.y);
    const float spacing = AbsoluteSpacing().y;
    const float aspectSize = columns.cellSize * m_cellAspectRatio;
    if (const float limit = Node().Ruler(Axle::VERTICAL).RulerMaxSize(); limit > 0) {
        // The same count as minimum and maximum fixes the number of rows and leaves only their
        // height to Divide.
        return Track::Divide(limit - BothSides(Axle::VERTICAL, AbsolutePadding()),
                             {m_minCellSize.y, m_maxCellSize.y, spacing, count, count, aspectSize});
    }
    const float size = std::max(aspectSize, m_minCellSize.y);
    // Without a maximum the minimum stands: cells of no height would leave the children outside the element.
    const bool takesMax = m_maxCellSize.y > 0 && (m_cellAspectRatio <= 0 || size > m_maxCellSize.y);
    return {count, takesMax ? m_maxCellSize.y : size, spacing};
}

}  // namespace Pravix
