/*
 * Passes text lookups to the localization provider and reports ids that come back untranslated.
 * ChangeLanguage only stores the language and sets a flag, which Update later takes to raise the
 * event, so several changes between two updates reach the listeners as one.
 */
#include "ui/core/resources/LocalizationManager.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/TextCatalogue.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {
namespace {

/// Layouts also pass amounts and ready-made sentences as ids, to be shown as they are.
bool LooksLikeAnId(std::string_view text) {
    // "12" and "Buy now" fail the test, while "shop.title" passes. The cast is needed because
    // isalpha is undefined for negative char values.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && text.find(' ') == text.npos;
}

}  // namespace

LocalizationManager::LocalizationManager(PravixCore& core, const PravixBuilder& builder)
    : m_core(&core), m_localizationProvider(builder.localizationProvider) {
    if (m_localizationProvider) m_currentLanguage = m_localizationProvider->GetCurrentLocale();
}

void LocalizationManager::ChangeLanguage(std::string_view language) {
    if (language == m_currentLanguage) return;
    m_currentLanguage = language;
    m_languageChanged = true;
}

std::optional<std::string> LocalizationManager::GetString(const std::string& id, int contextualAmount) {
    if (!m_localizationProvider) {
        // The exchange sets the flag on the first call, so the warning is not repeated for each
        // text.
        if (!std::exchange(m_warned, true)) {
            D::W(
                "Localization provider missing! Implement ILocalizationProvider and assign it to PravixBuilder "
                "before it building.");
        }
        return std::nullopt;
    }

    // A provider answers an id that it does not know with the id itself.
    std::string text = m_localizationProvider->GetString(id, contextualAmount);
    if (text == id && LooksLikeAnId(id)) {
        // The cast gives null for a provider that is no catalogue, and then the echoed id alone
        // counts as missing. The text is returned in either case.
        const auto* catalogue = dynamic_cast<const ITextCatalogue*>(m_localizationProvider.Get());
        if (!catalogue || !catalogue->HasString(id)) m_core->Resources().ReportMissing(MissingResource::Kind::TEXT, id);
    }
    return text;
}

void LocalizationManager::Update() {
    // The flag is cleared before the listeners run, so a language change made by one of them is
    // kept for the next call.
    if (m_localizationProvider && std::exchange(m_languageChanged, false)) OnLanguageChanged.Raise();
}

}  // namespace Pravix
