#include "ui/core/assemblies/AssemblyManager.h"

#include "ui/core/assemblies/AssemblyData.h"
#include "ui/core/documents/RuntimeDeserializer.h"

namespace Pravix {

void AssemblyManager::AddAssemblyData(std::string data) {
    // A text in a format that cannot be read would take the place of an earlier one that can.
    if (!RuntimeDeserializer::IsSupported(data)) return;
    if (const auto info = SerializeUtils::ParseAssemblyInfo(data)) AddAssemblyData(*info, std::move(data));
}

void AssemblyManager::AddAssemblyData(const AssemblyInfo& info, std::string data) {
    AssemblyData*& record = m_idLookup[info.guid];
    if (record && info.version < record->Version()) return;
    if (!record) record = m_assemblies.emplace_back(New<AssemblyData>(info.guid, info.name, *this)).Get();
    record->SetRawData(std::move(data), info.version);
}

AssemblyData* AssemblyManager::FindAssemblyDataWithId(std::string_view guid) const {
    const auto found = m_idLookup.find(guid);
    return found == m_idLookup.end() ? nullptr : found->second;
}

AssemblyData* AssemblyManager::FindAssemblyDataWithName(std::string_view name) const {
    const std::string simplified = Simplify(name);
    for (const Ptr<AssemblyData>& record : m_assemblies) {
        if (record->SimplifiedName() == simplified) return record.Get();
    }
    return nullptr;
}

void AssemblyManager::Destroy() {
    m_idLookup.clear();
    m_assemblies.clear();
}

}  // namespace Pravix
