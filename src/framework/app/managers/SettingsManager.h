#pragma once

#include "engine/serialization/Json.h"
#include "framework/app/Manager.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

/// The player's options, kept in the current account's folder.
class SettingsManager : public Manager {
public:
    static constexpr std::string_view FILE_NAME = "settings";

    /// Replaces the options by those of the current account.
    void LoadSettingsFile();

    /// The null value removes the option. Nothing is written until `Save`.
    void SetSetting(const std::string& key, const engine::Json& value);
    /// For `bool`, `int` and `std::string`. None, with an error in the log, when there is no such option of that kind.
    template <class T>
    std::optional<T> LoadSetting(const std::string& key) const;

    /// Writes the options if any has changed.
    void Save();

protected:
    void OnDispose() override;

private:
    /// The values are JSON texts.
    StringMap m_settings;
    bool m_dirty = false;
};

}  // namespace Tolvex
