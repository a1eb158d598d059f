/*
 * Round-trips data through the deflate, gzip and zip code and checks that cut, damaged or
 * oversized input is refused. The last test hands the output to the system's own tools, so an
 * error shared by our writer and reader would still show.
 */
#include <fstream>

#include "foundation/compression/Zip.h"
#include "foundation/util/CompressUtils.h"
#include "support/common/TempFolder.h"

namespace Kandrel {
namespace {

TEST(Deflate, RoundTripsWithinItsLimit) {
    for (const size_t size : {0, 4096, 4097, 100'000}) {
        const Bytes data(size, 7), packed = Deflate(data);
        EXPECT_EQ(Inflate(packed, size), data);
        EXPECT_THROW(Inflate(ByteSpan(packed).first(packed.size() - 1)), FormatError);
    }
    EXPECT_THROW(Gunzip(Gzip(Bytes(5000)), 4999), FormatError);
}

TEST(Zip, RoundTripsAndNoticesDamage) {
    const std::vector<ZipEntry> entries{{"a/é.txt", Bytes(900, 1)}, {"empty", {}}};
    Bytes archive = WriteZip(entries);
    EXPECT_EQ(ReadZip(archive), entries);
    EXPECT_TRUE(ReadZip(WriteZip({})).empty());
    // The limit is one byte less than the 900 that the entries unpack to.
    EXPECT_THROW(ReadZip(archive, 899), FormatError);
    // The local header takes 30 bytes and the UTF-8 name 8, so this byte lies beyond both.
    archive[42] ^= 1;
    EXPECT_THROW(ReadZip(archive), FormatError);
}

TEST(Compression, TheSystemsToolsReadOurOutput) {
    const Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "in/deep");
    std::ofstream(folder / "in/deep/a.gz") << AsText(Gzip(AsBytes("hello")));
    std::ofstream(folder / "out.zip") << AsText(CompressUtils::Zip(folder / "in"));
    EXPECT_EQ(
        std::system(
            fmt::format("unzip -p '{}' deep/a.gz | gzip -d | grep -qx hello", (folder / "out.zip").string()).c_str()),
        0);
    EXPECT_THROW(CompressUtils::Zip(folder / "absent"), IOError);
}

}  // namespace
}  // namespace Kandrel
