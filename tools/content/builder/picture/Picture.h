#pragma once

namespace Content {

using namespace Kandrel;

/// RGBA pixels with straight alpha, the top row first.
class Picture {
public:
    /// Transparent.
    explicit Picture(engine::int2 size);

    /// Draws an SVG document at the size that it declares. Raises `FormatError`.
    static Picture FromSvg(std::string_view svg);

    engine::int2 Size() const { return m_size; }

    /// Copies another picture into this one, which must have room for it.
    void Paste(const Picture& other, engine::int2 topLeft);

    /// Transparent pixels near visible ones get their colour, so that filtering leaves no dark fringe.
    Bytes ToPng() const;

private:
    using Pixel = std::array<uint8_t, 4>;

    void BleedColors();

    engine::int2 m_size;
    std::vector<Pixel> m_pixels;
};

}  // namespace Content
