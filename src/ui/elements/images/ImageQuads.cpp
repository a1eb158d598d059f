// How an image covers its element with quads.

#include "ui/core/resources/Frame.h"
#include "ui/core/resources/ITextureAtlas.h"
#include "ui/elements/images/FillMask.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

/// An element or a seam no larger than this counts as absent.
constexpr float MIN_EXTENT = 0.001f;

/// The three stretches into which the seams cut one axis of a nine-slice.
struct SlicedAxis {
    // Seams and frameExtent are in frame pixels, min and max in layout units. With 0..100, seams
    // 10 and 30, scale 1 and extent 60, the positions are 0, 10, 70, 100 and the picture cuts 0,
    // 1/6, 1/2, 1.
    SlicedAxis(float min, float max, float minSeam, float maxSeam, float pixelScale, float frameExtent) {
        // Borders that do not fit show less of the picture, so that they keep their density.
        const float borders = (minSeam + maxSeam) * pixelScale;
        // Both seams shrink by one factor: seams 10 and 30 on a length of 20 become 5 and 15, and
        // the middle stretch gets no width. The division runs only when the borders exceed a
        // positive length, so never by zero.
        const float shrink = borders > max - min ? (max - min) / borders : 1;
        minSeam *= shrink;
        maxSeam *= shrink;
        position = {min, min + minSeam * pixelScale, max - maxSeam * pixelScale, max};
        picture = {0, minSeam / frameExtent, 1 - maxSeam / frameExtent, 1};
    }

    // Stretch i runs from entry i to entry i + 1, here in layout units and below in fractions of
    // the picture.
    std::array<float, 4> position;
    std::array<float, 4> picture;
};

/// A slice of the nine, by its column and row in the grid.
struct Slice {
    uint16_t bit;
    // Column 0 is the left one and row 0 the bottom one.
    int column;
    int row;
};

/// The slices in drawing order: the corners, the edges, the centre.
constexpr Slice SLICES[]{{Image::SLICE_LB, 0, 0}, {Image::SLICE_LT, 0, 2}, {Image::SLICE_RT, 2, 2},
                         {Image::SLICE_RB, 2, 0}, {Image::SLICE_L, 0, 1},  {Image::SLICE_T, 1, 2},
                         {Image::SLICE_R, 2, 1},  {Image::SLICE_B, 1, 0},  {Image::SLICE_C, 1, 1}};

/// Where the first tile starts, measured from the element's edge, for a tile to start at `anchor`. Never above 0.
float FirstTileOffset(float anchor, float tile) {
    // Within one tile of the edge on both sides, so that no tile lies wholly outside and spends the tile budget.
    const float remainder = std::fmod(anchor, tile);
    // fmod keeps the sign of the anchor. For a tile of 30, an anchor of 70 leaves 10 and gives
    // -20, while -70 leaves -10, which already fits.
    return remainder > 0 ? remainder - tile : remainder;
}

int TilesToCover(float extent, float tile) {
    const float count = std::ceil(extent / tile);
    // A tile too large or too small to measure, such as one of endless size, covers nothing.
    if (!std::isfinite(count)) return 0;
    // Clamping before the cast keeps a huge quotient within int, and the product of columns and
    // rows too.
    return static_cast<int>(std::clamp(count, 1.f, float{Image::MAX_TILE_COUNT}));
}

}  // namespace

void Image::OnRecalculate() {
    // Drops the mesh that ApplyFill set in an earlier pass, since this one may not need it.
    SetMeshData(nullptr);
    const Bounds element = m_uiRect->Bounds();
    // The frame is tested first because DisplaySize dereferences it. A positive area also keeps
    // the aspect ratios in FittedSize and FillSize from dividing by zero.
    if (m_frame && DisplaySize().Area() > 0 && element.Width() > MIN_EXTENT && element.Height() > MIN_EXTENT) {
        // The enumerators are used as numbers of quarter turns, so their order matters:
        // CLOCKWISE_180 counts as 2.
        const int quarterTurns = static_cast<int>(m_frameRotation) + m_frame->Rotated();
        const UVMap uvs = UVMap::Turned(m_frame->UV(), quarterTurns).Mirrored(m_pixelScale);
        const Bounds picture = PlaceQuads({element, m_uiRect->MatrixLayoutToMesh(), uvs});
        OnQuadsPlaced();
        // An amount of 1 or -1 shows the whole picture, so the quads are then drawn without a
        // mask.
        if (std::abs(m_fillAmount) < 1) return ApplyFill(picture);
    } else {
        CreateQuads(0);
    }
    // The object itself stays, for ApplyFill to use again.
    if (m_dynamicMesh) m_dynamicMesh->Release();
}

