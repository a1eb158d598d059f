#pragma once

namespace Pravix {

/// A font of a kind that the reader refuses.
struct FontNotSupportedException : FormatError {
    FontNotSupportedException(std::string_view fontName, std::string_view reason);
};

/// The four characters that name a table.
struct FontTag {
    FontTag() = default;
    /// Three characters are padded with a space. Throws `std::invalid_argument` unless there are three or four.
    explicit FontTag(std::string_view text);

    std::string ToString() const { return {chars.begin(), chars.end()}; }
    bool operator==(const FontTag&) const = default;

    std::array<char, 4> chars{};
};

/// A big-endian cursor over a font's bytes, which must outlive it. Copies move independently.
/// Whatever would leave the bytes throws `FormatError`.
class FontReader {
public:
    explicit FontReader(ByteSpan bytes) : m_bytes(bytes) {}

    uint32_t GetPosition() const { return static_cast<uint32_t>(m_position); }
    /// There must be a byte at the position.
    void SetPosition(uint64_t position);
    void Move(int64_t bytes);

    uint8_t Uint8() { return Read(1)[0]; }
    int8_t Int8() { return static_cast<int8_t>(Uint8()); }
    uint16_t Uint16() { return static_cast<uint16_t>(Unsigned(2)); }
    int16_t Int16() { return static_cast<int16_t>(Unsigned(2)); }
    uint32_t Uint24() { return static_cast<uint32_t>(Unsigned(3)); }
    uint32_t Uint32() { return static_cast<uint32_t>(Unsigned(4)); }
    int32_t Int32() { return static_cast<int32_t>(Unsigned(4)); }
    uint64_t Uint64() { return Unsigned(8); }
    uint16_t UFWord() { return Uint16(); }
    int16_t FWord() { return Int16(); }
    uint16_t Offset16() { return Uint16(); }
    uint32_t Offset32() { return Uint32(); }
    double F2Dot14() { return Int16() / 16384.0; }
    double Fixed() { return Int32() / 65536.0; }
    FontTag Tag() { return FontTag(AsText(Read(4))); }

    /// One character for each byte.
    std::string String(size_t length);
    /// The next bytes, without a copy.
    ByteSpan Read(size_t length);

    /// Fills integers in turn, each from as many bytes as it has.
    template <std::integral... T>
    void Fields(T&... fields) {
        ((fields = static_cast<T>(Unsigned(sizeof(T)))), ...);
    }

    /// `count` records made by `read`. A count that is too high runs out of bytes, not out of memory.
    template <class ReadOne>
    auto Records(size_t count, ReadOne read) {
        std::vector<decltype(read())> records;
        while (records.size() < count) records.push_back(read());
        return records;
    }

    template <std::integral T>
    std::vector<T> Array(size_t count) {
        return Records(count, [&] { return static_cast<T>(Unsigned(sizeof(T))); });
    }

private:
    uint64_t Unsigned(size_t size);

    ByteSpan m_bytes;
    size_t m_position = 0;
};

}  // namespace Pravix
