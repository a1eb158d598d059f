#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class Archive;

/// A change of state. It is taken once everything that it names holds: a trigger, an exit time or both.
struct AnimatorTransition {
    std::string to;
    /// The length of the cross-fade, in seconds.
    float duration = 0;
    /// Taking the transition resets it.
    std::string trigger = {};
    /// In lengths of the state's clip: 1 is its end.
    std::optional<float> exitTime = {};

    void Serialize(Archive& archive);
};

struct AnimatorState {
    std::string name;
    /// The clip's address. A state without a clip shows the rest pose, and counts as one second long.
    std::string clip = {};
    /// The name under which `Animator::SetOverride` replaces the clip.
    std::string slot = {};
    float speed = 1;
    /// A float parameter by which the speed is multiplied.
    std::string speedParameter = {};
    std::vector<AnimatorTransition> transitions = {};

    void Serialize(Archive& archive);
};

/// A controller as a content tool fills it in. It is the whole of a ".controller" file, in JSON.
struct ControllerDescription {
    /// A state answers to its name alone, and to this name, a dot and its name.
    std::string layer = "main";
    /// The first is the one in which an animator starts.
    std::vector<AnimatorState> states;
    /// Taken from any state, and tried before the state's own. Each needs a trigger.
    std::vector<AnimatorTransition> anyStateTransitions;
    /// The float parameters with their starting values.
    std::map<std::string, float, std::less<>> floats;

    void Serialize(Archive& archive);
};

/// The states of an `Animator` and the ways between them.
class AnimatorController : public Object {
public:
    static constexpr std::string_view EXTENSION = ".controller";
    static Ptr<AnimatorController> Decode(const AssetFile& file);

    /// Loads the clips. Raises `FormatError` for a name that is given twice or that leads nowhere.
    AnimatorController(ControllerDescription description, AssetSource& assets);

    const ControllerDescription& Description() const { return m_description; }

    /// Null for an unknown name.
    const AnimatorState* FindState(std::string_view name) const;
    /// Null for a state without one.
    AnimationClip* ClipOf(const AnimatorState& state) const;

private:
    void CheckState(const AnimatorState& state) const;
    void CheckTransition(const AnimatorTransition& transition) const;

    ControllerDescription m_description;
    std::map<std::string, Ptr<AnimationClip>> m_clipsByAddress;
};

}  // namespace engine
