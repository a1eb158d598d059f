#pragma once

#include "foundation/math/Color.h"
#include "ui/core/values/IntRect.h"

namespace Pravix {

class Frame;
class IMaterial;
class IRenderTexture;
class ITexture;

/// Draws a frame's pixels into a page: when it is packed, and again when the device has lost the page.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;
    virtual void Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const = 0;
};

/// A solid colour.
class SourceColor final : public IFrameSource {
public:
    explicit SourceColor(Color color) : m_color(color) {}
    void Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const override;

private:
    Color m_color;
};

/// A whole texture.
class SourceTexture final : public IFrameSource {
public:
    explicit SourceTexture(Ptr<ITexture> texture) : m_texture(std::move(texture)) {}
    void Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const override;

private:
    Ptr<ITexture> m_texture;
};

/// A rectangle of a texture.
class SourceFrame final : public IFrameSource {
public:
    SourceFrame(Ptr<ITexture> texture, IntRect rect, bool rotated)
        : m_texture(std::move(texture)), m_rect(rect), m_rotated(rotated) {}
    void Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const override;

private:
    Ptr<ITexture> m_texture;
    IntRect m_rect;
    bool m_rotated;
};

/// Whatever a material draws.
class SourceMaterial final : public IFrameSource {
public:
    explicit SourceMaterial(Ptr<IMaterial> material) : m_material(std::move(material)) {}
    void Apply(const Frame& frame, IRenderTexture& renderTexture, int padding) const override;

private:
    Ptr<IMaterial> m_material;
};

}  // namespace Pravix
