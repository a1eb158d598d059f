/*
 * Wraps an engine texture for the UI and passes pixel access on to it. Size and name are copied at
 * construction, so they can still be read after `Unload` has dropped the engine's object. The
 * other calls go through `CheckValid` first, which logs the texture by its stored name. Writing
 * needs a `Texture2D` underneath; other kinds of texture can be held, but their pixels cannot be
 * reached from here.
 */
#include "ui/core/engine/EngineTexture.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineExtensions.h"

namespace Pravix {
namespace {

// Counts the wrapped textures as well as those made here, and does not go down on unload. It only
// serves to make default names.
int g_textureCount = 0;

engine::TextureFormat ToEngineFormat(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return engine::TextureFormat::RGBA32;
        case TextureFormat::RGB24: return engine::TextureFormat::RGB24;
        case TextureFormat::RG16: return engine::TextureFormat::RG16;
        case TextureFormat::A8: return engine::TextureFormat::A8;
    }
    // Reached only by a value outside the cases above. The fallback lets the constructor go on
    // with a texture.
    D::E(fmt::format("Unsupported texture format: {}", static_cast<int>(format)));
    return engine::TextureFormat::RGBA32;
}

}  // namespace

EngineTexture::EngineTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode, bool mipChain)
    : EngineTexture(
          New<engine::Texture2D>(engine::TextureDescription{{width, height}, ToEngineFormat(format), mipChain})) {
    // The delegated constructor has already raised the count, so the very first texture is
    // "Texture 1". It also took the engine's own name, which is replaced here on both sides.
    m_name = fmt::format("Texture {}", g_textureCount);
    m_texture->SetName(m_name);
    m_texture->SetFilter(ToEngine(filterMode));
}

// The texture must not be null. The parameter is moved from first, so the later initialisers read
// `m_texture`, which has to stay declared before them.
EngineTexture::EngineTexture(Ptr<engine::Texture> texture)
    : m_texture(std::move(texture)),
      m_width(m_texture->Width()),
      m_height(m_texture->Height()),
      m_name(m_texture->Name()) {
    ++g_textureCount;
}

void EngineTexture::SetName(std::string name) {
    m_name = std::move(name);
    // After an unload the name still changes, without an error, and shows up in later messages of
    // `CheckValid`.
    if (m_texture) m_texture->SetName(m_name);
}

TextureFilterMode EngineTexture::GetFilterMode() const {
    return CheckValid() ? ToUI(m_texture->Filter()) : TextureFilterMode::BILINEAR;
}

void EngineTexture::SetFilterMode(TextureFilterMode mode) {
    if (CheckValid()) m_texture->SetFilter(ToEngine(mode));
}

void EngineTexture::Write(ByteSpan pixels) {
    if (!CheckValid()) return;
    const auto writable = m_texture.As<engine::Texture2D>();
    // Only `Write` throws here; for the same texture `GetWriteBuffer` answers with an empty span
    // and `ApplyData` does nothing.
    if (!writable) throw NotSupportedError("The pixels of a copy made on the device cannot be written");
    writable->SetPixels(pixels);
}

std::span<uint8_t> EngineTexture::GetWriteBuffer() {
    const auto writable = CheckValid() ? m_texture.As<engine::Texture2D>() : nullptr;
    return writable ? writable->EditPixels() : std::span<uint8_t>();
}

void EngineTexture::ApplyData() {
    if (!CheckValid()) return;
    if (const auto writable = m_texture.As<engine::Texture2D>()) writable->Apply();
}

void EngineTexture::Unload() {
    if (CheckValid()) m_texture.Reset();
}

bool EngineTexture::CheckValid() const {
    if (!m_texture) D::E("Texture is invalid: " + m_name);
    return static_cast<bool>(m_texture);
}

// Works in rounds, each of which extends the colour from pixels that had it before the round
// began. Alpha is left as it was, so the filled pixels stay invisible.
void EngineTexture::FillTransparentPixels(std::span<engine::float4> pixels, int width, int padding) {
    constexpr int UNFILLED = -1;
    const int count = static_cast<int>(pixels.size());
    // Holds 0 for a pixel that was visible from the start, the round number for one filled since,
    // and `UNFILLED` for the rest.
    std::vector<int> filledInRound(count);
    std::ranges::transform(pixels, filledInRound.begin(), [](auto pixel) { return pixel.a > 0 ? 0 : UNFILLED; });
    auto unfilled = std::ranges::count(filledInRound, UNFILLED);

    for (int round = 1; round <= padding && unfilled > 0; ++round) {
        for (int i = 0; i < count; ++i) {
            if (filledInRound[i] != UNFILLED) continue;
            engine::float3 sum;
            int sources = 0;
            for (const int row : {i - width, i, i + width}) {
                for (int neighbour = std::max(row - 1, 0); neighbour <= std::min(row + 1, count - 1); ++neighbour) {
                    // Pixels filled in this same round do not count as sources. Otherwise colour
                    // would run along the scan direction and reach further than one step per
                    // round.
                    if (filledInRound[neighbour] == UNFILLED || filledInRound[neighbour] == round) continue;
                    sum += engine::float3(pixels[neighbour]);
                    ++sources;
                }
            }
            // A pixel with a single source waits, and may be filled in a later round once more of
            // its neighbours have colour.
            if (sources < 2) continue;
            // A plain average that ignores the alpha of the sources: reds of 1 and 0 give 0.5.
            pixels[i] = {sum / static_cast<float>(sources), pixels[i].a};
            filledInRound[i] = round;
            --unfilled;
        }
    }
}

}  // namespace Pravix
