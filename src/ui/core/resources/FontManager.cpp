/*
 * Turns a font path into a font, optionally by way of the localization resolver, and caches the
 * loaded font under the resolved path. A failed lookup is logged and falls back to the default
 * font, which is itself fetched through GetFont. Once Destroy has run, lookups answer null.
 */
#include "ui/core/resources/FontManager.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/fonts/model/Font.h"

namespace Pravix {

FontManager::FontManager(PravixCore& core) : m_core(&core) {}

IFont* FontManager::GetFont(std::string path, bool resolveLocalization) {
    if (m_destroyed) return nullptr;
    if (resolveLocalization && m_localizationResolver) path = m_localizationResolver->ResolvePath(path);
    if (const auto found = m_fonts.find(path); found != m_fonts.end()) return found->second.Get();

    if (path.empty()) {
        D::E("Failed to get font. Invalid path", path);
        return GetDefaultFont();
    }
    ResourceManager& resources = m_core->Resources();
    if (const Ptr<Font> font = resources.LoadLegacyFont(path)) return (m_fonts[path] = font).Get();

    D::E("Failed to get font. Font doesn't exist", path);
    resources.ReportMissing(MissingResource::Kind::FONT, path);
    // GetDefaultFont calls GetFont with this same name, so the test ends the recursion when the
    // default font itself is missing.
    return path == DEFAULT_FONT_NAME ? nullptr : GetDefaultFont();
}

void FontManager::Destroy() {
    m_destroyed = true;
    for (const auto& [path, font] : std::exchange(m_fonts, {})) font->Dispose();
    m_localizationResolver.Reset();
}

}  // namespace Pravix
