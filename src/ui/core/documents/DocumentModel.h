#pragma once

#include "ui/core/bindings/TypeInfo.h"

namespace Pravix {

/// The texts that a caller gives for a layout's parameters, by simplified name.
using ParameterValues = std::map<std::string, std::string>;

/// The bits of an entry's flags. Only `IGNORE` is acted on.
enum class ElementFlag { NONE = 0, CODE_ACCESS = 1, IGNORE = 2, HIDDEN = 4, DRAW = 8 };

struct ParameterData {
    std::string name;
    std::string defaultValue;
};

/// What an embedded layout gets for one of its parameters.
struct ValueData {
    std::string value;
    /// The value names a parameter or configuration binding of the outer layout.
    bool hasParameter = false;
};

/// The value of one property.
struct PropertyData {
    /// With the property's default when there is no text. None, after errors, when the class has no such property.
    static std::optional<PropertyData> Create(std::type_index targetType, char code,
                                              std::optional<std::string_view> text = {});

    /// Sets the caller's value for the parameter that it is bound to, or else its own.
    void ApplyValue(const BindingTarget& target, const ParameterValues& parameters = {}) const;

    const ReflectionSetter* setter;
    std::any value;
    std::optional<std::string> parameterId;
};

/// The properties of a ruler, a layout or a component.
struct ObjectData {
    void ApplyValues(const BindingTarget& target, const ParameterValues& parameters) const;

    const TypeInfo* objectType;
    char code;
    /// Leads from the target to the object; null when the target is the object.
    const ReflectionGetter* getter;
    std::vector<PropertyData> properties;
};

/// The components of one kind on an element.
struct CollectionData {
    void CreateInstances(UIElement target, const ParameterValues& parameters) const;

    const ReflectionMethod* creator;
    std::vector<ObjectData> objects;
};

struct ElementData {
    UIElement CreateInstance(UIElement parent, std::string_view name, const ParameterValues& parameters) const;

    const TypeInfo* hRulerType = nullptr;
    const TypeInfo* vRulerType = nullptr;
    const TypeInfo* layoutType = nullptr;
    std::vector<PropertyData> properties;
    std::vector<ObjectData> objects;
    std::vector<CollectionData> collections;
};

/// Another document, embedded.
struct InstanceData {
    std::string assemblyGuid;
    /// By simplified name.
    std::map<std::string, ValueData> parameters;
};

/// One entry of a document's tree.
struct HierarchyData {
    /// 0 at the top.
    int level = 0;
    std::string guid;
    std::string name;
    ElementFlag flags = ElementFlag::NONE;
    std::variant<ElementData, InstanceData> content;
};

/// A "uia" document, read. The three tables are by the keys that the document gives their entries.
struct AssemblyModel {
    std::map<std::string, std::string> metadata;
    /// The guids of the documents that it embeds.
    std::map<char, std::string> subassemblies;
    /// The identifiers of its configuration bindings.
    std::map<char, std::string> configs;
    std::map<char, ParameterData> parameters;
    /// Each entry follows its parent, or its earlier sibling's subtree.
    std::vector<HierarchyData> hierarchy;
};

}  // namespace Pravix
