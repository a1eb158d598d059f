/*
 * Makes hosts for routines on scene objects and finds the shared one by its name in the current
 * scene.
 */
#include "framework/app/utilities/CoroutineHost.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace Tolvex {

CoroutineHost& CoroutineHost::CreateInstance(std::string name, bool dontDestroyOnLoad) {
    return AttachTo(engine::Engine::Current().Scene().Create(std::move(name)), dontDestroyOnLoad);
}

CoroutineHost& CoroutineHost::GetGlobalInstance() {
    constexpr char NAME[] = "GlobalCoroutineHost";
    // The lookup runs on each call and no pointer is kept, so a shared host that is gone from the
    // scene is replaced on the next call.
    const engine::SceneObject* object = engine::Engine::Current().Scene().Find(NAME);
    CoroutineHost* host = object ? object->GetBehaviour<CoroutineHost>() : nullptr;
    return host ? *host : CreateInstance(NAME, DestroyGlobalOnLoad);
}

CoroutineHost& CoroutineHost::AttachTo(engine::SceneObject& object, bool dontDestroyOnLoad) {
    CoroutineHost& host = object.AddBehaviour<CoroutineHost>();
    host.m_keptAcrossSceneLoads = dontDestroyOnLoad;
    return host;
}

void CoroutineHost::Destroy() {
    // The owner is not touched once the host is destroyed.
    if (!IsDestroyed()) Owner().Destroy();
}

}  // namespace Tolvex
