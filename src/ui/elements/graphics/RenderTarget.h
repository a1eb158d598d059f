#pragma once

#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class ITexture;

/// A root element paired with a texture, and a viewport that covers the texture.
class RenderTarget {
public:
    RenderTarget(UIElement rootElement, Ptr<ITexture> texture);

    UIElement RootElement() const { return m_rootElement; }
    ITexture* Texture() const { return m_texture.Get(); }
    const Pravix::Viewport& Viewport() const { return m_viewport; }

    /// Releases the texture and forgets the element.
    void Destroy();

private:
    UIElement m_rootElement;
    Ptr<ITexture> m_texture;
    Pravix::Viewport m_viewport;
};

}  // namespace Pravix
