/*
 * Moves a state machine into and out of the track editor state and checks what the state does to
 * the camera, the tagged entities and the measured air times. The fixture supplies the origin
 * prefab that entering the state instantiates, and switching to the empty state is how the tests
 * leave the editor. While active, the state listens for air time messages and writes them to the
 * spots they name.
 */
#include <gtest/gtest.h>

#include "engine/entities/Transforms.h"
#include "engine/graphics/Camera.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/states/State.h"
#include "framework/levels/model/LevelPackage.h"
#include "game/hometrack/editor/EditorState.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/states/LevelState.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// Does nothing itself; changing to it makes the machine leave the editor.
struct Idle : State {};

class EditorStateTest : public testing::Test {
protected:
    EditorStateTest() {
        // The editor's origin: a template whose linked group holds a second, disabled member.
        engine::EntityManager& entities = Ecs::Entities();
        const engine::Entity origin = entities.Create("proto/editor_origo");
        const engine::Entity marker = entities.Create("proto/editor_origo/marker");
        for (const engine::Entity e : {origin, marker}) {
            entities.Add<engine::LocalTransform>(e);
            entities.Add(e, engine::LocalToWorld{float4x4(1)});
            entities.Add<engine::Template>(e);
        }
        entities.Add<engine::Disabled>(marker);
        // The linked group lists the root itself as well as the marker, so that both are copied
        // together.
        entities.Buffer<engine::LinkedEntity>(origin).push_back({origin});
        entities.Buffer<engine::LinkedEntity>(origin).push_back({marker});
        App::PrefabManager().AddPrefab(EditorState::ORIGIN_PREFAB, origin);
    }

    // Disabled entities have to be asked for, or the origin's marker would be missing from the
    // count.
    size_t Tagged() { return Ecs::Entities().Query<EditorTag>().IncludeDisabled().Entities().size(); }

    Testing::TestApp app;
    Ptr<StateMachine> machine = New<StateMachine>();
};

TEST_F(EditorStateTest, EnteringSetsUpTheSceneAndLeavingRemovesEveryTaggedEntity) {
    // The state is built without a level, so Level gives null, and entering it must work all the
    // same.
    auto editor = New<TrackEditorState>(nullptr, "Levels/edited");
    EXPECT_EQ(editor->Level(), nullptr);
    EXPECT_EQ(editor->SavePath(), "Levels/edited");
    EXPECT_EQ(editor->CameraEditPosition(), float3(0, 16, -28));
    // Both camera settings are given other values first, so the checks after entering prove that
    // the state set them.
    App::CameraManager().Camera().fieldOfView = 35;
    App::CameraManager().Camera().clear = engine::CameraClear::SOLID_COLOR;

    machine->ChangeState(editor);
    EXPECT_EQ(App::CameraManager().Camera().fieldOfView, EditorState::FIELD_OF_VIEW);
    EXPECT_EQ(App::CameraManager().Camera().clear, engine::CameraClear::SKYBOX);
    EXPECT_EQ(Tagged(), 2u) << "the origin and its disabled linked member";

    // Whatever else the editing scene tags goes too, disabled or not.
    const engine::Entity extra = Ecs::Entities().Create();
    Ecs::Entities().Add<EditorTag>(extra);
    Ecs::Entities().Add<engine::Disabled>(extra);
    // The tag alone decides what is removed, so this entity has to outlive the editor.
    const engine::Entity untagged = Ecs::Entities().Create();

    machine->ChangeState(New<Idle>());
    EXPECT_EQ(Tagged(), 0u);
    EXPECT_FALSE(Ecs::Entities().Exists(extra));
    EXPECT_TRUE(Ecs::Entities().Exists(untagged));

    // No longer listening: a late message changes nothing.
    const engine::Entity spot = Ecs::Entities().Create();
    Ecs::Entities().Add(spot, AirSpotData{1});
    MessageManager::SubmitMessage(SpotAirtimeMessage(spot, 4));
    // The spot keeps its 1; the message's 4 would show if the state still listened.
    EXPECT_EQ(Ecs::Entities().Get<AirSpotData>(spot).airTime, 1);
}

TEST_F(EditorStateTest, TheLastMeasuredAirTimeWinsAndANewOneArrivesAtTheEndOfTheStep) {
    auto editor = New<TrackEditorState>(nullptr, "Levels/edited");
    machine->ChangeState(editor);
    engine::EntityManager& entities = Ecs::Entities();
    const engine::Entity built = entities.Create();
    entities.Add(built, AirSpotData{1.35f});
    const engine::Entity bare = entities.Create();

    // The measured 0.8 replaces the built 1.35 although it is lower, and 2.5 then replaces 0.8; a
    // maximum would have kept 1.35 and an average would have given 1.65.
    MessageManager::SubmitMessage(SpotAirtimeMessage(built, 0.8f));
    EXPECT_FLOAT_EQ(entities.Get<AirSpotData>(built).airTime, 0.8f) << "updated at once";
    MessageManager::SubmitMessage(SpotAirtimeMessage(built, 2.5f));
    EXPECT_FLOAT_EQ(entities.Get<AirSpotData>(built).airTime, 2.5f) << "no maximum, no averaging";

    // A spot without the component cannot simply be overwritten: adding it is queued in the
    // end-of-simulation commands.
    MessageManager::SubmitMessage(SpotAirtimeMessage(bare, 1.1f));
    EXPECT_FALSE(entities.Has<AirSpotData>(bare)) << "added when the step's commands play back";
    // No frame runs in this test, so the queue is played back by hand.
    Ecs::World().EndSimulationCommands().Playback(entities);
    ASSERT_TRUE(entities.Has<AirSpotData>(bare));
    EXPECT_FLOAT_EQ(entities.Get<AirSpotData>(bare).airTime, 1.1f);
    machine->ChangeState(New<Idle>());
}

}  // namespace
}  // namespace Scrimlands
