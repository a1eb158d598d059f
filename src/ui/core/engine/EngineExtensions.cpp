/*
 * Holds the conversions between UI and engine values that need more than copying fields. The
 * filter modes convert both ways and refuse an unknown value, while the touch conversions go only
 * towards the UI and fall back on a default.
 */
#include "ui/core/engine/EngineExtensions.h"

namespace Pravix {

// Each inner list is a column of the 2x3 matrix, filled up so that z passes through unchanged. A
// plain move by (5, 7) gives {1,0,0,0}, {0,1,0,0}, {0,0,1,0}, {5,7,0,1}.
engine::float4x4 ToEngine(const Matrix2x3& matrix) {
    return {
        {matrix.m00, matrix.m10, 0, 0}, {matrix.m01, matrix.m11, 0, 0}, {0, 0, 1, 0}, {matrix.m02, matrix.m12, 0, 1}};
}

engine::FilterMode ToEngine(TextureFilterMode mode) {
    switch (mode) {
        case TextureFilterMode::POINT: return engine::FilterMode::POINT;
        case TextureFilterMode::BILINEAR: return engine::FilterMode::BILINEAR;
        case TextureFilterMode::TRILINEAR: return engine::FilterMode::TRILINEAR;
    }
    // Reached only by a number cast to the enum without a matching name.
    throw NotSupportedError(fmt::format("TextureFilterMode: {}", static_cast<int>(mode)));
}

TextureFilterMode ToUI(engine::FilterMode mode) {
    switch (mode) {
        case engine::FilterMode::POINT: return TextureFilterMode::POINT;
        case engine::FilterMode::BILINEAR: return TextureFilterMode::BILINEAR;
        case engine::FilterMode::TRILINEAR: return TextureFilterMode::TRILINEAR;
    }
    throw NotSupportedError(fmt::format("FilterMode: {}", static_cast<int>(mode)));
}

Touch::Type ToUI(engine::TouchType type) {
    switch (type) {
        case engine::TouchType::INDIRECT: return Touch::Type::INDIRECT;
        case engine::TouchType::STYLUS: return Touch::Type::STYLUS;
        default: return Touch::Type::DIRECT;
    }
}

Touch::Phase ToUI(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::BEGAN: return Touch::Phase::PRESSED;
        case engine::TouchPhase::MOVED: return Touch::Phase::MOVED;
        case engine::TouchPhase::STATIONARY: return Touch::Phase::STATIONARY;
        case engine::TouchPhase::CANCELED: return Touch::Phase::CANCELED;
        // A phase that is not listed above ends the touch.
        default: return Touch::Phase::RELEASED;
    }
}

}  // namespace Pravix
