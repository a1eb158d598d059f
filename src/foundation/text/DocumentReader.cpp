/*
 * Reads text through a cursor over one shared, zero-padded UTF-16 buffer. Block reads and line
 * reads wrap the buffer in a `Line` and let `SliceSpan` do the bounds checks, so a cursor past the
 * end yields nothing. Text is converted to UTF-8 only when a string is handed out.
 */
#include "foundation/text/DocumentReader.h"

#include "foundation/memory/StreamExtensions.h"
#include "foundation/text/Utf.h"

namespace Kandrel {

std::string DocumentReader::Line::ReadUntilSeparator(char16_t separator) {
    const int distance = DistanceTo(separator);
    // Without a separator the rest of the line is the field, and there is nothing to step over.
    if (distance < 0) return ReadEndString();
    std::string field = ReadString(distance);
    Next();
    return field;
}

std::string DocumentReader::Line::ReadString(int length) {
    const std::u16string_view units = SliceSpan(m_cursor, length);
    // Advances by what was found, so asking for too much stops at the end.
    m_cursor += static_cast<int>(units.size());
    return ToUtf8(units);
}

bool DocumentReader::Line::StartsWith(std::string_view text) const {
    return !text.empty() && m_text.starts_with(ToUtf16(text));
}

std::u16string_view DocumentReader::Line::SliceSpan(int index, int length) const {
    // `substr` throws for an index past the end, and a negative length would turn into a huge
    // count. A length that is merely too long is cut by `substr`.
    return index >= 0 && index < Length() && length > 0 ? m_text.substr(index, length) : std::u16string_view();
}

std::string DocumentReader::Line::SliceString(int index, int length) const {
    return ToUtf8(SliceSpan(index, length));
}

DocumentReader::DocumentReader(int length) : m_length(length) {
    if (length < 0) throw std::out_of_range("A document cannot have a negative length.");
    // The trailing `()` zeroes the whole block, which supplies the padding after the text.
    m_units.reset(new char16_t[static_cast<size_t>(length) + PADDING]());
}

DocumentReader::DocumentReader(std::u16string_view text) : DocumentReader(static_cast<int>(text.size())) {
    text.copy(m_units.get(), m_length);
}

DocumentReader::DocumentReader(std::string_view text) : DocumentReader(ToUtf16(text)) {}

DocumentReader DocumentReader::ReadFile(const std::string& path, TextEncoding encoding) {
    // An empty file fails here, as a block of no bytes does.
    return DocumentReader(DecodeText(StreamExtensions::LoadNativeMemory(path).AsSpan(), encoding));
}

int DocumentReader::Read(std::span<char16_t> buffer) {
    const auto count = static_cast<int>(Whole().SliceSpan(m_cursor).copy(buffer.data(), buffer.size()));
    m_cursor += count;
    return count;
}

std::string DocumentReader::ReadToEnd() {
    // `exchange` hands over the old cursor as the start of the slice while moving the cursor to
    // the end.
    return Whole().SliceString(std::exchange(m_cursor, m_length));
}

std::u16string_view DocumentReader::ReadLineSpan() {
    const std::u16string_view rest = Whole().SliceSpan(m_cursor);
    const std::u16string_view line = rest.substr(0, rest.find_first_of(u"\r\n"));
    m_cursor += static_cast<int>(line.size());
    // For "a\r\nb", `Read` takes the `\r` and `Next` the `\n`, leaving the cursor on `b`. At the
    // end of the text `Read` gives 0 and stays put.
    if (Read() == u'\r' && Peek() == u'\n') Next();
    return line;
}

void DocumentReader::Dispose() {
    // Drops only this reader's share: copies keep the text alive, while lines taken from it dangle
    // once the last share is gone.
    m_units.reset();
    m_length = 0;
}

}  // namespace Kandrel
