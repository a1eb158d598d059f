#pragma once

#include "ui/core/bindings/TypeInfo.h"

namespace Pravix {

/// The types that documents can name.
class TypeTable {
public:
    /// Those of the UI. It is built on first use, and never changes.
    static const TypeTable& Default();

    /// An entry stays where it is for the life of the table.
    TypeInfo& Add(std::type_index type) { return m_types.emplace_back(type); }

    /// An id that is taken stays with its first type, and an error is logged.
    void SetSid(TypeInfo& type, char sid);

    const std::deque<TypeInfo>& TypeList() const { return m_types; }
    const std::map<char, const TypeInfo*>& TypesWithSID() const { return m_bySid; }

    /// Each is null when there is no such type.
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* SidToType(char sid) const;
    /// By full name, with an error for an unknown one. Old documents write "Kandrel." for "Pravix.".
    const TypeInfo* GetType(std::string_view fullName) const;

    /// The types that have a mark themselves or in a base, as in `FindTypesWithAttribute(&TypeInfo::hidden)`.
    template <class Attribute>
    std::vector<const TypeInfo*> FindTypesWithAttribute(Attribute TypeInfo::*attribute) const {
        std::vector<const TypeInfo*> found;
        for (const TypeInfo& type : m_types) {
            const TypeInfo* holder = &type;
            while (holder && !(holder->*attribute)) holder = holder->base;
            if (holder) found.push_back(&type);
        }
        return found;
    }

    /// The classes that an editor offers where a `base` is wanted.
    std::vector<const TypeInfo*> GetAssignables(std::type_index base) const;

private:
    std::deque<TypeInfo> m_types;
    std::map<char, const TypeInfo*> m_bySid;
};

/// The accessors of the UI's classes, by binding id. Asking for one that a class lacks logs an error and gives none.
namespace TypeFeatures {

/// Empty for a type that is not in the table.
const std::map<char, Binding>& GetBindings(std::type_index type);

const ReflectionGetter* GetGetter(std::type_index type, char id);
const ReflectionSetter* GetSetter(std::type_index type, char id);
const ReflectionMethod* GetCreate(std::type_index type, char id);
const ReflectionMethod* GetRemover(std::type_index type, char id);
std::any GetDefaultValue(std::type_index type, char id);

/// Silent, since only the properties of styles have one.
const ReflectionSetter* GetOverride(std::type_index type, char id);

}  // namespace TypeFeatures

}  // namespace Pravix
