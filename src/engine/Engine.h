#pragma once

#include "engine/EngineOptions.h"

namespace engine {

class Application;
class AssetSource;
class Audio;
class BehaviourRegistry;
class Clipboard;
class Device;
class EntityDrawer;
class Graphics;
class Input;
class OutsideServices;
class Preferences;
class Random;
class Resources;
class Scene;
class Screen;
class Time;
class WebClient;
class Window;
class World;
struct Picture;

/// Owns every service of the platform layer and runs the frame. There is one at a time, used on the main thread.
class Engine {
public:
    /// Throws `IOError`, naming the cause, when a window is asked for and there is no display or no OpenGL ES 3.
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine that exists now. Throws `InvalidOperationError` when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    /// Runs one frame. Without a window, the clock steps by one frame's length and nothing is drawn.
    void Frame();

    /// Runs frames at the target frame rate until the application quits, its window closes or a signal ends it.
    void Run();

    /// Draws the screen as it is now and reads it back. Throws `IOError` when there is no OpenGL ES 3.
    Picture TakePicture();

    const EngineOptions& Options() const { return m_options; }

    // The host
    engine::Application& Application() { return *m_application; }
    engine::Device& Device() { return *m_device; }
    engine::Screen& Screen() { return *m_screen; }
    engine::Clipboard& Clipboard() { return *m_clipboard; }
    engine::Preferences& Preferences() { return *m_preferences; }
    engine::Time& Time() { return *m_time; }
    engine::Random& Random() { return *m_random; }
    engine::Input& Input() { return *m_input; }
    engine::Graphics& Graphics() { return *m_graphics; }

    // Files, assets and the outside
    engine::Resources& Resources() { return *m_resources; }
    WebClient& Web() { return *m_web; }
    engine::Audio& Audio() { return *m_audio; }
    OutsideServices& Outside() { return *m_outside; }

    // Scene, entities and physics
    engine::Scene& Scene() { return *m_scene; }
    /// The default world, which every frame runs.
    engine::World& World() { return *m_world; }
    /// Replaces the default world by a new one. Not while it is running: a behaviour's late update is the place.
    void ResetWorld();
    /// The behaviours that templates may name.
    BehaviourRegistry& Behaviours() { return *m_behaviours; }
    /// The templates, clips, meshes and materials among the resources.
    AssetSource& Assets() { return *m_assets; }

private:
    /// Makes the engine current from before its first service is made until after its last is gone.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    };

    void PollServices();
    void Update();
    void LateUpdate();
    void Render();

    EngineOptions m_options;
    Registration m_registration{*this};

    // Made in this order and destroyed in the reverse, so a service may use those above it.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<engine::Device> m_device;
    std::unique_ptr<engine::Screen> m_screen;
    std::unique_ptr<engine::Clipboard> m_clipboard;
    std::unique_ptr<engine::Preferences> m_preferences;
    std::unique_ptr<engine::Time> m_time;
    std::unique_ptr<engine::Random> m_random;
    std::unique_ptr<engine::Input> m_input;
    std::unique_ptr<engine::Graphics> m_graphics;

    // Files, assets and the outside
    std::unique_ptr<engine::Resources> m_resources;
    std::unique_ptr<WebClient> m_web;
    std::unique_ptr<engine::Audio> m_audio;
    std::unique_ptr<OutsideServices> m_outside;

    // Scene, entities and physics
    std::unique_ptr<BehaviourRegistry> m_behaviours;
    Ptr<AssetSource> m_assets;
    std::unique_ptr<engine::Scene> m_scene;
    std::unique_ptr<engine::World> m_world;
    std::unique_ptr<EntityDrawer> m_entityDrawer;
    Ptr<Object> m_drawSubscription;
};

}  // namespace engine
