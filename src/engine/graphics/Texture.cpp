/*
 * Manages the blocks that textures share with holders of `Data()`. Changing a `Texture2D` takes
 * two steps: `EditPixels` gives bytes that no other holder sees, and `Apply` raises the version
 * once they are written. A `RenderTexture` has a block without pixels, which `Create` makes and
 * `Release` lets go.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/device/ResourceData.h"

namespace engine {
namespace {

size_t ByteCount(const TextureDescription& description) {
    // A 5 x 2 texture in RGB24 takes 30 bytes.
    return static_cast<size_t>(description.size.x) * description.size.y * BytesPerPixel(description.format);
}

void RequirePixels(const TextureDescription& description, size_t given) {
    if (given >= ByteCount(description)) return;
    throw std::invalid_argument(fmt::format("A texture needs {} bytes, not {}", ByteCount(description), given));
}

}  // namespace

int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return 4;
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RG16: return 2;
        default: return 1;
    }
}

Texture::Texture(const TextureDescription& description) : m_description(description) {
    // Runs before the derived constructors compute a byte count, so a negative side never reaches
    // that product.
    if (std::min(Width(), Height()) < 1 || std::max(Width(), Height()) > MAX_SIZE) {
        throw std::invalid_argument(fmt::format("A texture cannot have {} x {} pixels", Width(), Height()));
    }
}

Texture::~Texture() = default;

Texture2D::Texture2D(const TextureDescription& description) : Texture(description) {
    m_data = std::make_shared<TextureData>(TextureData{description, Bytes(ByteCount(description))});
}

Texture2D::Texture2D(const TextureDescription& description, Bytes pixels) : Texture(description) {
    RequirePixels(description, pixels.size());
    // Only a surplus can be left to cut here.
    pixels.resize(ByteCount(description));
    m_data = std::make_shared<TextureData>(TextureData{description, std::move(pixels)});
}

ByteSpan Texture2D::Pixels() const {
    return m_data->pixels;
}

std::span<uint8_t> Texture2D::EditPixels() {
    // A copy leaves spans from earlier calls pointing at the old block, so fetch the span again
    // for each round of changes.
    if (m_data.use_count() > 1) m_data = std::make_shared<TextureData>(*m_data);
    return m_data->pixels;
}

void Texture2D::Apply() {
    ++m_data->version;
}

void Texture2D::SetPixels(ByteSpan pixels) {
    RequirePixels(Description(), pixels.size());
    const std::span<uint8_t> target = EditPixels();
    // The source may be this texture's own pixels, which `memmove` allows. Surplus bytes are
    // ignored.
    std::memmove(target.data(), pixels.data(), target.size());
    Apply();
}

RenderTexture::RenderTexture(const TextureDescription& description) : Texture(description) {
    Create();
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Create() {
    if (!m_data) m_data = std::make_shared<TextureData>(TextureData{Description(), {}, true});
}

void RenderTexture::Release() {
    // Marked before it is let go, because other holders may keep the block alive and can then see
    // that it was given up. A second call does nothing.
    if (m_data) m_data->abandoned = true;
    m_data.reset();
}

}  // namespace engine
