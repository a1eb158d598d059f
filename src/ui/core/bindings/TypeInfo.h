#pragma once

#include "engine/serialization/EnumNames.h"
#include "ui/core/bindings/Accessors.h"

namespace Pravix {

/// Hints for an editor about how to show a property. They are stored, and nothing here acts on them.
enum class PropertySettings {
    NONE = 0,
    MULTI_LINE = 1,
    FORMAT_ID = 2,
    FORMAT_RGB = 4,
    FORMAT_RGBA = 8,
    FORMAT_INTEGER = 16,
    FORMAT_FLOAT = 32,
    DRAG_MULTIPLIER_10 = 64,
    DRAG_MULTIPLIER_100 = 128,
    MODIFY_NOT_UPDATE = 256,
    ASSET = 512,
    ASSET_GUID = 1024,
    ASSET_TEXTURE = ASSET | 2048,
    ASSET_LEGACY_FONT = ASSET | 4096,
    ASSET_TEXT_STYLE = ASSET | ASSET_GUID | 8192,
    ASSET_DATA = ASSET | 16384,
    UNIT_PIXEL = 1 << 15,
    UNIT_PERCENTAGE = 1 << 16,
    UNIT_EM = 1 << 17,
    UNIT_DEGREE = 1 << 18,
    UNIT_SEC = 1 << 19,
    EXTERNAL_IMAGE = 1 << 30,
    FIELD_PIXELS = UNIT_PIXEL | DRAG_MULTIPLIER_100,
};

/// One property, part or collection of a class, under the character by which documents name it. Only the accessors
/// that its kind has are valid.
struct Binding {
    enum class Kind { PROPERTY, OBJECT, GENERIC_OBJECT, COLLECTION };

    Kind kind = Kind::PROPERTY;
    std::string_view name;
    /// Its place in an editor.
    int order = 0;
    ReflectionGetter getter;

    ReflectionSetter setter;
    /// Switches a style's override of the property on or off.
    ReflectionSetter use;
    /// As a document would write it; without one, the default is the type's zero.
    std::optional<std::string_view> defaultValue;
    PropertySettings settings = PropertySettings::NONE;

    /// Replaces a generic object by one of another class.
    ReflectionMethod change;
    std::optional<std::type_index> defaultType;

    ReflectionMethod create;
    ReflectionMethod remove;
};

struct VersionAttribute {
    std::string ToString() const { return fmt::format("{}.{}.{}", major, minor, patch); }

    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t patch = 0;
};

/// The members of an enumeration, for code that knows its type only at run time.
struct EnumInfo {
    const engine::EnumTable* members;
    /// The members' serialization ids, in the order of `members`; empty when they have none.
    std::string_view sids;
    std::any (*fromNumber)(int64_t);
    int64_t (*toNumber)(const std::any&);
};

/// What documents and editors know about a class or an enumeration.
struct TypeInfo {
    explicit TypeInfo(std::type_index type);

    bool IsA(std::type_index other) const { return type == other || (base && base->IsA(other)); }
    /// Whether an instance can be made, and is an `other`.
    bool CanMake(std::type_index other) const { return IsA(other) && (create || ruler || layout); }

    std::type_index type;
    /// With dots between the names, as in "Pravix.Image".
    std::string fullName;
    /// Its serialization id, the character that stands for it in documents; 0 for none.
    char sid = 0;
    std::string_view editorName;
    /// Not offered in an editor.
    bool hidden = false;
    std::optional<VersionAttribute> version;
    const TypeInfo* base = nullptr;
    /// Its own and those of its bases. One of its own replaces a base's with the same id.
    std::map<char, Binding> bindings;

    std::optional<EnumInfo> enumeration;
    /// For an instance of a template, that template and its arguments.
    const TypeInfo* genericDefinition = nullptr;
    std::vector<const TypeInfo*> genericArguments;

    // How an instance is made: objects are created, and rules are copied from a prototype.
    Ptr<Object> (*create)() = nullptr;
    std::shared_ptr<const Ruler> ruler;
    std::shared_ptr<const Layout> layout;
};

}  // namespace Pravix
