/*
 * Makes PNG and JPEG files in memory from computed samples, and decodes files with the same two
 * libraries to give pixels to compare with. A kind struct selects the variant of the format, and
 * WavySamples supplies the pixels, and for PNG the palette too. Decoded pixels come back as one
 * block of rows with no padding between them. The libraries' setup calls depend on their order, so
 * move them with care.
 */
#pragma once

// libpng and libjpeg, which make the files that our decoders are checked and timed on. Both end the process on an
// error, so give them only sound input. Rows run from the top.

#include <cstdio>
#include <random>

#include <jpeglib.h>
#include <png.h>

#include "foundation/Bytes.h"

namespace Testing {

/// Smooth waves, a little noise on top.
inline Kandrel::Bytes WavySamples(int width, int height, int channels, unsigned noise) {
    // Seeded anew in each call, so equal arguments give equal samples, and so the same image each
    // time.
    std::minstd_rand random(1);
    Kandrel::Bytes samples;
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < width * channels; ++i) {
            const int x = i / channels, channel = i % channels;
            // The waves stay within 20..200 and the noise adds 0 to noise - 1, so a noise of 40
            // reaches 239 at most. Keep it between 1 and 56: zero would divide by zero, and more
            // could pass 255.
            samples.push_back(static_cast<uint8_t>(
                110 + 90 * std::sin(x * 0.06 + channel) * std::cos(y * 0.05 + channel) + random() % noise));
        }
    }
    return samples;
}

// The defaults give an RGBA image of 8 bits per channel, not interlaced, with libpng free to
// choose among all row filters.
struct PngKind {
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int filters = PNG_ALL_FILTERS;
    // How many entries, from the start of the palette, get an alpha value. Zero leaves the tRNS
    // chunk out.
    int translucentColors = 0;
    int interlace = PNG_INTERLACE_NONE;
};

inline Kandrel::Bytes MakePng(int width, int height, const PngKind& kind) {
    Kandrel::Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng takes a plain function pointer, so the lambda captures nothing and finds the output
    // through the io pointer. That points at `file`, which has to stay in place until writing
    // ends.
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        auto* bytes = static_cast<Kandrel::Bytes*>(png_get_io_ptr(writer));
        bytes->insert(bytes->end(), data, data + size);
    };
    // The empty flush function matters: given null, libpng falls back to its own, which treats the
    // io pointer as a FILE.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType, kind.interlace, 0, 0);
    png_set_filter(png, 0, kind.filters);
    // 256 by 3 samples are 256 colours of three bytes each, the layout of png_color. An indexed
    // image uses the first 1 << bitDepth of them, 16 at 4 bits. The same bytes serve again as
    // alpha values below.
    const Kandrel::Bytes palette = WavySamples(256, 1, 3, 40);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, reinterpret_cast<const png_color*>(palette.data()), 1 << kind.bitDepth);
    }
    if (kind.translucentColors > 0) png_set_tRNS(png, info, palette.data(), kind.translucentColors, nullptr);

    // Needs the header set above, from which libpng derives the channels. Below 8 bits this
    // reserves more than is used: a row of 10 pixels at 4 bits gets 10 bytes, of which libpng
    // reads 5.
    const int pixelSize = png_get_channels(png, info) * (kind.bitDepth == 16 ? 2 : 1);
    Kandrel::Bytes samples = WavySamples(width, height, pixelSize, 6);
    std::vector<png_bytep> rows;
    // The rows point into `samples` and are not copies, so it must not grow or go away before
    // png_write_png.
    for (int y = 0; y < height; ++y) rows.push_back(&samples[y * width * pixelSize]);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// Grey and indexed images as RGB or RGBA.
inline Kandrel::Bytes ReferenceDecodePng(Kandrel::ByteSpan file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The span is a copy of the caller's, used as a read cursor: each call takes bytes off its
    // front. Nothing checks that enough are left.
    png_set_read_fn(png, &file, [](png_structp reader, png_bytep data, size_t size) {
        auto& rest = *static_cast<Kandrel::ByteSpan*>(png_get_io_ptr(reader));
        std::memcpy(data, rest.data(), size);
        rest = rest.subspan(size);
    });
    png_read_info(png, info);
    // Turns palette indices into RGB, grey of fewer than 8 bits into 8, and tRNS data into an
    // alpha channel. Images of 16 bits keep two bytes per channel.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Has to come after the transformations and before the row size is read. An indexed row of 10
    // pixels without transparency then counts 30 bytes, not 10.
    png_read_update_info(png, info);
    const size_t rowSize = png_get_rowbytes(png, info);
    Kandrel::Bytes pixels(rowSize * png_get_image_height(png, info));
    for (size_t offset = 0; offset < pixels.size(); offset += rowSize) png_read_row(png, &pixels[offset], nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return pixels;
}

struct JpegKind {
    int channels = 3;
    // Sampling factors of the first component, brightness in a colour image. The others stay at 1,
    // so 2 by 2 halves the colour resolution both ways and 1 by 1 keeps it whole.
    int factorX = 2;
    int factorY = 2;
    int restartInterval = 0;
    bool progressive = false;
};

inline Kandrel::Bytes MakeJpeg(int width, int height, const JpegKind& kind) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    // Starting from null and zero, libjpeg allocates the buffer itself and enlarges it as needed.
    // Pointer and size are final only after jpeg_finish_compress, and the buffer is then ours to
    // free.
    jpeg_mem_dest(&jpeg, &memory, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = kind.channels;
    jpeg.in_color_space = kind.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Reads the input colour space, so that is set before it. It also resets the sampling factors
    // and the restart interval, so those are set after it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    jpeg.comp_info[0].h_samp_factor = kind.factorX;
    jpeg.comp_info[0].v_samp_factor = kind.factorY;
    jpeg.restart_interval = kind.restartInterval;
    if (kind.progressive) jpeg_simple_progression(&jpeg);

    Kandrel::Bytes samples = WavySamples(width, height, kind.channels, 16);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height; ++y) {
        JSAMPROW row = &samples[y * width * kind.channels];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Kandrel::Bytes file(memory, memory + size);
    std::free(memory);
    return file;
}

// Unlike the PNG counterpart, a grey image stays at one byte per pixel.
inline Kandrel::Bytes ReferenceDecodeJpeg(Kandrel::ByteSpan file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    jpeg_start_decompress(&jpeg);
    const size_t rowSize = size_t{jpeg.output_width} * jpeg.output_components;
    Kandrel::Bytes pixels(rowSize * jpeg.output_height);
    // libjpeg advances output_scanline by the rows it has delivered, so it serves as both loop
    // counter and row index.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &pixels[jpeg.output_scanline * rowSize];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return pixels;
}

}  // namespace Testing
