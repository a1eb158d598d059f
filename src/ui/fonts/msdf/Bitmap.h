/*
 * Converts coordinates between a shape and its pixels, and keeps those pixels in one flat array,
 * row after row, with the channels of a pixel side by side. Access through `Pixel` is checked in
 * `Locate`, which returns a view into that array, so a write through it changes the bitmap itself.
 * The view must not outlive the bitmap.
 */
#pragma once

#include "foundation/math/Float2.h"
#include "foundation/memory/NativeArray.h"

namespace Pravix::MSDF {

/// From the units of a shape to pixels, and back.
struct Projection {
    // `translate` counts in shape units, as it is added before scaling. With a scale of 2 and a
    // translation of 3, x = 1 goes to 8, and `Unproject` takes 8 back to 8 / 2 - 3 = 1.
    Float2 Project(Float2 point) const { return scale * (point + translate); }
    Float2 Unproject(Float2 pixel) const { return pixel / scale - translate; }
    // A vector is the difference of two points, in which the translation cancels out.
    Float2 ProjectVector(Float2 vector) const { return scale * vector; }
    Float2 UnprojectVector(Float2 vector) const { return vector / scale; }
    float ProjectX(float x) const { return Project({x, 0}).x; }
    float ProjectY(float y) const { return Project({0, y}).y; }
    float UnprojectX(float x) const { return Unproject({x, 0}).x; }
    float UnprojectY(float y) const { return Unproject({0, y}).y; }

    Float2 scale = Float2::One;
    Float2 translate;
};

/// Pixels with interleaved channels, all 0 at first. An empty bitmap, or a pixel outside, throws `std::out_of_range`.
template <class T>
class BasicBitmap {
public:
    BasicBitmap(int channels, int width, int height)
        : m_channels(channels), m_width(width), m_height(height), m_pixels(channels * width * height) {
        m_pixels.Format();
    }

    int Channels() const { return m_channels; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    // With 3 channels and a width of 10, the pixel (2, 1) starts at 3 * (2 + 1 * 10) = 36.
    int GetIndex(int x, int y) const { return m_channels * (x + y * m_width); }

    std::span<T> Pixel(int x, int y) { return Locate(x, y); }
    std::span<const T> Pixel(int x, int y) const { return Locate(x, y); }

    /// Values beyond the channels go on into the next pixels.
    void SetPixel(int x, int y, std::span<const T> values) {
        for (int index = GetIndex(x, y); const T value : values) m_pixels.Set(index++, value);
    }

private:
    std::span<T> Locate(int x, int y) const {
        if (!Contains(x, y)) throw std::out_of_range("The pixel lies outside the bitmap");
        return {m_pixels.Ptr() + GetIndex(x, y), static_cast<size_t>(m_channels)};
    }

    int m_channels;
    int m_width;
    int m_height;
    NativeArray<T> m_pixels;
};

using Bitmap = BasicBitmap<uint8_t>;
using BitmapF = BasicBitmap<float>;

}  // namespace Pravix::MSDF
