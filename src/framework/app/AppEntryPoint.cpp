/*
 * Starts the application, hooks it into the engine's pause event and the world's system groups,
 * and replaces it once it reports itself destroyed. OnLateUpdate polls for that, so a restart
 * waits for the late update. Each new application is handed the same stored setting overrides.
 */
#include "framework/app/AppEntryPoint.h"

#include "engine/Engine.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/host/Application.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/ui/UISystems.h"

namespace Tolvex {

using engine::Engine;

void AppEntryPoint::StartApplication() {
    if (m_app) return;
    m_app = Create();
    m_app->Initialize(m_settingOverrides);
    Engine::Current().Application().OnPause.Add(m_app, &App::OnApplicationPause);

    engine::World& world = App::World();
    world.AddSystem<RegisterPrefabsSystem, engine::InitializationSystemGroup>({}, App::PrefabManager());
    world.AddSystem<InputUpdateSystem, InputSystemGroup>(engine::SystemOrder::First());
    world.AddSystem<AppUpdateSystem, StateSystemGroup>();
    world.AddSystem<UIUpdateSystem, engine::PresentationSystemGroup>(engine::SystemOrder::First());
}

void AppEntryPoint::OnLateUpdate(float) {
    // Null until the application has started, so a late update before that does nothing.
    if (m_app && m_app->IsDestroyed()) ResetWorld();
}

void AppEntryPoint::OnDestroy() {
    if (m_app) m_app->Destroy();
    m_app.Reset();
}

void AppEntryPoint::ResetWorld() {
    Log::Info("AppEntryPoint.ResetWorld");
    Engine::Current().ResetWorld();
    Log::Info("World reset complete.");
    // StartApplication returns at once while m_app is set, so the old application must be let go
    // first.
    m_app.Reset();
    StartApplication();
}

void AppUpdateSystem::OnUpdate() {
    if (App* app = App::TryInstance()) app->Update();
}

}  // namespace Tolvex
