/*
 * Writes a run as two streams of keys and parameter indices, one for events and one for values,
 * with the parameters themselves pooled in the `GhostData`. `RecordFrame` opens a frame and hands
 * the recorder to the rider, which records into it. The first entry that a frame adds to a stream
 * puts a TIME entry ahead of it, so a frame without events costs the event stream nothing.
 */
#include "game/runs/ghosts/GhostRecorder.h"

#include "framework/app/App.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/riders/IPlayer.h"

namespace Scrimlands {

namespace {

/// The recording begins with room for this long a run.
constexpr float INITIAL_SECONDS = 30;
constexpr float DEFAULT_STEP = 1.0f / 60;

int InitialCapacity() {
    const float step = App::TryInstance() ? App::FixedDeltaTime() : DEFAULT_STEP;
    return int(INITIAL_SECONDS / (step > 0 ? step : DEFAULT_STEP));
}

}  // namespace

// The sport is read through the member, as the parameter is already moved from; `m_player` must
// stay declared before `m_data`.
GhostRecorder::GhostRecorder(Ptr<IPlayer> player)
    : m_player(std::move(player)), m_data(New<GhostData>(InitialCapacity(), m_player->Sport())) {}

void GhostRecorder::StartRecord() {
    m_data->Clear();
    m_frameCount = 0;
    m_frame = {};
    m_player->StartRecord(*this);
}

void GhostRecorder::RecordPlayerVisuals(const VisualCosmeticSet& set) {
    const std::string look =
        fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}", set.body, set.body_lower, set.body_upper, set.face, set.feet,
                    set.hair, set.hair_color, set.hands, set.skin, set.headgear, set.glasses, set.sport_equipment);
    RecordEvent(GhostKeys::SET_PLAYER_VISUALS, std::string_view(look));
}

void GhostRecorder::RecordFrame(float deltaTime) {
    m_frame = {};
    ++m_frameCount;
    // Grows before the rider samples, so a frame is stamped with its end: with steps of 0.02 the
    // first is at 0.02, not 0.
    m_data->IncrementLength(deltaTime);
    m_player->RecordFrame(*this);
}

void GhostRecorder::RecordCrossFade(std::string_view state, float duration) {
    // An event carries a single parameter index, so the state and the duration are pooled first,
    // and then the pair of their indices.
    const std::array pair{m_data->AddParameter(state), m_data->AddParameter(duration)};
    AppendEvent(GhostKeys::ANIMATION_CROSS_FADE, m_data->AddParameter(std::span<const int>(pair)));
}

int GhostRecorder::FrameTimeIndex() {
    if (!m_frame.timeIndex) m_frame.timeIndex = m_data->AddParameter(m_data->Length());
    return *m_frame.timeIndex;
}

void GhostRecorder::AppendEvent(int key, int parameterIndex) {
    if (!m_frame.hasEvents) {
        m_data->AddEvent(GhostKeys::TIME, FrameTimeIndex());
        m_frame.hasEvents = true;
    }
    m_data->AddEvent(key, parameterIndex);
}

void GhostRecorder::AppendValue(int key, int parameterIndex) {
    if (!m_frame.hasInterpolatables) {
        m_data->AddValue(GhostKeys::TIME, FrameTimeIndex());
        m_frame.hasInterpolatables = true;
    }
    m_data->AddValue(key, parameterIndex);
}

}  // namespace Scrimlands
