/*
 * Builds a level in delayed steps and takes it down again. CreateLevel shows the loading screen
 * and starts the chain: InstantiateLevel makes the voxel volumes and the level, AnnounceLevel
 * tells the listeners, and FinishCreation hides the screen. Each step carries the number of its
 * creation and stops if m_creation has moved on, which is how Reset and OnExit call off a build
 * halfway.
 */
#include "game/runs/states/LevelState.h"

#include "engine/entities/World.h"
#include "framework/app/Log.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/levels/model/LevelPackage.h"
#include "framework/levels/model/VoxelFeature.h"
#include "framework/levels/voxels/VoxelVolume.h"
#include "framework/levels/voxels/VoxelVolumeSystem.h"
#include "game/riders/world/WorldGrid.h"
#include "game/runs/level/Level.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

constexpr int CHUNK_SIZE = 10;
constexpr int CHUNK_RESOLUTION = 20;
constexpr uint8_t LAYER_COUNT = 3;
constexpr float LAYER_FRICTION = 0.9f;
constexpr float LAYER_RESTITUTION = 0.5f;
constexpr float LAYER_SURFACE = 0.5f;
// Needs a path for every layer: if LAYER_COUNT is raised without adding one, the array still
// compiles and the new entry is a null pointer.
constexpr std::array<const char*, LAYER_COUNT> LAYER_MATERIALS{
    "RemoteAssets/GeneralAssets/VoxelLayerMaterials/Layer0Material.mat",
    "RemoteAssets/GeneralAssets/VoxelLayerMaterials/Layer1Material.mat",
    "RemoteAssets/GeneralAssets/VoxelLayerMaterials/Layer2Material.mat",
};
/// Only the top layer keeps the corners of all its materials square.
constexpr std::array<uint8_t, LAYER_COUNT> LAYER_HARD_EDGES{0, 0, 255};

// Replaces only NONE, so a sport that has already been chosen stays.
void DefaultSport() {
    if (Game::SelectedSport() == Sport::NONE) Game::Instance().ChangeSport(Sport::BMX);
}

}  // namespace

LevelState::LevelState(std::optional<Scrimlands::LevelInfo> levelInfo, Ptr<Tolvex::LevelPackage> levelPackage)
    : m_levelInfo(std::move(levelInfo)), m_levelPackage(std::move(levelPackage)) {
    StartupUI().SetLoadingBarText("downloading scrimland");
    DefaultSport();
}

LevelState::LevelState(const std::string& levelId)
    : m_levelInfo(Game::LevelManager().GetLevelInfo<Scrimlands::LevelInfo>(levelId)),
      m_levelPackage(Game::LevelManager().GetLevelPackage(levelId)) {
    DefaultSport();
}

void LevelState::OnEnter() {
    State::OnEnter();
    if (Scrimlands::RootState* root = Game::RootState()) root->SetLevelState(this);
    const ContentLoadingParameters parameters{.IsJam = false, .SportType = Game::SelectedSport()};
    // The parameters are local, but CreateLevel copies them before it returns and its delayed
    // steps do not use the pointer.
    CreateLevel(&parameters);
    WorldGridSystem::Ensure(App::World());
}

void LevelState::CreateLevel(const ContentLoadingParameters* parameters) {
    Game::Instance().PreventAutoPerf(true);
    VoxelFeature::ClearFeatureDatas();
    Log::Info("Creating level");
    if (m_level) {
        Log::Error("level already created");
        return;
    }
    // Without parameters the level is built with no loading screen being shown.
    if (parameters) {
        StartupUI().ShowUI();
        StartupUI().EnableContentLoadingElement(std::any(*parameters));
    }
    m_creationPending = true;
    // Marks the steps that belong to this creation. If number 4 is waiting and CancelCreation
    // raises m_creation to 5, the step for 4 sees the difference and returns.
    const int creation = ++m_creation;
    After(CREATION_STEP_DELAY, [weak = Weak<LevelState>(this), creation] {
        if (LevelState* state = weak.Get()) state->InstantiateLevel(creation);
    });
}

void LevelState::InstantiateLevel(int creation) {
    if (creation != m_creation) return;
    m_stopwatchStart = App::RealtimeSinceStartup();
    CreateMarchingCubesVolumes();
    m_level = Game::LevelManager().InstantiateLevel<Scrimlands::Level>(m_levelPackage);
    // The difference is multiplied by 1000 and cut to a whole number, so 0.25 is logged as 250.
    Log::Warning(
        fmt::format("level instantation time: {}", int64_t((App::RealtimeSinceStartup() - m_stopwatchStart) * 1000)));
    m_stopwatchStart = App::RealtimeSinceStartup();
    After(CREATION_STEP_DELAY, [weak = Weak<LevelState>(this), creation] {
        if (LevelState* state = weak.Get()) state->AnnounceLevel(creation);
    });
}

