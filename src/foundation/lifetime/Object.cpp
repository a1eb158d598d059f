/*
 * Implements object lifetime in two steps: losing the last strong reference cuts off the weak ones
 * and queues the object, and a later release deletes it. The queue and the live count are plain
 * globals without locking.
 */
#include "foundation/lifetime/Object.h"

namespace Kandrel {
namespace {

size_t g_liveCount = 0;

// Never freed: a static's destructor may still let go of an object at exit.
std::vector<Object*>& DeadObjects() {
    static auto* dead = new std::vector<Object*>;
    return *dead;
}

void Release(detail::WeakCell* cell) {
    if (cell && --cell->references == 0) delete cell;
}

void Sever(detail::WeakCell*& cell) {
    if (cell) cell->object = nullptr;
    Release(std::exchange(cell, nullptr));
}

}  // namespace

Object::Object() {
    ++g_liveCount;
}

Object::~Object() {
    Sever(m_cell);
    --g_liveCount;
}

void Object::Die() {
    Sever(m_cell);
    // An object taken up again and dropped before the release dies twice, but the flag keeps it
    // from being queued, and so deleted, twice.
    if (!std::exchange(m_awaitsRelease, true)) DeadObjects().push_back(this);
}

void Object::ReleaseDead() {
    auto& dead = DeadObjects();
    // A destructor may drop the last reference to other objects and so add to this list; it is
    // therefore read afresh on each turn.
    while (!dead.empty()) {
        Object* object = dead.back();
        dead.pop_back();
        if (object->m_references == 0) {
            delete object;
        } else {
            object->m_awaitsRelease = false;  // someone took it up again within its last frame
        }
    }
}

size_t Object::LiveCount() {
    return g_liveCount;
}

namespace detail {

WeakReference::WeakReference(Object* object) {
    if (!object || object->m_references == 0) return;
    // The initial 1 is the object's own share, given back by `Sever`; the first weak reference
    // makes it 2.
    if (!object->m_cell) object->m_cell = new WeakCell{object, 1};
    m_cell = object->m_cell;
    ++m_cell->references;
}

WeakReference::~WeakReference() {
    Release(m_cell);
}

void ThrowEmptyReference() {
    throw InvalidOperationError("Use of an empty object reference.");
}

}  // namespace detail
}  // namespace Kandrel
