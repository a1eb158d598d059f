#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class SceneTemplate;

/// Owns the trees of scene objects and runs their behaviours, tree by tree and parents first.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& Create(std::string name);
    SceneObject& Instantiate(const SceneTemplate& source);
    /// Takes an object from wherever it is and makes it a root.
    SceneObject& Add(Ptr<SceneObject> root);

    const std::vector<Ptr<SceneObject>>& Roots() const { return m_root->Children(); }
    /// The first object of this name, depth first, or null.
    SceneObject* Find(std::string_view name) const { return m_root->FindDescendant(name); }

    /// Destroys every object, the newest root first.
    void Clear();

    // The stages of a frame, in their order. The entity world's simulation runs between the first two.
    void Update(float deltaTime);
    void Animate(float deltaTime);
    void LateUpdate(float deltaTime);
    void Draw(DrawList& drawList);

private:
    void ForEachRunning(std::string_view stage, const std::function<void(Behaviour&)>& call);

    /// Its children are the roots, which do not see it as their parent.
    Ptr<SceneObject> m_root;
    // What a pass over the behaviours collects, kept with their room from pass to pass.
    std::vector<SceneObject*> m_passObjects;
    std::vector<Ptr<Behaviour>> m_passBehaviours;
};

}  // namespace engine
