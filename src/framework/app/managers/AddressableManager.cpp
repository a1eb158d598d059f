/*
 * Brings the downloaded content into the world in stages: it opens the asset catalog, reads from
 * it which scene to load, and loads that scene. Load is a coroutine that gives up a frame between
 * stages, with state and progress updated on the way. Success is not reported at its end but in
 * OnBakedEntitiesRegistered, once RegisterPrefabsSystem has handed the scene's templates to the
 * prefab manager. A failed stage ends the sequence with a fatal prompt, and the finished callback
 * is not called. UnloadECSScene gives back the scene, OnDispose the catalog.
 */
#include "framework/app/managers/AddressableManager.h"

#include "engine/Engine.h"
#include "engine/entities/World.h"
#include "engine/files/Files.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/serialization/Archive.h"
#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "ui/core/runtime/IDestroyable.h"

namespace Tolvex {

namespace {

constexpr float STAGE_PROGRESS = 0.33333f;
constexpr size_t CONTENT_SCENE_INDEX = 1;

std::filesystem::path PackFolder(std::string_view pack) {
    return App::PersistentDataPath() / App::DOWNLOADS_FOLDER / AddressableManager::REMOTE_ASSET_FOLDER / pack /
           AddressableManager::PlatformFolder();
}

Event<>& TemplatesRegistered() {
    return App::World().GetSystem<RegisterPrefabsSystem>().OnBakedEntitiesRegistered;
}

}  // namespace

// Names the folder of a pack that holds this platform's build. An editor shares the folder of its
// player, and a platform not listed here uses its own name.
std::string AddressableManager::PlatformFolder() {
    const std::string& platform = App::Platform();
    if (platform == engine::PLATFORM_IOS) return "iOS";
    if (platform == "OSXEditor" || platform == "OSXPlayer") return "StandaloneOSX";
    if (platform == "WindowsEditor") return "WindowsPlayer";
    return platform;
}

void AddressableManager::SetCatalogName(std::string catalogName) {
    m_catalogName = std::move(catalogName);
    Log::AppInfo("Set addressable catalog name to " + m_catalogName);
}

// The catalog name must be set before this, as the first stage fails without it. The listener is
// added before the coroutine starts, so that no registration can pass unheard.
void AddressableManager::InitAndLoad(Action finishedCallback) {
    m_finishedCallback = std::move(finishedCallback);
    TemplatesRegistered().Add(this, &AddressableManager::OnBakedEntitiesRegistered);
    m_coroutineHost = &CoroutineHost::CreateInstance("AddressableManager-CoroutineHost");
    m_coroutineHost->StartCoroutine(Load());
}

engine::Routine AddressableManager::Load() {
    m_loadingState = AddressableLoadingState::LoadingCatalog;
    if (!Attempt("Addressable catalog failed to load", [this] { OpenCatalog(); })) co_return;
    m_currentProgress = STAGE_PROGRESS;
    co_await engine::NextFrame();

    m_loadingState = AddressableLoadingState::LoadingAssets;
    engine::Guid scene;
    if (!Attempt("Addressables catalog load failed", [&] { scene = ReadSceneReference(); })) co_return;
    m_currentProgress = 2 * STAGE_PROGRESS;
    co_await engine::NextFrame();

    m_loadingState = AddressableLoadingState::LoadingScene;
    // The result is not needed, as no stage follows. Progress stays at two thirds here; the rest
    // is up to the registration.
    Attempt("ECS Scene failed to load", [&] { LoadScene(scene); });
}

// Stages report failure by throwing. The log gets the cause, the player only the general phrase.
// Exceptions other than `std::runtime_error` pass through.
bool AddressableManager::Attempt(std::string_view failure, const Action& stage) {
    try {
        stage();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("{}: {}", failure, error.what()));
        App::Instance().PromptFatalError(std::string(failure));
        return false;
    }
}

