/*
 * Turns the description of an element into a live one. `ElementData::CreateInstance` makes the
 * element and hands the caller's parameter texts down through objects and collections to each
 * property's setter. A property's own value is converted once, when `Create` runs, and only a text
 * from the caller is converted at the time of applying. The description stays unchanged, so it can
 * serve for many instances.
 */
#include "ui/core/documents/DocumentModel.h"

#include "ui/core/bindings/TypeTable.h"
#include "ui/core/bindings/ValueText.h"

namespace Pravix {

std::optional<PropertyData> PropertyData::Create(std::type_index targetType, char code,
                                                 std::optional<std::string_view> text) {
    const ReflectionGetter* getter = TypeFeatures::GetGetter(targetType, code);
    const ReflectionSetter* setter = TypeFeatures::GetSetter(targetType, code);
    // The getter is required as well, since its return type decides how the text is read.
    if (!getter || !setter) return {};
    return PropertyData{setter,
                        text ? SerializeUtils::DeserializeValue(getter->returnType, *text)
                             : TypeFeatures::GetDefaultValue(targetType, code),
                        {}};
}

void PropertyData::ApplyValue(const BindingTarget& target, const ParameterValues& parameters) const {
    // The map's keys are simplified names, so the parameter's name must be simplified before the
    // search. An unbound property gets `end()` and so its own value.
    const auto given = parameterId ? parameters.find(Simplify(*parameterId)) : parameters.end();
    if (given == parameters.end()) return setter->Set(value, target);
    setter->Set(SerializeUtils::DeserializeValue(setter->parameterType, given->second), target);
}

void ObjectData::ApplyValues(const BindingTarget& target, const ParameterValues& parameters) const {
    const BindingTarget object = getter ? getter->Get<BindingTarget>(target) : target;
    for (const PropertyData& property : properties) property.ApplyValue(object, parameters);
}

void CollectionData::CreateInstances(UIElement target, const ParameterValues& parameters) const {
    for (const ObjectData& object : objects) object.ApplyValues(creator->Invoke(target, object.objectType), parameters);
}

UIElement ElementData::CreateInstance(UIElement parent, std::string_view name,
                                      const ParameterValues& parameters) const {
    // All three types must be set here; `RuntimeDeserializer::ReadElement` returns none when one
    // of them is null.
    const UIElement element = UIElement::Create(parent, *hRulerType->ruler, *vRulerType->ruler, *layoutType->layout);
    element.SetName(name);
    for (const PropertyData& property : properties) property.ApplyValue(element, parameters);
    for (const ObjectData& object : objects) object.ApplyValues(element, parameters);
    for (const CollectionData& collection : collections) collection.CreateInstances(element, parameters);
    return element;
}

}  // namespace Pravix
