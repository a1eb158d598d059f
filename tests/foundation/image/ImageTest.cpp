/*
 * Checks our PNG and JPEG decoders against libpng and libjpeg, on images made in memory for each
 * test. Helpers turn a decoded image into rows from the top, or a failure into its message, so
 * that results compare directly. Further tests damage files on purpose, sometimes mending the
 * checksum afterwards so that the decoder gets past it to the check under test.
 */
#include <fstream>

#include "foundation/compression/Deflate.h"
#include "foundation/image/ImageConverter.h"
#include "foundation/image/Png.h"
#include "foundation/image/PngEncoder.h"
#include "foundation/image/TextureUtils.h"
#include "support/common/TempFolder.h"
#include "support/foundation/ReferenceImages.h"

namespace Kandrel {
namespace {

using namespace Testing;

// Our images keep the bottom row first, while the reference decoders give the top row first, so
// the rows are copied from the last to the first.
Bytes DecodeTopFirst(ByteSpan file) {
    const RawImage image = ImageConverter::Decode(file).value();
    Bytes pixels;
    for (int y = image.Height() - 1; y >= 0; --y)
        std::ranges::copy(image.Pixels().subspan(y * image.RowSize(), image.RowSize()), std::back_inserter(pixels));
    return pixels;
}

// Gives an empty text for a decoded image, "no image" for an unknown format and the message of a
// FormatError. Any other exception passes through and fails the test.
std::string ErrorOf(ByteSpan file) {
    try {
        return ImageConverter::Decode(file) ? "" : "no image";
    } catch (const FormatError& error) {
        return error.what();
    }
}

/// Where the data of a file's first chunk of that type begins.
size_t ChunkData(ByteSpan file, std::string_view type) {
    return AsText(file).find(type) + type.size();
}

/// Gives a chunk the checksum that its bytes now call for, as a made-up file would have.
void Reseal(Bytes& file, std::string_view type) {
    // A chunk is a big-endian length, a four-letter type, the data and a checksum. The length
    // therefore starts 8 bytes before the data, and the checksum covers the type as well as the
    // data.
    const size_t data = ChunkData(file, type);
    const uint32_t length =
        uint32_t{file[data - 8]} << 24 | file[data - 7] << 16 | file[data - 6] << 8 | file[data - 5];
    const uint32_t crc = Crc32(ByteSpan(file).subspan(data - 4, length + 4));
    for (int i = 0; i < 4; ++i) file[data + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
}

TEST(Png, EveryKindAndFilterMatchesLibpng) {
    for (PngKind kind :
         {PngKind{0}, {2}, {2, 16}, {3}, {.colorType = 3, .translucentColors = 100}, {4}, {6}, {6, 16}}) {
        for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
            kind.filters = filter;
            const Bytes file = MakePng(19, 11, kind);
            EXPECT_EQ(DecodeTopFirst(file), ReferenceDecodePng(file)) << kind.colorType << " " << filter;
        }
    }
}

TEST(Png, BothPaethPredictorsAgree) {
    // Runs through all combinations of three values from 0 to 5, which include every kind of tie
    // between the neighbours.
    for (int i = 0; i < 216; ++i)
        EXPECT_EQ(Png::PaethPredictor(i % 6, i / 6 % 6, i / 36), Png::PaethPredictor2(i % 6, i / 6 % 6, i / 36));
}

TEST(Png, LibpngReadsWhatWeEncode) {
    for (const PngKind& kind : {PngKind{2}, {6}, {6, 16}}) {
        const Bytes file = MakePng(9, 7, kind);
        // Our encoder's output is read by libpng and must match what libpng reads from the
        // original file.
        EXPECT_EQ(ReferenceDecodePng(EncodePng(*ImageConverter::Decode(file))), ReferenceDecodePng(file));
    }
}

TEST(Jpeg, EverySamplingIsCloseToLibjpeg) {
    struct Case {
        JpegKind kind;
        int tolerance;
    };
    for (const auto& [kind, tolerance] : {Case{{1, 1, 1}, 1},
                                          {{3, 1, 1}, 3},
                                          {{3, 1, 1, 1}, 3},
                                          {{3, 2, 1}, 8},
                                          {{3, 1, 2}, 8},
                                          {{3, 2, 2, 2}, 8},
                                          {{3, 4, 1}, 14}}) {
        // Neither 53 nor 42 is a multiple of 8, so blocks at the right and bottom edges are only
        // partly used.
        const Bytes file = MakeJpeg(53, 42, kind), ours = DecodeTopFirst(file), theirs = ReferenceDecodeJpeg(file);
        ASSERT_EQ(ours.size(), theirs.size());
        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - theirs[i]));
        EXPECT_LE(worst, tolerance) << kind.factorX << "x" << kind.factorY;
    }
}

