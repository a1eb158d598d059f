#include "game/runs/ghosts/GhostPlayer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/App.h"
#include "game/riders/IPlayer.h"
#include "game/runs/ghosts/Interpolator.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

/// Below this opacity a ghost casts no shadow.
constexpr float SHADOW_OPACITY = 0.5f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// When the replay is over: at the recording's length, but no later than the last moment that it holds anything for,
/// and a fade out after it. A file from elsewhere may claim a length far beyond its last frame, which would keep a
/// ghost standing still in its place for hours.
float ReplayEnd(const GhostData& data) {
    float last = 0;
    const auto reach = [&](int parameter) {
        float time = 0;
        data.GetParameter(parameter, time);
        last = std::max(last, time);
    };
    for (int entry = 0; entry < data.EventCount(); ++entry)
        if (data.GetEventKey(entry) == GhostKeys::TIME) reach(data.GetEventParameterIndex(entry));
    for (int entry = 0; entry < data.ValueCount(); ++entry)
        if (data.GetValueKey(entry) == GhostKeys::TIME) reach(data.GetValueParameterIndex(entry));
    return std::min(data.Length(), last + GhostPlayer::FADE_OUT_TIME);
}

}  // namespace

GhostPlayer::GhostPlayer(Ptr<GhostData> data, Ptr<IPlayer> player)
    : m_ghostData(std::move(data)), m_player(std::move(player)), m_end(m_ghostData ? ReplayEnd(*m_ghostData) : 0) {
    m_updateLoop = New<UpdateLoop>("GhostPlayer", Bind(this, &GhostPlayer::Step));
}

void GhostPlayer::Step() {
    if (!m_play || !m_ghostData) return;
    const float step = App::FixedDeltaTime();
    Update(step);
    // A clock so far on that a step no longer moves it would never reach the end.
    if (m_time >= m_end || (step > 0 && m_time + step == m_time)) {
        m_play = false;
        OnCompleted.Raise();
    }
}

void GhostPlayer::Reset() {
    m_play = false;
    m_time = 0;
    m_nextEventIndex = 0;
    m_lastValueIndex = 0;
    m_heldLastFrame = false;
}

void GhostPlayer::Update(float deltaTime) {
    if (!m_play || !m_ghostData || !m_player) return;
    m_time = std::clamp(m_time + deltaTime, 0.0f, m_end);
    ApplyDueEvents();
    ApplyValues();
    m_inOutOpacity = Clamp01(m_time / FADE_IN_TIME) * Clamp01((m_end - m_time) / FADE_OUT_TIME);
    ApplyOpacity();
}

void GhostPlayer::ApplyDueEvents() {
    if (m_nextEventIndex < 0) return;
    const GhostData& data = *m_ghostData;
    const int start = std::exchange(m_nextEventIndex, -1);
    for (int entry = start; entry < data.EventCount(); ++entry) {
        const int key = data.GetEventKey(entry);
        const int parameter = data.GetEventParameterIndex(entry);
        if (key == GhostKeys::TIME) {
            float time = 0;
            data.GetParameter(parameter, time);
            if (time > m_time) {
                m_nextEventIndex = entry;
                return;
            }
        } else if (key == GhostKeys::SCORE) {
            data.GetParameter(parameter, m_score);
            OnScoreChanged.Raise(m_score);
        } else {
            m_player->ApplyEvent(key, parameter, data);
            if (key == GhostKeys::SET_PLAYER_VISUALS) MakeTranslucent();
        }
    }
}

float GhostPlayer::FrameTime(int entry) const {
    float time = 0;
    m_ghostData->GetParameter(m_ghostData->GetValueParameterIndex(entry), time);
    return time;
}

int GhostPlayer::NextFrame(int entry) const {
    const int count = m_ghostData->ValueCount();
    for (int next = entry + 1; next < count; ++next) {
        if (m_ghostData->GetValueKey(next) == GhostKeys::TIME) return next;
    }
    return count;
}