Bounds Image::PlaceQuads(const Canvas& canvas) {
    const Float2 size = canvas.element.Size();
    switch (m_mode) {
        case Mode::FIT: return Recalculate(canvas, FittedSize(size));
        case Mode::FILL: return Recalculate(canvas, FillSize(size));
        case Mode::STRETCH:
            // Without seams there is nothing to slice, and the single quad follows pivot,
            // alignment and clipping.
            if (m_seams.IsZero()) return Recalculate(canvas, size * AbsolutePixelScale());
            RecalculateStretch(canvas);
            break;
        case Mode::REPEAT: RecalculateRepeat(canvas, DisplaySize() * AbsolutePixelScale()); break;
        case Mode::FIT_REPEAT: RecalculateRepeat(canvas, FittedSize(size)); break;
    }
    // Slices and tiles are spread over the whole element, so a partial fill is measured on it.
    return canvas.element;
}

Float2 Image::FittedSize(Float2 elementSize) const {
    // A 200 by 100 picture has aspect 2; in a 100 by 100 element it becomes 100 by 50. The pixel
    // scale comes afterwards and can push it past the element.
    const float aspect = DisplaySize().x / DisplaySize().y;
    return Float2(std::min(elementSize.x, elementSize.y * aspect), std::min(elementSize.y, elementSize.x / aspect)) *
           AbsolutePixelScale();
}

Float2 Image::FillSize(Float2 elementSize) const {
    // The larger candidate wins here: the same 200 by 100 picture covers a 100 by 100 element at
    // 200 by 100.
    const float aspect = DisplaySize().x / DisplaySize().y;
    return Float2(std::max(elementSize.x, elementSize.y * aspect), std::max(elementSize.y, elementSize.x / aspect)) *
           AbsolutePixelScale();
}

Bounds Image::DisplaySeams() const {
    const float width = m_frame->Width();
    const float height = m_frame->Height();
    // The limits are the sides of the unturned frame, so they must apply before the turning below.
    Bounds seams = Lbrt(std::min(m_seams.left, width), std::min(m_seams.bottom, height), std::min(m_seams.right, width),
                        std::min(m_seams.top, height));
    // Each clockwise quarter turn takes the left border to the top, the top to the right, the
    // right to the bottom and the bottom to the left.
    for (int turn = 0; turn < static_cast<int>(m_frameRotation); ++turn) {
        seams = Lbrt(seams.bottom, seams.right, seams.top, seams.left);
    }
    return seams;
}

Bounds Image::Recalculate(const Canvas& canvas, Float2 size) {
    // In an element from 0 to 100, a size of 40 with pivot and alignment 0.5 starts at 50 - 20 =
    // 30.
    Bounds rect = Rect(canvas.element.Position() + canvas.element.Size() * m_alignment - size * m_pivot, size);
    CreateQuads(size.Area() == 0 ? 0 : 1);
    for (Quad& quad : MutableQuads()) {
        UVMap uvs = canvas.uvs;
        // Clipping comes first because the positions, the UVs and the returned rectangle use what
        // it leaves.
        if (m_clip) quad.isVisible = uvs.Clip(rect, canvas.element);
        quad.SetPositions(rect, canvas.matrix);
        quad.SetUVs(uvs);
        PaintQuad(quad, rect, rect);
    }
    return rect;
}

uint16_t Image::PrepareSlicing(const Bounds& seams, int& count) const {
    const bool left = seams.left > MIN_EXTENT;
    const bool bottom = seams.bottom > MIN_EXTENT;
    const bool right = seams.right > MIN_EXTENT;
    const bool top = seams.top > MIN_EXTENT;
    uint16_t slices = 0;
    // Left and bottom seams alone give L, LB, B and C: 2 + 1 + 128 + 256 = 387, a count of 4.
    if (left) slices |= SLICE_L | (bottom ? SLICE_LB : 0) | (top ? SLICE_LT : 0);
    if (right) slices |= SLICE_R | (bottom ? SLICE_RB : 0) | (top ? SLICE_RT : 0);
    if (bottom) slices |= SLICE_B;
    if (top) slices |= SLICE_T;
    if (!m_onlyEdges || slices == 0) slices |= SLICE_C;
    count = std::popcount(slices);
    return slices;
}

