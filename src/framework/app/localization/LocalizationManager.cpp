/*
 * Keeps one table of texts per locale, read from gzipped JSON, and answers lookups from the table
 * of the current locale. Two choices are held apart: the desired locale is what the player or the
 * device asks for, the current one is the nearest that has been loaded, and ApplyLocale derives
 * the second from the first. Loading therefore has to come before applying. Lookups search for the
 * current table afresh each time, so a table that is loaded again takes effect at once.
 */
#include "framework/app/localization/LocalizationManager.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/host/Device.h"
#include "foundation/compression/Deflate.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/localization/PreciseLocale.h"
#include "framework/app/managers/SettingsManager.h"
#include "ui/core/resources/LocalizationManager.h"
#include "ui/core/runtime/PravixCore.h"

namespace Tolvex {

namespace {

constexpr std::string_view CHANNEL = "LOCALIZATION";

struct Language {
    std::string_view locale;
    std::string_view name;
    /// The device language that selects it; empty for one that the player must choose.
    std::string_view systemLanguage;
};

constexpr Language LANGUAGES[] = {
    {"fi-FI", "Suomi", ""},
    {"de-DE", "Deutsch", "German"},
    {"en-US", "English", "English"},
    {"es-ES", "Español", "Spanish"},
    {"fr-FR", "Français", "French"},
    {"it-IT", "Italiano", "Italian"},
    {"ja-JP", "日本語", "Japanese"},
    {"ko-KR", "한국어", "Korean"},
    {"pt-PT", "Português", "Portuguese"},
    {"ru-RU", "Русский", "Russian"},
    {"zh-CN", "简体中文", "ChineseSimplified"},
    {"zh-TW", "繁體中文", "ChineseTraditional"},
};

// The device's answer must equal a table entry exactly: "German" gives "de-DE", while "Dutch" is
// not listed and gives the default locale.
std::string LocaleOfDevice() {
    const std::string systemLanguage = engine::Engine::Current().Device().SystemLanguage();
    Log::Error("locale: " + systemLanguage);
    const auto found = std::ranges::find(LANGUAGES, systemLanguage, &Language::systemLanguage);
    return std::string(found == std::end(LANGUAGES) ? LocalizationManager::DEFAULT_LOCALE : found->locale);
}

// Without a hyphen `find` gives `npos`, and the whole string is the language: "pt-PT" gives "pt",
// and "pt" stays "pt".
std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find('-'));
}

std::string_view PluralFormOf(int amount) {
    if (amount == 0) return "zero";
    return amount == 1 || amount == -1 ? "one" : "other";
}

}  // namespace

void LocalizationManager::LoadTranslations() {
    // Called for its effect on `m_desiredLocale`, which ApplyLocale reads below.
    GetDesiredLocale();
    const std::filesystem::path folder = App::PersistentDataPath() / FOLDER;
    for (const std::string& name : engine::ListFiles(folder)) {
        if (name.ends_with(fmt::format(".{}", FILE_EXTENSION))) LoadFile(folder / name);
    }
    ApplyLocale();
}

// Only fills the tables. Unlike LoadTranslations it applies no locale, so a newly added one is not
// chosen until ApplyLocale next runs. Without "files.txt" the list is empty and nothing is loaded.
void LocalizationManager::LoadFromStreamingAssets() {
    const std::filesystem::path folder = App::StreamingAssetsPath();
    const Bytes list = engine::ReadFileIfPresent(folder / "files.txt").value_or(Bytes());
    for (const std::string& line : Split(AsText(list), '\n')) {
        if (line.ends_with(FILE_EXTENSION)) LoadFile(folder / line);
    }
}

void LocalizationManager::LoadFile(const std::filesystem::path& file) {
    try {
        engine::Json document = engine::Json::Parse(AsText(Gunzip(engine::ReadFile(file))));
        // The file name decides the locale: "de-DE.i18n" holds the texts of "de-DE".
        Translation translation{file.stem().string(), {}};
        for (auto& [id, text] : document.AsObject()) translation.texts[id] = std::move(text);

        // Reached only after the whole file has been parsed, so a damaged file leaves an earlier
        // table for the locale intact. A good one replaces that table entirely; the two are not
        // merged.
        const auto earlier = std::ranges::find(m_translations, translation.locale, &Translation::locale);
        (earlier == m_translations.end() ? m_translations.emplace_back() : *earlier) = std::move(translation);
    } catch (const std::runtime_error& error) {
        Log::Error(CHANNEL, fmt::format("Failed to deserialize file: {}\n {}", file.string(), error.what()));
    }
}

// A text with plural forms gives the id back, since there is no amount here to choose a form by.
std::optional<std::string> LocalizationManager::GetString(const std::string& id) const {
    const engine::Json* text = FindText(id);
    if (!text) return std::nullopt;
    return text->IsString() ? text->AsString() : id;
}

