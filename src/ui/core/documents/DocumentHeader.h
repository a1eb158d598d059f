#pragma once

#include "ui/core/config/SerializeUtils.h"

namespace Pravix {

/// What a "uia" document says about itself.
struct AssemblyInfo {
    std::string guid;
    std::string name;
    /// The document's own revision; 0 in formats before 7.
    int version = 0;
};

/// Walks over the lines of a document, which end at LF, CR or both.
class DocumentLines {
public:
    explicit DocumentLines(std::string_view text = {}) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }
    /// The next character; 0 at the end.
    char Peek() const { return AtEnd() ? '\0' : m_rest.front(); }
    void SkipCharacter() { m_rest.remove_prefix(1); }
    /// The rest of the present line.
    std::string_view Read();

private:
    std::string_view m_rest;
};

/// Scans of a document's first lines, which leave its body unread.
namespace SerializeUtils {

/// The format of a line "~version/identifier": 0 for any other line, and 1 when the version is not a number.
int ParseVersion(std::string_view headerLine);

/// The identifier of the header line; none without one.
std::optional<std::string> ParseGuid(std::string_view data);

/// None unless both guid and name are there.
std::optional<AssemblyInfo> ParseAssemblyInfo(std::string_view data);

/// The "key=value" lines before the body. Throws `FormatError` for a repeated key.
Dictionary ParseAssemblyMetadata(std::string_view data);

}  // namespace SerializeUtils

}  // namespace Pravix
