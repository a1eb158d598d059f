#include "framework/app/utilities/CoroutineHost.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace Tolvex {

CoroutineHost& CoroutineHost::CreateInstance(std::string name) {
    return AttachTo(engine::Engine::Current().Scene().Create(std::move(name)));
}

CoroutineHost& CoroutineHost::GetGlobalInstance() {
    constexpr char NAME[] = "GlobalCoroutineHost";
    const engine::SceneObject* object = engine::Engine::Current().Scene().Find(NAME);
    CoroutineHost* host = object ? object->GetBehaviour<CoroutineHost>() : nullptr;
    return host ? *host : CreateInstance(NAME);
}

CoroutineHost& CoroutineHost::AttachTo(engine::SceneObject& object) {
    return object.AddBehaviour<CoroutineHost>();
}

void CoroutineHost::Destroy() {
    if (!IsDestroyed()) Owner().Destroy();
}

}  // namespace Tolvex
