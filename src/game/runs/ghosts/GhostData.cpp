/*
 * Keeps the recording of a run in flat arrays and turns it into a zipped JSON file and back. An
 * entry's parameters go into a pool first, and the index that this answers is then stored beside
 * the key in one of the two streams. Writing rounds and compresses a copy of the content. Reading
 * decompresses, parses and then validates, so a caller gets a ghost from a file only when its
 * streams are whole and its known keys point inside their pools.
 */
#include "game/runs/ghosts/GhostData.h"

#include "engine/serialization/Archive.h"
#include "framework/app/Log.h"
#include "framework/services/files/ZipUtils.h"

namespace Scrimlands {

namespace {

// Written and looked up under the same name: with another one, ghosts that are already stored
// could no longer be read.
constexpr char ENTRY_NAME[] = "data";
/// Keys are stored in 16 bits.
constexpr int KEY_MASK = 0xFFFF;
/// Pools begin with room for this many strings and integers.
constexpr size_t INITIAL_POOL_CAPACITY = 64;
/// Floats per frame that a recording begins with room for.
constexpr size_t FLOATS_PER_FRAME = 10;
/// The longest document a ghost file may hold. A ride takes about 1.5 KB a second, so this is over three quarters of
/// an hour; reading a document costs many times its size in memory, and a few hundred bytes of a file can otherwise
/// inflate to tens of megabytes.
constexpr size_t MAX_DOCUMENT_BYTES = size_t{4} << 20;

/// Floats travel with three decimals at most.
float RoundForFile(float value) {
    // Scaled as a double, so that the multiplication adds no float error of its own: 1.23456
    // becomes 1234.56, then 1235, then 1.235.
    return float(std::round(double(value) * 1000) / 1000);
}

/// What a key's parameter is, so that a ghost from elsewhere can be checked before it is replayed.
struct ParameterShape {
    enum class Pool { NONE, INTEGER, FLOAT, STRING, CROSS_FADE } pool;
    int length = 1;
};

// Must agree with what is recorded under each key. If a key gains a float and its length here
// stays the same, validation lets through an entry whose last element lies beyond the pool.
std::optional<ParameterShape> ShapeOf(int key) {
    using Pool = ParameterShape::Pool;
    switch (key) {
        case GhostKeys::TIME:
        case GhostKeys::ANIMATION_SPEED: return ParameterShape{Pool::FLOAT};
        case GhostKeys::TRANSFORM: return ParameterShape{Pool::FLOAT, 6};
        case GhostKeys::RIG: return ParameterShape{Pool::FLOAT, 7};
        case GhostKeys::SCORE: return ParameterShape{Pool::INTEGER};
        case GhostKeys::START_TRICK:
        case GhostKeys::START_GRIND:
        case GhostKeys::START_ANIMATION:
        case GhostKeys::SET_PLAYER_VISUALS: return ParameterShape{Pool::STRING};
        // The two integers are themselves indices into the string and float pools, so this shape
        // needs a check of its own in HasParameter.
        case GhostKeys::ANIMATION_CROSS_FADE: return ParameterShape{Pool::CROSS_FADE, 2};
        case GhostKeys::START:
        case GhostKeys::END_TRICK:
        case GhostKeys::END_GRIND:
        case GhostKeys::START_SLIDE:
        case GhostKeys::END_SLIDE: return ParameterShape{Pool::NONE};
        // A key without a shape passes validation whatever its index is, as long as that is not
        // negative.
        default: return std::nullopt;  // replayed as nothing
    }
}

bool InPool(size_t poolSize, int index, int length) {
    // The sum is made in size_t, after the signs are checked, so a huge index cannot overflow an
    // int. In a pool of 7, a transform's 6 floats fit at index 1 (1 + 6 = 7) but not at index 2.
    return index >= 0 && length >= 0 && size_t(index) + size_t(length) <= poolSize;
}

}  // namespace

// These names are the keys of the JSON document and so a part of the file format, like the numbers
// of the ghost keys.
void GhostData::Content::Serialize(engine::Archive& archive) {
    archive("version", version)("length", length)("events", events)("values", values);
    archive("integer_parameters", integers)("float_parameters", floats)("string_parameters", strings);
    archive("sport", sport);
}

// Only reserves room; the pools already hold their placeholder. An entry takes two integers, so
// 100 frames reserve 200 in each stream, and 1000 floats. A negative capacity counts as 0.
GhostData::GhostData(int initialCapacity, Scrimlands::Sport sport) {
    const size_t frames = size_t(std::max(initialCapacity, 0));
    m_content.sport = sport;
    m_content.events.reserve(2 * frames);
    m_content.values.reserve(2 * frames);
    m_content.floats.reserve(FLOATS_PER_FRAME * frames);
    m_content.integers.reserve(INITIAL_POOL_CAPACITY);
    m_content.strings.reserve(INITIAL_POOL_CAPACITY);
}

// The sport and the version stay. The pools go back to one placeholder rather than to nothing,
// because index 0 has to remain readable and validation refuses an empty pool.
void GhostData::Clear() {
    m_content.length = 0;
    m_content.events.clear();
    m_content.values.clear();
    m_content.integers.assign(1, 0);
    m_content.floats.assign(1, 0.0f);
    m_content.strings.assign(1, std::string());
}

void GhostData::AddEvent(int key, int parameterIndex) {
    // Indices are kept whole: a long recording outgrows 16 bits.
    m_content.events.push_back(key & KEY_MASK);
    // The -1 that AddParameter answers for an empty span becomes 0 here, since a negative index
    // would fail validation when the file is read back.
    m_content.events.push_back(std::max(parameterIndex, NO_PARAMETER));
}

void GhostData::AddValue(int key, int parameterIndex) {
    m_content.values.push_back(key & KEY_MASK);
    m_content.values.push_back(std::max(parameterIndex, NO_PARAMETER));
}

int GhostData::AddParameter(std::span<const int> values) {
    if (values.empty()) return -1;
    // Taken before the insertion, this is where the first new element will stand. Adding 3 and 5
    // to a pool that holds only its placeholder answers 1 and leaves 0, 3, 5.
    const int index = int(m_content.integers.size());
    m_content.integers.insert(m_content.integers.end(), values.begin(), values.end());
    return index;
}

int GhostData::AddParameter(std::span<const float> values) {
    if (values.empty()) return -1;
    const int index = int(m_content.floats.size());
    m_content.floats.insert(m_content.floats.end(), values.begin(), values.end());
    return index;
}

int GhostData::AddParameter(std::string_view value) {
    if (value.size() > MAX_STRING_BYTES) {
        // Cut at the start of a character, so that the text stays UTF-8.
        size_t end = MAX_STRING_BYTES;
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        // If a two-byte character takes bytes 508 and 509, byte 509 is a continuation byte, so the
        // end moves back to 508 and the whole character is dropped.
        value = value.substr(0, end);
    }
    m_content.strings.emplace_back(value);
    return int(m_content.strings.size()) - 1;
}

bool GhostData::GetParameter(int index, int& value) const {
    // Index 0 counts as found: an entry without a parameter reads the placeholder and gets true,
    // not false.
    const bool found = InPool(m_content.integers.size(), index, 1);
    value = found ? m_content.integers[size_t(index)] : 0;
    return found;
}

bool GhostData::GetParameter(int index, float& value) const {
    const bool found = InPool(m_content.floats.size(), index, 1);
    value = found ? m_content.floats[size_t(index)] : 0.0f;
    return found;
}

bool GhostData::GetParameter(int index, std::string& value) const {
    const bool found = InPool(m_content.strings.size(), index, 1);
    value = found ? m_content.strings[size_t(index)] : std::string();
    return found;
}

bool GhostData::GetParameter(int index, int spanLength, std::span<const int>& values) const {
    const bool found = InPool(m_content.integers.size(), index, spanLength);
    // A view into the pool, not a copy. Adding integers or clearing the recording can invalidate
    // it, so it should be used up before either.
    values = found ? std::span<const int>(m_content.integers).subspan(size_t(index), size_t(spanLength))
                   : std::span<const int>();
    return found;
}

std::optional<Bytes> GhostData::Serialize() const {
    if (m_content.length == 0) return std::nullopt;
    // The rounding works on a copy, so the recording in memory keeps its full precision and can go
    // on growing.
    Content rounded = m_content;
    rounded.length = RoundForFile(rounded.length);
    for (float& value : rounded.floats) value = RoundForFile(value);
    const std::string json = engine::Write(rounded).ToString();
    Bytes archive = ZipUtils::Compress(AsBytes(json), ENTRY_NAME);

    const double jsonSize = double(json.size());
    const double archiveSize = double(archive.size());
    Log::Info(fmt::format("[GAME] Ghost size: {:.1f}KB -> {:.1f}KB ({}%)", jsonSize / 1024, archiveSize / 1024,
                          std::nearbyint(100 * archiveSize / jsonSize)));
    return archive;
}

Ptr<GhostData> GhostData::Deserialize(ByteSpan bytes) {
    // The size limit is given to the decompression itself, because a check made afterwards would
    // come too late to save the memory.
    const std::optional<Bytes> json = ZipUtils::Decompress(bytes, ENTRY_NAME, MAX_DOCUMENT_BYTES);
    if (!json) throw FormatError("A ghost file has no entry \"data\"");
    // Starts without a sport, which validation refuses, so a ghost is accepted only if its
    // document has set one.
    auto data = New<GhostData>(0, Sport::NONE);
    engine::ReadInto(engine::Json::Parse(AsText(*json)), data->m_content);
    data->Validate();
    return data;
}

void GhostData::Validate() const {
    const Content& content = m_content;
    if (content.sport != Sport::BMX && content.sport != Sport::SKATE && content.sport != Sport::FREERUN) {
        throw FormatError("A ghost has no rider's sport");
    }
    // The test for finite values is needed beside the other: NaN < 0 is false, so NaN would pass
    // as a length.
    if (!std::isfinite(content.length) || content.length < 0) throw FormatError("A ghost's length is not a time");
    if (content.integers.empty() || content.floats.empty() || content.strings.empty()) {
        throw FormatError("A ghost's pools lack their placeholders");
    }
    for (const std::string& text : content.strings) {
        // The same limit to which AddParameter cuts a text, so strings that were recorded here
        // pass.
        if (text.size() > MAX_STRING_BYTES) throw FormatError("A ghost's text is too long");
    }
    ValidateStream(content.events);
    ValidateStream(content.values);
}

void GhostData::ValidateStream(std::span<const int> stream) const {
    // The loop below reads entries in pairs, and an odd count would make it read one element past
    // the end. An empty stream is valid.
    if (stream.size() % 2 != 0) throw FormatError("A ghost's stream ends within an entry");
    for (size_t entry = 0; entry < stream.size(); entry += 2) {
        if (!HasParameter(stream[entry], stream[entry + 1])) {
            throw FormatError(
                fmt::format("A ghost's entry {} of key {} points outside its pool", entry / 2, stream[entry]));
        }
    }
}

bool GhostData::HasParameter(int key, int index) const {
    // A negative index is refused even for keys that take no parameter; those are stored with 0.
    if (key < 0 || key > KEY_MASK || index < 0) return false;
    const std::optional<ParameterShape> shape = ShapeOf(key);
    if (!shape) return true;
    using Pool = ParameterShape::Pool;
    switch (shape->pool) {
        case Pool::NONE: return true;
        case Pool::INTEGER: return InPool(m_content.integers.size(), index, shape->length);
        case Pool::FLOAT: return InPool(m_content.floats.size(), index, shape->length);
        case Pool::STRING: return InPool(m_content.strings.size(), index, shape->length);
        case Pool::CROSS_FADE: {
            // The pair has to be in its pool before its elements can be read as indices. With 3
            // and 5 at index 1, string 3 and float 5 must exist as well; a negative element fails
            // in InPool.
            if (!InPool(m_content.integers.size(), index, 2)) return false;
            return InPool(m_content.strings.size(), m_content.integers[size_t(index)], 1) &&
                   InPool(m_content.floats.size(), m_content.integers[size_t(index) + 1], 1);
        }
    }
    return false;
}

}  // namespace Scrimlands
