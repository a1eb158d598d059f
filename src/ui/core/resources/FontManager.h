#pragma once

namespace Pravix {

class Font;
class IFont;
class PravixCore;

/// Maps a resource path to the one that suits the current language.
class IResourceResolver {
public:
    virtual ~IResourceResolver() = default;
    virtual std::string ResolvePath(const std::string& path) = 0;
};

/// Loads each font once, and keeps it for the life of the core.
class FontManager : public Object {
public:
    static constexpr const char* DEFAULT_FONT_NAME = "Arial";

    explicit FontManager(PravixCore& core);

    void SetLocalizationResolver(Ptr<IResourceResolver> resolver) { m_localizationResolver = std::move(resolver); }

    /// The default font stands in, with an error, for one that is missing. Null when that is missing too.
    IFont* GetFont(std::string path, bool resolveLocalization = false);
    IFont* GetDefaultFont() { return GetFont(DEFAULT_FONT_NAME); }

    bool IsDestroyed() const override { return m_destroyed; }
    void Destroy();

private:
    Weak<PravixCore> m_core;
    std::unordered_map<std::string, Ptr<Font>> m_fonts;
    Ptr<IResourceResolver> m_localizationResolver;
    bool m_destroyed = false;
};

}  // namespace Pravix
