#include "ui/core/bindings/Accessors.h"

#include "foundation/util/TypeName.h"
#include "ui/core/animation/AnimationTasks.h"
#include "ui/core/bindings/TypeTable.h"
#include "ui/core/bindings/ValueText.h"
#include "ui/core/diagnostics/D.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Ruler.h"

namespace Pravix {

namespace {

std::string ClassOf(const BindingTarget& target) {
    const auto name = []<class Held>(const Held& held) {
        if constexpr (std::is_pointer_v<Held>) {
            if (held) return ShortTypeName(typeid(*held));
        }
        return ShortTypeName(typeid(Held));
    };
    return std::visit(name, target);
}

std::string Incompatible(std::string_view type, std::type_index expected) {
    return fmt::format("Type {} is not compatible with type {}.", type, ShortTypeName(expected));
}

std::any Convert(const std::any& value, std::type_index type) {
    std::any converted = SerializeUtils::TryDeserializeValue(type, SerializeUtils::SerializeValue(value));
    if (!converted.has_value()) throw std::invalid_argument(Incompatible(ShortTypeName(value.type()), type));
    return converted;
}

}  // namespace

std::any ReflectionGetter::Get(const BindingTarget& target) const {
    try {
        return read(target);
    } catch (const std::bad_cast&) {
        D::E("Failed to get value: " + Incompatible(ClassOf(target), targetType));
    } catch (const std::exception& error) {
        D::E(error.what());
        D::E(fmt::format("Failed to get value: {}.{} member type is {}", ShortTypeName(targetType), memberName,
                         ShortTypeName(returnType)));
    }
    return {};
}

void ReflectionSetter::Set(const std::any& value, const BindingTarget& target) const {
    if (!value.has_value()) return;
    const std::any fitting = parameterType == value.type() ? value : Convert(value, parameterType);
    try {
        write(target, fitting);
    } catch (const std::exception& error) {
        D::E(error.what());
        D::E(fmt::format("Failed to set value: {}.{} Target object type: {} Value type: {}", ShortTypeName(targetType),
                         memberName, ClassOf(target), ShortTypeName(value.type())));
    }
}

BindingTarget ReflectionMethod::Invoke(const BindingTarget& target, const TypeInfo* typeArgument,
                                       std::span<const BindingTarget> arguments) const {
    if (arguments.size() != parameterCount) throw std::invalid_argument("Parameter count does not match.");
    if (generic && !(typeArgument && typeArgument->CanMake(*generic))) {
        throw std::invalid_argument(Incompatible(typeArgument ? typeArgument->fullName : "null", *generic));
    }
    return call(std::get<UIElement>(target), typeArgument, arguments);
}

}  // namespace Pravix
