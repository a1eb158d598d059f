/*
 * Walks through a document's text line by line and picks out its format, guid, name, revision and
 * metadata. Each parser starts its own walk at the front, so they can be called in any order. The
 * lines are views into the caller's text, which must outlive them, while the results are copies.
 */
#include "ui/core/documents/DocumentHeader.h"

namespace Pravix {

std::string_view DocumentLines::Read() {
    const std::string_view line = m_rest.substr(0, m_rest.find_first_of("\r\n"));
    m_rest.remove_prefix(line.size());
    // CR LF is dropped as one break, or "a\r\nb" would give an empty line between "a" and "b".
    if (!AtEnd()) m_rest.remove_prefix(m_rest.starts_with("\r\n") ? 2 : 1);
    return line;
}

namespace SerializeUtils {

namespace {

constexpr int FIRST_FORMAT_WITH_REVISION = 7;

/// Takes the text before the next slash, and the slash, off the front; none when there is no slash.
std::optional<std::string_view> TakeField(std::string_view& text) {
    const size_t slash = text.find('/');
    if (slash == text.npos) return {};
    // The exchange hands back the old text while `text` moves on: "7/ab" returns "7" and leaves
    // "ab".
    return std::exchange(text, text.substr(slash + 1)).substr(0, slash);
}

// Without such a line the result is empty, which the checks in `ParseAssemblyInfo` turn into none.
std::string_view ReadLineStartingWith(DocumentLines& lines, char first) {
    while (!lines.AtEnd() && lines.Peek() != first) lines.Read();
    return lines.Read();
}

}  // namespace

int ParseVersion(std::string_view headerLine) {
    if (!headerLine.starts_with('~')) return 0;
    headerLine.remove_prefix(1);
    return ParseInt(headerLine.substr(0, headerLine.find('/'))).value_or(1);
}

std::optional<std::string> ParseGuid(std::string_view data) {
    std::string_view line = DocumentLines(data).Read();
    if (!line.starts_with('~') || !TakeField(line)) return {};
    return std::string(line);
}

std::optional<AssemblyInfo> ParseAssemblyInfo(std::string_view data) {
    DocumentLines lines(data);
    const std::string_view header = ReadLineStartingWith(lines, '~');
    if (header.size() < 2 || header[1] == '/') return {};

    std::string_view line = ReadLineStartingWith(lines, '$');
    const std::optional<std::string_view> guid = TakeField(line);
    // Before format 7 the name follows the guid directly, as in "$g1/Main". From 7 on the revision
    // stands between them, as in "$g1/3/Main".
    const std::optional<std::string_view> revision =
        ParseVersion(header) >= FIRST_FORMAT_WITH_REVISION ? TakeField(line) : "0";
    if (!guid || !revision) return {};
    return AssemblyInfo{std::string(guid->substr(1)), std::string(line), ParseInt(*revision).value_or(0)};
}

Dictionary ParseAssemblyMetadata(std::string_view data) {
    Dictionary metadata;
    for (DocumentLines lines(data); !lines.AtEnd() && lines.Peek() != '$' && lines.Peek() != '!';) {
        const std::string_view line = lines.Read();
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) continue;
        const std::string key(line.substr(0, equals));
        if (!metadata.emplace(key, line.substr(equals + 1)).second) throw FormatError("Repeated key: " + key);
    }
    return metadata;
}

}  // namespace SerializeUtils

}  // namespace Pravix