void LevelState::AnnounceLevel(int creation) {
    if (creation != m_creation) return;
    Log::Info("level instantiated");
    OnLevelInitialized.Raise(*this);
    // Listeners are called for one level only; whoever wants to hear of the next one has to
    // subscribe again.
    OnLevelInitialized.Clear();
    // Passes on its own number, not m_creation, so if a listener cancels the creation during the
    // event, FinishCreation still stops.
    After(CREATION_STEP_DELAY, [weak = Weak<LevelState>(this), creation] {
        if (LevelState* state = weak.Get()) state->FinishCreation(creation);
    });
}

void LevelState::FinishCreation(int creation) {
    if (creation != m_creation) return;
    StartupUI().HideUI();
    m_creationPending = false;
    Game::Instance().PreventAutoPerf(false);
}

void LevelState::CancelCreation() {
    // Raised even when nothing is pending, which does no harm, as the next creation takes a new
    // number anyway.
    ++m_creation;
    if (!m_creationPending) return;
    // The steps that would have ended the creation will not run: end it here.
    m_creationPending = false;
    StartupUI().HideUI();
    Game::Instance().PreventAutoPerf(false);
}

// Only clears the old level and stores the new data; CreateLevel has to be called to build it.
// Pending steps are cancelled first, so none of them can instantiate the new package by itself.
void LevelState::Reset(std::optional<Scrimlands::LevelInfo> levelInfo, Ptr<Tolvex::LevelPackage> levelPackage) {
    CancelCreation();
    DestroyLevel();
    m_levelInfo = std::move(levelInfo);
    m_levelPackage = std::move(levelPackage);
}

void LevelState::Reset(const std::string& levelId) {
    auto info = Game::LevelManager().GetLevelInfo<Scrimlands::LevelInfo>(levelId);
    auto package = Game::LevelManager().GetLevelPackage(levelId);
    DefaultSport();
    Reset(std::move(info), std::move(package));
}

void LevelState::OnExit() {
    State::OnExit();
    CancelCreation();
    DestroyLevel();
    Log::Info("exiting Level State");
    if (Scrimlands::RootState* root = Game::RootState()) {
        // Another level state may have registered itself by now, and its entry must not be
        // cleared.
        if (root->CurrentLevelState() == this) root->SetLevelState(nullptr);
    }
    OnExitState.Raise();
}

// The layers share their surface, collider and friction values and differ in index, tag, material
// and hard edges. With the geometric mean, friction 0.9 against a body with 0.4 gives the root of
// 0.36, which is 0.6.
void LevelState::CreateMarchingCubesVolumes() {
    VoxelVolume& volume = Game::VoxelVolumeSystem().CreateVoxelVolume(std::string(Game::MARCHING_CUBES_VOLUME_ID_TRACK),
                                                                      CHUNK_SIZE, CHUNK_RESOLUTION, LAYER_COUNT);
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        LayerDescription description;
        description.m_layer = layer;
        description.m_surface = LAYER_SURFACE;
        description.m_colliderType = VoxelMeshColliderType::Full;
        description.m_physicsMaterial.collisionResponse = engine::CollisionResponse::COLLIDE;
        description.m_physicsMaterial.friction = LAYER_FRICTION;
        description.m_physicsMaterial.restitution = LAYER_RESTITUTION;
        description.m_physicsMaterial.frictionCombine = engine::CombinePolicy::GEOMETRIC_MEAN;
        description.m_physicsMaterial.restitutionCombine = engine::CombinePolicy::GEOMETRIC_MEAN;
        description.m_physicsMaterial.customTags = uint8_t(layer);
        description.m_collisionFilter = engine::CollisionFilter{};
        description.m_batchMaterialID = App::MaterialMeshManager().LoadMaterial(LAYER_MATERIALS[layer]);
        description.m_hardEdgeMaterials = LAYER_HARD_EDGES[layer];
        volume.Description().SetLayerDescription(layer, description);
    }
}

// May be called with no level or no grid. The grid is cleared whenever it exists, the volumes only
// along with a level. Emptying m_level at the end is what lets CreateLevel build again.
void LevelState::DestroyLevel() {
    if (auto* grid = App::World().FindSystem<WorldGridSystem>()) grid->DestroyGrid();
    if (m_level) {
        Game::LevelManager().DestroyLevelInstance(*m_level);
        Game::LevelManager().InvalidateLevelPrefabCache();
        Game::VoxelVolumeSystem().DestroyVoxelVolumes();
    }
    m_level = {};
}

}  // namespace Scrimlands
