/*
 * Routes each load to the provider named before the colon in the path. The public loaders share
 * one template, which splits the path, finds the provider and checks the relative path before it
 * calls the provider's matching method; a failed step is logged and gives an empty result. Missing
 * resources are gathered in a set, which also decides whether listeners are told.
 */
#include "ui/core/resources/ResourceManager.h"

#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/IResourceProvider.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

std::string MissingResource::ToString() const {
    // The texts are indexed by the enum's value, so their order and number must follow Kind.
    static constexpr std::array<std::string_view, 4> KINDS{"picture", "font", "text style", "text"};
    return fmt::format("{} \"{}\"", KINDS[static_cast<size_t>(kind)], name);
}

ResourceManager::ResourceManager(PravixCore& core, const PravixBuilder& builder) : m_core(&core) {
    RegisterProvider(builder.resources);
}

ResourceManager::ParsedPath ResourceManager::ParsePath(std::string_view path) {
    const size_t colon = path.find(':');
    // Only the first colon splits: "Mods:a/b:c" gives "mods" and "a/b:c". A path with no colon, or
    // with one at the start, is kept whole for "resources".
    if (colon == 0 || colon == path.npos) return {"resources", std::string(path)};
    return {ToLower(path.substr(0, colon)), std::string(path.substr(colon + 1))};
}

void ResourceManager::RegisterProvider(Ptr<IResourceProvider> provider) {
    // The provider must not be null, as its identifier is read at once. Lower case here has to
    // match the lower case in GetProvider, or lookups would miss.
    m_resourceProviders[ToLower(provider->Identifier())] = provider;
}

IResourceProvider* ResourceManager::GetProvider(std::string_view identifier) const {
    const auto found = m_resourceProviders.find(ToLower(identifier));
    return found == m_resourceProviders.end() ? nullptr : found->second.Get();
}

void ResourceManager::RegisterResources() {
    // The map is sorted, so providers run in the order of their identifiers and not of their
    // registration.
    for (const auto& [identifier, provider] : m_resourceProviders) provider->RegisterResources(*m_core);
}

template <class Result>
Result ResourceManager::Load(std::string_view path, Result (IResourceProvider::*load)(const std::string&)) {
    const auto [identifier, relativePath] = ParsePath(path);
    IResourceProvider* provider = GetProvider(identifier);
    if (!provider) {
        D::E("Failed to get resource provider", path);
        return {};
    }
    // The check applies to the part after the identifier, since that is what the provider
    // receives.
    if (!engine::IsContainedPath(relativePath)) {
        D::E("Resource path leaves its folder", path);
        return {};
    }
    return (provider->*load)(relativePath);
}

std::optional<std::string> ResourceManager::LoadDocument(std::string_view path) {
    return Load(path, &IResourceProvider::LoadDocument);
}

Ptr<ITexture> ResourceManager::LoadTexture(std::string_view path) {
    return Load(path, &IResourceProvider::LoadTexture);
}

Ptr<IMaterial> ResourceManager::LoadMaterial(std::string_view path) {
    return Load(path, &IResourceProvider::LoadMaterial);
}

Ptr<FontData> ResourceManager::LoadFontData(std::string_view path) {
    return Load(path, &IResourceProvider::LoadFontData);
}

Ptr<Font> ResourceManager::LoadLegacyFont(std::string_view path) {
    return Load(path, &IResourceProvider::LoadLegacyFont);
}

void ResourceManager::ReportMissing(MissingResource::Kind kind, std::string name) {
    // Kind and name together make an entry, so a font and a text of the same name are both
    // reported. Listeners get a reference into the set, which stays valid if one of them reports
    // something else.
    const auto [missing, isNew] = m_missing.insert({kind, std::move(name)});
    if (isNew) OnMissing.Raise(*missing);
}

}  // namespace Pravix
