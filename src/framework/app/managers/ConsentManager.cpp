#include "framework/app/managers/ConsentManager.h"

#include "engine/serialization/Archive.h"
#include "framework/app/App.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {

ConsentManager::ConsentManager() {
    FileManager& files = App::FileManager();
    files.CreateDirectory(FILE_FOLDER);
    if (files.FileExists(FILE_FOLDER, FILE_NAME)) {
        m_consents = files.LoadCompressedJson<Consents>(FILE_FOLDER, FILE_NAME).value_or(Consents());
    } else {
        Save();
    }
}

void ConsentManager::SetConsent(const std::string& key, bool value) {
    m_consents[key] = value;
    Save();
}

void ConsentManager::ClearConsents() {
    App::FileManager().DeleteFile(FILE_FOLDER, FILE_NAME);
}

void ConsentManager::Save() const {
    App::FileManager().SaveCompressedJson(m_consents, FILE_FOLDER, FILE_NAME, false);
}

}  // namespace Tolvex
