/*
 * Rebuilds an element's vertices and colours when something has marked them dirty or the rect's
 * revision has moved. Update resolves the colours, lets the subclass fill its quads in
 * OnRecalculate, then marks the root's mesh for upload. Quads are borrowed from the root and go
 * back through CreateQuads, which growing, shrinking and teardown all share.
 */
#include "ui/elements/graphics/Graphics.h"

#include "foundation/math/M.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/ITextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void Graphics::SetColorRGB(Color rgb) {
    SetColor(rgb.ModifyA(GetColor().a));
}

void Graphics::SetChannel(float Color::*channel, float value) {
    Color color = GetColor();
    color.*channel = std::clamp(value, 0.f, 1.f);
    SetColor(color);
}

bool Graphics::IsVisible() const {
    return m_selfVisible && m_uiRect && m_uiRect->IsVisible();
}

void Graphics::SetVisibility(bool visible) {
    // Nothing of its own is marked, for the batcher reads the flag; but only a visible graphics has a natural size,
    // so the rulers that follow it measure anew.
    if (std::exchange(m_selfVisible, visible) != visible) MarkRulersDirty();
}

void Graphics::MarkRulersDirty() {
    if (m_uiRect) m_uiRect->MarkGraphicsSizeDirty();
}

void Graphics::Update() {
    OnPreRecalculate();
    // A rect that changed since the last pass dirties everything, even if this graphics was not
    // marked itself.
    if (m_dirty || m_revUiRect != m_uiRect->Revision()) MarkVerticesDirty();
    if (!m_dirtyVertexPosition && !m_dirtyVertexData) return;

    m_textureRuns.clear();
    // Must come before OnRecalculate, where PaintQuad reads the final colour and gradient.
    UpdateFinalColor();
    OnRecalculate();
    if (m_meshData) UpdateVertices(m_dirtyVertexPosition, m_dirtyVertexData);

    // Quads write both streams whatever was dirty, and may have moved to other slots.
    m_uiRect->Root()->Mesh().MarkDirty(true, true);
    MeshData().ForceUpdate();
    m_dirty = m_dirtyVertexPosition = m_dirtyVertexData = false;
    m_revUiRect = m_uiRect->Revision();
}

void Graphics::UpdateVertices(bool position, bool data) {
    // Colours and other data do not depend on the matrix, so clean positions are left as they are.
    if (!position) return m_meshData->PushVertices(false, true);

    const Matrix2x3& matrix = m_uiRect->MatrixLayoutToMesh();
    if (matrix.IsIdentity()) {
        m_meshData->PushVertices(true, data);
    } else {
        m_meshData->PushVertices(matrix, data);
    }
}

Color Graphics::ToFinalColor(Color color) const {
    const Color renderColor = m_uiRect->RenderColor();
    if (Core()->ColorSpace() != ColorSpace::LINEAR) return color * renderColor;
    // Clamped before conversion, and both factors are converted before they are multiplied, so the
    // tint is applied in linear space.
    color.ClampRGBA();
    return color.ToLinear() * renderColor.ToLinear();
}

void Graphics::UpdateFinalColor() {
    m_finalColor = ToFinalColor(GetColor());
    // An empty final gradient is what tells PaintQuad to use the flat colour.
    if (!UseGradient()) return m_finalGradient.reset();

    if (!m_finalGradient) m_finalGradient = std::make_unique<FinalGradient>();
    if (const LinearGradient* gradient = Gradient()) {
        *m_finalGradient = {ToFinalColor(gradient->GetMinColor()), ToFinalColor(gradient->GetMaxColor()),
                            gradient->Axle()};
    } else {
        D::Todo("Gradient is null");
        *m_finalGradient = {ToFinalColor(Color::Black), ToFinalColor(Color::White), Axle::VERTICAL};
    }
}

void Graphics::PaintQuad(Quad& quad, const Bounds& rect, const Bounds& whole) const {
    if (!m_finalGradient) return quad.SetColors(m_finalColor);

    const auto colorAt = [&](float position, float min, float max) -> Color256 {
        // Measured along the whole shape, so that neighbouring quads meet in the same colour: in a
        // whole from 0 to 100, a quad from 25 to 50 runs from a quarter to half of the gradient.
        return Color::Lerp(m_finalGradient->min, m_finalGradient->max, M::Normalized01(position, min, max));
    };
    if (m_finalGradient->axle == Axle::VERTICAL) {
        const Color256 bottom = colorAt(rect.bottom, whole.bottom, whole.top);
        const Color256 top = colorAt(rect.top, whole.bottom, whole.top);
        // Corners go bottom left, top left, top right, bottom right, as in the horizontal case
        // below.
        quad.SetColors(bottom, top, top, bottom);
    } else {
        const Color256 left = colorAt(rect.left, whole.left, whole.right);
        const Color256 right = colorAt(rect.right, whole.left, whole.right);
        quad.SetColors(left, left, right, right);
    }
}

