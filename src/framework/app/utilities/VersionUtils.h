#pragma once

namespace Tolvex::VersionUtils {

/// A version of the form "1.2.3".
struct Version {
    int First = 0;
    int Second = 0;
    int Third = 0;

    /// None, with a line in the log, for any other form.
    static std::optional<Version> FromString(std::string_view text);

    bool IsNewer(const Version& other) const { return *this > other; }
    auto operator<=>(const Version&) const = default;
};

/// A malformed version is older than every other.
bool IsVersionNewer(std::string_view oldVersion, std::string_view newVersion);

}  // namespace Tolvex::VersionUtils
