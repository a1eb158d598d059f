#include "engine/files/Files.h"
#include "engine/serialization/Json.h"
#include "engine/skeletal/Skeleton.h"

namespace Scrimlands {
namespace {

/// The game's finger as it is built, posed at the moment of its tap.
struct PosedFinger {
    explicit PosedFinger(std::string_view animation) {
        const auto path = engine::ProgramPath().parent_path().parent_path() / "content" / "resources" /
                          "tutorialfinger" / "tutorial_finger_skeletondata.skeleton";
        skeleton = std::make_unique<engine::Skeleton>(std::make_shared<engine::SkeletonData>(
            engine::SkeletonData::Parse(engine::Json::Parse(engine::ReadTextFile(path)))));
        state.SetAnimation(0, *skeleton->Data().FindAnimation(animation), true);
        state.Update(TAP_SECONDS);
        state.Apply(*skeleton);
        skeleton->UpdateWorldTransform();
    }

    float2 Tip() const { return skeleton->FindBone("ring")->WorldPosition(); }

    /// The middle of the hand's picture.
    float2 Hand() const {
        const engine::Bone& bone = *skeleton->FindBone("hand");
        for (const engine::Slot& slot : skeleton->Slots())
            if (slot.data->name == "hand" && slot.attachment)
                return float2(bone.world * slot.attachment->placement.Matrix() * float3(0, 0, 1));
        ADD_FAILURE() << "the finger has no hand";
        return bone.WorldPosition();
    }

    /// When the finger touches down.
    static constexpr float TAP_SECONDS = 0.35f;
    std::unique_ptr<engine::Skeleton> skeleton;
    engine::SkeletonAnimationState state;
};

TEST(TutorialFingerSkeleton, TheFingerFromTheTopRightReachesInFromTheSideNotOverTheCaption) {
    // The lobby's trick and piece fingers tap the top right of a control whose caption stands on its top edge: the
    // hand comes in from the right and rises less than one in two, so that it stays off the caption.
    const PosedFinger finger("tap_bottom_left");
    const float2 reach = finger.Hand() - finger.Tip();
    EXPECT_GT(reach.x, 0) << "the hand is on the right of its tip";
    EXPECT_LT(reach.y, reach.x / 2) << "the hand rises over the caption: " << reach.x << " " << reach.y;
}

}  // namespace
}  // namespace Scrimlands