void Image::RecalculateStretch(const Canvas& canvas) {
    const Bounds& element = canvas.element;
    const Bounds seams = DisplaySeams();
    const Float2 scale = AbsolutePixelScale();
    const Float2 frameSize = DisplaySize() / (m_frame->Atlas() ? m_frame->Atlas()->SizeMultiplier() : 1);
    const SlicedAxis x(element.left, element.right, seams.left, seams.right, scale.x, frameSize.x);
    const SlicedAxis y(element.bottom, element.top, seams.bottom, seams.top, scale.y, frameSize.y);

    int count = 0;
    const uint16_t slices = PrepareSlicing(seams, count);
    if (!CreateQuads(count)) return;

    auto quad = MutableQuads().begin();
    for (const auto& [bit, column, row] : SLICES) {
        // PrepareSlicing counted these same bits, so the iterator advances exactly count times.
        if (!(slices & bit)) continue;
        const Bounds rect = Lbrt(x.position[column], y.position[row], x.position[column + 1], y.position[row + 1]);
        quad->SetPositions(rect, canvas.matrix);
        quad->SetUVs(
            canvas.uvs.Part(Lbrt(x.picture[column], y.picture[row], x.picture[column + 1], y.picture[row + 1])));
        PaintQuad(*quad++, rect, element);
    }
}

void Image::RecalculateRepeat(const Canvas& canvas, Float2 tileSize) {
    // Written as a negation so that a NaN size is turned away too.
    if (!(tileSize.x > 0 && tileSize.y > 0)) {
        CreateQuads(0);
        return;
    }
    const Bounds& element = canvas.element;
    const Float2 anchor = element.Size() * m_alignment - tileSize * m_pivot;
    const Float2 offset(FirstTileOffset(anchor.x, tileSize.x), FirstTileOffset(anchor.y, tileSize.y));
    // The offset is zero or negative, so subtracting it adds the part before the edge. A width of
    // 100 with centred tiles of 30 has anchor 35 and offset -25, and 125 / 30 rounds up to 5
    // columns.
    const int columns = TilesToCover(element.Width() - offset.x, tileSize.x);
    const int rows = TilesToCover(element.Height() - offset.y, tileSize.y);
    // Past the budget the last rows stay empty: 40 by 40 cells get 25 full rows and 24 tiles of
    // the next.
    CreateQuads(std::min(columns * rows, MAX_TILE_COUNT));

    // Neighbours get their common edge from the same sum, so that no crack opens between them.
    const auto gridPoint = [&](Int2 cell) { return element.Position() + offset + tileSize * cell.ToFloat2(); };
    int index = 0;
    for (Quad& quad : MutableQuads()) {
        // Cells run along a row first. Zero columns make no quads, so the remainder never divides
        // by zero.
        const Int2 cell(index % columns, index / columns);
        ++index;
        Bounds rect = Bounds::GetBounds(gridPoint(cell), gridPoint(cell + Int2::One));
        UVMap uvs = canvas.uvs;
        // Tiles are cut at the element's edge whatever m_clip says.
        quad.isVisible = uvs.Clip(rect, element);
        quad.SetPositions(rect, canvas.matrix);
        quad.SetUVs(uvs);
        PaintQuad(quad, rect, element);
    }
}

void Image::ApplyFill(const Bounds& pictureBounds) {
    if (!m_dynamicMesh) m_dynamicMesh = std::make_unique<DynamicMesh>(*m_uiRect);
    FillMask mask;
    mask.SetMode(m_fillMode);
    mask.SetAngle(m_fillAngle);
    mask.SetAmount(m_fillAmount);
    // This rectangle is in layout units while the quads are in mesh space; the mask converts its
    // cutting lines with the mesh's matrix.
    mask.SetRect(pictureBounds);
    mask.BuildMesh(MutableQuads(), *m_dynamicMesh);
    SetMeshData(m_dynamicMesh.get());
    // The quads may go only now, after BuildMesh has copied their visible parts into the mesh.
    CreateQuads(0);
}

}  // namespace Pravix
