#pragma once

#include "ui/core/runtime/Integration.h"

namespace Pravix {

/// How a runtime atlas makes and fills its pages.
struct TextureAtlasSettings {
    static const TextureAtlasSettings Default2048;
    static const TextureAtlasSettings Default4096;

    int size = 2048;  ///< The width and height of every page.
    int padding = 2;  ///< The border round each frame, in pixels.
    bool allowRotation = true;
    TextureFilterMode filterMode = TextureFilterMode::BILINEAR;
    float sizeMultiplier = 1;  ///< Scales pictures as they are packed.
    bool mipChain = false;
};

inline constexpr TextureAtlasSettings TextureAtlasSettings::Default2048{.size = 2048};
inline constexpr TextureAtlasSettings TextureAtlasSettings::Default4096{.size = 4096};

}  // namespace Pravix
