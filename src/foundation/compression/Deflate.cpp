#include "foundation/compression/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Kandrel {
namespace {

/// zlib takes the choice of header and trailer in its count of window bits.
enum class Wrapper { None = -MAX_WBITS, Zlib = MAX_WBITS, Gzip = MAX_WBITS + 16 };

constexpr int MEMORY_LEVEL = 8;
constexpr size_t FIRST_OUTPUT_SIZE = 4096;

uInt StreamSize(size_t size) {
    if (size > std::numeric_limits<uInt>::max()) throw std::invalid_argument("The data is too long for one stream.");
    return static_cast<uInt>(size);
}

Bytes Compress(ByteSpan data, Wrapper wrapper) {
    z_stream stream{.next_in = data.data(), .avail_in = StreamSize(data.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, static_cast<int>(wrapper), MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);

    Bytes output(deflateBound(&stream, data.size()));
    stream.next_out = output.data();
    stream.avail_out = StreamSize(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("The data could not be compressed.");
    output.resize(stream.total_out);
    return output;
}

class Inflater {
public:
    Inflater(ByteSpan compressed, Wrapper wrapper)
        : m_stream{.next_in = compressed.data(), .avail_in = StreamSize(compressed.size())} {
        if (inflateInit2(&m_stream, static_cast<int>(wrapper)) != Z_OK) throw std::bad_alloc();
    }
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&m_stream); }

    /// Returns the count of bytes written, which is less than asked for only at the end of the stream.
    size_t Read(std::span<uint8_t> destination) {
        m_stream.next_out = destination.data();
        m_stream.avail_out = StreamSize(destination.size());
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status != Z_STREAM_END && (status != Z_OK || m_stream.avail_out > 0)) {
            throw FormatError(
                fmt::format("Invalid compressed data: {}.", m_stream.msg ? m_stream.msg : "it is cut short"));
        }
        return destination.size() - m_stream.avail_out;
    }

private:
    z_stream m_stream;
};

Bytes Decompress(ByteSpan compressed, Wrapper wrapper, size_t maxSize) {
    Inflater inflater(compressed, wrapper);
    Bytes output;
    for (size_t size = 0;;) {
        // One byte past the limit tells a stream that ends there from one that goes on.
        output.resize(std::min(std::max(size * 2, FIRST_OUTPUT_SIZE), maxSize) + 1);
        size += inflater.Read(std::span(output).subspan(size));
        if (size > maxSize) throw FormatError(fmt::format("The compressed data grows past {} bytes.", maxSize));
        if (size < output.size()) {
            output.resize(size);
            return output;
        }
    }
}

}  // namespace

Bytes Deflate(ByteSpan data) {
    return Compress(data, Wrapper::None);
}

Bytes Inflate(ByteSpan compressed, size_t maxSize) {
    return Decompress(compressed, Wrapper::None, maxSize);
}

void InflateInPieces(ByteSpan compressed, size_t pieceSize, int count, const std::function<void(ByteSpan)>& receive) {
    Inflater inflater(compressed, Wrapper::None);
    Bytes piece(pieceSize);
    for (int i = 0; i < count; ++i) {
        if (inflater.Read(piece) < pieceSize) throw FormatError("Invalid compressed data: it holds too little.");
        receive(piece);
    }
}

Bytes Gzip(ByteSpan data) {
    return Compress(data, Wrapper::Gzip);
}

Bytes Gunzip(ByteSpan compressed, size_t maxSize) {
    return Decompress(compressed, Wrapper::Gzip, maxSize);
}

bool IsGzip(ByteSpan data) {
    return AsText(data).starts_with("\x1F\x8B");
}

Bytes ZlibCompress(ByteSpan data) {
    return Compress(data, Wrapper::Zlib);
}

Bytes ZlibDecompress(ByteSpan compressed, size_t maxSize) {
    return Decompress(compressed, Wrapper::Zlib, maxSize);
}

uint32_t Crc32(ByteSpan data, uint32_t previous) {
    if (data.empty()) return previous;  // given no bytes at all, zlib answers its starting value
    return static_cast<uint32_t>(crc32_z(previous, data.data(), data.size()));
}

}  // namespace Kandrel
