/*
 * Serves the UI's documents, textures, materials and fonts from the current engine's resource
 * store. The binary loads share one path through Load, which fetches the bytes and hands them to a
 * decoder for that type. RegisterResources works the other way round and pushes the layout and
 * text-style documents into a core, whose managers for them must exist by then.
 */
#include "ui/core/runtime/EngineResources.h"

#include "engine/Engine.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/assets/Resources.h"
#include "ui/core/assemblies/AssemblyManager.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineAssets.h"
#include "ui/core/engine/EngineMaterial.h"
#include "ui/core/engine/EngineTexture.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/fonts/files/FontData.h"
#include "ui/fonts/model/BakedFont.h"

namespace Pravix {

namespace {

const engine::Resources& Store() {
    return engine::Engine::Current().Resources();
}

/// Decodes a file anew, past the engine's cache: the UI packs or keeps what it loads by itself.
template <class Decode>
std::invoke_result_t<Decode, Bytes> Load(const std::string& path, std::string_view extension, Decode decode) {
    std::optional<Bytes> file = Store().Load(path, extension);
    // An absent file gives null silently, while a damaged one is logged below. Exceptions other
    // than FormatError pass on to the caller.
    if (!file) return nullptr;
    try {
        return decode(std::move(*file));
    } catch (const FormatError& error) {
        D::E(fmt::format("Failed to load {}{}", path, extension), error);
        return nullptr;
    }
}

}  // namespace

std::optional<std::string> EngineResources::LoadDocument(const std::string& path) {
    // Both kinds of document share one path space, and a layout wins over a text style of the same
    // path.
    if (auto layout = Store().LoadText(path, UIAssemblyAsset::EXTENSION)) return layout;
    return Store().LoadText(path, TextStyleAsset::EXTENSION);
}

Ptr<ITexture> EngineResources::LoadTexture(const std::string& path) {
    using Format = engine::AssetFormat<engine::Texture2D>;
    return Load(path, Format::EXTENSION, [&](Bytes file) {
        Ptr<engine::Texture2D> texture = Format::Decode({path, std::move(file), engine::Engine::Current().Assets()});
        // A picture on screen never repeats itself (tiles are quads of their own): a repeating texture would blend
        // its opposite edge into a thin line along each border.
        texture->SetWrap(engine::WrapMode::CLAMP);
        return New<EngineTexture>(std::move(texture));
    });
}

Ptr<IMaterial> EngineResources::LoadMaterial(const std::string& path) {
    using Format = engine::AssetFormat<engine::Material>;
    return Load(path, Format::EXTENSION, [&](Bytes file) {
        return New<EngineMaterial>(Format::Decode({path, std::move(file), engine::Engine::Current().Assets()}));
    });
}

Ptr<FontData> EngineResources::LoadFontData(const std::string& path) {
    return Load(path, TypefaceAsset::EXTENSION,
                [&](Bytes file) { return New<FontData>(std::filesystem::path(path).filename(), std::move(file)); });
}

Ptr<Font> EngineResources::LoadLegacyFont(const std::string& path) {
    // An alias file holds the path of the real font. Without one, the path itself is used.
    const std::string face = Store().LoadText(path, BakedFont::ALIAS_EXTENSION).value_or(path);
    return Load(face, BakedFont::EXTENSION, [&](const Bytes& file) {
        const BakedFont baked = ParseBakedFont(file);
        // The sheet has a single 8-bit channel and no mip levels, and it must have the baked size
        // before the baked pixels are written to it.
        const auto sheet = New<EngineTexture>(baked.atlasWidth, baked.atlasHeight, TextureFormat::A8,
                                              TextureFilterMode::BILINEAR, false);
        sheet->Write(baked.atlas);
        // The font is created under the path that was asked for, not the one that an alias led to.
        return CreateFont(baked, path, sheet);
    });
}

void EngineResources::RegisterResources(PravixCore& core) {
    for (const std::string& path : Store().List(m_uiaPath, UIAssemblyAsset::EXTENSION)) {
        // A path that is listed but gives no text is skipped, and the rest are still registered.
        if (auto text = Store().LoadText(path, UIAssemblyAsset::EXTENSION))
            core.AssemblyManager().AddAssemblyData(*text);
    }
    for (const std::string& path : Store().List(m_tspPath, TextStyleAsset::EXTENSION)) {
        if (auto text = Store().LoadText(path, TextStyleAsset::EXTENSION)) core.TextStyleManager().AddTextStyle(*text);
    }
}

}  // namespace Pravix
