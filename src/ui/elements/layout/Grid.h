/*
 * Holds a grid's settings and declares the steps that turn them into cells. The setters hand their
 * values to Set, and the chainable methods reach the same setters through With, so both ways put
 * the same bounds on the counts. The cell queries are computed on demand from the settings and the
 * current size of the element, which they read through Node(). During layout, EvaluateSize gives
 * the children the cell size and EvaluatePosition then assigns cells by index, while ContentSize
 * answers how large the element would have to be.
 */
#pragma once

#include "foundation/math/Int2.h"
#include "foundation/math/Rect.h"
#include "ui/elements/layout/Layout.h"

namespace Pravix {

/// What becomes of the children beyond the cells that fit: further rows, or culling.
enum class GridOverflow { OVERFLOW, PAGED };
enum class Origin { LEFT_TOP, LEFT_BOTTOM, RIGHT_TOP, RIGHT_BOTTOM };

/// Gives each child one of a number of equal cells, row after row from the top left.
class Grid final : public LayoutKind<Grid> {
public:
    Grid();

    Float2 AbsoluteSpacing() const { return m_data.absoluteSpacing; }
    void SetAbsoluteSpacing(Float2 spacing) { Set(m_data.absoluteSpacing, spacing); }
    void SetAbsoluteSpacing(float both) { SetAbsoluteSpacing({both, both}); }
    void SetAbsoluteSpacing(float horizontal, float vertical) { SetAbsoluteSpacing({horizontal, vertical}); }
    /// In fractions of the element's width and height.
    Float2 RelativeSpacing() const { return m_data.relativeSpacing; }
    // A fraction of 0.05 on a width of 400 adds 20 to the absolute spacing between columns.
    // Measuring the content leaves it out.
    void SetRelativeSpacing(Float2 spacing) { Set(m_data.relativeSpacing, spacing); }
    /// A cell's height as a multiple of its width; 0 leaves it free.
    float CellAspectRatio() const { return m_cellAspectRatio; }
    // With a ratio of 0.5, a cell 40 wide asks for a height of 20.
    void SetCellAspectRatio(float ratio) { Set(m_cellAspectRatio, ratio); }
    Float2 MinCellSize() const { return m_minCellSize; }
    // Cells that share out the room get no smaller than this, even if the minimum count then
    // overruns it.
    void SetMinCellSize(Float2 size) { Set(m_minCellSize, size); }
    void SetMinCellSize(float width, float height) { SetMinCellSize({width, height}); }
    /// The preferred size; 0 is none.
    Float2 MaxCellSize() const { return m_maxCellSize; }
    // Where cells of this size leave a gap, one more may be added and all made smaller. An aspect
    // ratio rules that out for the rows.
    void SetMaxCellSize(Float2 size) { Set(m_maxCellSize, size); }
    /// Columns and rows, at least one of each.
    Int2 MinCellCount() const { return m_minCellCount; }
    // The bound of 1 also keeps the divisions by the number of columns from meeting a zero.
    void SetMinCellCount(Int2 count) { Set(m_minCellCount, {std::max(count.x, 1), std::max(count.y, 1)}); }
    void SetMinCellCount(int columns, int rows) { SetMinCellCount({columns, rows}); }
    /// Columns and rows; 0 is no limit.
    Int2 MaxCellCount() const { return m_maxCellCount; }
    // A negative limit becomes 0 and so means none.
    void SetMaxCellCount(Int2 count) { Set(m_maxCellCount, {std::max(count.x, 0), std::max(count.y, 0)}); }
    void SetMaxCellCount(int columns, int rows) { SetMaxCellCount({columns, rows}); }
    // The type carries its namespace because the method of the same name hides it inside the
    // class.
    Pravix::HorizontalAlignment HorizontalAlignment() const { return m_horizontalAlignment; }
    void SetHorizontalAlignment(Pravix::HorizontalAlignment alignment) { Set(m_horizontalAlignment, alignment); }
    Pravix::VerticalAlignment VerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(Pravix::VerticalAlignment alignment) { Set(m_verticalAlignment, alignment); }
    GridOverflow Overflow() const { return m_overflow; }
    void SetOverflow(GridOverflow overflow) { Set(m_overflow, overflow); }
    bool ReverseOrder() const { return m_data.reverseOrder; }
    void SetReverseOrder(bool flag) { Set(m_data.reverseOrder, flag); }
    bool IgnorePriority() const { return m_data.ignorePriority; }
    void SetPriorityIgnorance(bool flag) { Set(m_data.ignorePriority, flag); }

    // Carried for documents; they change no cell, though like every setting they lay the children out anew.
    Axle PrimaryAxle() const { return m_primaryAxle; }
    void SetPrimaryAxle(Axle axle) { Set(m_primaryAxle, axle); }
    Pravix::Origin Origin() const { return m_origin; }
    void SetOrigin(Pravix::Origin origin) { Set(m_origin, origin); }
    bool FitElements() const { return m_fitElements; }
    void SetFitElements(bool flag) { Set(m_fitElements, flag); }

