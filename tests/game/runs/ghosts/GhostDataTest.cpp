/*
 * Pins down the ghost file format and the rules for recording, reading and interpolating a ride.
 * Events and values are pairs of a key and an index into pools of integers, floats and texts, and
 * most checks follow such an index from the recorder into the data. A file is JSON, deflated and
 * put into a zip as the entry "data"; JsonOf() unpacks one and FileOf() packs one, so tests can
 * look at the text or write it themselves. FakePlayer supplies the pose for the recorder tests.
 */
#include <gtest/gtest.h>

#include "foundation/compression/Deflate.h"
#include "foundation/compression/Zip.h"
#include "game/meta/cosmetics/VisualCosmeticSet.h"
#include "game/runs/ghosts/FakePlayer.h"

namespace Testing {
namespace {

// The checks are EXPECTs because ASSERT can't be used in a function that returns a value. With no
// entry at all, at(0) throws and the test still fails.
std::string JsonOf(const Bytes& file) {
    const std::vector<ZipEntry> entries = ReadZip(file);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at(0).name, "data");
    return std::string(AsText(Inflate(entries.at(0).data)));
}

VisualCosmeticSet Look() {
    return {"MA_", "legs", "shirt", "face", "shoes", "hair", "brown", "hands", "skin", "", "glasses", "bike"};
}

TEST(GhostRecorderTest, WritesTheStartAFrameAndTheFileLayout) {
    const auto player = New<FakePlayer>();
    const auto recorder = New<GhostRecorder>(player);
    recorder->StartRecord();
    // Right after the start there is no frame yet, and no file is made.
    EXPECT_EQ(recorder->Data()->Serialize(), std::nullopt);
    recorder->RecordPlayerVisuals(Look());
    recorder->RecordFrame(1.0f / 60);

    std::string look;
    // Index 0 of each pool is taken from the beginning, so the first text added gets index 1.
    ASSERT_TRUE(recorder->Data()->GetParameter(1, look));
    EXPECT_EQ(look, "MA_,legs,shirt,face,shoes,hair,brown,hands,skin,,glasses,bike");
    const std::optional<Bytes> file = recorder->Data()->Serialize();
    ASSERT_TRUE(file);
    const std::string json = JsonOf(*file);
    // The lists are flat pairs. The events are the time at float 1, START with 0, and key 100 with
    // text 1, the look. In the values, the pose takes floats 2 to 7, so the frame's time comes to
    // 8. The length 1/60 is rounded to 0.017, and 72 is exactly the length of the expected text.
    EXPECT_EQ(json.substr(0, 72), R"({"version":1,"length":0.017,"events":[0,1,1,0,100,1],"values":[0,8,2,2],)")
        << json;
    EXPECT_NE(json.find(R"("sport":"BMX")"), std::string::npos) << json;
}

TEST(GhostRecorderTest, SharesOneTimePerFrameAndSamplesEveryFourthFrame) {
    const auto player = New<FakePlayer>();
    const auto recorder = New<GhostRecorder>(player);
    recorder->StartRecord();
    recorder->RecordFrame(0.5f);  // frame 1 samples
    recorder->RecordEvent(GhostKeys::SCORE, 10);
    recorder->RecordEvent(GhostKeys::SCORE, 20);
    const GhostData& data = *recorder->Data();
    // START with its time, then one more TIME for the two scores, which share the frame's pooled time.
    EXPECT_EQ(data.EventCount(), 5);
    EXPECT_EQ(data.GetEventKey(2), GhostKeys::TIME);
    // The event's time and the frame's first value refer to the same pool entry, so a time is
    // stored once per frame however many lists use it.
    EXPECT_EQ(data.GetEventParameterIndex(2), data.GetValueParameterIndex(0));
    const int values = data.ValueCount();
    // FakePlayer samples when the frame count leaves 1 on division by 4, so frames 2 to 4 add
    // nothing and frame 5 is the next.
    for (int frame = 2; frame <= 4; ++frame) recorder->RecordFrame(0.5f);
    EXPECT_EQ(data.ValueCount(), values);
    recorder->RecordFrame(0.5f);
    // A sample is two values: the time and the transform.
    EXPECT_EQ(data.ValueCount(), values + 2);

    // Starting again keeps the object and forgets the rest.
    recorder->StartRecord();
    // The `data` reference is still good here because the recorder clears its object and doesn't
    // replace it. The two events are the new START and its time.
    EXPECT_EQ(data.EventCount(), 2);
    EXPECT_EQ(data.ValueCount(), 0);
    EXPECT_EQ(data.Length(), 0);
}

// Indices must mean the same after reading as before writing, which is why `time` is used again on
// the data that was read.
TEST(GhostDataTest, RoundTripsThroughItsFileWithThreeDecimals) {
    GhostData data(10, Sport::FREERUN);
    data.IncrementLength(2);
    const int time = data.AddParameter(0.123456f);
    data.AddEvent(GhostKeys::TIME, time);
    data.AddEvent(GhostKeys::SCORE, data.AddParameter(1200));
    data.AddEvent(GhostKeys::START_ANIMATION, data.AddParameter(std::string_view("main.stand")));
    const std::optional<Bytes> file = data.Serialize();
    ASSERT_TRUE(file);
    EXPECT_NE(JsonOf(*file).find(R"("length":2.0)"), std::string::npos);
    EXPECT_NE(JsonOf(*file).find(R"("sport":"FREERUN")"), std::string::npos);

    const Ptr<GhostData> read = GhostData::Deserialize(*file);
    EXPECT_EQ(read->Sport(), Sport::FREERUN);
    EXPECT_EQ(read->EventCount(), 3);
    float value = 0;
    EXPECT_TRUE(read->GetParameter(time, value));
    EXPECT_FLOAT_EQ(value, 0.123f);
    // Index 0 is valid though the test added nothing there, and it holds zero.
    EXPECT_TRUE(read->GetParameter(0, value));
    EXPECT_EQ(value, 0);
    int score = 0;
    // An index beyond the pool is reported by the return value, not by an exception.
    EXPECT_FALSE(read->GetParameter(99, score));
    EXPECT_EQ(score, 0);

    data.Clear();
    // Clearing leaves one entry in each pool, the one at index 0, so that index stays valid.
    EXPECT_EQ(data.IntegerParameters().size(), 1u);
    EXPECT_EQ(data.FloatParameters().size(), 1u);
    EXPECT_EQ(data.StringParameters().size(), 1u);
}

TEST(GhostDataTest, KeepsLargeIndicesWhole) {
    GhostData data(0, Sport::BMX);
    // 70000 doesn't fit into 16 bits; cut to that size it would read back as 4464.
    data.AddValue(GhostKeys::TRANSFORM, 70000);
    // Keys, unlike indices, keep only their low 16 bits, so the added 0x10000 disappears.
    data.AddEvent(GhostKeys::TIME + 0x10000, 1);
    EXPECT_EQ(data.GetValueParameterIndex(0), 70000);
    EXPECT_EQ(data.GetEventKey(0), GhostKeys::TIME);

    // A text is cut to what the file holds, and not within a character.
    std::string text;
    // In UTF-8 each of the two last characters takes two bytes, 512 in all. The first of them
    // fills bytes 509 and 510, and it is dropped whole rather than split.
    ASSERT_TRUE(data.GetParameter(data.AddParameter(std::string(508, 'a') + "\u00e9\u00e9"), text));
    EXPECT_EQ(text, std::string(508, 'a'));
}

/// A ghost file whose JSON has been written by hand.
Bytes FileOf(const std::string& json) {
    // The JSON is deflated before it goes into the zip, the reverse of the steps in JsonOf().
    return WriteZip(std::array{ZipEntry{"data", Deflate(AsBytes(json))}});
}

TEST(GhostDataTest, ReadsNewerVersionsAndRefusesBrokenGhosts) {
    const std::string pools = R"("integer_parameters":[0],"float_parameters":[0.0,0.5],"string_parameters":[""])";
    // A higher version number alone is no reason to refuse a file. Its one event is a time at
    // float index 1, the 0.5 in the pool.
    const Ptr<GhostData> newer = GhostData::Deserialize(
        FileOf(R"({"version":2,"length":1.0,"events":[0,1],"values":[],)" + pools + R"(,"sport":"SKATE"})"));
    EXPECT_EQ(newer->Version(), 2);

    // In order: a time index beyond the two floats, a key without its index, a transform with too
    // few floats after index 1, a sport that can't be ridden, a negative length, event 17 with
    // index 0, and a length that is text.
    const std::vector<std::string> broken{
        R"({"version":1,"length":1.0,"events":[0,5],"values":[],)" + pools + R"(,"sport":"SKATE"})",
        R"({"version":1,"length":1.0,"events":[0],"values":[],)" + pools + R"(,"sport":"SKATE"})",
        R"({"version":1,"length":1.0,"events":[],"values":[2,1],)" + pools + R"(,"sport":"SKATE"})",
        R"({"version":1,"length":1.0,"events":[],"values":[],)" + pools + R"(,"sport":"NONE"})",
        R"({"version":1,"length":-1.0,"events":[],"values":[],)" + pools + R"(,"sport":"BMX"})",
        R"({"version":1,"length":1.0,"events":[17,0],"values":[],)" + pools + R"(,"sport":"BMX"})",
        R"({"version":1,"length":"long"})",
    };
    for (const std::string& json : broken) EXPECT_THROW(GhostData::Deserialize(FileOf(json)), FormatError) << json;
    // A sound zip is still refused when its entry isn't called "data", and bytes that are no zip
    // give the same kind of error.
    EXPECT_THROW(GhostData::Deserialize(WriteZip(std::array{ZipEntry{"other", Deflate(AsBytes("{}"))}})), FormatError);
    EXPECT_THROW(GhostData::Deserialize(AsBytes("not a zip")), FormatError);
}

TEST(GhostDataTest, RefusesADocumentLongerThanAnyRide) {
    // Frames with nothing but a time at pool index 0, as many as a document of so many bytes holds.
    const auto padded = [](size_t bytes) {
        // Each pair takes 4 bytes, and the last "0,0" follows the loop because the list must not
        // end in a comma. The document lists no pools, so index 0 has to be valid without them.
        std::string values;
        values.reserve(bytes);
        while (values.size() < bytes) values += "0,0,";
        return FileOf(R"({"version":1,"length":1.0,"events":[],"values":[)" + values + R"(0,0],"sport":"BMX"})");
    };
    // Ten minutes of the densest ride, 1.5 KB a second, is read.
    EXPECT_GT(GhostData::Deserialize(padded(900 << 10))->ValueCount(), 200000);

    // A file of a few kilobytes that would inflate to 8 MB, and cost hundreds of megabytes to read, is refused.
    const Bytes bomb = padded(8 << 20);
    // This makes sure that the file itself is small, so that the refusal below is due to its
    // inflated size.
    EXPECT_LT(bomb.size(), 64u << 10);
    EXPECT_THROW(GhostData::Deserialize(bomb), FormatError);
}

// The pool holds a filler and two poses of six floats, at 1 and at 7: x, y, then a quaternion as
// x, y, z, w. FakePlayer writes its pose in the same layout. The first goes from x = 1 to 3 and y
// = 2 to 6, and turns from no rotation to 180 degrees about z.
TEST(InterpolatorTest, ExtrapolatesPositionsButNotRotations) {
    const std::vector<float> pool{0, 1, 2, 0, 0, 0, 1, 3, 6, 0, 0, 1, 0};
    const Interpolator halfway(0.5f, 1, 7, pool);
    EXPECT_FLOAT_EQ(halfway.Read(0), 2);
    EXPECT_FLOAT_EQ(halfway.Read(1), 4);
    // One whole interval before the first pose, x goes on along the line: 1 - 2 = -1. The rotation
    // stays at the first pose instead, so w is 1.
    const Interpolator before(-1, 1, 7, pool);
    EXPECT_FLOAT_EQ(before.Read(0), -1);
    const quaternion held = before.ReadQuaternion(2);
    EXPECT_FLOAT_EQ(held.w, 1);
    const quaternion turned = halfway.ReadQuaternion(2);
    // Halfway to 180 degrees is 90, and its z component is the sine of 45 degrees.
    EXPECT_NEAR(turned.z, std::sqrt(0.5f), 1e-6);
}

}  // namespace
}  // namespace Testing
