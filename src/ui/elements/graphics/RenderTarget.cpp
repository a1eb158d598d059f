/*
 * Takes the viewport's size from the texture once, on construction; `Destroy` leaves that viewport
 * as it was.
 */
#include "ui/elements/graphics/RenderTarget.h"

#include "ui/core/engine/ITexture.h"

namespace Pravix {

// The size is read through `m_texture`, as the parameter has been moved from.
RenderTarget::RenderTarget(UIElement rootElement, Ptr<ITexture> texture)
    : m_rootElement(rootElement),
      m_texture(std::move(texture)),
      m_viewport(Rect({}, Int2(m_texture->Width(), m_texture->Height()).ToFloat2())) {}

void RenderTarget::Destroy() {
    if (m_texture) m_texture->Release();
    m_texture.Reset();
    m_rootElement = {};
}

}  // namespace Pravix
