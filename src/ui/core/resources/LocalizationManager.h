#pragma once

namespace Pravix {

class ILocalizationProvider;
class PravixCore;
struct PravixBuilder;

/// The UI's view of the application's translations.
class LocalizationManager : public Object {
public:
    LocalizationManager(PravixCore& core, const PravixBuilder& builder);

    ILocalizationProvider* LocalizationProvider() const { return m_localizationProvider.Get(); }
    const std::string& CurrentLanguage() const { return m_currentLanguage; }

    /// Listeners hear of it in the next `Update`.
    void ChangeLanguage(std::string_view language);

    /// The text of an id, in the plural form that suits the amount; none without a provider.
    std::optional<std::string> GetString(const std::string& id, int contextualAmount = 0);

    void Update();
    void Destroy() { OnLanguageChanged.Clear(); }

    /// Raised at most once in a cycle.
    Event<> OnLanguageChanged;

private:
    Weak<PravixCore> m_core;
    Ptr<ILocalizationProvider> m_localizationProvider;
    std::string m_currentLanguage;
    bool m_languageChanged = false;
    bool m_warned = false;
};

}  // namespace Pravix
