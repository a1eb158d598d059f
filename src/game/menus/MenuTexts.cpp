#include "game/menus/MenuTexts.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"

namespace Scrimlands {

std::string Localized(const std::string& id) {
    const LocalizationManager* texts = App::TryInstance() ? App::GetManager<LocalizationManager>() : nullptr;
    return texts ? texts->GetString(id).value_or(id) : id;
}

std::string LocalizedFormat(const std::string& id, const std::string& argument, const std::string& fallback) {
    const LocalizationManager* texts = App::TryInstance() ? App::GetManager<LocalizationManager>() : nullptr;
    const std::optional<std::string> text = texts ? texts->GetFormattedString(id, argument) : std::nullopt;
    return text && !text->empty() ? *text : fallback;
}

}  // namespace Scrimlands
