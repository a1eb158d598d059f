/*
 * Redirects entity references to their copies, numbers component types from zero, and boxes a
 * cloned component together with the function that destroys its type.
 */
#include "engine/entities/Component.h"

#include <atomic>

namespace engine {

void EntityRemap::operator()(Entity& reference) const {
    if (const auto found = m_copies.find(reference); found != m_copies.end()) reference = found->second;
}

uint32_t ComponentType::NextIndex() {
    static std::atomic<uint32_t> count;
    return count++;
}

BoxedComponent::BoxedComponent(const ComponentType& type, const void* value)
    : m_type(&type), m_value(type.clone(value), type.destroy) {}

}  // namespace engine
