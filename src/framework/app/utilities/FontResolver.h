#pragma once

#include "ui/core/resources/FontManager.h"

namespace Tolvex {

/// Replaces every font by one font in the locales whose script the usual fonts lack.
class FontResolver : public Object, public IResourceResolver {
public:
    /// `currentLocale` answers the localisation manager's locale code, which is empty until one is chosen.
    explicit FontResolver(std::function<std::string()> currentLocale) : m_currentLocale(std::move(currentLocale)) {}

    void SetLocaleFont(const std::string& locale, std::string path) { m_localeFonts[locale] = std::move(path); }

    std::string ResolvePath(const std::string& path) override {
        const std::string locale = m_currentLocale();
        const auto found = m_localeFonts.find(locale);
        return path.empty() || locale.empty() || found == m_localeFonts.end() ? path : found->second;
    }

private:
    std::function<std::string()> m_currentLocale;
    std::map<std::string, std::string> m_localeFonts;
};

}  // namespace Tolvex
