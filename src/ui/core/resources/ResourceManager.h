#pragma once

namespace Pravix {

class Font;
class FontData;
class IMaterial;
class IResourceProvider;
class ITexture;
class PravixCore;
struct PravixBuilder;

/// Something that the UI was asked to show and that the content lacks.
struct MissingResource {
    enum class Kind { PICTURE, FONT, TEXT_STYLE, TEXT };

    /// As in `picture "images/icon"`.
    std::string ToString() const;
    auto operator<=>(const MissingResource&) const = default;

    Kind kind;
    std::string name;
};

/// Loads resources by path: a provider's identifier, a colon and a path within it, or only the latter for "resources".
/// A path cannot leave its provider's folder.
class ResourceManager : public Object {
public:
    struct ParsedPath {
        std::string providerIdentifier;
        std::string relativePath;
    };

    ResourceManager(PravixCore& core, const PravixBuilder& builder);

    static ParsedPath ParsePath(std::string_view path);

    /// Replaces a provider of the same identifier, whatever its case.
    void RegisterProvider(Ptr<IResourceProvider> provider);
    IResourceProvider* GetProvider(std::string_view identifier) const;

    /// Lets every provider register its documents with the core.
    void RegisterResources();

    std::optional<std::string> LoadDocument(std::string_view path);
    Ptr<ITexture> LoadTexture(std::string_view path);
    Ptr<IMaterial> LoadMaterial(std::string_view path);
    Ptr<FontData> LoadFontData(std::string_view path);
    Ptr<Font> LoadLegacyFont(std::string_view path);

    /// The UI shows a stand-in for whatever is missing and goes on, so this is where a tool or a test learns of it.
    const std::set<MissingResource>& Missing() const { return m_missing; }
    void ReportMissing(MissingResource::Kind kind, std::string name);

    /// Raised once for each missing resource.
    Event<const MissingResource&> OnMissing;

private:
    template <class Result>
    Result Load(std::string_view path, Result (IResourceProvider::*load)(const std::string&));

    Weak<PravixCore> m_core;
    std::map<std::string, Ptr<IResourceProvider>> m_resourceProviders;
    std::set<MissingResource> m_missing;
};

}  // namespace Pravix
