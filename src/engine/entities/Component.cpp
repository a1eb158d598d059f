#include "engine/entities/Component.h"

#include <atomic>

#include "foundation/util/TypeName.h"

namespace engine {

void EntityRemap::operator()(Entity& reference) const {
    if (const auto found = m_copies.find(reference); found != m_copies.end()) reference = found->second;
}

std::string ComponentType::Name() const {
    return TypeName(info);
}

uint32_t ComponentType::NextIndex() {
    static std::atomic<uint32_t> count;
    return count++;
}

BoxedComponent::BoxedComponent(const ComponentType& type, const void* value)
    : m_type(&type), m_value(type.clone(value), type.destroy) {}

}  // namespace engine
