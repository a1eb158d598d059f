#pragma once

#include "framework/app/Manager.h"

namespace Tolvex {

/// What the player has agreed to on this device. Every change is written at once.
class ConsentManager : public Manager {
public:
    static constexpr char FILE_FOLDER[] = "consentFolder";
    static constexpr char FILE_NAME[] = "consents";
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
    using Consents = std::map<std::string, bool>;

    void Save() const;

    Consents m_consents;
};

}  // namespace Tolvex