void GhostPlayer::ApplyValues() {
    const GhostData& data = *m_ghostData;
    const int count = data.ValueCount();
    if (m_lastValueIndex >= count || data.GetValueKey(m_lastValueIndex) != GhostKeys::TIME) return;

    int current = m_lastValueIndex;
    int next = NextFrame(current);
    while (next < count && FrameTime(next) <= m_time) {
        current = next;
        next = NextFrame(current);
    }
    m_lastValueIndex = current;
    // Past the last sampled frame the ghost takes that frame's pose once and keeps it; without this it would
    // freeze where the step before left it, short of where the ride ended.
    if (next >= count) {
        if (m_heldLastFrame) return;
        m_heldLastFrame = true;
        for (int entry = current + 1; entry < next; ++entry) {
            const int index = data.GetValueParameterIndex(entry);
            m_player->ApplyValue(data.GetValueKey(entry), Interpolator(0, index, index, data.FloatParameters()));
        }
        return;
    }

    const float from = FrameTime(current);
    const float span = FrameTime(next) - from;
    const float t = span > 0 ? (m_time - from) / span : 0.0f;
    // Each value blends into the next frame's first value of its key. A file from elsewhere may hold any number of
    // values in a frame, so that frame is read once, not once for each of them.
    std::unordered_map<int, int> nextIndices;
    for (int later = next + 1, following = NextFrame(next); later < following; ++later) {
        nextIndices.try_emplace(data.GetValueKey(later), data.GetValueParameterIndex(later));
    }
    for (int entry = current + 1; entry < next; ++entry) {
        const int key = data.GetValueKey(entry);
        const int index0 = data.GetValueParameterIndex(entry);
        const auto found = nextIndices.find(key);
        const int index1 = found == nextIndices.end() ? index0 : found->second;
        m_player->ApplyValue(key, Interpolator(t, index0, index1, data.FloatParameters()));
    }
}

void GhostPlayer::SetOpacity(float value) {
    m_opacity = value;
    ApplyOpacity();
}

void GhostPlayer::MakeTranslucent() {
    m_renderers.clear();
    m_materials.clear();
    engine::SceneObject* rig = m_player->RigObject();
    if (!rig) return;
    const engine::Shader* translucent = engine::Shader::Find(engine::shaders::TRANSPARENT_NO_OVERLAP);
    std::map<const engine::Material*, Ptr<engine::Material>> copies;
    for (engine::SceneObject* object : rig->Tree(false)) {
        for (const Ptr<engine::Behaviour>& behaviour : object->Behaviours()) {
            auto* renderer = dynamic_cast<engine::Renderer*>(behaviour.Get());
            if (!renderer) continue;
            m_renderers.push_back({renderer, renderer->CastsShadows()});
            std::vector<Ptr<engine::Material>> materials;
            for (const Ptr<engine::Material>& source : renderer->Materials()) {
                if (!source) continue;
                Ptr<engine::Material>& copy = copies[source.Get()];
                if (!copy) {
                    copy = source->Clone();
                    if (translucent) copy->SetShader(*translucent);
                    m_materials.push_back(copy);
                }
                materials.push_back(copy);
            }
            renderer->SetMaterials(std::move(materials));
        }
    }
    ShowOpacity();
}

void GhostPlayer::ApplyOpacity() {
    const float final = m_inOutOpacity * m_opacity;
    if (final == m_finalOpacity) return;
    const bool crossed = (final >= SHADOW_OPACITY) != (m_finalOpacity >= SHADOW_OPACITY);
    m_finalOpacity = final;
    ShowOpacity();
    if (crossed) {
        for (const GhostRenderer& ghost : m_renderers) {
            if (engine::Renderer* renderer = ghost.renderer.Get()) {
                renderer->SetCastsShadows(final >= SHADOW_OPACITY && ghost.castsShadows);
            }
        }
    }
    OnOpacityChanged.Raise(final);
}

void GhostPlayer::ShowOpacity() const {
    for (const Ptr<engine::Material>& material : m_materials) {
        float4 color = material->Color();
        // An opacity of 1, the ghost's own at a distance from the player, would draw it as solid as the player's rider.
        color.w = m_finalOpacity * GHOST_ALPHA;
        material->SetColor(color);
    }
}

void GhostPlayer::Destroy() {
    m_materials.clear();
    m_renderers.clear();
    if (UpdateLoop* loop = m_updateLoop.Get()) loop->Destroy();
    m_updateLoop = nullptr;
    if (m_player) m_player->Destroy();
    m_player = nullptr;
    m_ghostData = nullptr;
}

}  // namespace Scrimlands
