#pragma once

#include "ui/core/assemblies/UIAssembly.h"
#include "ui/core/runtime/AssemblyId.h"

namespace Pravix {

/// One layout class, as `REGISTER_LAYOUT` makes it known.
struct LayoutClass {
    std::string_view name;
    const std::type_info* type;
    AssemblyIdAttribute assemblyId;
    /// Made from the design document of another class, whose id it carries too.
    bool sharesDesign;
    /// Builds it with its default parameters.
    Ptr<UIAssembly> (*create)(UIElement parent);
};

/// Whether a class owns its design document's id or was made from the document of another class.
enum class DesignId { OWN, SHARED };

/// The layout classes of the program. It fills before `main` and does not change afterwards.
class LayoutRegistry {
public:
    /// By name.
    static const std::map<std::string_view, LayoutClass>& Classes();
    /// Each is null when there is none.
    static const LayoutClass* FindByType(const std::type_info& type);
    /// The class that owns the id, not one that shares it.
    static const LayoutClass* FindById(std::string_view assemblyId);

    /// A class without a design document's id goes by its name. One that must be given its parameters or its text
    /// along with its parent is given their defaults, or an empty text.
    template <class T>
    static bool Register(std::string_view name, std::string_view assemblyId = {}, DesignId designId = DesignId::OWN) {
        return Register(name, assemblyId, designId, typeid(T), [](UIElement parent) -> Ptr<UIAssembly> {
            if constexpr (std::is_constructible_v<T, UIElement>) {
                return New<T>(parent);
            } else if constexpr (std::is_constructible_v<T, UIElement, std::string>) {
                return New<T>(parent, std::string());
            } else {
                return New<T>(parent, typename T::Params{});
            }
        });
    }

private:
    static bool Register(std::string_view name, std::string_view assemblyId, DesignId designId,
                         const std::type_info& type, Ptr<UIAssembly> (*create)(UIElement));
};

}  // namespace Pravix

/// Stands above a layout's constructor: `REGISTER_LAYOUT(TimerUIA);` or, with the id of its design document,
/// `REGISTER_LAYOUT(ZVTokenUIA, "Uxm-6vJ2mES1xHH");`, or for a second class made from one document,
/// `REGISTER_LAYOUT(WideGridUIA, "1A6kpd20S0acP50", ::Pravix::DesignId::SHARED);`.
#define REGISTER_LAYOUT(Class, ...) \
    static const bool Class##Registered = ::Pravix::LayoutRegistry::Register<Class>(#Class __VA_OPT__(, ) __VA_ARGS__)