bool Graphics::CreateQuads(int count) {
    // A detached element can outlive the root whose quads it holds.
    UIRoot* root = m_uiRect->Root();
    if (m_quadRoot != root) {
        if (m_quadRoot) m_quadRoot->ReleaseQuads(m_quads);
        m_quads.clear();
        m_quadRoot = root;
    }

    const int held = static_cast<int>(m_quads.size());
    // All or nothing. Holding 4 and asking for 6 reserves 2 more; if the root refuses, the 4 are
    // given back too and the result is false. Asking for 2 returns the last 2. Without a root,
    // only a count of zero or less succeeds.
    const bool fits = count <= held || (root && root->ReserveQuads(count - held, m_quads));
    const int kept = fits ? std::max(count, 0) : 0;
    if (kept < held) {
        if (root) root->ReleaseQuads(Quads().subspan(kept));
        m_quads.erase(m_quads.begin() + kept, m_quads.end());
    }

    // Kept quads may have been hidden in an earlier pass.
    for (Quad& quad : m_quads) quad.isVisible = true;
    m_quadMeshData.SetQuads(m_quads);
    // The runs were cut from the previous set of quads and no longer match.
    m_textureRuns.clear();
    return fits;
}

void Graphics::SplitQuadsByPage(const ITextureAtlas& atlas) {
    for (std::span<const Quad> rest = m_quads; !rest.empty();) {
        const uint16_t page = rest.front().page;
        // Only adjacent quads are joined, which keeps the drawing order: pages 0, 0, 1, 0 give
        // three runs.
        const size_t length =
            std::ranges::find_if(rest, [=](const Quad& quad) { return quad.page != page; }) - rest.begin();
        TextureRun& run = m_textureRuns.emplace_back();
        run.quads.SetQuads(rest.first(length));
        run.texture = atlas.GetTexture(page);
        rest = rest.subspan(length);
    }
}

void Graphics::ReleaseMeshData() {
    if (m_meshData) m_meshData->Release();
    CreateQuads(0);
    // Makes the next Update build again what was just given up.
    MarkDirty();
}

void Graphics::OnDestroy() {
    // CreateQuads reads m_uiRect, so the quads go back before the base class is torn down.
    CreateQuads(0);
    if (Pravix::MeshData* meshData = std::exchange(m_meshData, nullptr)) meshData->Destroy();
    ElementComponentLink::OnDestroy();
}

void TintedGraphics::SetColor(Color color) {
    // While a gradient is in use the colour is just stored, as it does not show.
    if (std::exchange(m_color, color) != color && !m_useGradient) MarkVertexDataDirty();
}

void TintedGraphics::SetUseGradient(bool useGradient) {
    if (std::exchange(m_useGradient, useGradient) == useGradient) return;
    // Gives Gradient() something to answer; a gradient set earlier is kept.
    if (useGradient && !m_gradient) m_gradient = std::make_unique<LinearGradient>(LinearGradient::VerticalBlackWhite());
    MarkVertexDataDirty();
}

void TintedGraphics::SetGradient(const LinearGradient& gradient) {
    if (m_gradient) {
        *m_gradient = gradient;
    } else {
        m_gradient = std::make_unique<LinearGradient>(gradient);
    }
    if (m_useGradient) MarkVertexDataDirty();
}

void TintedGraphics::SetGradient(const LinearGradient& gradient, bool useGradient) {
    // Setting the gradient first spares SetUseGradient from creating the default one.
    SetGradient(gradient);
    SetUseGradient(useGradient);
}

void TintedGraphics::SetGradient(Color color0, Color color1, Axle axle) {
    SetGradient(LinearGradient(color0, color1, axle));
}

void TintedGraphics::SetGradient(Color color0, Color color1, Axle axle, bool useGradient) {
    SetGradient(LinearGradient(color0, color1, axle), useGradient);
}

}  // namespace Pravix
