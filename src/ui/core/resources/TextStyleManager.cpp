/*
 * Keeps text styles both in a list, in order of adding, and in a lookup by guid. A document with a
 * known guid is read into the existing object, so pointers to it stay good. A separate map links
 * paths to guids, filled when a document is added with its path or when PathToGuid has to load
 * one.
 */
#include "ui/core/resources/TextStyleManager.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/documents/RuntimeDeserializer.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {

TextStyleManager::TextStyleManager(PravixCore& core) : m_core(&core) {}

void TextStyleManager::AddTextStyle(std::string_view data, std::string_view path) {
    const std::optional<std::string> guid = SerializeUtils::ParseGuid(data);
    if (!guid) return D::E("Failed to deserialize TextStyle", data);

    // A new preset is registered before it is read, so the lookup below finds an object in either
    // case.
    if (!GetTextStyle(*guid)) AddTextStyle(New<TextStyle>(*guid));
    TextStyle& style = *GetTextStyle(*guid);
    // A document that cannot be read leaves the preset as it was.
    if (RuntimeDeserializer::IsSupported(data)) style.Init();
    if (!RuntimeDeserializer::DeserializeTextStyle(data, style)) return D::E("Failed to deserialize TextStyle", data);
    // Assignment lets a path move to another guid when its document has changed. An earlier return
    // keeps unread documents out of the map.
    if (!path.empty()) m_pathGuidMap[std::string(path)] = *guid;
}

void TextStyleManager::AddTextStyle(Ptr<TextStyle> style) {
    // The lookup gets a copy of the pointer, because the error message and the list still need it.
    // A refused style reaches neither container.
    if (!m_idLookup.emplace(style->Guid(), style).second) {
        return D::E("Failed to add TextStyle. TextStyle with same guid already exists", style->Guid());
    }
    m_textStyles.push_back(std::move(style));
}

TextStyle* TextStyleManager::GetTextStyle(std::string_view guid) const {
    const auto found = m_idLookup.find(guid);
    return found == m_idLookup.end() ? nullptr : found->second.Get();
}

std::optional<std::string> TextStyleManager::PathToGuid(std::string_view path) {
    if (const auto cached = m_pathGuidMap.find(path); cached != m_pathGuidMap.end()) return cached->second;

    const auto guid = SerializeUtils::ParseGuid(m_core->Resources().LoadDocument(path).value_or(""));
    // Only successes are cached, so a path that failed is loaded again on the next request.
    if (guid) {
        m_pathGuidMap.emplace(path, *guid);
    } else {
        D::E("Failed to convert path to Guid", path);
    }
    return guid;
}

void TextStyleManager::RemoveTextStyle(std::string_view) {
    D::Todo();
}

void TextStyleManager::Destroy() {
    m_textStyles.clear();
    m_idLookup.clear();
}

}  // namespace Pravix
