#include "ui/core/resources/TextStyleManager.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {

TextStyleManager::TextStyleManager(PravixCore& core) : m_core(&core) {}

void TextStyleManager::AddTextStyle(Ptr<TextStyle> style) {
    if (!m_idLookup.emplace(style->Guid(), style).second) {
        return D::E("Failed to add TextStyle. TextStyle with same guid already exists", style->Guid());
    }
    m_textStyles.push_back(std::move(style));
}

TextStyle* TextStyleManager::GetTextStyle(std::string_view guid) const {
    const auto found = m_idLookup.find(guid);
    return found == m_idLookup.end() ? nullptr : found->second.Get();
}

void TextStyleManager::RemoveTextStyle(std::string_view) {
    D::Todo();
}

void TextStyleManager::Destroy() {
    m_textStyles.clear();
    m_idLookup.clear();
}

}  // namespace Pravix
