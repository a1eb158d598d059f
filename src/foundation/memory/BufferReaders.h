#pragma once

#include <iosfwd>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/text/TextEncoding.h"

namespace Kandrel {

/// Reads big-endian binary data in sequence. A read is made in full or raises an error, and then does not move.
class IBufferReader {
public:
    virtual ~IBufferReader() = default;

    virtual int Size() const = 0;
    virtual int Position() const = 0;
    /// Any position may be set; it is reading that is checked.
    virtual void SetPosition(int position) = 0;
    bool End() const { return Position() >= Size(); }
    /// How many bytes can be read from here.
    int Remaining() const { return Position() < 0 || End() ? 0 : Size() - Position(); }
    void Move(int count);

    uint8_t Peek() { return PeekNumber<uint8_t>(); }
    int16_t PeekInt16() { return PeekNumber<int16_t>(); }
    uint16_t PeekUInt16() { return PeekNumber<uint16_t>(); }
    int32_t PeekInt32() { return PeekNumber<int32_t>(); }
    uint32_t PeekUInt32() { return PeekNumber<uint32_t>(); }
    int64_t PeekInt64() { return PeekNumber<int64_t>(); }
    uint64_t PeekUInt64() { return PeekNumber<uint64_t>(); }

    uint8_t Read() { return ReadNumber<uint8_t>(); }
    int16_t ReadInt16() { return ReadNumber<int16_t>(); }
    uint16_t ReadUInt16() { return ReadNumber<uint16_t>(); }
    int32_t ReadInt32() { return ReadNumber<int32_t>(); }
    uint32_t ReadUInt32() { return ReadNumber<uint32_t>(); }
    int64_t ReadInt64() { return ReadNumber<int64_t>(); }
    uint64_t ReadUInt64() { return ReadNumber<uint64_t>(); }

    /// Fills `destination` and returns its size.
    int Read(std::span<uint8_t> destination);
    /// Tests that there are so many bytes before it allocates for them.
    Bytes ReadBytes(int count);

    std::string ReadString(int bytes, TextEncoding encoding) { return DecodeText(ReadBytes(bytes), encoding); }
    std::string ReadStringASCII(int bytes) { return ReadString(bytes, TextEncoding::Ascii); }
    std::string ReadStringUTF8(int bytes) { return ReadString(bytes, TextEncoding::Utf8); }

protected:
    /// Takes bytes that are known to be there.
    virtual void Take(std::span<uint8_t> destination) = 0;
    /// Raises `FormatError`.
    [[noreturn]] virtual void FailPastEnd(const std::string& message) const;

private:
    void Require(int64_t count) const;
    uint64_t ReadBigEndian(size_t bytes);

    template <class T>
    T ReadNumber() {
        return static_cast<T>(ReadBigEndian(sizeof(T)));
    }

    template <class T>
    T PeekNumber() {
        const T value = ReadNumber<T>();
        Move(-static_cast<int>(sizeof(T)));
        return value;
    }
};

/// Reads bytes in memory, which it does not own.
class NativeReader : public IBufferReader {
public:
    explicit NativeReader(ByteSpan buffer);

    int Size() const final { return static_cast<int>(m_buffer.size()); }
    int Position() const final { return m_position; }
    void SetPosition(int position) final { m_position = position; }

private:
    void Take(std::span<uint8_t> destination) final;

    ByteSpan m_buffer;
    int m_position = 0;
};

/// Reads an array of the program's own, where a read past the end is a wrong index and not bad input.
class BufferReader final : public NativeReader {
public:
    using NativeReader::NativeReader;

private:
    [[noreturn]] void FailPastEnd(const std::string& message) const override;
};

/// Reads a seekable stream, which it does not own, from that stream's position.
class StreamReader final : public IBufferReader {
public:
    explicit StreamReader(std::istream& stream);

    int Size() const override { return m_size; }
    int Position() const override { return m_position; }
    void SetPosition(int position) override { m_position = position; }

private:
    void Take(std::span<uint8_t> destination) override;

    std::istream& m_stream;
    int m_size;
    int m_position;
};

}  // namespace Kandrel
