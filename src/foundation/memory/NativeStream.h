#pragma once

#include <streambuf>

#include "foundation/Bytes.h"

namespace Kandrel {

enum class SeekOrigin { Begin, Current, End };

/// A seekable stream over memory that the caller owns. It never grows, and has one position for reading and writing.
/// As a stream buffer it also serves a `std::istream` or `std::ostream`.
class NativeStream final : public std::streambuf {
public:
    explicit NativeStream(std::span<uint8_t> buffer);

    bool CanRead() const { return m_isOpen; }
    bool CanSeek() const { return m_isOpen; }
    bool CanWrite() const { return m_isOpen; }
    int64_t Length() const { return egptr() - eback(); }
    int64_t Position() const { return gptr() - eback(); }
    /// Unlike `Seek`, this can reach the end.
    void SetPosition(int64_t position);

    /// Returns the count of bytes read, which is less than asked for only at the end.
    int Read(std::span<uint8_t> destination);
    /// Writes everything, or raises `IOError` and writes nothing.
    void Write(ByteSpan source);
    int64_t Seek(int64_t offset, SeekOrigin origin);
    [[noreturn]] void SetLength(int64_t length);

    /// Closes the stream for good. The memory is not freed.
    void Dispose();

private:
    void CheckOpen() const;
    int64_t PositionOf(SeekOrigin origin) const;

    int_type overflow(int_type character) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

    bool m_isOpen = true;
};

}  // namespace Kandrel
