#pragma once

#include "engine/serialization/Json.h"
#include "foundation/text/Strings.h"
#include "framework/app/Manager.h"
#include "ui/core/runtime/Integration.h"

namespace Tolvex {

/// The downloaded translations, and the choice among them. It also serves the UI's texts.
class LocalizationManager : public Manager, public ILocalizationProvider {
public:
    static constexpr std::string_view RUSSIAN_LOCALE = "ru-RU";
    static constexpr std::string_view KOREAN_LOCALE = "ko-KR";
    static constexpr std::string_view DEFAULT_LOCALE = "en-US";
    static constexpr std::string_view FOLDER = "Downloads/Localizations";
    static constexpr std::string_view FILE_EXTENSION = "i18n";
    static constexpr char SETTINGS_KEY[] = "locale";

    /// The texts of one locale. Each is a string, or an object with the plural forms "zero", "one" and "other".
    struct Translation {
        std::string locale;
        std::unordered_map<std::string, engine::Json> texts;
    };

    /// Reads the downloaded files, and applies the desired locale.
    void LoadTranslations();
    /// Reads the shipped files that "files.txt" lists.
    void LoadFromStreamingAssets();

    /// None when there is no such text.
    std::optional<std::string> GetString(const std::string& id) const;
    /// The text with "{0}", "{1}" and so on filled in. None when there is no such text.
    template <class... Args>
    std::optional<std::string> GetFormattedString(const std::string& id, const Args&... args) const {
        const std::optional<std::string> pattern = GetString(id);
        return pattern ? std::optional(Format(*pattern, args...)) : std::nullopt;
    }
    /// The plural form that suits the amount, unformatted. The id itself when there is no such text.
    std::string GetString(const std::string& id, int contextualAmount) const override;

    /// Empty until the translations have been loaded.
    std::string GetCurrentLocale() const override { return m_currentLocale; }
    /// The saved choice, or else the device's language.
    std::string GetDesiredLocale();
    /// Applies the locale, or the nearest that there is, and stores the choice. The caller saves the settings.
    void SetLocale(const std::string& locale);
    /// The language's name in itself; the code for an unknown one.
    static std::string GetLocaleName(std::string_view locale);
    static std::string DeviceLocale();

    /// In the order of their loading.
    const std::vector<Translation>& Translations() const { return m_translations; }
    std::vector<std::string> AvailableTranslations() const;
    bool HasTranslations() const { return !m_translations.empty(); }

    void SetLogMissing(bool logMissing) { m_logMissing = logMissing; }

    /// The whole amount that a first argument stands for: 0 for one that is no number, and 2 for a fraction that
    /// would round to 0 or 1, so that it takes the plural.
    static int GetCountAmount(std::span<const FormatArgument> arguments);
    /// The id as it is: plural forms are chosen by `GetString(id, amount)`.
    static std::string FindSingularOrPlural(const std::string& id, std::span<const FormatArgument> arguments = {});

protected:
    void OnDispose() override;

private:
    std::string ResolveDesiredLocale() const;
    void LoadFile(const std::filesystem::path& file);
    void ApplyLocale();
    std::string NearestLoadedLocale(std::string_view locale) const;
    const Translation* FindTranslation(std::string_view locale) const;
    const engine::Json* FindText(const std::string& id) const;

    std::vector<Translation> m_translations;
    std::string m_desiredLocale;
    std::string m_currentLocale;
    /// Whether the current locale had a translation when it was applied.
    bool m_hasTexts = false;
    bool m_logMissing = false;
};

}  // namespace Tolvex
