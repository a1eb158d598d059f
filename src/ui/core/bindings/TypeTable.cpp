/*
 * Stores the declared types in one list and finds them by C++ type, by id or by full name. The
 * default table is filled once by the four Declare functions and is constant afterwards. The
 * functions in `TypeFeatures` work on that table alone: they find the type, then its binding by
 * id, and return pointers into the table that callers must not free. A failed lookup gives null or
 * an empty result, and some also log an error.
 */
#include "ui/core/bindings/TypeTable.h"

#include "foundation/text/Strings.h"
#include "foundation/util/TypeName.h"
#include "ui/core/bindings/TypeBuilder.h"
#include "ui/core/bindings/ValueText.h"
#include "ui/core/diagnostics/D.h"

namespace Pravix {

TypeInfo::TypeInfo(std::type_index type) : type(type), fullName(Replace(TypeName(type), "::", ".")) {}

const TypeTable& TypeTable::Default() {
    // The Declare functions must use the table they are passed. Calling `Default()` from one would
    // re-enter this initialization, which is undefined behaviour.
    static const TypeTable table = [] {
        TypeTable types;
        DeclareElementTypes(types);
        DeclareGraphicsTypes(types);
        DeclareBehaviourTypes(types);
        DeclareParameterTypes(types);
        // Entries point at each other through `base` and the id map. Building in place or moving
        // keeps their addresses; a copy would leave those pointers aimed at the destroyed local.
        return types;
    }();
    return table;
}

void TypeTable::SetSid(TypeInfo& type, char sid) {
    if (sid == 0) throw std::invalid_argument("SID can not be empty.");
    // Set even when the id is taken, so two types can carry it while `SidToType` finds only the
    // first.
    type.sid = sid;
    if (const auto [entry, added] = m_bySid.emplace(sid, &type); !added) {
        D::E(fmt::format("Two types with same Serialize id: {} -> {} : {}", sid, ShortTypeName(type.type),
                         ShortTypeName(entry->second->type)));
    }
}

const TypeInfo* TypeTable::Find(std::type_index type) const {
    const auto found = std::ranges::find(m_types, type, &TypeInfo::type);
    return found == m_types.end() ? nullptr : &*found;
}

const TypeInfo* TypeTable::SidToType(char sid) const {
    const auto found = m_bySid.find(sid);
    return found == m_bySid.end() ? nullptr : found->second;
}

const TypeInfo* TypeTable::GetType(std::string_view fullName) const {
    constexpr std::string_view OLD_PREFIX = "Kandrel.";
    std::string name(fullName);
    if (name.starts_with(OLD_PREFIX)) name.replace(0, OLD_PREFIX.size(), "Pravix.");

    const auto found = std::ranges::find(m_types, name, &TypeInfo::fullName);
    if (found != m_types.end()) return &*found;
    D::E("Unknown type", name);
    return nullptr;
}

// Of the picture types, a base of `TintedGraphics` gives Geometry and Image. `TintedGraphics`
// itself cannot be made, and Pattern is hidden.
std::vector<const TypeInfo*> TypeTable::GetAssignables(std::type_index base) const {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo& type : m_types) {
        if (type.CanMake(base) && !type.hidden) found.push_back(&type);
    }
    return found;
}

namespace TypeFeatures {

namespace {

/// `feature` names what is missing in the error; without it there is no error.
template <class Accessor>
const Accessor* FindAccessor(std::type_index type, char id, Accessor Binding::*accessor, std::string_view feature) {
    const auto& bindings = GetBindings(type);
    const auto found = bindings.find(id);
    // Finding the binding is not enough: one made by `Part` has a getter but no setter.
    if (found != bindings.end() && (found->second.*accessor).IsValid()) return &(found->second.*accessor);
    if (!feature.empty()) D::E(fmt::format("{} missing: {} - {}", feature, ShortTypeName(type), id));
    return nullptr;
}

}  // namespace

const std::map<char, Binding>& GetBindings(std::type_index type) {
    static const std::map<char, Binding> none;
    const TypeInfo* info = TypeTable::Default().Find(type);
    return info ? info->bindings : none;
}

const ReflectionGetter* GetGetter(std::type_index type, char id) {
    return FindAccessor(type, id, &Binding::getter, "Getter");
}

const ReflectionSetter* GetSetter(std::type_index type, char id) {
    return FindAccessor(type, id, &Binding::setter, "Setter");
}

const ReflectionSetter* GetOverride(std::type_index type, char id) {
    return FindAccessor(type, id, &Binding::use, {});
}

const ReflectionMethod* GetCreate(std::type_index type, char id) {
    return FindAccessor(type, id, &Binding::create, "Creator");
}

const ReflectionMethod* GetRemover(std::type_index type, char id) {
    return FindAccessor(type, id, &Binding::remove, "Remover");
}

std::any GetDefaultValue(std::type_index type, char id) {
    const ReflectionSetter* setter = FindAccessor(type, id, &Binding::setter, "Default value");
    if (!setter) return {};
    // `at` cannot throw here, since the setter was found under the same id. For a text, '6' parses
    // "32", while 'd' has no default text and gives the zero of its type.
    const auto text = GetBindings(type).at(id).defaultValue;
    return text ? SerializeUtils::DeserializeValue(setter->parameterType, *text)
                : SerializeUtils::ZeroValue(setter->parameterType);
}

}  // namespace TypeFeatures

}  // namespace Pravix
