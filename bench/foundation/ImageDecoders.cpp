/*
 * Times the PNG and JPEG decoders against reference decoders on the same generated images, and
 * limits the ratio rather than the seconds, so that the verdict depends less on the machine.
 */
#include "foundation/image/Jpeg.h"
#include "foundation/image/Png.h"
#include "harness/Bench.h"
#include "support/foundation/ReferenceImages.h"

namespace {

constexpr int IMAGE_SIZE = 1024;
constexpr int REPETITIONS = 15;

double TimeRatio(const Kandrel::Bytes& file, auto ours, auto reference) {
    const auto seconds = [&](auto decode) {
        // DoNotOptimize keeps the compiler from dropping a decode whose result is not read.
        return Bench::MedianSeconds(REPETITIONS, [&] { benchmark::DoNotOptimize(decode(file)); });
    };
    // Above 1 is slower than the reference: 30 ms against 20 ms gives 1.5.
    return seconds(ours) / seconds(reference);
}

}  // namespace

SCRIMLANDS_BENCH(ImageDecoders) {
    using namespace Testing;
    report.AtMost("PNG decoding, against libpng",
                  TimeRatio(MakePng(IMAGE_SIZE, IMAGE_SIZE, {}), Kandrel::Png::Decode, ReferenceDecodePng), 1.5, "x");
    report.AtMost("JPEG decoding, against libjpeg",
                  TimeRatio(MakeJpeg(IMAGE_SIZE, IMAGE_SIZE, {}), Kandrel::Jpeg::Decode, ReferenceDecodeJpeg), 6, "x");
}
