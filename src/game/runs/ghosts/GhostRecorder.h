#pragma once

#include "game/runs/ghosts/GhostData.h"

namespace Scrimlands {

class IPlayer;
struct VisualCosmeticSet;

/// Writes a run into a `GhostData`. The rider and the run say what happens; the recorder keeps the time.
class GhostRecorder : public Object {
public:
    explicit GhostRecorder(Ptr<IPlayer> player);

    int FrameCount() const { return m_frameCount; }
    const Ptr<GhostData>& Data() const { return m_data; }

    /// Starts over, in the same `GhostData`.
    void StartRecord();
    void RecordPlayerVisuals(const VisualCosmeticSet& set);
    /// Opens the next frame, and lets the rider take its samples.
    void RecordFrame(float deltaTime);

    /// A key is one of `GhostKeys`, or an enumerator of the same value.
    template <class Key>
    void RecordEvent(Key key) {
        AppendEvent(int(key), GhostData::NO_PARAMETER);
    }
    /// The parameter is an integer, a float, a text or a span of integers.
    template <class Key, class Parameter>
    void RecordEvent(Key key, const Parameter& parameter) {
        AppendEvent(int(key), m_data->AddParameter(parameter));
    }
    void RecordCrossFade(std::string_view state, float duration);

    void RecordValue(int key, std::span<const float> values) { AppendValue(key, m_data->AddParameter(values)); }
    void RecordValue(int key, float value) { AppendValue(key, m_data->AddParameter(value)); }
    template <glm::length_t N>
    void RecordValue(int key, const glm::vec<N, float>& value) {
        AppendValue(key, m_data->AddParameter(value));
    }
    void RecordValue(int key, quaternion value) { RecordValue(key, float4(value.x, value.y, value.z, value.w)); }

private:
    struct Frame {
        /// Both streams share one pooled time.
        std::optional<int> timeIndex;
        bool hasEvents = false;
        bool hasInterpolatables = false;
    };

    void AppendEvent(int key, int parameterIndex);
    void AppendValue(int key, int parameterIndex);
    int FrameTimeIndex();

    Ptr<IPlayer> m_player;
    Ptr<GhostData> m_data;
    int m_frameCount = 0;
    Frame m_frame;
};

}  // namespace Scrimlands
