#pragma once

namespace Scrimlands {

/// The text of a translation id in the current language; the id itself when it has none.
std::string Localized(const std::string& id);
/// The text with "{0}" and on filled in; `fallback` when there is no such text or it comes out empty.
std::string LocalizedFormat(const std::string& id, const std::string& argument, const std::string& fallback);
/// The same with "{0}" and "{1}" filled in.
std::string LocalizedFormat(const std::string& id, const std::string& first, const std::string& second,
                            const std::string& fallback);

/// A countdown's time put into a text, at its "{0}" or after it when it has none. Under a day the time begins with
/// a blank, which is not doubled where the text has one before it already ("Ends in {0}" reads "Ends in 5H 3M").
std::string WithCountdown(const std::string& text, const std::string& time);
/// `WithCountdown` into the text of a translation id; the id followed by the time when it has none.
std::string LocalizedCountdown(const std::string& id, const std::string& time);

}  // namespace Scrimlands
