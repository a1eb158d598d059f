/*
 * Turns characters into glyphs backed by distance field textures, on demand. GetGlyph first
 * obtains the texture, then wraps it in an atlas of its own and adds the metrics, scaled from ems
 * to pixels. Textures and glyphs are cached by character, while lookups by glyph index bypass both
 * caches. Damage met while reading a glyph is logged and becomes null.
 */
#include "ui/fonts/scanline/SDFFont.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/resources/Frame.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/StaticTextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/fonts/files/FontData.h"
#include "ui/fonts/scanline/SDFGenerator.h"

namespace Pravix {

namespace {

/// Only a damaged font has a glyph this large.
constexpr int MAX_TEXTURE_SIZE = 2048;

/// Glyphs are read when they are first needed, so that is where their damage shows.
template <class Read>
std::invoke_result_t<Read> UnlessDamaged(const std::string& path, Read read) {
    // Only FormatError is caught here; other exceptions reach the caller. The result type of
    // `read` must be constructible from nullptr.
    try {
        return read();
    } catch (const FormatError& error) {
        D::E("Failed to read a glyph of " + path, error);
        return nullptr;
    }
}

}  // namespace

// The path is moved into its member before the font is loaded from that member, which relies on
// m_assetPath being declared ahead of m_fontData.
SDFFont::SDFFont(std::string assetPath)
    : m_assetPath(std::move(assetPath)), m_fontData(PravixCore::Require().Resources().LoadFontData(m_assetPath)) {
    if (m_fontData) m_name = m_fontData->FontName();
}

float SDFFont::Ascent() const {
    return m_fontData ? m_fontData->Ascent() * PIXELS_PER_EM : 0;
}

float SDFFont::Descent() const {
    return m_fontData ? m_fontData->Descent() * PIXELS_PER_EM : 0;
}

float SDFFont::LineHeight() const {
    return m_fontData ? m_fontData->LineHeight() * PIXELS_PER_EM : 0;
}

float SDFFont::LineGap() const {
    return m_fontData ? m_fontData->LineGap() * PIXELS_PER_EM : 0;
}

int SDFFont::GlyphCount() const {
    return m_fontData ? m_fontData->GlyphCount() : 0;
}

const Glyph* SDFFont::GetGlyph(char16_t unicode) {
    if (const auto found = m_glyphs.find(unicode); found != m_glyphs.end()) return &found->second;
    ITexture* texture = GetTexture(unicode);
    if (!texture) return nullptr;
    // The right side of the assignment runs first, so a throw in MakeGlyph leaves no empty glyph
    // in the cache. Pointers to map elements survive rehashing, so glyphs handed out earlier stay
    // valid until Dispose.
    return UnlessDamaged(m_assetPath, [&] { return &(m_glyphs[unicode] = MakeGlyph(unicode, *texture)); });
}

Glyph SDFFont::MakeGlyph(char16_t unicode, ITexture& texture) {
    // Metrics are read before the atlas is created, so damage found here leaves no atlas behind.
    const GlyphMetrics metrics = m_fontData->GetGlyphMetricsByIndex(m_fontData->GetGlyphIndex(unicode));
    const int code = unicode;
    const auto& atlas = m_atlases.emplace_back(New<StaticTextureAtlas>(std::to_string(code)));
    const sID<Frame> id(fmt::format("{}#{}", m_assetPath, code));
    return {.id = metrics.index,
            .frame = atlas->CreatePage(&texture).DefineFrame(id, 0, 0, texture.Width(), texture.Height(), false),
            .width = metrics.width * PIXELS_PER_EM,
            .height = metrics.height * PIXELS_PER_EM,
            .advanceWidth = metrics.advanceWidth * PIXELS_PER_EM,
            .horizontalBearing = metrics.horizontalBearings * float{PIXELS_PER_EM},
            .scale = Float2::One};
}

ITexture* SDFFont::GetTexture(char16_t unicode) {
    if (!m_fontData) return nullptr;
    const auto [entry, isNew] = m_textures.try_emplace(unicode);
    // The entry already exists, holding null, when rendering starts. If rendering fails it stays
    // null, and the character is not tried again.
    if (isNew)
        entry->second = UnlessDamaged(m_assetPath, [&] { return Render(m_fontData->GetGlyphOutline(unicode), true); });
    return entry->second.Get();
}

Ptr<ITexture> SDFFont::GetTextureByIndex(uint16_t glyphIndex) const {
    if (!m_fontData) return nullptr;
    return UnlessDamaged(m_assetPath, [&] { return Render(m_fontData->GetGlyphOutlineByIndex(glyphIndex), false); });
}

Ptr<ITexture> SDFFont::Render(const GlyphOutline* outline, bool acceptPartial) {
    if (!outline) return nullptr;
    const SDFGlyphConfig config(*outline, PIXELS_PER_EM, RANGE_PIXELS);
    const int width = config.TotalWidth();
    const int height = config.TotalHeight();
    // Checked before the buffer is allocated. The exception is turned into null by UnlessDamaged,
    // which both callers wrap around this method.
    if (std::max(width, height) > MAX_TEXTURE_SIZE) throw FormatError("The glyph is too large");

    Bytes field(width * height);
    // A character accepts whatever part of the field was written, while a lookup by index gets
    // null instead.
    if (!SDFGenerator::Generate(field, config) && !acceptPartial) return nullptr;
    Ptr<ITexture> texture =
        PravixCore::Require().CreateTexture(width, height, TextureFormat::A8, TextureFilterMode::POINT, false);
    texture->Write(field);
    return texture;
}

void SDFFont::Dispose() {
    m_fontData.Reset();
    m_glyphs.clear();
    // The atlases were given pointers to the textures, so they are destroyed before the textures
    // are released. Exchanging each container for an empty one means a second call finds nothing
    // to release.
    for (const auto& atlas : std::exchange(m_atlases, {})) atlas->Destroy(false);
    for (const auto& [code, texture] : std::exchange(m_textures, {})) {
        if (texture) texture->Release();
    }
}

}  // namespace Pravix
