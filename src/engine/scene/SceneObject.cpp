/*
 * Maintains a tree of objects with their transforms and behaviours. Parents hold children by
 * owning pointers, while the links upwards are weak. Changes to the tree go through AddChild and
 * LeaveParent, which keep both directions in step. World matrices are computed on demand and
 * cached, and a change of transform or parent discards those of the whole branch below.
 */
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

void SceneObject::Destroy() {
    // Set first, so that a call made from within OnDestroy returns here, and nothing can be
    // attached to this object any more.
    if (std::exchange(m_destroyed, true)) return;
    // LeaveParent may drop the last other reference, so this one keeps the object alive to the end
    // of the method.
    const Ptr<SceneObject> self = this;
    // Children go before this object's own behaviours. The loop needs a copy, because each child
    // erases itself from m_children.
    for (const Ptr<SceneObject>& child : std::vector(m_children)) child->Destroy();
    for (const Ptr<Behaviour>& behaviour : std::vector(m_behaviours)) {
        RunGuarded("destroying a behaviour", [&] { behaviour->OnDestroy(); });
        behaviour->m_destroyed = true;
    }
    m_behaviours.clear();
    LeaveParent();
}

bool SceneObject::IsActiveInHierarchy() const {
    return m_active && !m_destroyed && (!m_parent || m_parent->IsActiveInHierarchy());
}

SceneObject& SceneObject::CreateChild(std::string name) {
    AddChild(New<SceneObject>(std::move(name)));
    return *m_children.back();
}

void SceneObject::AddChild(Ptr<SceneObject> child) {
    if (m_destroyed || child->m_destroyed) throw InvalidOperationError("The scene object is destroyed");
    // The walk starts at this object, so adding an object to itself is refused too. The checks
    // come before LeaveParent, so a refused child stays where it was.
    for (const SceneObject* ancestor = this; ancestor; ancestor = ancestor->Parent()) {
        if (child == ancestor) throw InvalidOperationError("A scene object cannot be its own ancestor");
    }
    child->LeaveParent();
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

// The caller must hold an owning pointer, since the erase at the end may remove the last one in
// the tree.
void SceneObject::LeaveParent() {
    SceneObject* holder = m_parent ? m_parent.Get() : m_sceneRoot.Get();
    m_parent.Reset();
    m_sceneRoot.Reset();
    InvalidateMatrix();
    if (holder) std::erase(holder->m_children, this);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const Ptr<SceneObject>& child : m_children) {
        if (child->m_name == name) return child.Get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const Ptr<SceneObject>& child : m_children) {
        if (child->m_name == name) return child.Get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// Only the first match of a step is followed. With "a/b", if the first "a" found has no descendant
// "b", the result is null even when a later "a" has one.
SceneObject* SceneObject::Resolve(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    SceneObject* step = FindDescendant(path.substr(0, slash));
    return step && slash != std::string_view::npos ? step->Resolve(path.substr(slash + 1)) : step;
}

std::vector<SceneObject*> SceneObject::Tree(bool includeInactive) {
    std::vector<SceneObject*> tree;
    CollectTree(tree, includeInactive);
    return tree;
}

void SceneObject::CollectTree(std::vector<SceneObject*>& tree, bool includeInactive) {
    // Tests the object's own flag, not its ancestors'. An inactive object takes its whole branch
    // out, active children included.
    if (!m_active && !includeInactive) return;
    tree.push_back(this);
    for (const Ptr<SceneObject>& child : m_children) child->CollectTree(tree, includeInactive);
}

void SceneObject::SetLocalPosition(float3 position) {
    m_localPosition = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(quaternion rotation) {
    m_localRotation = glm::normalize(rotation);
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(float3 scale) {
    m_localScale = scale;
    InvalidateMatrix();
}

void SceneObject::Rotate(float3 eulerDegrees) {
    // Multiplied on the right, the turn applies before the existing rotation, hence about the
    // object's own axes.
    SetLocalRotation(m_localRotation * EulerDegrees(eulerDegrees));
}

quaternion SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetPosition(float3 position) {
    // Below an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local position (2, 0, 0).
    SetLocalPosition(m_parent ? TransformPoint(glm::inverse(m_parent->LocalToWorldMatrix()), position) : position);
}

void SceneObject::SetRotation(quaternion rotation) {
    // Solves world = parent * local, the product that Rotation forms, for the local part.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

// Computing a matrix also fills the caches of the ancestors. InvalidateMatrix may therefore stop
// at an object without a matrix: nothing below it can have one.
const float4x4& SceneObject::LocalToWorldMatrix() const {
    if (!m_localToWorld) {
        const float4x4 local = TRS(m_localPosition, m_localRotation, m_localScale);
        m_localToWorld = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
    }
    return *m_localToWorld;
}

void SceneObject::InvalidateMatrix() {
    // A matrix is computed from its parent's, so none below an invalid one is valid.
    if (!m_localToWorld) return;
    m_localToWorld.reset();
    for (const Ptr<SceneObject>& child : m_children) child->InvalidateMatrix();
}

Behaviour& SceneObject::AddBehaviour(Ptr<Behaviour> behaviour) {
    if (m_destroyed) throw InvalidOperationError("The scene object is destroyed");
    behaviour->m_owner = this;
    return *m_behaviours.emplace_back(std::move(behaviour));
}

bool IsAlive(const Weak<SceneObject>& object) {
    // The first test covers a freed object, the second one that was destroyed but is still held by
    // some pointer.
    return object && !object->IsDestroyed();
}

}  // namespace engine
