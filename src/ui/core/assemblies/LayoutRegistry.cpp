#include "ui/core/assemblies/LayoutRegistry.h"

namespace Pravix {
namespace {

std::map<std::string_view, LayoutClass>& Registered() {
    static std::map<std::string_view, LayoutClass> classes;
    return classes;
}

template <class Predicate>
const LayoutClass* FindIf(Predicate matches) {
    for (const auto& [name, layoutClass] : Registered()) {
        if (matches(layoutClass)) return &layoutClass;
    }
    return nullptr;
}

}  // namespace

const std::map<std::string_view, LayoutClass>& LayoutRegistry::Classes() {
    return Registered();
}

const LayoutClass* LayoutRegistry::FindByType(const std::type_info& type) {
    return FindIf([&](const LayoutClass& layoutClass) { return *layoutClass.type == type; });
}

const LayoutClass* LayoutRegistry::FindById(std::string_view assemblyId) {
    return FindIf([&](const LayoutClass& layoutClass) {
        return layoutClass.assemblyId.id == assemblyId && !layoutClass.sharesDesign;
    });
}

bool LayoutRegistry::Register(std::string_view name, std::string_view assemblyId, DesignId designId,
                              const std::type_info& type, Ptr<UIAssembly> (*create)(UIElement)) {
    const std::string id(assemblyId.empty() ? name : assemblyId);
    const bool shares = designId == DesignId::SHARED;
    // Registration runs before anything can log, and a repeated id is a fault of the build, so it stops the start;
    // only a class that says it shares another's document may repeat that one's id.
    if (Registered().contains(name) || (!shares && FindById(id))) {
        throw InvalidOperationError(fmt::format("Layout class {} repeats a name or an id.", name));
    }
    Registered().emplace(name, LayoutClass{name, &type, AssemblyIdAttribute(id, 0), shares, create});
    return true;
}

}  // namespace Pravix