void AddressableManager::OpenCatalog() {
    if (m_catalogName.empty()) throw FormatError("No catalog name has been set. Unable to initialize addressables.");
    // Gives nothing for a name that would climb out of the pack's folder, such as "../other".
    const auto file = engine::JoinContained(PackFolder("RemoteAssets-Addressable"), m_catalogName);
    if (!file) throw FormatError("The catalog name leads out of its folder.");

    Log::Warning("Start load: Addressables catalog: " + file->string());
    m_catalog = New<engine::AssetCatalog>(*file, engine::Engine::Current().Behaviours());
    Log::Info("Addressables catalog load complete");
}

engine::Guid AddressableManager::ReadSceneReference() {
    Log::Warning("Start load: ECSContentBuildConfig");
    const auto file = m_catalog->Require<engine::RawAsset>(BUILD_CONFIG_ADDRESS);
    const auto config = engine::Read<ECSContentBuildConfig>(engine::Json::Parse(AsText(file->bytes)));
    // The content scene is the second reference, so a list of one is already too short: 1 <= 1
    // throws.
    if (config.ecsSceneReferences.size() <= CONTENT_SCENE_INDEX) throw FormatError("It names no content scene.");
    Log::Info("ECSContentBuildConfig load complete");
    return config.ecsSceneReferences[CONTENT_SCENE_INDEX];
}

void AddressableManager::LoadScene(engine::Guid scene) {
    Log::Info("Initialize ECS Content");
    Log::Info("Load ECS Scene: " + scene.ToString());
    engine::EntityManager& entities = App::EntityManager();
    // Stored before the check below, so UnloadECSScene can still remove a scene that turns out to
    // hold no templates.
    m_ecsScene = engine::ContentScene::Load(entities, PackFolder("RemoteAssets-ECS"), scene, *m_catalog);
    // Without templates there would be no registration to wait for.
    if (entities.Query<engine::DynamicBuffer<BakedPrefab>>().Entities().empty()) {
        throw FormatError("It holds no entity templates.");
    }
    Log::Info("ECS Scene Loaded: " + scene.ToString());
    Log::Info("waiting for baked entities registration...");
}

void AddressableManager::OnBakedEntitiesRegistered() {
    Log::Info("...done");
    Log::Info(fmt::format("BAKED PREFAB COUNT: {}", App::PrefabManager().GetBakedPrefabsCount()));
    TemplatesRegistered().Remove(this);
    // The listener is gone and the member emptied before the call, so the callback runs once and
    // may itself start another InitAndLoad.
    if (const Action finished = std::exchange(m_finishedCallback, nullptr)) finished();
}

// The coroutine host goes in either case; the result tells only whether there was a scene to
// unload.
bool AddressableManager::UnloadECSScene() {
    TryToDestroy(m_coroutineHost);
    if (!m_ecsScene) return false;
    Log::AppInfo("Unload ECS scene from " + m_catalogName);
    m_ecsScene->Unload(App::EntityManager());
    m_ecsScene.reset();
    return true;
}

void AddressableManager::OnDispose() {
    // Its scene object outlives the application otherwise, one more for every restart.
    TryToDestroy(m_coroutineHost);
    // The catalog is missing if loading never got as far as opening it.
    if (m_catalog) m_catalog->ReleaseAll();
    m_catalog.Reset();
}

std::string_view AddressableManager::AddressOrFallback(std::string_view address, const std::type_info& type) const {
    if (DoesAddressableExist(address)) return address;
    Log::Error(fmt::format("Addressable asset at {} does not exist", address));
    if (type == typeid(engine::SceneTemplate)) return "RemoteAssets/Fallbacks/fallback_Prefab.prefab";
    if (type == typeid(engine::Material)) return "RemoteAssets/Fallbacks/fallback_Material.mat";
    if (type == typeid(engine::Texture2D)) return "RemoteAssets/Fallbacks/fallback_Texture2D.png";
    return address;
}

void AddressableManager::LogLoaded(std::string_view address, const std::type_info& type) {
    Log::Info(fmt::format("Succesfully loaded {} asset at {}", ShortTypeName(type), address));
}

void AddressableManager::LogFailed(std::string_view address) {
    Log::Error(fmt::format("Failed to load Addressable asset at {}", address));
}

}  // namespace Tolvex
