/*
 * Keeps a render texture of the engine usable after its contents are lost, and fills, draws into
 * and copies it. Everything that needs the engine's object goes through `Texture`, which recovers
 * it first. Filling a part and both kinds of drawing come down to one textured quad, whose corners
 * and texture coordinates are worked out here.
 */
#include "ui/core/engine/EngineRenderTexture.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/engine/EngineTexture.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/UIShaders.h"

namespace Pravix {
namespace {

using engine::float2;
using Corners = std::array<float2, 4>;

engine::Graphics& EngineGraphics() {
    return engine::Engine::Current().Graphics();
}

/// Lower left, upper left, upper right and lower right of a padded rectangle, in fractions of `whole`.
Corners CornersOf(IntRect rect, int padding, float2 whole) {
    // For a rectangle from 0 to 10, a padding of 1 and a whole of 20, the corners run from -0.05
    // to 0.55.
    const float2 low = float2(rect.Left() - padding, rect.Bottom() - padding) / whole;
    const float2 high = float2(rect.Right() + padding, rect.Top() + padding) / whole;
    return {low, float2(low.x, high.y), high, float2(high.x, low.y)};
}

void DrawQuad(engine::RenderTexture& target, const engine::Material& material, IntRect destination, int padding,
              const Corners& uvs, int rotateSource) {
    const Corners positions = CornersOf(destination, padding, target.Size());
    // Corners go clockwise from the lower left, so shifting the coordinates by one or three places
    // turns the source by a quarter. A negative `rotateSource` puts the source's upper left at the
    // lower left, which is counter-clockwise, and a positive one turns it clockwise.
    const int turn = rotateSource < 0 ? 1 : rotateSource > 0 ? 3 : 0;
    std::array<engine::QuadCorner, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = {positions[i], uvs[(i + turn) % 4]};
    EngineGraphics().DrawQuad(target, material, quad);
}

// Being marked as not returning lets `GetWriteBuffer` end without a return value.
[[noreturn]] void RefuseWriting() {
    throw NotSupportedError("The pixels of a render texture cannot be written");
}

}  // namespace

EngineRenderTexture::EngineRenderTexture(int width, int height, engine::TextureFormat format,
                                         TextureFilterMode filterMode, bool mipChain)
    : m_description{{width, height}, format, mipChain}, m_filterMode(filterMode) {
    Create();
}

// Members are initialised in the order of their declaration, so the description and filter are
// read before the pointer is moved, and the name afterwards through `m_texture`. The pointer must
// not be null.
EngineRenderTexture::EngineRenderTexture(Ptr<engine::RenderTexture> texture)
    : m_description(texture->Description()),
      m_filterMode(ToUI(texture->Filter())),
      m_texture(std::move(texture)),
      m_name(m_texture->Name()) {}

// Covers two cases: after `Release` there is no object and one is made from the stored settings,
// while an object that lost its device memory is only created again.
void EngineRenderTexture::Create() {
    if (!m_texture) {
        m_texture = New<engine::RenderTexture>(m_description);
        m_texture->SetFilter(ToEngine(m_filterMode));
        m_texture->SetName(m_name);
    }
    m_texture->Create();
}

bool EngineRenderTexture::IsAlive() const {
    return m_texture && m_texture->IsCreated();
}

// The count changes only when the texture had to be made again, so a caller that remembers it can
// tell that the earlier contents are gone.
int EngineRenderTexture::Recover() {
    if (IsAlive()) return m_recoverCount;
    Create();
    return ++m_recoverCount;
}

void EngineRenderTexture::Release() {
    if (m_texture) m_texture->Release();
    m_texture.Reset();
}

// Using the texture after `Release` therefore brings it back, and the reference is never to a null
// object.
engine::RenderTexture& EngineRenderTexture::Texture() {
    Recover();
    return *m_texture;
}

void EngineRenderTexture::SetName(std::string name) {
    m_name = std::move(name);
    if (m_texture) m_texture->SetName(m_name);
}

// Reaches only the present engine object and does nothing after `Release`.
void EngineRenderTexture::SetFilterMode(TextureFilterMode mode) {
    if (m_texture) m_texture->SetFilter(ToEngine(mode));
}

void EngineRenderTexture::Write(ByteSpan) {
    RefuseWriting();
}

std::span<uint8_t> EngineRenderTexture::GetWriteBuffer() {
    RefuseWriting();
}

void EngineRenderTexture::ApplyData() {
    RefuseWriting();
}

Ptr<ITexture> EngineRenderTexture::ToTexture(bool compress) {
    engine::TextureDescription description = m_description;
    if (Format() != engine::TextureFormat::RGBA32 && Format() != engine::TextureFormat::R8) {
        D::E("Unsupported format conversion. Render texture format", static_cast<int>(Format()));
        description.format = engine::TextureFormat::RGBA32;
    }

    if (!compress) {
        const auto copy = New<engine::RenderTexture>(description);
        // The blit goes into a separate render texture, so later drawing here does not alter the
        // result.
        EngineGraphics().Blit(Texture(), *copy);
        return New<EngineTexture>(copy);
    }

    // The engine has no compressed formats, so the pixels that are read back are kept as they are.
    Bytes pixels = EngineGraphics().ReadPixels(Texture()).pixels;
    if (description.format == engine::TextureFormat::R8) {
        for (size_t i = 0; i < pixels.size() / 4; ++i) pixels[i] = pixels[4 * i];
    }
    return New<EngineTexture>(New<engine::Texture2D>(description, std::move(pixels)));
}

void EngineRenderTexture::Fill(Color color) {
    EngineGraphics().Clear(Texture(), ToEngine(color));
}

void EngineRenderTexture::Fill(Color color, Int2 size, Int2 position) {
    const auto material = New<engine::Material>(*FindShader(SHADER_BLIT_COLOR));
    material->SetColor(ToEngine(color));
    // One colour needs no texture coordinates, so all of them stay zero.
    DrawQuad(Texture(), *material, IntRect(position, size), 0, {}, 0);
}

void EngineRenderTexture::Draw(ITexture* source, IntRect sourceRect, IntRect destinationRect, int padding,
                               int rotateSource) {
    engine::Texture* texture = source ? source->EngineObject() : nullptr;
    if (!texture) return D::E("Texture is null!");

    // A quarter turn swaps the sides: a 64x32 source covers 32x64, and only that destination
    // counts as the same size. Pixels then match one to one and need no blending.
    const Int2 turnedSize =
        rotateSource == 0 ? Int2(sourceRect.width, sourceRect.height) : Int2(sourceRect.height, sourceRect.width);
    const bool sameSize = turnedSize == Int2(destinationRect.width, destinationRect.height);
    const engine::FilterMode ownFilter = texture->Filter();
    texture->SetFilter(sameSize ? engine::FilterMode::POINT : engine::FilterMode::BILINEAR);

    const auto material = New<engine::Material>(*FindShader(SHADER_BLIT_TEXTURE));
    material->SetMainTexture(texture);
    DrawQuad(Texture(), *material, destinationRect, padding, CornersOf(sourceRect, padding, texture->Size()),
             rotateSource);
    // The filter belongs to the source texture, which others may use, so it is put back after the
    // draw.
    texture->SetFilter(ownFilter);
}

void EngineRenderTexture::Draw(IMaterial* material, IntRect destinationRect, int padding, int rotateSource) {
    if (!material || !material->EngineObject()) return D::E("Material is null!");

    // The material's 0..1 range covers the unpadded rectangle, and the padding lies outside it: a
    // width of 100 with a padding of 5 runs from -0.05 to 1.05. An empty side gets no reach, which
    // avoids dividing by zero.
    const auto beyond = [&](int length) { return length == 0 ? 0 : static_cast<float>(padding) / length; };
    float2 reach{beyond(destinationRect.width), beyond(destinationRect.height)};
    // After a quarter turn the source's x runs along the destination's y, so the two reaches
    // change places.
    if (rotateSource != 0) std::swap(reach.x, reach.y);
    const Corners uvs{-reach, float2(-reach.x, 1 + reach.y), 1.0f + reach, float2(1 + reach.x, -reach.y)};
    DrawQuad(Texture(), *material->EngineObject(), destinationRect, padding, uvs, rotateSource);
}

}  // namespace Pravix
