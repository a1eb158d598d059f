/*
 * Looks up menu texts by id and fills in their arguments or a countdown. A lookup works without a
 * running app or a localisation manager too: it then gives back the id or the caller's fallback.
 */
#include "game/menus/MenuTexts.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"

namespace Scrimlands {

std::string Localized(const std::string& id) {
    const LocalizationManager* texts = App::TryInstance() ? App::GetManager<LocalizationManager>() : nullptr;
    return texts ? texts->GetString(id).value_or(id) : id;
}

namespace {

// A text that is found but comes out empty counts as missing here, whereas `Localized` returns an
// empty translation as it is.
template <class... Args>
std::string Formatted(const std::string& id, const std::string& fallback, const Args&... args) {
    const LocalizationManager* texts = App::TryInstance() ? App::GetManager<LocalizationManager>() : nullptr;
    const std::optional<std::string> text = texts ? texts->GetFormattedString(id, args...) : std::nullopt;
    return text && !text->empty() ? *text : fallback;
}

}  // namespace

std::string LocalizedFormat(const std::string& id, const std::string& argument, const std::string& fallback) {
    return Formatted(id, fallback, argument);
}

std::string LocalizedFormat(const std::string& id, const std::string& first, const std::string& second,
                            const std::string& fallback) {
    return Formatted(id, fallback, first, second);
}

std::string WithCountdown(const std::string& text, const std::string& time) {
    // For "Ends in {0}" and " 5H 3M", `at` is 8 and the character before it is a blank, so the
    // time loses its own and the result is "Ends in 5H 3M". Just the first "{0}" is replaced.
    const size_t at = text.find("{0}");
    const size_t before = at == std::string::npos ? text.size() : at;
    // The cast matters for UTF-8 text, as `isspace` is undefined for negative values.
    const bool blankBefore = before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]));
    const std::string shown = blankBefore && time.starts_with(' ') ? time.substr(1) : time;
    if (at == std::string::npos) return text + shown;
    return text.substr(0, at) + shown + text.substr(at + 3);
}

std::string LocalizedCountdown(const std::string& id, const std::string& time) {
    return WithCountdown(Localized(id), time);
}

}  // namespace Scrimlands
