#pragma once

namespace Pravix {
class IFont;
}

namespace Pravix::Fonts {

/// A small font manager beside the UI core's font cache. It holds no fonts: every path finds none, and the core's
/// cache is what the game asks.
class FontManager {
public:
    FontManager() = default;

    /// The font at an asset path: none, for every path.
    IFont* GetFont(std::string_view assetPath) const;
};

}  // namespace Pravix::Fonts
