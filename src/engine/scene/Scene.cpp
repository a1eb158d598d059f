/*
 * Keeps the scene's trees under one hidden root object and runs the frame's stages over their
 * behaviours. New objects and template instances enter through the same step, which hangs them
 * below the hidden root. A stage first collects the behaviours of the active branches, then calls
 * them one by one under a guard.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneTemplate.h"

namespace engine {

Scene::Scene() : m_root(New<SceneObject>()) {}

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::Create(std::string name) {
    return Add(New<SceneObject>(std::move(name)));
}

SceneObject& Scene::Instantiate(const SceneTemplate& source) {
    return Add(source.Build());
}

SceneObject& Scene::Add(Ptr<SceneObject> root) {
    m_root->AddChild(root);
    // AddChild has just made the hidden object the parent. That link is replaced by m_sceneRoot,
    // so the root counts as parentless yet LeaveParent still finds its holder. Setting m_sceneRoot
    // before AddChild would be lost, because AddChild clears it.
    root->m_parent.Reset();
    root->m_sceneRoot = m_root;
    return *root;
}

void Scene::Clear() {
    // Works on a copy, because Destroy removes the object from the list of roots.
    for (std::vector roots = Roots(); !roots.empty(); roots.pop_back()) roots.back()->Destroy();
}

void Scene::Update(float deltaTime) {
    ForEachRunning("starting a behaviour", [](Behaviour& behaviour) {
        // The flag is set before the call, so OnStart is not repeated if it fails.
        if (!std::exchange(behaviour.m_started, true)) behaviour.OnStart();
    });
    ForEachRunning("updating a behaviour", [&](Behaviour& behaviour) {
        // A behaviour added during the pass above has not started yet, so its first update waits
        // for the next frame.
        if (behaviour.m_started) behaviour.OnUpdate(deltaTime);
    });
}

void Scene::Animate(float deltaTime) {
    ForEachRunning("animating a behaviour", [&](Behaviour& behaviour) { behaviour.OnAnimate(deltaTime); });
}

void Scene::LateUpdate(float deltaTime) {
    ForEachRunning("late update of a behaviour", [&](Behaviour& behaviour) { behaviour.OnLateUpdate(deltaTime); });
}

void Scene::Draw(DrawList& drawList) {
    ForEachRunning("drawing a behaviour", [&](Behaviour& behaviour) { behaviour.OnDraw(drawList); });
}

void Scene::ForEachRunning(std::string_view stage, const std::function<void(Behaviour&)>& call) {
    // Collected first: a behaviour may create, move and destroy objects. A pass started from within a behaviour
    // collects into vectors of its own.
    std::vector<SceneObject*> objects = std::move(m_passObjects);
    std::vector<Ptr<Behaviour>> behaviours = std::move(m_passBehaviours);
    objects.clear();
    behaviours.clear();
    m_root->CollectTree(objects, false);
    for (const SceneObject* object : objects) {
        behaviours.insert(behaviours.end(), object->Behaviours().begin(), object->Behaviours().end());
    }
    for (const Ptr<Behaviour>& behaviour : behaviours) {
        // Asked right before the call, so that it reflects what earlier behaviours in this pass
        // have changed.
        if (behaviour->IsActiveAndEnabled()) RunGuarded(stage, [&] { call(*behaviour); });
    }
    // Drops the references now, so that destroyed behaviours are not kept alive until the next
    // pass; the vector keeps its room.
    behaviours.clear();
    m_passObjects = std::move(objects);
    m_passBehaviours = std::move(behaviours);
}

}  // namespace engine
