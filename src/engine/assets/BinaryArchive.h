#pragma once

namespace engine {

/// Reads or writes the asset files that are mostly numbers: a signature, then plain values as they lie in memory, with
/// a count before each list. A type lists its fields once, in `void Serialize(BinaryArchive&)`.
class BinaryArchive {
public:
    template <class T>
    static Bytes Write(std::string_view signature, const T& value) {
        BinaryArchive archive(signature);
        archive(const_cast<T&>(value));
        return std::move(archive.m_output);
    }

    /// Raises `FormatError` for a file of another kind, or one that is cut short or too long.
    template <class T>
    static T Read(std::string_view signature, ByteSpan bytes) {
        BinaryArchive archive(signature, bytes);
        T value;
        archive(value);
        archive.ExpectEnd();
        return value;
    }

    BinaryArchive& operator()(bool& value);
    BinaryArchive& operator()(std::string& text);

    template <class T>
    BinaryArchive& operator()(T& value) {
        if constexpr (IS_PLAIN<T>) {
            Transfer(&value, sizeof value);
        } else {
            value.Serialize(*this);
        }
        return *this;
    }

    template <class T>
    BinaryArchive& operator()(std::vector<T>& values) {
        if constexpr (IS_PLAIN<T>) {
            values.resize(Count(values.size(), sizeof(T)));
            Transfer(values.data(), values.size() * sizeof(T));
        } else {
            values.resize(Count(values.size(), sizeof(uint32_t)));
            for (T& value : values) (*this)(value);
        }
        return *this;
    }

private:
    /// Numbers, vectors, and structs of nothing else.
    template <class T>
    static constexpr bool IS_PLAIN = std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>;

    explicit BinaryArchive(std::string_view signature);
    BinaryArchive(std::string_view signature, ByteSpan input);

    void Transfer(void* data, size_t size);
    /// A list's count. Reading, it is refused when what remains of the file cannot hold that many elements.
    size_t Count(size_t count, size_t leastElementSize);
    void ExpectEnd() const;

    bool m_reading;
    ByteSpan m_input;
    Bytes m_output;
};

}  // namespace engine
