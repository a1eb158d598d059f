/*
 * Draws SVG documents into pixel buffers, joins such buffers and encodes them as PNG. FromSvg lets
 * librsvg draw through cairo into premultiplied 32-bit pixels and converts these to straight RGBA,
 * the form that the other methods work on. ToPng spreads colours into transparent pixels on a copy
 * before it encodes, so the picture itself stays as drawn.
 */
#include "content/builder/picture/Picture.h"

#include <librsvg/rsvg.h>

#include "foundation/image/PngEncoder.h"

namespace Content {

using engine::int2;

namespace {

constexpr int MAX_SIDE = 4096;
constexpr int BLEED_PIXELS = 3;

// The release function is part of the type, so the pointer needs no stored deleter, and it is not
// called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Takes ownership of the error, which is freed as the exception leaves. Null is allowed and gives
// a general message.
[[noreturn]] void Raise(GError* error) {
    const Owned<GError, g_error_free> owner(error);
    throw FormatError(error ? error->message : "the picture could not be made");
}

int2 DeclaredSize(RsvgHandle* document) {
    double width = 0, height = 0;
    // This fails when width or height cannot be turned into pixels, as with percentages. The
    // viewBox then decides: "0 0 24 24" gives 24 x 24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (!hasViewBox) throw FormatError("the SVG has neither a width and height nor a viewBox");
        width = viewBox.width;
        height = viewBox.height;
    }
    // Tested before rounding, so 0.6 is refused although it would round to 1.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        throw FormatError(fmt::format("the size {} x {} is not within 1 to {} pixels", width, height, MAX_SIDE));
    }
    return {std::lround(width), std::lround(height)};
}

std::array<uint8_t, 4> Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // Avoids a division by zero; such a pixel has no colour to recover.
    if (alpha == 0) return {};
    // Cairo stores colour multiplied by alpha. With alpha 128 a stored 64 becomes (64 * 255 + 64)
    // / 128 = 128, where adding half of alpha rounds to the nearest value.
    const auto channel = [&](int shift) { return uint8_t((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Picture::Picture(int2 size) : m_size(size), m_pixels(size_t(size.x) * size.y) {}

Picture Picture::FromSvg(std::string_view svg) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error));
    if (!document) Raise(error);

    Picture picture(DeclaredSize(document.get()));
    const int2 size = picture.m_size;
    // Starts as zeros, a transparent canvas. Cairo draws straight into this memory, so it is
    // declared before the surface and outlives it.
    std::vector<uint32_t> drawn(picture.m_pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<uint8_t*>(drawn.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * sizeof(uint32_t)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) Raise(error);
    // Cairo may hold back drawing until a flush, so this comes before the pixels are read.
    cairo_surface_flush(surface.get());

    std::ranges::transform(drawn, picture.m_pixels.begin(), Unpremultiply);
    return picture;
}

void Picture::Paste(const Picture& other, int2 topLeft) {
    // `end` lies one past the last pixel, so 64 pixels pasted at 64 just fit into 128. Pixels are
    // replaced together with their alpha, not blended.
    const int2 end = topLeft + other.m_size;
    if (topLeft.x < 0 || topLeft.y < 0 || end.x > m_size.x || end.y > m_size.y) {
        throw std::out_of_range("The pasted picture does not fit");
    }
    for (int y = 0; y < other.m_size.y; ++y) {
        std::copy_n(&other.m_pixels[y * other.m_size.x], other.m_size.x,
                    &m_pixels[(topLeft.y + y) * m_size.x + topLeft.x]);
    }
}

void Picture::BleedColors() {
    std::vector<bool> colored(m_pixels.size());
    std::vector<int> front;
    for (int index = 0; index < std::ssize(m_pixels); ++index) {
        colored[index] = m_pixels[index][3] > 0;
        if (colored[index]) front.push_back(index);
    }
    for (int ring = 0; ring < BLEED_PIXELS; ++ring) {
        // Takes the current front and leaves an empty one for the next ring, so colour moves one
        // pixel outward per round.
        for (const int index : std::exchange(front, {})) {
            for (const int2& offset : {int2(-1, 0), int2(1, 0), int2(0, -1), int2(0, 1)}) {
                const int2 at = int2(index % m_size.x, index / m_size.x) + offset;
                const int neighbor = at.y * m_size.x + at.x;
                // The bounds are tested before `colored` is read. At x = -1 the index would
                // otherwise name the last pixel of the row above.
                if (at.x < 0 || at.y < 0 || at.x >= m_size.x || at.y >= m_size.y || colored[neighbor]) continue;
                // Only red, green and blue are copied; alpha stays 0, so the pixel remains
                // invisible.
                std::copy_n(m_pixels[index].begin(), 3, m_pixels[neighbor].begin());
                colored[neighbor] = true;
                front.push_back(neighbor);
            }
        }
    }
}

Bytes Picture::ToPng() const {
    Picture bled = *this;
    bled.BleedColors();
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(bled.m_pixels.data()), m_pixels.size() * sizeof(Pixel));
    return EncodePng(bytes, m_size.x, m_size.y, sizeof(Pixel), RowOrder::TopFirst);
}

}  // namespace Content
