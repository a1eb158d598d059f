#include "foundation/collections/Pool.h"

#include "foundation/util/TypeName.h"

namespace Kandrel {

Poolable* FreeList::Adopt(std::unique_ptr<Poolable> object) {
    object->m_state = Poolable::State::OnLoan;
    return m_objects.emplace_back(std::move(object)).get();
}

void FreeList::Push(Poolable& object) {
    object.m_state = Poolable::State::Free;
    object.m_pool = std::exchange(m_head, &object);
    ++m_count;
}

Poolable* FreeList::Take() {
    Poolable* object = m_head;
    m_head = std::exchange(object->m_pool, nullptr);
    --m_count;
    object->m_state = Poolable::State::OnLoan;
    object->Reconstruct();
    return object;
}

void FreeList::Return(Poolable* object) {
    if (!object) throw std::invalid_argument("Can not add into the pool: Object is null. ");
    if (object->m_state == Poolable::State::Free) {
        throw InvalidOperationError("Object is already in the pool! Type: " + TypeName(typeid(*object)));
    }
    if (!object->IsOnLoan())
        throw std::invalid_argument("Object does not come from a pool! Type: " + TypeName(typeid(*object)));
    object->Deconstruct();
    Push(*object);
}

void FreeList::Clear() {
    m_head = nullptr;
    m_count = 0;
    std::erase_if(m_objects, [](const auto& object) { return !object->IsOnLoan(); });
}

}  // namespace Kandrel
