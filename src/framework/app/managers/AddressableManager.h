#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentScene.h"
#include "engine/scene/Routine.h"
#include "engine/serialization/Guid.h"
#include "framework/app/Manager.h"

namespace Tolvex {

class CoroutineHost;

enum class AddressableLoadingState { Idle, LoadingCatalog, LoadingAssets, LoadingScene };

/// Opens the downloaded asset catalog and its content scene during start-up, and from then on loads assets by address.
/// To load meshes, materials or textures, include "engine/assets/GraphicsAssets.h".
class AddressableManager : public Manager {
public:
    static constexpr std::string_view REMOTE_ASSET_FOLDER = "RemoteAssets";
    static constexpr std::string_view BUILD_CONFIG_ADDRESS = "RemoteAssets/ECSContentBuildConfig.asset";

    /// The name of this platform's folder in each pack.
    static std::string PlatformFolder();

    void SetCatalogName(std::string catalogName);
    /// Loads the catalog, the build configuration and the content scene, a frame each. The callback runs once the
    /// scene's templates are registered. A failure brings up the fatal prompt instead.
    void InitAndLoad(Action finishedCallback);
    float CurrentProgress() const { return m_currentProgress; }
    AddressableLoadingState LoadingState() const { return m_loadingState; }

    /// For loading by label. Null until it is open.
    engine::AssetCatalog* Catalog() const { return m_catalog.Get(); }
    bool DoesAddressableExist(std::string_view address) const { return m_catalog && m_catalog->Contains(address); }

    /// For an unknown address, a template, material or texture gets a placeholder. None, with an error in the log,
    /// when the load fails.
    template <class T>
    Ptr<T> LoadAsset(std::string_view address) {
        return LoadExactly<T>(AddressOrFallback(address, typeid(T)));
    }

    /// Loads in the next frame, without a placeholder.
    template <class T>
    engine::Routine LoadAssetRoutine(std::string address, std::function<void(float)> progressUpdateCallback,
                                     std::function<void(Ptr<T>)> doneCallback) {
        if (progressUpdateCallback) progressUpdateCallback(0);
        co_await engine::NextFrame();
        const Ptr<T> asset = LoadExactly<T>(address);
        if (asset) LogLoaded(address, typeid(T));
        doneCallback(asset);
    }

    /// Stops any loading, and takes the content scene out of the world. False when none was loaded.
    bool UnloadECSScene();

protected:
    void OnDispose() override;

private:
    template <class T>
    Ptr<T> LoadExactly(std::string_view address) {
        const Ptr<T> asset = m_catalog ? m_catalog->Load<T>(address) : nullptr;
        if (!asset) LogFailed(address);
        return asset;
    }

    engine::Routine Load();
    bool Attempt(std::string_view failure, const Action& stage);
    void OpenCatalog();
    engine::Guid ReadSceneReference();
    void LoadScene(engine::Guid scene);
    void OnBakedEntitiesRegistered();

    std::string_view AddressOrFallback(std::string_view address, const std::type_info& type) const;
    static void LogLoaded(std::string_view address, const std::type_info& type);
    static void LogFailed(std::string_view address);

    std::string m_catalogName;
    Ptr<engine::AssetCatalog> m_catalog;
    std::optional<engine::ContentScene> m_ecsScene;
    Weak<CoroutineHost> m_coroutineHost;
    Action m_finishedCallback;
    float m_currentProgress = 0;
    AddressableLoadingState m_loadingState = AddressableLoadingState::Idle;
};

}  // namespace Tolvex
