/*
 * Stores materials and meshes in two registers of the same kind. Each maps an identifier to a
 * number and the number to the object, so a lookup by name goes through the id. Loading from the
 * catalog ends in the same registration as adding an object directly.
 */
#include "framework/app/utilities/MaterialMeshManager.h"

#include "engine/graphics/Material.h"
#include "framework/app/Log.h"

namespace Tolvex {

template <class Id, class T>
Id MaterialMeshManager::Register<Id, T>::Add(const std::string& identifier, Ptr<T> object) {
    const auto [entry, isNew] = ids.try_emplace(identifier);
    if (isNew) {
        // Counting up before use makes the first id 1, which keeps 0 free for `NONE`.
        entry->second = static_cast<Id>(++lastId);
        objects[entry->second] = std::move(object);
    } else {
        Log::Error(fmt::format("{} identifier: {} already exists", kind, identifier));
    }
    // For a taken identifier this is the id of the earlier object, and the new one is dropped.
    return entry->second;
}

template <class Id, class T>
Id MaterialMeshManager::Register<Id, T>::IdOf(const std::string& identifier) const {
    if (const auto found = ids.find(identifier); found != ids.end()) return found->second;
    Log::Error(fmt::format("could not find {} with identifier: {}", kind, identifier));
    return Id::NONE;
}

template <class Id, class T>
void MaterialMeshManager::Register<Id, T>::Clear() {
    ids.clear();
    objects.clear();
}

BatchMaterialID MaterialMeshManager::LoadMaterial(const std::string& resourcePath) {
    // Checked first, so a repeated load neither asks the catalog again nor logs a duplicate. A
    // material registered by hand under this path is returned too.
    if (m_materials.ids.contains(resourcePath)) return GetBatchMaterialID(resourcePath);
    const Ptr<engine::Material> material = m_catalog.loadMaterial(resourcePath);
    // The clone keeps changes to the registered material away from the catalog's own. A failed
    // load is not recorded, so the next call tries again.
    return material ? RegisterMaterial(resourcePath, material->Clone()) : BatchMaterialID::NONE;
}

BatchMaterialID MaterialMeshManager::RegisterMaterial(const std::string& identifier, Ptr<engine::Material> material) {
    return m_materials.Add(identifier, std::move(material));
}

BatchMeshID MaterialMeshManager::RegisterMesh(const std::string& identifier, Ptr<engine::Mesh> mesh) {
    return m_meshes.Add(identifier, std::move(mesh));
}

BatchMaterialID MaterialMeshManager::GetBatchMaterialID(const std::string& identifier) const {
    return m_materials.IdOf(identifier);
}

BatchMeshID MaterialMeshManager::GetBatchMeshID(const std::string& identifier) const {
    return m_meshes.IdOf(identifier);
}

Ptr<engine::Material> MaterialMeshManager::GetMaterial(const std::string& identifier) const {
    // An unknown identifier becomes `NONE`, which no object is stored under, so the result is
    // null.
    return GetMaterial(GetBatchMaterialID(identifier));
}

Ptr<engine::Mesh> MaterialMeshManager::GetMesh(const std::string& identifier) const {
    return GetMesh(GetBatchMeshID(identifier));
}

void MaterialMeshManager::UnregisterAllMaterialsAndMeshes() {
    m_meshes.Clear();
    m_materials.Clear();
}

}  // namespace Tolvex