std::string LocalizationManager::GetString(const std::string& id, int contextualAmount) const {
    const engine::Json* text = FindText(id);
    if (!text) return id;
    if (text->IsString()) return text->AsString();

    const std::string_view key = PluralFormOf(contextualAmount);
    // A form that is absent is not replaced by "other": the caller gets the id.
    if (const engine::Json& form = (*text)[key]; form.IsString()) return form.AsString();
    if (m_logMissing) Log::Error(CHANNEL, fmt::format("Translation singular/plural key missing:{} - {}", id, key));
    return id;
}

// More than a getter: it reads the setting or the device anew and overwrites the desired locale,
// but does not apply it.
std::string LocalizationManager::GetDesiredLocale() {
    m_desiredLocale = ResolveDesiredLocale();
    return m_desiredLocale;
}

std::string LocalizationManager::ResolveDesiredLocale() const {
    const auto saved = App::SettingsManager().LoadSetting<std::string>(SETTINGS_KEY);
    return saved ? *saved : LocaleOfDevice();
}

std::string LocalizationManager::FindSingularOrPlural(const std::string& id, std::span<const FormatArgument>) {
    return id;
}

void LocalizationManager::SetLocale(const std::string& locale) {
    // Both must match before the call is skipped. If "de-DE" is desired but not loaded and "en-US"
    // stands in for it, choosing "en-US" must still be stored, and choosing "de-DE" again looks
    // once more for its texts.
    if (locale.empty() || (locale == m_currentLocale && locale == m_desiredLocale)) return;
    m_desiredLocale = locale;
    ApplyLocale();
    Log::Info(CHANNEL, fmt::format("Locale: {}/{}", locale, m_currentLocale));
    App::SettingsManager().SetSetting(SETTINGS_KEY, locale);
}

std::string LocalizationManager::GetLocaleName(std::string_view locale) {
    const auto found = std::ranges::find(LANGUAGES, locale, &Language::locale);
    if (found != std::end(LANGUAGES)) return std::string(found->name);
    Log::Error(CHANNEL, fmt::format("Failed to get locale name: {}", locale));
    return std::string(locale);
}

// Made from the fixed "en_US", giving "en-US"; LocaleOfDevice is the function that asks the
// device.
std::string LocalizationManager::DeviceLocale() {
    return Replace(PreciseLocale::LANGUAGE_ID, "_", "-");
}

std::vector<std::string> LocalizationManager::AvailableTranslations() const {
    std::vector<std::string> locales;
    for (const Translation& translation : m_translations) locales.push_back(translation.locale);
    return locales;
}

int LocalizationManager::GetCountAmount(std::span<const FormatArgument> arguments) {
    constexpr int PLURAL = 2;
    if (arguments.empty() || !arguments.front().isNumber) return 0;
    const std::string& text = arguments.front().text;
    // The sign is dropped, and text that does not parse as a number is tried as a boolean, with
    // true counting as 1.
    const double exact = std::abs(ParseDouble(text).value_or(ParseBool(text).value_or(false)));
    // The cap comes before the cast because converting a double beyond the range of int is
    // undefined.
    const int rounded = static_cast<int>(std::fmin(std::nearbyint(exact), std::numeric_limits<int>::max()));
    // "1" stays 1 and "1.5" rounds to 2, but "0.4" rounds to 0 and "1.2" to 1; as these differ
    // from the exact value, both give 2.
    return rounded < PLURAL && rounded != exact ? PLURAL : rounded;
}

void LocalizationManager::OnDispose() {
    m_translations.clear();
    m_currentLocale.clear();
}

void LocalizationManager::ApplyLocale() {
    const std::string target = NearestLoadedLocale(m_desiredLocale);
    // The default locale can be the target before its texts are loaded. `m_hasTexts` is then
    // false, so a later call with the same target goes on and tells the UI once they are there.
    if (target == m_currentLocale && m_hasTexts) return;
    m_currentLocale = target;
    m_hasTexts = FindTranslation(target);
    if (const PravixCore* core = App::PravixCore()) core->Localizations().ChangeLanguage(target);
}

// Tries the exact locale, then the first loaded one of the same language, so "pt-BR" can be served
// by "pt-PT". The default comes last and is returned even if it is not loaded.
std::string LocalizationManager::NearestLoadedLocale(std::string_view locale) const {
    if (FindTranslation(locale)) return std::string(locale);
    const std::string_view language = LanguageOf(locale);
    for (const Translation& translation : m_translations) {
        if (!language.empty() && LanguageOf(translation.locale) == language) return translation.locale;
    }
    return std::string(DEFAULT_LOCALE);
}

// The pointer leads into `m_translations` and may dangle after the next LoadFile, which can make
// the vector grow.
const LocalizationManager::Translation* LocalizationManager::FindTranslation(std::string_view locale) const {
    const auto found = std::ranges::find(m_translations, locale, &Translation::locale);
    return found == m_translations.end() ? nullptr : &*found;
}

const engine::Json* LocalizationManager::FindText(const std::string& id) const {
    const Translation* current = FindTranslation(m_currentLocale);
    if (!current) return nullptr;
    if (const auto found = current->texts.find(id); found != current->texts.end()) return &found->second;
    if (m_logMissing) Log::Error(CHANNEL, "Translation missing:" + id);
    return nullptr;
}

}  // namespace Tolvex
