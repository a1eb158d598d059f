#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/memory/INativeArray.h"
#include "foundation/text/TextEncoding.h"

namespace Kandrel {

/// A cursor over a text. Positions and lengths count UTF-16 units; strings go in and come out as UTF-8.
/// Reading never fails: past the end it gives a zero character or an empty string.
/// Copies share the text, and each moves its own cursor.
class DocumentReader final : public INativeArray<char16_t> {
public:
    /// How many zeros follow the text in memory.
    static constexpr int PADDING = 2;

    /// One line without its break, with a cursor of its own. Good for as long as its document.
    class Line {
    public:
        Line() = default;
        explicit Line(std::u16string_view text) : m_text(text) {}

        int Length() const { return static_cast<int>(m_text.size()); }
        int Cursor() const { return m_cursor; }
        bool IsEmpty() const { return m_text.empty(); }

        void Reset() { m_cursor = 0; }
        char16_t Peek() const { return m_cursor < Length() ? m_text[m_cursor] : 0; }
        char16_t PeekNext() const { return m_cursor + 1 < Length() ? m_text[m_cursor + 1] : 0; }
        char16_t Read() { return m_cursor < Length() ? m_text[m_cursor++] : 0; }
        void Next() { ++m_cursor; }
        /// How far ahead of the cursor a character next stands, or -1.
        int DistanceTo(char16_t character) const { return static_cast<int>(SliceSpan(m_cursor).find(character)); }
        /// Reads up to a separator or the end, and steps over the separator.
        std::string ReadUntilSeparator(char16_t separator);
        std::string ReadString(int length);
        std::string ReadEndString() { return ReadString(Length()); }

        // These look at the whole line, wherever the cursor is.
        bool StartsWith(char16_t character) const { return m_text.starts_with(character); }
        /// False for an empty text.
        bool StartsWith(std::string_view text) const;
        bool EndsWith(char16_t character) const { return m_text.ends_with(character); }
        int IndexOf(char16_t character) const { return static_cast<int>(m_text.find(character)); }
        std::u16string_view SliceSpan(int index, int length = INT32_MAX) const;
        std::string SliceString(int index, int length = INT32_MAX) const;
        std::u16string_view ToSpan() const { return m_text; }
        std::string ToString() const { return SliceString(0); }

    private:
        std::u16string_view m_text;
        int m_cursor = 0;
    };

    DocumentReader() = default;
    /// A text of zeros, to be filled through `Ptr`.
    explicit DocumentReader(int length);
    explicit DocumentReader(std::u16string_view text);
    explicit DocumentReader(std::string_view text);

    /// A byte-order mark is read like any other character. An empty file fails like an empty `NativeMemory`.
    static DocumentReader ReadFile(const std::string& path, TextEncoding encoding = TextEncoding::Utf8);

    char16_t* Ptr() const override { return m_units.get(); }
    int Length() const override { return m_length; }
    char16_t operator[](int index) const override { return index >= 0 && index < m_length ? m_units[index] : 0; }
    int Cursor() const { return m_cursor; }
    bool IsEnded() const { return m_cursor >= m_length; }
    bool IsNull() const { return !m_units; }

    void Reset() { m_cursor = 0; }
    char16_t Peek() const { return (*this)[m_cursor]; }
    char16_t PeekNext() const { return (*this)[m_cursor + 1]; }
    std::string Peek(int index, int length) const { return Whole().SliceString(index, length); }
    char16_t Read() { return IsEnded() ? 0 : m_units[m_cursor++]; }
    void Next() { Read(); }
    /// Returns how many units it has copied.
    int Read(std::span<char16_t> buffer);
    std::string ReadToEnd();

    /// These move past a line and its break: "\n", "\r" or "\r\n". `IsEnded` tells the end from an empty line.
    std::u16string_view ReadLineSpan();
    Line ReadLine() { return Line(ReadLineSpan()); }
    std::string ReadLineString() { return ReadLine().ToString(); }
    int NextLine() { return ReadLine().Length(); }

    /// Lets go of the text before the reader's end does.
    void Dispose();

private:
    Line Whole() const { return Line({m_units.get(), static_cast<size_t>(m_length)}); }

    std::shared_ptr<char16_t[]> m_units;
    int m_length = 0;
    int m_cursor = 0;
};

}  // namespace Kandrel
