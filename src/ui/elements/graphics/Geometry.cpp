/*
 * Covers the element's bounds with a single quad, textured from the atlas's default frame and
 * coloured by the base class.
 */
#include "ui/elements/graphics/Geometry.h"

#include "ui/core/resources/Frame.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

ITexture* Geometry::Texture() {
    return m_frame ? m_frame->Texture() : nullptr;
}

void Geometry::OnRecalculate() {
    m_frame.Set(&m_uiRect->TextureAtlas()->DefaultFrame());
    // Without a quad, front() below would read an empty list.
    if (!CreateQuads(1)) return;

    const Bounds bounds = m_uiRect->Bounds();
    Quad& quad = MutableQuads().front();
    quad.SetPositions(bounds, m_uiRect->MatrixLayoutToMesh());
    quad.SetUVs(m_frame->UV(), 0);
    // The quad is the whole shape, so it spans the full gradient.
    PaintQuad(quad, bounds, bounds);
}

void Geometry::OnDestroy() {
    m_frame.Set(nullptr);
    Graphics::OnDestroy();
}

}  // namespace Pravix
