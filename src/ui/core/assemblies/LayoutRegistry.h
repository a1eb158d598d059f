#pragma once

#include "ui/core/assemblies/UIAssembly.h"
#include "ui/core/runtime/AssemblyId.h"

namespace Pravix {

/// One layout class, as `REGISTER_LAYOUT` makes it known.
struct LayoutClass {
    std::string_view name;
    const std::type_info* type;
    AssemblyIdAttribute assemblyId;
    /// Builds it with its default parameters.
    Ptr<UIAssembly> (*create)(UIElement parent);
};

/// The layout classes of the program. It fills before `main` and does not change afterwards.
class LayoutRegistry {
public:
    /// By name.
    static const std::map<std::string_view, LayoutClass>& Classes();
    /// Each is null when there is none.
    static const LayoutClass* FindByType(const std::type_info& type);
    static const LayoutClass* FindById(std::string_view assemblyId);

    /// A class without a design document's id goes by its name. One that must be given its parameters along with
    /// its parent is given their defaults.
    template <class T>
    static bool Register(std::string_view name, std::string_view assemblyId = {}) {
        return Register(name, assemblyId, typeid(T), [](UIElement parent) -> Ptr<UIAssembly> {
            if constexpr (std::is_constructible_v<T, UIElement>) {
                return New<T>(parent);
            } else if constexpr (requires { typename T::Params; }) {
                return New<T>(parent, typename T::Params{});
            } else {
                return New<T>(parent, std::string());
            }
        });
    }

private:
    static bool Register(std::string_view name, std::string_view assemblyId, const std::type_info& type,
                         Ptr<UIAssembly> (*create)(UIElement));
};

}  // namespace Pravix

/// Stands above a layout's constructor: `REGISTER_LAYOUT(TimerUIA);` or, with the id of its design document,
/// `REGISTER_LAYOUT(ZVTokenUIA, "Uxm-6vJ2mES1xHH");`.
#define REGISTER_LAYOUT(Class, ...) \
    static const bool Class##Registered = ::Pravix::LayoutRegistry::Register<Class>(#Class __VA_OPT__(, ) __VA_ARGS__)
