#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace engine {

struct AnimatorDescription {
    static constexpr std::string_view TYPE = "Animator";

    /// The controller's address.
    std::string controller;

    void Serialize(Archive& archive);
};

/// Plays the states of a controller on the tree below its object. The events of the current state's clip go to
/// `OnClipEvent` of the object's behaviours. Disabled, it leaves the bones to others.
class Animator : public Behaviour {
public:
    /// Starts afresh in the controller's first state.
    void SetController(Ptr<AnimatorController> controller);

    /// Cuts to a state. Without a time, given in lengths of its clip, a state that is already playing plays on.
    /// An unknown name is logged and changes nothing.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    /// Fades to the start of a state from whatever shows now.
    void CrossFade(std::string_view state, float seconds);

    bool HasState(std::string_view state) const;
    /// The state that is playing or being faded to, without the layer's name.
    std::string_view CurrentState() const;
    /// How far that state has played, in lengths of its clip. It goes on past 1.
    float NormalizedTime() const { return m_current.normalizedTime; }
    bool IsInTransition() const { return m_fade.has_value(); }

    /// Scales the time of clips and fades.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Zero for a parameter that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }

    /// A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name) { m_triggers.emplace(name); }
    void ResetTrigger(std::string_view name) { m_triggers.erase(std::string(name)); }

    /// Makes the states of a slot play another clip, in this animator only. Null puts their own back.
    void SetOverride(std::string_view slot, Ptr<AnimationClip> clip);

    /// Advances and poses the bones now. The scene does so every frame; zero seconds only poses them.
    void Update(float deltaTime);

    void Load(Archive& archive) override;

protected:
    void OnAnimate(float deltaTime) override { Update(deltaTime); }

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float normalizedTime = 0;
    };

    /// What is being faded from: a state that plays on or, when a fade was interrupted, the pose that it had reached.
    struct Fade {
        std::variant<Playback, Pose> source;
        float duration;
        float elapsed = 0;
    };

    const AnimatorState* FindOrWarn(std::string_view state) const;
    AnimationClip* ClipOf(const AnimatorState& state) const;
    void FadeTo(const AnimatorState& state, float seconds);
    bool TakeTransition(const std::vector<AnimatorTransition>& transitions);
    void Advance(Playback& playback, float seconds) const;
    void AdvanceFade(float seconds);
    Pose PoseOf(const Playback& playback);
    Pose CurrentPose();
    void RaiseEvents(const AnimationClip& clip, float from, float to);

    Ptr<AnimatorController> m_controller;
    std::map<std::string, Ptr<AnimationClip>, std::less<>> m_overrides;
    std::map<std::string, float, std::less<>> m_floats;
    std::set<std::string, std::less<>> m_triggers;
    float m_speed = 1;
    Playback m_current;
    std::optional<Fade> m_fade;
    PoseBinding m_binding;
};

}  // namespace engine
