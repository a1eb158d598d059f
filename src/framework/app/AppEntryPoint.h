#pragma once

#include "engine/entities/System.h"
#include "engine/scene/Behaviour.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

class App;

/// The behaviour that owns the application. It makes one when it starts and a new one, in a new entity world, after
/// each restart, and it passes on pausing and the end.
///
///     engine.Scene().Create("Game").AddBehaviour<GameEntryPoint>();
class AppEntryPoint : public engine::Behaviour {
public:
    /// These take the place of the same deployment settings from the files, as a command line's options would.
    void SetSettingOverrides(StringMap overrides) { m_settingOverrides = std::move(overrides); }
    /// Starts the application now, and not in the next frame. Does nothing when it runs already.
    void StartApplication();

protected:
    virtual Ptr<App> Create() = 0;

    void OnStart() override { StartApplication(); }
    void OnLateUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    void ResetWorld();

    StringMap m_settingOverrides;
    Ptr<App> m_app;
};

/// Runs `App::Update` once in each simulation step.
class AppUpdateSystem : public engine::System {
protected:
    void OnUpdate() override;
};

}  // namespace Tolvex
