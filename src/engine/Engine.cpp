#include "engine/Engine.h"

#include <cstdlib>
#include <random>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/entities/MeshRendering.h"
#include "engine/entities/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Device.h"
#include "engine/host/Preferences.h"
#include "engine/host/QuitSignals.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/platform/OutsideServices.h"
#include "engine/scene/EngineBehaviours.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

constexpr std::chrono::seconds STEPPED_CLOCK_PATIENCE{30};

Engine* g_current = nullptr;

std::filesystem::path XdgDataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return data;
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') throw IOError("There is no folder for the player's data: HOME is not set");
    return std::filesystem::path(home) / ".local/share";
}

EngineOptions WithFolders(EngineOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = engine::Resources::DefaultContentFolder();
    if (options.dataFolder.empty()) options.dataFolder = XdgDataHome() / options.identifier;

    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    // The player's files are the player's alone, however the folder was made.
    std::error_code unchanged;
    if (!error) std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all, unchanged);
    if (error) {
        throw IOError(fmt::format("Cannot make the data folder {}: {}", options.dataFolder.string(), error.message()));
    }
    return options;
}

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    if (g_current) throw InvalidOperationError("There is an engine already");
    g_current = &engine;
}

Engine::Registration::~Registration() {
    Object::ReleaseDead();
    g_current = nullptr;
}

Engine::Engine(EngineOptions options) : m_options(WithFolders(std::move(options))) {
    if (m_options.windowed) m_window = std::make_unique<Window>(m_options);
    m_application = std::make_unique<engine::Application>(m_options);
    m_device = std::make_unique<engine::Device>(*m_application, m_options.locale);
    m_screen = std::make_unique<engine::Screen>(m_window ? m_window->PixelSize() : m_options.size, m_window.get());
    m_clipboard = std::make_unique<engine::Clipboard>(m_window.get());
    m_preferences = std::make_unique<engine::Preferences>(m_options.dataFolder / "preferences.json");
    m_time = std::make_unique<engine::Time>(!m_options.windowed);
    m_random = std::make_unique<engine::Random>(m_options.randomSeed.value_or(std::random_device()()));
    const bool phone = m_application->IsMobilePlatform();
    m_input = std::make_unique<engine::Input>(InputDevices{.touchScreen = phone, .touchKeyboard = phone});
    m_graphics = std::make_unique<engine::Graphics>(*m_screen, m_window.get());

    // Files, assets and the outside
    m_resources = std::make_unique<engine::Resources>(m_options.contentFolder);
    m_web = std::make_unique<WebClient>();
    if (!m_window) m_web->SetPatience(STEPPED_CLOCK_PATIENCE);
    m_audio = std::make_unique<engine::Audio>(m_window ? AudioDevice::OpenSpeakers() : nullptr);
    m_outside = std::make_unique<OutsideServices>(*m_web, m_options.dataFolder);

    // Scene, entities and physics
    m_behaviours = std::make_unique<BehaviourRegistry>();
    RegisterEngineBehaviours(*m_behaviours);
    m_assets = New<ResourceAssets>(*m_resources, *m_behaviours);
    m_scene = std::make_unique<engine::Scene>();
    ResetWorld();
    m_entityDrawer = std::make_unique<EntityDrawer>();
    m_drawSubscription = m_graphics->OnCollect.Subscribe([this](DrawList& drawList) {
        m_scene->Draw(drawList);
        m_entityDrawer->Draw(m_world->Entities(), drawList);
    });
}

Engine::~Engine() {
    RunGuarded("quitting", [this] { m_application->OnQuit.Raise(); });
    m_scene->Clear();
    m_world->DestroySystems();
    m_drawSubscription.Reset();
    m_entityDrawer.reset();
    m_world.reset();
    m_scene.reset();
    m_assets.Reset();

    Object::ReleaseDead();
}

Engine& Engine::Current() {
    if (!g_current) throw InvalidOperationError("There is no engine");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::Frame() {
    if (m_window) m_window->PollEvents(*m_input, *m_screen, *m_application);
    m_audio->SetSuspended(m_application->IsPaused());
    if (m_application->IsPaused()) return;

    m_time->BeginFrame();
    m_graphics->BeginFrame();
    m_input->BeginFrame(m_time->UnscaledDeltaTime());
    RunGuarded("polling services", [this] { PollServices(); });
    RunGuarded("update", [this] { Update(); });
    RunGuarded("late update", [this] { LateUpdate(); });
    RunGuarded("rendering", [this] { Render(); });
    m_preferences->Save();
    Object::ReleaseDead();
}

void Engine::Run() {
    const QuitSignals signals;
    while (!m_application->IsQuitRequested() && !signals.Received()) {
        Frame();
        m_time->WaitForNextFrame();
    }
}

void Engine::ResetWorld() {
    if (m_world) m_world->DestroySystems();
    m_world = std::make_unique<engine::World>();
    AddPhysicsSystems(*m_world);
}

Picture Engine::TakePicture() {
    return m_graphics->TakePicture();
}

/// Delivers what has arrived from outside since the last frame.
void Engine::PollServices() {
    m_web->Update();
    m_outside->MainThread().Update(m_time->UnscaledDeltaTime());
    m_audio->Update(m_time->UnscaledDeltaTime());
}

/// Scene behaviours and routines, then the default world's system groups.
void Engine::Update() {
    const float deltaTime = m_time->DeltaTime();
    m_scene->Update(deltaTime);
    m_world->Update(deltaTime);
    m_scene->Animate(deltaTime);
    m_world->Present();
}

void Engine::LateUpdate() {
    m_scene->LateUpdate(m_time->DeltaTime());
}

void Engine::Render() {
    if (m_window) m_graphics->Present();
}

}  // namespace engine
