/*
 * Keeps two maps, from name to factory and from type to current name, in step as kinds are
 * registered.
 */
#include "engine/serialization/TypeRegistry.h"

namespace engine {

void TypeRegistry::Register(std::string name, Entry entry) {
    // Both checks come before either insertion, so a refused call changes nothing. A deprecated
    // name skips the second, since its type may have a current name.
    if (Find(name) || (!entry.deprecated && NameOf(entry.type))) {
        throw std::invalid_argument("Type is already registered: " + name);
    }
    if (!entry.deprecated) m_names.emplace(entry.type, name);
    m_entries.emplace(std::move(name), entry);
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

const std::string* TypeRegistry::NameOf(std::type_index type) const {
    const auto found = m_names.find(type);
    return found == m_names.end() ? nullptr : &found->second;
}

}  // namespace engine