TEST(ImageConverter, RefusesWhatItCannotDecode) {
    EXPECT_EQ(ErrorOf(AsBytes("GIF89a")), "no image");
    EXPECT_EQ(ErrorOf(MakePng(8, 8, {3, 4})), "Bit depth: 4");
    EXPECT_EQ(ErrorOf(MakePng(8, 8, {.interlace = PNG_INTERLACE_ADAM7})), "Interlaced PNG images are not supported.");
    EXPECT_EQ(ErrorOf(MakeJpeg(16, 16, {.progressive = true})),
              "JPEG SyntaxError: Channel count does not match (3 != 0)");
    Bytes boastful = MakePng(8, 8, {});
    // Width and height are big-endian numbers at bytes 16 and 20. Setting these two bytes turns 8
    // into 0x1008, or 4104, on both sides, far more than the data can fill.
    boastful[18] = boastful[22] = 0x10;
    Reseal(boastful, "IHDR");
    EXPECT_EQ(ErrorOf(boastful), "Invalid PNG: too little image data");
    // Now the top byte of the width is set, which makes it exceed four billion and trips the size
    // limit before the data is looked at.
    boastful[16] = 0xFF;
    Reseal(boastful, "IHDR");
    EXPECT_TRUE(ErrorOf(boastful).starts_with("The image is too large"));
}

TEST(ImageConverter, DecodesAFileAsAStreamAndRefusesAnEmptyOne) {
    const TempFolder folder;
    const auto write = [&](const char* name, ByteSpan bytes) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return (folder / name).string();
    };
    EXPECT_EQ(ImageConverter::DecodeFile(write("tile.png", MakePng(3, 2, {}))).value().Width(), 3);
    EXPECT_FALSE(ImageConverter::DecodeFile(write("tile.gif", AsBytes("GIF89a"))));
    try {
        ImageConverter::DecodeFile(write("empty.png", {}));
        ADD_FAILURE() << "an empty file was decoded";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "NativeMemory length has to be at least 1. Lenght: 0");
    }
    EXPECT_THROW(ImageConverter::DecodeFile((folder / "missing.png").string()), IOError);
}

TEST(ImageConverter, RefusesAPngChunkWhoseBytesDoNotMatchItsChecksum) {
    Bytes file = MakePng(12, 12, {3});
    ASSERT_EQ(ErrorOf(file), "");
    file[ChunkData(file, "PLTE") + 1] ^= 0x40;  // a colour of the palette: the pixels would still decode
    EXPECT_EQ(ErrorOf(file), "Invalid PNG: the checksum of a PLTE chunk does not match");
    Reseal(file, "PLTE");
    // With a matching checksum the altered colour is accepted, which shows that the checksum alone
    // caused the refusal.
    EXPECT_EQ(ErrorOf(file), "");
}

TEST(ImageConverter, DamagedFilesRaiseNothingButFormatErrors) {
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::minstd_rand random(7);
    for (const Bytes& file :
         {MakePng(12, 12, {}), MakePng(12, 12, {3}), MakeJpeg(24, 24, {.restartInterval = 1}), MakeJpeg(20, 20, {1})}) {
        int refused = 0;
        for (int round = 0; round < 750; ++round) {
            Bytes damaged = file;
            // Changes one to six bytes, depending on the round. A byte may be hit twice or get its
            // old value back.
            for (int i = 0; i <= round % 6; ++i) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
            refused += !ErrorOf(damaged).empty();
        }
        EXPECT_GT(refused, 100);  // damage to a colour alone still leaves an image
        // Tries beginnings of the file that lack more than 20 bytes, the empty one included.
        // Shorter cuts are not tested.
        for (size_t size = 0; size + 20 < file.size(); size += 7) EXPECT_NE(ErrorOf({file.data(), size}), "") << size;
    }
}

TEST(RawImage, NarrowsSamplesAndFillsTransparentPixels) {
    const RawImage wide(3, 1, 4, 2);
    // Three pixels of four samples, each sample two bytes with the high one first.
    std::ranges::copy(Bytes{255, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 254, 0, 0, 128, 0, 9, 9},
                      wide.Ptr());
    RawImage image = RawImage::Convert16To8(wide);
    TextureUtils::FillTransparentPixels(image, 1);
    // Samples are scaled and cut, not rounded: 0x8000 gives 127. The transparent middle pixel
    // takes the mean of its neighbours, (255 + 254) / 2 = 254 and (0 + 127) / 2 = 63, and stays
    // transparent.
    EXPECT_EQ(Bytes(image.Ptr(), image.Ptr() + 12), (Bytes{255, 0, 0, 255, 254, 0, 63, 0, 254, 0, 127, 9}));
    RawImage rgb(3, 1, 3, 1);
    // Three channels leave no alpha to tell which pixels are transparent.
    EXPECT_THROW(TextureUtils::FillTransparentPixels(rgb, 1), std::invalid_argument);
}

}  // namespace
}  // namespace Kandrel
