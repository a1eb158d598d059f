#pragma once

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "game/riders/physics/PhysicsLayers.h"
#include "game/riders/support/RiderTest.h"
#include "game/riders/tutorial/RiderTutorial.h"
#include "game/runs/level/SpotComponents.h"

namespace Scrimlands::Testing {

/// A run that also knows whether it is in a slide, and counts missions.
class SlideRun : public TestRun {
public:
    bool InSlide() const override { return inSlide; }
    void StartSlide(float2 position) override {
        TestRun::StartSlide(position);
        inSlide = true;
    }
    void EndSlide() override {
        TestRun::EndSlide();
        inSlide = false;
    }
    void IncrementMission(std::string_view mission, int value, TrickStyle) override {
        missions[std::string(mission)] += value;
    }
    Ptr<Trick> StartVaultTrick() override {
        ++vaultRequests;
        return vaultTrick;
    }

    bool inSlide = false;
    int vaultRequests = 0;
    Ptr<Trick> vaultTrick;
    std::map<std::string, int> missions;
};

/// A run that counts the combos banked while, as in the game, they could still reach the score: before a bail and
/// before the finish.
class BankingRun : public SlideRun {
public:
    void CompleteCombo() override {
        SlideRun::CompleteCombo();
        if (Calls("Finish") == 0 && Calls("Fail") == 0) ++banked;
    }
    int banked = 0;
};

/// Surroundings in which the tutorial runs, at a chosen level, and whose prompts are kept.
class TutorialSurroundings : public TestSurroundings {
public:
    using TestSurroundings::TestSurroundings;

    int SportLevel() override { return level; }
    bool IsTutorialDisabled() override { return disabled; }
    void ShowPrompt(const TutorialPrompt& prompt) override { prompts.push_back(prompt); }

    int level = 1;
    bool disabled = false;
    std::vector<TutorialPrompt> prompts;
};

/// The skate and freerun riders, on the riders' test world, with volumes and a tutorial.
struct SportRiderTest : RiderTest {
    SportRiderTest() {
        run = slideRun;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(tutorialSurroundings));
        RiderTutorial::Install(entities);
    }
    ~SportRiderTest() override { RiderTutorial::SetTimeScale(1); }

    template <class T>
    Ptr<T> CreateLive(float3 position) {
        Ptr<T> player = T::Create(position, false);
        Tolvex::SetSingletonData(entities, ActivePlayer(*player));
        return player;
    }

    /// A trigger volume whose parent carries what it stands for.
    template <class Marker>
    engine::Entity AddVolume(float3 center, float3 size, PhysicsLayers layer, Marker marker) {
        const engine::Entity owner = entities.CreateWith(engine::LocalTransform(), engine::LocalToWorld(), marker);
        const auto box = ::Testing::PhysicsScene::Box(size, ::Testing::PhysicsScene::TRIGGER);
        box->SetFilter(LayerFilter(layer, PhysicsLayers::PLAYER));
        const engine::Entity volume = scene->AddStatic(box, center);
        entities.Add(volume, engine::Parent{owner});
        return owner;
    }
    engine::Entity AddTutorialVolume(float x, std::string id) {
        return AddVolume({x, 1, 0}, {1, 3, 3}, PhysicsLayers::FTUE_TRIGGER, FtueTriggerData{std::move(id)});
    }

    float TimeScale() const { return engine::Engine::Current().Time().TimeScale(); }
    float FixedStep() const { return engine::Engine::Current().Time().FixedDeltaTime(); }

    Ptr<SlideRun> slideRun = New<SlideRun>();
    Ptr<TutorialSurroundings> tutorialSurroundings = New<TutorialSurroundings>(assets);
};

}  // namespace Scrimlands::Testing
