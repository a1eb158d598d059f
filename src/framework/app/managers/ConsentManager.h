#pragma once

#include "framework/app/Manager.h"

namespace Tolvex {

/// What the player has agreed to on this device. Every change is written at once.
class ConsentManager : public Manager {
public:
    static constexpr std::string_view FILE_FOLDER = "consentFolder";
    static constexpr std::string_view FILE_NAME = "consents";
    static constexpr char TOSBEFORELOGIN[] = "tosBeforeLoginConsent";
    static constexpr char TOSAFTERLOGIN[] = "tosAfterLoginConsent";

    ConsentManager();

    void SetConsent(const std::string& key, bool value);
    /// False when it has not been recorded.
    bool GetConsent(const std::string& key) const { return ConsentHasBeenRecorded(key) && m_consents.at(key); }
    bool ConsentHasBeenRecorded(const std::string& key) const { return m_consents.contains(key); }

    void SetToSBeforeLoginConsent(bool value) { SetConsent(TOSBEFORELOGIN, value); }
    bool GetToSBeforeLoginConsent() const { return GetConsent(TOSBEFORELOGIN); }
    void SetToSAfterLoginConsent(bool value) { SetConsent(TOSAFTERLOGIN, value); }
    bool GetToSAfterLoginConsent() const { return GetConsent(TOSAFTERLOGIN); }

    /// Deletes the file. The answers in memory last until the restart.
    void ClearConsents();

protected:
    void OnDispose() override {}

private:
    void Save() const;

    std::map<std::string, bool> m_consents;
};

}  // namespace Tolvex
