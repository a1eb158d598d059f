#include "ui/elements/images/Pattern.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

/// The layout point that a matrix takes to `point`; the origin when the matrix flattens the plane.
Float2 ToLayout(Float2 point, const Matrix2x3& matrix) {
    const Float2 xAxis(matrix.m00, matrix.m10);
    const Float2 yAxis(matrix.m01, matrix.m11);
    const Float2 moved = point - Float2(matrix.m02, matrix.m12);
    const float determinant = Float2::Cross(xAxis, yAxis);
    if (determinant == 0) return Float2::Zero;
    return Float2(Float2::Cross(moved, yAxis), Float2::Cross(xAxis, moved)) / determinant;
}

}  // namespace

Pattern::Pattern() {
    SetFrame("default");
    SetMode(Mode::STRETCH);
}

void Pattern::SetPatternFrame(std::string_view path) {
    if (!path.empty() && Core()) return SetPatternFrame(&Core()->UI().GetFrame(path));
    // Without a core yet, the frame is looked up once there is one.
    SetPatternFrame(nullptr);
    m_pendingPath = path;
}

void Pattern::SetPatternFrame(Frame* frame) {
    m_pendingPath.clear();
    m_patternFrame = frame;
    if (frame) UpdateMaterial();
    MarkVerticesDirty();
}

Frame* Pattern::GetPatternFrame() {
    if (!m_pendingPath.empty() && Core()) SetPatternFrame(&Core()->UI().GetFrame(m_pendingPath));
    return m_patternFrame.Get();
}

std::string Pattern::GetPatternFrameName() {
    return GetPatternFrame() ? m_patternFrame->Name() : m_pendingPath;
}

void Pattern::SetPatternOffset(Float2 offset) {
    if (std::exchange(m_patternOffset, offset) != offset) MarkVertexDataDirty();
}

void Pattern::SetPatternScale(Float2 scale) {
    if (std::exchange(m_patternScale, scale) != scale) MarkVertexDataDirty();
}

void Pattern::SetPatternAlign(Float2 align) {
    if (std::exchange(m_patternAlign, align) != align) MarkVertexDataDirty();
}

void Pattern::SetPatternRotation(Rotation rotation) {
    if (std::exchange(m_patternRotation, rotation) != rotation) MarkVertexDataDirty();
}

float Pattern::GraphicsSize(Axle, bool, float, float) {
    D::Todo("Pattern.GraphicsSize");
    return 0;
}

ITexture* Pattern::Texture() {
    return GetPatternFrame() ? m_patternFrame->Texture() : nullptr;
}

void Pattern::OnInitialize() {
    Image::OnInitialize();
    UpdateMaterial();
}

void Pattern::UpdateMaterial() {
    if (!Core()) return;
    if (!GetCustomMaterial()) SetCustomMaterial(Core()->UI().CreateMaterial("Pravix/UI-Pattern"));
    GetCustomMaterial()->SetVector("_Frame", GetPatternFrame() ? Rect(m_patternFrame->UV()) : Rect{});
}

void Pattern::OnRecalculate() {
    // Without a pattern the quads would show the frame's coordinates in no texture, so none are kept.
    if (GetPatternFrame() && m_patternScale.Area() != 0) {
        UpdateMaterial();
        Image::OnRecalculate();
    } else {
        CreateQuads(0);
        MeshData().SetVisible(false);
    }
}

// Before a partial fill, so that the fill's mesh shows the pattern and not the frame underneath.
void Pattern::OnQuadsPlaced() {
    const int turns = static_cast<int>(m_patternRotation);
    const UVMap tile = UVMap::Turned(m_patternFrame->UV(), turns + m_patternFrame->Rotated());
    Float2 tileSize(m_patternFrame->Width(), m_patternFrame->Height());
    if (turns % 2 == 1) tileSize.Flip();
    tileSize *= m_patternScale;

    const Bounds element = m_uiRect->Bounds();
    const Matrix2x3& matrix = m_uiRect->MatrixLayoutToMesh();
    const Float2 anchor = element.Position() + element.Size() * m_patternAlign - m_patternOffset;
    const auto inTiles = [&](Float2 position) {
        return (ToLayout(position, matrix) - anchor) / tileSize + m_patternAlign;
    };

    for (Quad& quad : MutableQuads()) {
        // Whole tiles are dropped from the start, so that an offset that grows for ever costs no precision.
        const Float2 from = inTiles(quad.VertexPosition(0));
        const Float2 span = inTiles(quad.VertexPosition(2)) - from;
        quad.SetUVs(tile.Part(Rect(from - Float2(std::floor(from.x), std::floor(from.y)), span)));
    }
}

void Pattern::OnDestroy() {
    if (PravixCore* core = Core(); core && GetCustomMaterial()) core->UI().ReleaseMaterial(GetCustomMaterial());
    Image::OnDestroy();
}

}  // namespace Pravix
