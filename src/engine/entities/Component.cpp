#include "engine/entities/Component.h"

#include <atomic>

#include <cxxabi.h>

namespace engine {

void EntityRemap::operator()(Entity& reference) const {
    if (const auto found = m_copies.find(reference); found != m_copies.end()) reference = found->second;
}

std::string ComponentType::Name() const {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : info.name();
}

uint32_t ComponentType::NextIndex() {
    static std::atomic<uint32_t> count;
    return count++;
}

BoxedComponent::BoxedComponent(const ComponentType& type, const void* value)
    : m_type(&type), m_value(type.clone(value), type.destroy) {}

}  // namespace engine
