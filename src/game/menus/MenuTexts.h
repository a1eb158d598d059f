#pragma once

namespace Scrimlands {

/// The text of a translation id in the current language; the id itself when it has none.
std::string Localized(const std::string& id);
/// The text with "{0}" and on filled in; `fallback` when there is no such text or it comes out empty.
std::string LocalizedFormat(const std::string& id, const std::string& argument, const std::string& fallback);

}  // namespace Scrimlands
