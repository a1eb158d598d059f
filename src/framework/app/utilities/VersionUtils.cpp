/*
 * Parses dotted version strings and compares them number by number, so 1.10.0 is newer than 1.9.0,
 * which a comparison of text would get wrong.
 */
#include "framework/app/utilities/VersionUtils.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"

namespace Tolvex::VersionUtils {

std::optional<Version> Version::FromString(std::string_view text) {
    if (const std::vector<std::string> parts = Split(text, '.'); parts.size() == 3) {
        const auto first = ParseInt(parts[0]), second = ParseInt(parts[1]), third = ParseInt(parts[2]);
        if (first && second && third) return Version{*first, *second, *third};
    }
    Log::Info(fmt::format("Malformed version {}. Version should be in the format 1.2.3", text));
    return std::nullopt;
}

bool IsVersionNewer(std::string_view oldVersion, std::string_view newVersion) {
    const std::optional<Version> older = Version::FromString(oldVersion);
    const std::optional<Version> newer = Version::FromString(newVersion);
    // A malformed new version is never newer, even than a malformed old one. Equal versions give
    // false.
    return newer && (!older || newer->IsNewer(*older));
}

}  // namespace Tolvex::VersionUtils
