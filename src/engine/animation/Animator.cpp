#include "engine/animation/Animator.h"

#include "engine/log/Log.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

void AnimatorDescription::Serialize(Archive& archive) {
    archive("controller", controller);
}

void Animator::Load(Archive& archive) {
    AnimatorDescription description;
    archive.Value(description);
    SetController(AssetsOf(archive).Require<AnimatorController>(description.controller));
}

void Animator::SetController(Ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    m_current = {&m_controller->Description().states.front()};
    m_fade.reset();
    m_floats = m_controller->Description().floats;
    m_triggers.clear();
}

void Animator::Play(std::string_view name, std::optional<float> normalizedTime) {
    const AnimatorState* state = FindOrWarn(name);
    if (!state) return;
    if (normalizedTime || state != m_current.state) m_current = {state, normalizedTime.value_or(0)};
    m_fade.reset();
}

void Animator::CrossFade(std::string_view name, float seconds) {
    if (const AnimatorState* state = FindOrWarn(name)) FadeTo(*state, seconds);
}

bool Animator::HasState(std::string_view state) const {
    return m_controller && m_controller->FindState(state);
}

std::string_view Animator::CurrentState() const {
    return m_current.state ? m_current.state->name : std::string_view();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = m_floats.find(name);
    return found == m_floats.end() ? 0 : found->second;
}

void Animator::SetOverride(std::string_view slot, Ptr<AnimationClip> clip) {
    // A clip that is showing is frozen, not swapped under the eye, for the fade that is about to follow.
    if (m_current.state && m_current.state->slot == slot) m_fade = Fade{m_binding.Applied(), 0};
    m_overrides[std::string(slot)] = std::move(clip);
}

void Animator::Update(float deltaTime) {
    if (!m_controller) return;
    if (!TakeTransition(m_controller->Description().anyStateTransitions)) TakeTransition(m_current.state->transitions);

    const float from = m_current.normalizedTime;
    Advance(m_current, deltaTime * m_speed);
    AdvanceFade(deltaTime * m_speed);
    m_binding.Apply(CurrentPose());
    if (const Ptr<AnimationClip> clip = ClipOf(*m_current.state)) RaiseEvents(*clip, from, m_current.normalizedTime);
}

const AnimatorState* Animator::FindOrWarn(std::string_view name) const {
    const AnimatorState* state = m_controller ? m_controller->FindState(name) : nullptr;
    if (!state) LogWarning(fmt::format("The animator of \"{}\" has no state \"{}\"", Owner().Name(), name));
    return state;
}

AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    const auto replaced = m_overrides.find(state.slot);
    return replaced != m_overrides.end() && replaced->second ? replaced->second.Get() : m_controller->ClipOf(state);
}

void Animator::FadeTo(const AnimatorState& state, float seconds) {
    if (seconds <= 0) {
        m_fade.reset();
    } else if (m_fade) {
        m_fade = Fade{m_binding.Applied(), seconds};
    } else {
        m_fade = Fade{m_current, seconds};
    }
    m_current = {&state};
}

bool Animator::TakeTransition(const std::vector<AnimatorTransition>& transitions) {
    const auto open = std::ranges::find_if(transitions, [&](const AnimatorTransition& transition) {
        return (transition.trigger.empty() || m_triggers.contains(transition.trigger)) &&
               (!transition.exitTime || m_current.normalizedTime >= *transition.exitTime);
    });
    if (open == transitions.end()) return false;
    ResetTrigger(open->trigger);
    FadeTo(*m_controller->FindState(open->to), open->duration);
    return true;
}

void Animator::Advance(Playback& playback, float seconds) const {
    const AnimatorState& state = *playback.state;
    const AnimationClip* clip = ClipOf(state);
    const float speed = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    const float step = seconds * speed / (clip ? clip->Length() : 1);
    if (std::isfinite(step)) playback.normalizedTime += step;
}

void Animator::AdvanceFade(float seconds) {
    if (!m_fade) return;
    if (auto* playback = std::get_if<Playback>(&m_fade->source)) Advance(*playback, seconds);
    m_fade->elapsed += std::abs(seconds);
    if (!(m_fade->elapsed < m_fade->duration)) m_fade.reset();
}

Pose Animator::PoseOf(const Playback& playback) {
    AnimationClip* clip = ClipOf(*playback.state);
    if (!clip) return {};
    const float time = playback.normalizedTime;
    const float phase = clip->IsLooping() ? glm::fract(time) : std::clamp(time, 0.0f, 1.0f);
    return m_binding.Sample(Owner(), *clip, phase * clip->Length());
}

Pose Animator::CurrentPose() {
    Pose target = PoseOf(m_current);
    if (!m_fade) return target;
    const auto* playback = std::get_if<Playback>(&m_fade->source);
    const Pose source = playback ? PoseOf(*playback) : std::get<Pose>(m_fade->source);
    return m_binding.Blend(source, target, m_fade->elapsed / m_fade->duration);
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    // An event is raised once in an update, however many rounds of a loop that covers.
    for (const ClipEvent& event : clip.Events()) {
        const float phase = event.time / clip.Length();
        const float next = clip.IsLooping() ? std::ceil(from - phase) + phase : phase;
        if (next < from || next >= to || IsDestroyed()) continue;
        for (const Ptr<Behaviour>& behaviour : std::vector(Owner().Behaviours())) behaviour->OnClipEvent(event.name);
    }
}

}  // namespace engine
