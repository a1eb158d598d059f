#include "engine/animation/AnimatorController.h"

#include "engine/serialization/Archive.h"

namespace engine {

void AnimatorTransition::Serialize(Archive& archive) {
    archive("to", to)("duration", duration)("trigger", trigger)("exitTime", exitTime);
}

void AnimatorState::Serialize(Archive& archive) {
    archive("name", name)("clip", clip)("slot", slot)("speed", speed)("speedParameter", speedParameter);
    archive("transitions", transitions);
}

void ControllerDescription::Serialize(Archive& archive) {
    archive("layer", layer)("states", states)("anyStateTransitions", anyStateTransitions)("floats", floats);
}

Ptr<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
    return New<AnimatorController>(Read<ControllerDescription>(Json::Parse(AsText(file.bytes))), file.source);
}

AnimatorController::AnimatorController(ControllerDescription description, AssetSource& assets)
    : m_description(std::move(description)) {
    if (m_description.states.empty()) throw FormatError("the controller has no state");
    for (const AnimatorState& state : m_description.states) {
        CheckState(state);
        if (!state.clip.empty()) m_clipsByAddress[state.clip] = assets.Require<AnimationClip>(state.clip);
    }
    for (const AnimatorTransition& transition : m_description.anyStateTransitions) {
        CheckTransition(transition);
        if (transition.trigger.empty()) throw FormatError("a transition from any state has no trigger");
    }
}

void AnimatorController::CheckState(const AnimatorState& state) const {
    if (FindState(state.name) != &state) throw FormatError(fmt::format("the state \"{}\" is given twice", state.name));
    if (!state.speedParameter.empty() && !m_description.floats.contains(state.speedParameter)) {
        throw FormatError(fmt::format("there is no parameter \"{}\"", state.speedParameter));
    }
    for (const AnimatorTransition& transition : state.transitions) CheckTransition(transition);
}

void AnimatorController::CheckTransition(const AnimatorTransition& transition) const {
    if (!FindState(transition.to)) throw FormatError(fmt::format("there is no state \"{}\"", transition.to));
    if (transition.trigger.empty() && !transition.exitTime) {
        throw FormatError(fmt::format("a transition to \"{}\" has neither trigger nor exit time", transition.to));
    }
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const std::string prefix = m_description.layer + '.';
    const auto found = std::ranges::find_if(m_description.states, [&](const AnimatorState& state) {
        return state.name == name || (name.starts_with(prefix) && state.name == name.substr(prefix.size()));
    });
    return found == m_description.states.end() ? nullptr : &*found;
}

AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) const {
    const auto found = m_clipsByAddress.find(state.clip);
    return found == m_clipsByAddress.end() ? nullptr : found->second.Get();
}

}  // namespace engine