    /// The chainable form of the absolute spacing.
    Grid& Spacing(Float2 spacing) { return With<Float2>(&Grid::SetAbsoluteSpacing, spacing); }
    Grid& Spacing(float both) { return Spacing({both, both}); }
    Grid& Spacing(float horizontal, float vertical) { return Spacing({horizontal, vertical}); }
    // The setter has a single overload, so its type can be deduced. Spacing has to name Float2,
    // because SetAbsoluteSpacing also accepts one float.
    Grid& RelativeSpacing(Float2 spacing) { return With(&Grid::SetRelativeSpacing, spacing); }
    Grid& CellAspectRatio(float ratio) { return With(&Grid::SetCellAspectRatio, ratio); }
    Grid& MinCellSize(Float2 size) { return With(&Grid::SetMinCellSize, size); }
    Grid& MinCellSize(float width, float height) { return MinCellSize({width, height}); }
    Grid& MaxCellSize(Float2 size) { return With(&Grid::SetMaxCellSize, size); }
    Grid& MaxCellSize(float width, float height) { return MaxCellSize({width, height}); }
    Grid& MinCellCount(Int2 count) { return With(&Grid::SetMinCellCount, count); }
    Grid& MinCellCount(int columns, int rows) { return MinCellCount({columns, rows}); }
    Grid& MaxCellCount(Int2 count) { return With(&Grid::SetMaxCellCount, count); }
    Grid& MaxCellCount(int columns, int rows) { return MaxCellCount({columns, rows}); }
    Grid& HorizontalAlignment(Pravix::HorizontalAlignment value) { return With(&Grid::SetHorizontalAlignment, value); }
    Grid& VerticalAlignment(Pravix::VerticalAlignment value) { return With(&Grid::SetVerticalAlignment, value); }
    Grid& Overflow(GridOverflow overflow) { return With(&Grid::SetOverflow, overflow); }
    Grid& ReverseOrder(bool flag) { return With(&Grid::SetReverseOrder, flag); }
    Grid& IgnorePriority(bool flag) { return With(&Grid::SetPriorityIgnorance, flag); }
    Grid& PrimaryAxle(Axle axle) { return With(&Grid::SetPrimaryAxle, axle); }
    Grid& Origin(Pravix::Origin origin) { return With(&Grid::SetOrigin, origin); }
    Grid& FitElements(bool flag) { return With(&Grid::SetFitElements, flag); }

    // The cells as they are now.
    int CellCount() const;
    // Works out the rows as well as the columns, so CellSize is the cheaper call when both
    // measures are needed.
    float CellWidth() const { return CellSize().x; }
    float CellHeight() const { return CellSize().y; }
    Float2 CellSize() const;
    /// Measured from the element's origin.
    Kandrel::Rect CellRect(int cellIndex) const;
    // Stays at 1 unless the overflow is PAGED.
    int PageCount() const;

    // The copy takes the pointers in m_order along, but EvaluatePosition clears that list before
    // reading it.
    std::unique_ptr<Layout> Clone() const override;
    // A child's cell follows from its index among its siblings, so one that joins or leaves can
    // move others.
    bool RelativeToSiblings(Axle) const override { return true; }
    // Holds even with a ratio of 0, when the row height does not depend on the columns.
    bool RelativeToAspectRatio() const override { return true; }
    // The padding arguments are not read; the padding comes from AbsolutePadding.
    float ContentSize(Axle axle, float absolutePadding, float relativePadding) override;
    // The child passed in is not read: one call goes through all the children of the node. The
    // same holds for EvaluatePosition.
    void EvaluateSize(Axle axle, UIRect& child) override;
    void EvaluatePosition(Axle axle, UIRect& child) override;

private:
    // Only declared here, which is enough for the signatures below; the definition stays in the
    // source file.
    struct Track;

    int ElementCount() const;
    int MinColumns(int elementCount) const;
    Track Columns() const;
    // Needs the columns because the aspect ratio ties the row height to their width.
    Track Rows(const Track& columns) const;
    // The counterpart of Columns for measuring, when the width may itself depend on the content.
    Track ContentColumns(int elementCount) const;
    Track ContentRows(int elementCount, const Track& columns) const;
    // Without a preferred cell width there is nothing to count in, and the available width comes
    // back unchanged.
    float WidthOfWholeCells(float available, int elementCount) const;
    // The index may lie beyond the cells that fit, as overflowing and culled children are placed
    // too.
    Float2 CellPosition(int index, const Track& columns, const Track& rows) const;

    Axle m_primaryAxle = Axle::HORIZONTAL;
    float m_cellAspectRatio = 0;
    Float2 m_minCellSize;
    Float2 m_maxCellSize;
    Int2 m_minCellCount{1, 1};
    Int2 m_maxCellCount;
    Pravix::HorizontalAlignment m_horizontalAlignment = Pravix::HorizontalAlignment::LEFT;
    Pravix::VerticalAlignment m_verticalAlignment = Pravix::VerticalAlignment::TOP;
    Pravix::Origin m_origin = Pravix::Origin::LEFT_TOP;
    GridOverflow m_overflow = GridOverflow::OVERFLOW;
    bool m_fitElements = false;
    std::vector<UIRect*> m_order;  // Kept between passes, which so do not allocate.
};

}  // namespace Pravix
