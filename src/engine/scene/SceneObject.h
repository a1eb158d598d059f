#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// A named node of a tree, with a transform and behaviours. Its parent owns it, and a `Scene` owns the roots; others
/// hold it by `Weak`. One that is made by `New` is in no scene, and is neither updated nor drawn, until it is added.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = {});

    /// Destroys the object, its descendants and their behaviours, at once. A second call does nothing.
    void Destroy();
    bool IsDestroyed() const override { return m_destroyed; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// The layer, 0 to 31, by which cameras choose what they draw.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool IsActiveSelf() const { return m_active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) { m_active = active; }

    SceneObject* Parent() const { return m_parent.Get(); }
    const std::vector<Ptr<SceneObject>>& Children() const { return m_children; }
    SceneObject& CreateChild(std::string name);
    /// Takes an object from wherever it is. It keeps its local transform.
    void AddChild(Ptr<SceneObject> child);

    /// The first direct child of this name, or null.
    SceneObject* FindChild(std::string_view name) const;
    /// The first descendant of this name, depth first, or null. The object itself is not compared.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Follows names joined by "/", each a descendant, at any depth, of the one before. The empty path is this object.
    SceneObject* Resolve(std::string_view path);
    /// This object and its descendants, depth first. Without `includeInactive`, inactive branches are left out.
    std::vector<SceneObject*> Tree(bool includeInactive = true);

    float3 LocalPosition() const { return m_localPosition; }
    quaternion LocalRotation() const { return m_localRotation; }
    float3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(float3 position);
    void SetLocalRotation(quaternion rotation);
    void SetLocalScale(float3 scale);
    /// Turns the object about its own axes.
    void Rotate(float3 eulerDegrees);

    /// In world space.
    float3 Position() const { return LocalToWorldMatrix()[3]; }
    quaternion Rotation() const;
    void SetPosition(float3 position);
    void SetRotation(quaternion rotation);
    const float4x4& LocalToWorldMatrix() const;

    const std::vector<Ptr<Behaviour>>& Behaviours() const { return m_behaviours; }
    Behaviour& AddBehaviour(Ptr<Behaviour> behaviour);

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return static_cast<T&>(AddBehaviour(New<T>(std::forward<Args>(args)...)));
    }

    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const Ptr<Behaviour>& behaviour : m_behaviours) {
            if (T* typed = dynamic_cast<T*>(behaviour.Get())) return typed;
        }
        return nullptr;
    }

    /// The first `T` of each object of `Tree`.
    template <class T>
    std::vector<T*> GetBehavioursInTree(bool includeInactive = false) {
        std::vector<T*> found;
        for (const SceneObject* object : Tree(includeInactive)) {
            if (T* typed = object->GetBehaviour<T>()) found.push_back(typed);
        }
        return found;
    }

    template <class T>
    T* GetBehaviourInTree(bool includeInactive = false) {
        const std::vector<T*> found = GetBehavioursInTree<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Scene;

    void LeaveParent();
    void InvalidateMatrix();
    void CollectTree(std::vector<SceneObject*>& tree, bool includeInactive);

    std::string m_name;
    int m_layer = 0;
    bool m_active = true;
    bool m_destroyed = false;

    Weak<SceneObject> m_parent;
    /// For a root in a scene: the scene's hidden object that owns it.
    Weak<SceneObject> m_sceneRoot;
    std::vector<Ptr<SceneObject>> m_children;
    std::vector<Ptr<Behaviour>> m_behaviours;

    float3 m_localPosition;
    quaternion m_localRotation;
    float3 m_localScale{1};
    mutable std::optional<float4x4> m_localToWorld;
};

/// True while the object has been neither freed nor destroyed.
bool IsAlive(const Weak<SceneObject>& object);

}  // namespace engine
