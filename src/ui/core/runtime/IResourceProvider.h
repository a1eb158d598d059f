#pragma once

namespace Pravix {

class Font;
class FontData;
class IMaterial;
class ITexture;
class PravixCore;

/// A store of the UI's assets. Every load answers nothing for a path that the store does not hold.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    /// What a resource path puts before its ":" to choose this provider.
    virtual std::string Identifier() const = 0;

    virtual std::optional<std::string> LoadDocument(const std::string& path) = 0;
    virtual Ptr<ITexture> LoadTexture(const std::string& path) = 0;
    virtual Ptr<IMaterial> LoadMaterial(const std::string& path) = 0;
    virtual Ptr<FontData> LoadFontData(const std::string& path) = 0;
    /// A font whose distance fields were baked ahead.
    virtual Ptr<Font> LoadLegacyFont(const std::string& path) = 0;

    /// Hands the provider's layout and text-style documents to a core that is being built.
    virtual void RegisterResources(PravixCore& core) = 0;
};

}  // namespace Pravix
