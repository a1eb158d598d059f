/*
 * Puts instances of catalog prefabs on one layer of the current scene and ends them together with
 * their camera and texture. A null m_camera is the mark of a destroyed scene, so Camera() may not
 * be called after Destroy().
 */
#include "framework/app/ui/RenderTextureScene.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "framework/app/App.h"
#include "framework/app/managers/AddressableManager.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/runtime/IDestroyable.h"

namespace Tolvex {

RenderTextureScene::RenderTextureScene(std::string_view layerName, Ptr<engine::Camera> camera,
                                       Ptr<EngineRenderTexture> renderTexture)
    : m_renderTexture(std::move(renderTexture)), m_camera(std::move(camera)), m_layer(engine::NameToLayer(layerName)) {}

engine::SceneObject* RenderTextureScene::AddPrefab(const std::string& resourcePath) {
    const auto prefab = App::AddressableManager().LoadAsset<engine::SceneTemplate>(resourcePath);
    if (!prefab) return nullptr;
    engine::SceneObject& instance = engine::Engine::Current().Scene().Instantiate(*prefab);
    for (engine::SceneObject* object : instance.Tree()) object->SetLayer(m_layer);
    m_prefabs.emplace_back(&instance);
    return &instance;
}

void RenderTextureScene::Destroy() {
    if (IsDestroyed()) return;
    // Emptying m_camera first makes IsDestroyed() true before the rest is torn down, so a second
    // call returns at once.
    std::exchange(m_camera, nullptr)->enabled = false;
    m_renderTexture->Unload();
    // The newest instance goes first.
    for (; !m_prefabs.empty(); m_prefabs.pop_back()) TryToDestroy(m_prefabs.back());
}

}  // namespace Tolvex
