#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TemplateDescription.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsData.h"
#include "framework/app/physics/PhysicsManager.h"
#include "game/riders/PlayerSystem.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/runs/scoring/BoostData.h"
#include "game/runs/scoring/RunScoring.h"
#include "support/engine/LogCapture.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/PhysicsScene.h"
#include "support/engine/TestEngine.h"

namespace Scrimlands::Testing {

/// A run that keeps count of what the rider reports, and records the ghost's events in a list.
class TestRun : public RiderRun {
public:
    struct Event {
        int key;
        std::string text;
        float value = 0;
    };

    int RunTicks() const override { return ticks; }
    float FinishX() const override { return finishX; }
    int Score() const override { return score; }
    bool IsPaused() const override { return paused; }

    void InAir() override { Count("InAir"); }
    void OnGround(float airTime) override {
        Count("OnGround");
        if (airTime > 0) airTimes.push_back(airTime);
    }
    void StartManual(float2, bool noseManual) override {
        Count("StartManual");
        noseManuals.push_back(noseManual);
    }
    void EndManual() override { Count("EndManual"); }
    void StartGrind(float2) override { Count("StartGrind"); }
    void EndGrind() override { Count("EndGrind"); }
    void StartSlide(float2) override { Count("StartSlide"); }
    void EndSlide() override { Count("EndSlide"); }
    void BackFlipDone() override { Count("BackFlipDone"); }
    void FrontFlipDone() override { Count("FrontFlipDone"); }
    void SetActiveSpot(engine::Entity spot) override {
        Count("SetActiveSpot");
        activeSpot = spot;
    }
    void SetActiveGrindSpot(engine::Entity spot) override {
        Count("SetActiveGrindSpot");
        activeGrindSpot = spot;
    }
    void CompleteTrick() override { Count("CompleteTrick"); }
    AirTrickStart StartAirTrick() override {
        Count("StartAirTrick");
        return airTrick;
    }
    Ptr<Trick> StartVaultTrick() override { return nullptr; }
    Ptr<Trick> InitGrind() override {
        Count("InitGrind");
        return grindTrick;
    }
    void Fail(BailCause cause) override { Count("Fail"), failCause = cause; }
    void CompleteCombo() override { Count("CompleteCombo"); }
    void Finish() override { Count("Finish"); }

    void RecordEvent(int key) override { events.push_back({key, {}}); }
    void RecordEvent(int key, float parameter) override { events.push_back({key, {}, parameter}); }
    void RecordEvent(int key, std::string_view parameter) override { events.push_back({key, std::string(parameter)}); }
    void RecordCrossFade(std::string_view state, float duration) override {
        events.push_back({17, std::string(state), duration});
    }

    int Calls(const std::string& name) const {
        const auto found = calls.find(name);
        return found == calls.end() ? 0 : found->second;
    }

    int ticks = 0;
    float finishX = 1e6f;
    int score = 0;
    bool paused = false;
    AirTrickStart airTrick;
    Ptr<Trick> grindTrick;
    engine::Entity activeSpot, activeGrindSpot;
    BailCause failCause = BailCause::UNKNOWN;
    std::vector<float> airTimes;
    /// The nose flag of each manual that started.
    std::vector<bool> noseManuals;
    std::vector<Event> events;
    std::map<std::string, int> calls;

private:
    void Count(const std::string& name) { ++calls[name]; }
};

/// Assets from memory, and ragdolls made by the test.
class TestSurroundings : public RiderSurroundings {
public:
    explicit TestSurroundings(Ptr<::Testing::MemoryAssets> assets) : m_assets(std::move(assets)) {}

    Ptr<engine::SceneTemplate> LoadRig(const std::string& address) override {
        return m_assets->Load<engine::SceneTemplate>(address);
    }
    Ptr<engine::AnimationClip> LoadClip(const std::string& path) override {
        return m_assets->Load<engine::AnimationClip>(path);
    }
    engine::Entity InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) override;
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void PlayLoop(const std::string& path, const std::string& instance) override {
        loops.push_back(path + " " + instance);
    }
    void StopLoop(const std::string& path) override { stoppedLoops.push_back(path); }
    void SetLoopParameter(const std::string&, const std::string&, const std::string& name, float value) override {
        if (name == "run_state") runStates.push_back(int(value));
    }
    void MuffleMusic() override { musicMuffled = true; }

    std::vector<std::string> sounds;
    std::vector<std::string> loops;
    std::vector<std::string> stoppedLoops;
    /// Each "run_state" that was sent.
    std::vector<int> runStates;
    bool musicMuffled = false;

private:
    Ptr<::Testing::MemoryAssets> m_assets;
};

/// An engine with the physics, the bridge and the riders' systems, a small BMX rig, and ground of separate meshes.
class RiderTest : public testing::Test {
protected:
public:
    static constexpr std::string_view CONTROLLER = "Rigs/bmx.controller";

protected:
    RiderTest();
    ~RiderTest() override;

    /// Lets the rider go live: the systems drive it from the next step on.
    Ptr<BmxPlayer> CreateLiveBmx(float3 position);
    /// Ground that the riders' systems know as terrain.
    std::vector<engine::Entity> AddGround(const std::vector<float2>& profile);
    /// A rail along x whose top is at `top`.
    engine::Entity AddRail(float fromX, float toX, float top);

    void Step(int count = 1);
    PlayerInput& Input() { return Tolvex::GetSingletonData<PlayerInput>(entities); }
    PlayerSystemState& State(const IPlayer& player) { return entities.Get<PlayerSystemState>(player.PlayerEntity()); }
    engine::PhysicsVelocity& Velocity(const IPlayer& player) {
        return entities.Get<engine::PhysicsVelocity>(player.PlayerEntity());
    }
    float3 Position(const IPlayer& player) {
        return entities.Get<engine::LocalTransform>(player.PlayerEntity()).position;
    }
    /// Runs the rider's system once on the body as it is, without the physics step after it, which would change the
    /// velocity that the system wrote.
    template <class System>
    void UpdateOnce(const IPlayer& player) {
        const engine::Entity body = player.PlayerEntity();
        PlayerSystemData data(body, Input(), State(player), entities.Get<engine::LocalTransform>(body),
                              Velocity(player), entities.Get<engine::PhysicsMass>(body),
                              entities.TryGetBuffer<TriggerData>(body));
        host.World().FindSystem<System>()->OnUpdatePlayer(data);
    }
    /// Turns the rider upside down 2.5 above the ground, without spin, and rides until it has failed, for at most 120
    /// steps.
    void CrashUpsideDown(const IPlayer& player);
    /// The wheels that touched something in the last physics step.
    int WheelsDown(const BmxPlayer& player);
    bool IsDriven() { return Tolvex::GetSingletonData<ActivePlayer>(entities).playerEntity != engine::Entity(); }

    ::Testing::TestEngine host;
    ::Testing::LogCapture log;
    engine::EntityManager& entities = host.World().Entities();
    Ptr<::Testing::MemoryAssets> assets = New<::Testing::MemoryAssets>(host.Behaviours());
    Ptr<Tolvex::PhysicsManager> physics;
    Ptr<TestRun> run = New<TestRun>();
    Ptr<TestSurroundings> surroundings = New<TestSurroundings>(assets);
    /// Made once the bridge has given the world its physics.
    std::optional<::Testing::PhysicsScene> scene;
};

}  // namespace Scrimlands::Testing
