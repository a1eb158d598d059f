#pragma once

namespace engine {

/// Pixels read back from the screen or a texture: red, green, blue and alpha bytes, the bottom row first.
struct Picture {
    int2 size;
    Bytes pixels;

    /// The four channels in 0..255, at a position from the lower left corner. Throws `std::out_of_range` outside.
    int4 At(int x, int y) const;

    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
