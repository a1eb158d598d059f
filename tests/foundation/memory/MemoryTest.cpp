/*
 * Exercises unmanaged-style buffers and the readers over them. Bounds, disposal and shared
 * ownership are checked on the containers; then one byte sequence is read through both a memory
 * reader and a stream reader, which have to agree on values and on failures.
 */
#include <sstream>

#include "foundation/memory/BufferReaders.h"
#include "foundation/memory/NativeArray.h"
#include "foundation/memory/NativeList.h"
#include "foundation/memory/NativeStream.h"
#include "foundation/memory/NativeString.h"
#include "foundation/memory/StreamExtensions.h"

namespace Kandrel {
namespace {

TEST(NativeMemory, ChecksItsBounds) {
    NativeMemory<> memory(16);
    memory.Format();
    // The offset counts bytes and the length counts elements: two ints from 8 fill bytes 8 to 15,
    // while three would end at 20.
    memory.GetBlock<int32_t>(8, 2)[1] = -1;
    EXPECT_EQ(memory[12], 255);
    EXPECT_THROW(memory.GetBlock<int32_t>(8, 3), std::out_of_range);
    EXPECT_THROW(NativeArray<float>(0), std::out_of_range);
    memory.Dispose();
    EXPECT_THROW(memory[0], std::out_of_range);
    EXPECT_EQ("<" + NativeString("é", TextEncoding::Utf16BigEndian), "<é");
}

TEST(NativeList, CopiesShareItThroughGrowth) {
    NativeList<int> list(0), copy = list;
    list.Add(1);
    list.Insert(0, 9);
    list.Expand(14);
    // The source is the list's own storage, so growing must not lose it before it is copied. The
    // 16 elements become 32, and index 17 repeats index 1.
    list.AddRange(list.AsSpan());
    EXPECT_EQ(copy.Capacity(), 48);
    EXPECT_EQ(copy[17], 1);
    EXPECT_TRUE(copy.Remove(9));
    list.Resize(2);
    EXPECT_EQ(copy.ToArray(), (std::vector{1, 0}));
    list.Dispose();
    EXPECT_THROW(copy.PopLast(), InvalidOperationError);
}

TEST(BufferReaders, ReadBigEndianAndNeverPastTheEnd) {
    Bytes bytes{0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 'o', 'k'};
    NativeStream buffer(bytes);
    std::istream stream(&buffer);
    NativeReader native(bytes);
    StreamReader streamed(stream);
    for (IBufferReader* reader : std::array<IBufferReader*, 2>{&native, &streamed}) {
        EXPECT_EQ(reader->ReadInt16(), 0x1234);
        EXPECT_EQ(reader->PeekUInt32(), 4294967294u);
        EXPECT_EQ(reader->ReadInt32(), -2);
        // Two bytes remain, too few for an int. The failed read consumes nothing, which lets the
        // next line still get them.
        EXPECT_THROW(reader->ReadInt32(), FormatError);
        EXPECT_EQ(reader->ReadStringASCII(2), "ok");
    }
    EXPECT_THROW(BufferReader(ByteSpan()).Read(), std::out_of_range);

    EXPECT_THROW(buffer.Seek(0, SeekOrigin::End), IOError);
    buffer.Seek(-2, SeekOrigin::End);
    // Three bytes do not fit into the last two, and none of them is written.
    EXPECT_THROW(buffer.Write(AsBytes("abc")), IOError);
    EXPECT_EQ(AsText(StreamExtensions::ToNativeMemory(stream).AsSpan()), "ok");
}

}  // namespace
}  // namespace Kandrel
