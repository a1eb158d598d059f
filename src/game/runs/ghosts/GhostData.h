#pragma once

#include "game/protocol/Enums.h"

namespace engine {
class Archive;
}

namespace Scrimlands {

/// What the entries of a recording stand for, and their parameters. The numbers are a part of the file format.
namespace GhostKeys {
inline constexpr int TIME = 0;       ///< float: the time of the entries that follow, in either stream
inline constexpr int START = 1;      ///< none
inline constexpr int TRANSFORM = 2;  ///< value of 6 floats: position x, y; rotation x, y, z, w
inline constexpr int RIG = 3;        ///< value of 7 floats: run speed; the rig's offset x, y; its rotation x, y, z, w
inline constexpr int SCORE = 4;      ///< integer: the total
inline constexpr int START_TRICK = 10;           ///< string: a clip's resource path
inline constexpr int END_TRICK = 11;             ///< none
inline constexpr int START_GRIND = 13;           ///< string: a clip's resource path
inline constexpr int END_GRIND = 14;             ///< none
inline constexpr int ANIMATION_SPEED = 15;       ///< float
inline constexpr int ANIMATION_CROSS_FADE = 17;  ///< 2 integers: the pool indices of a state's name and of a duration
inline constexpr int START_SLIDE = 18;           ///< none
inline constexpr int END_SLIDE = 19;             ///< none
inline constexpr int START_ANIMATION = 20;       ///< string: a state's name
inline constexpr int SET_PLAYER_VISUALS = 100;   ///< string: twelve cosmetic ids, joined by commas
}  // namespace GhostKeys

/// The recording of one run: a stream of events, a stream of values to interpolate, and the three pools that hold their
/// parameters. Element 0 of each pool is a zero.
class GhostData : public Object {
public:
    static constexpr int NO_PARAMETER = 0;
    static constexpr size_t MAX_STRING_BYTES = 509;

    /// Has room for so many frames.
    GhostData(int initialCapacity, Scrimlands::Sport sport);

    /// Reads a ghost file. Throws `FormatError` unless it is safe to replay.
    static Ptr<GhostData> Deserialize(ByteSpan bytes);
    /// The ghost file, its floats rounded to three decimals. None for a recording without length.
    std::optional<Bytes> Serialize() const;

    int Version() const { return m_content.version; }
    Scrimlands::Sport Sport() const { return m_content.sport; }
    /// In seconds.
    float Length() const { return m_content.length; }
    void IncrementLength(float delta) { m_content.length += delta; }
    void Clear();
    /// Marks the recording as done with; it holds nothing else to free.
    void Dispose() { m_disposed = true; }
    bool IsDisposed() const { return m_disposed; }

    int EventCount() const { return int(m_content.events.size() / 2); }
    int GetEventKey(int i) const { return m_content.events.at(2 * i); }
    int GetEventParameterIndex(int i) const { return m_content.events.at(2 * i + 1); }
    void AddEvent(int key, int parameterIndex);

    int ValueCount() const { return int(m_content.values.size() / 2); }
    int GetValueKey(int i) const { return m_content.values.at(2 * i); }
    int GetValueParameterIndex(int i) const { return m_content.values.at(2 * i + 1); }
    void AddValue(int key, int parameterIndex);

    std::span<const int> IntegerParameters() const { return m_content.integers; }
    std::span<const float> FloatParameters() const { return m_content.floats; }
    std::span<const std::string> StringParameters() const { return m_content.strings; }

    // Each answers the pool index of the first element that it has added, or -1 for an empty span.
    int AddParameter(int value) { return AddParameter(std::span<const int>(&value, 1)); }
    int AddParameter(std::span<const int> values);
    int AddParameter(float value) { return AddParameter(std::span<const float>(&value, 1)); }
    int AddParameter(std::span<const float> values);
    template <glm::length_t N>
    int AddParameter(const glm::vec<N, float>& value) {
        return AddParameter(std::span<const float>(&value.x, N));
    }
    /// A text is cut to `MAX_STRING_BYTES`, at the start of a character.
    int AddParameter(std::string_view value);

    // Each is false, and gives the zero value, outside its pool.
    bool GetParameter(int index, int& value) const;
    bool GetParameter(int index, float& value) const;
    bool GetParameter(int index, std::string& value) const;
    bool GetParameter(int index, int spanLength, std::span<const int>& values) const;

private:
    /// The document of a ghost file.
    struct Content {
        void Serialize(engine::Archive& archive);

        int version = 1;
        float length = 0;
        /// Pairs of a key and a parameter index.
        std::vector<int> events;
        std::vector<int> values;
        std::vector<int> integers{0};
        std::vector<float> floats{0};
        std::vector<std::string> strings{""};
        Scrimlands::Sport sport = Scrimlands::Sport::NONE;
    };

    void Validate() const;
    void ValidateStream(std::span<const int> stream) const;
    bool HasParameter(int key, int index) const;

    Content m_content;
    bool m_disposed = false;
};

}  // namespace Scrimlands
