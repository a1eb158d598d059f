// The synthesised banks, played through the engine's real mixer into memory.

#include <gtest/gtest.h>

#include "content/sounds/Synth.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundInstance.h"
#include "engine/files/Files.h"

namespace Content {
namespace {

using namespace Kandrel;

// Goes two directories up from the program path before descending, so a program at /b/tests/run
// reads its banks from /b/content/downloads.
std::filesystem::path Downloads() {
    return engine::ProgramPath().parent_path().parent_path() / "content/downloads";
}

class SoundsTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so `audio` can already take banks.
    // The master bank is loaded ahead of the game bank. A bank that fails to load is reported by
    // name, and the test then goes on without it.
    SoundsTest() {
        for (const char* bank : {"Audio-Master_bank.pack", "Audio-Game_bank.pack"}) {
            const Bytes bytes = engine::ReadFile(Downloads() / bank);
            EXPECT_EQ(audio.LoadBank(bytes).result, engine::AudioResult::OK) << bank;
        }
    }

    // Takes the path without its "event:" prefix. A missing event is recorded as a failure and
    // comes back as an empty handle, so a caller has to test it before use.
    Weak<engine::SoundInstance> Start(const std::string& path) {
        Weak<engine::SoundInstance> instance = audio.CreateInstance("event:" + path);
        EXPECT_TRUE(instance) << path;
        if (instance) instance->Start();
        return instance;
    }

    /// The loudest value of a stretch of the mix, which runs frame by frame as in the game.
    float Peak(float seconds) {
        // Time moves in whole frames, so a stretch that is no multiple of 1/60 s is rounded up.
        // Tests also call this just to let time pass and drop the result, which keeps fades and
        // tails out of the next measurement.
        float peak = 0;
        for (float t = 0; t < seconds; t += FRAME) {
            audio.Update(FRAME);
            for (float value : device.Render(FRAME)) peak = std::max(peak, std::abs(value));
        }
        return peak;
    }

    static constexpr float FRAME = 1.0f / 60;
    // These three depend on their order. `device` binds to the object before `audio` takes over
    // the pointer; the move leaves the object at its address, so the reference stays good while
    // `owned` itself becomes null.
    std::unique_ptr<engine::AudioDevice> owned = engine::AudioDevice::OpenOffline();
    engine::AudioDevice& device = *owned;
    engine::Audio audio{std::move(owned)};
};

TEST_F(SoundsTest, EveryEventThatTheGamePlaysIsHeard) {
    for (const char* path :
         {"/UI/os-button-pos",    "/UI/os-toggle",         "/UI/os-claim",          "/UI/os-open-shop",
          "/UI/os-button-neg",    "/UI/os-score",          "/UI/os-open-lootbox",   "/UI/os-box-drop",
          "/UI/os-upgrade",       "/UI/os-gain-resources", "/SFX/os-Skate-hitRail", "/SFX/os-footstep",
          "/SFX/os-Skate-land",   "/SFX/os-Skate-jump",    "/SFX/os-Parkour-vault", "/SFX/os-Parkour-roll",
          "/SFX/os-Parkour-land", "/SFX/os-Parkour-jump",  "/SFX/os-BMX-metal-hit", "/SFX/os-BMX-land",
          "/SFX/os-BMX-jump",     "/Music/Playlist"}) {
        const auto instance = Start(path);
        EXPECT_GT(Peak(0.1f), 0.01f) << path;
        if (instance) instance->Stop(engine::StopMode::IMMEDIATE);
        // Renders the stopped event's remains away, so that they can't count towards the next
        // event's peak.
        Peak(0.05f);
    }
}

TEST_F(SoundsTest, TheRideLoopsFollowTheirStateAndNothingClipsAtTheLoudest) {
    for (const char* path : {"/SFX/RunBMX", "/SFX/RunSkate", "/SFX/RunParkour"}) {
        const auto ride = Start(path);
        // The lines below use the handle without a check, so a missing ride has to end the test
        // here.
        ASSERT_TRUE(ride);
        Peak(0.3f);
        EXPECT_LT(Peak(0.2f), 0.001f) << path << " is silent until it has a state";
        ride->SetParameter("run_state", 3);
        ride->SetParameter("run_speed", 1);
        Peak(0.5f);
        const float rolling = Peak(0.3f);
        EXPECT_GT(rolling, 0.01f) << path;
        ride->SetParameter("run_cutout", 1);
        Peak(0.3f);
        // The limit is relative to the ride's own level: a ride that rolled at 0.2 has to fall
        // below 0.05.
        EXPECT_LT(Peak(0.2f), rolling / 4) << path << " is cut out";
        // The cutout has to be lifted before the new state is measured, or the ride would still be
        // held down.
        ride->SetParameter("run_cutout", 0);
        ride->SetParameter("run_state", 7);
        Peak(0.3f);
        EXPECT_GT(Peak(0.2f), 0.01f) << path << " grinds";
        ride->Stop(engine::StopMode::IMMEDIATE);
        audio.Update(0.01f);
    }

    // The loudest moment: the music, a ride on a rail and a landing with the interface's loudest sound.
    Start("/Music/Playlist");
    const auto ride = Start("/SFX/RunBMX");
    ride->SetParameter("run_state", 7);
    // The returned handles are dropped here; they are weak, and the mix is expected to go on
    // without them.
    for (const char* path : {"/SFX/os-BMX-land", "/SFX/os-BMX-metal-hit", "/UI/os-open-lootbox"}) Start(path);
    audio.Update(0.01f);
    EXPECT_LT(Peak(1.5f), 0.99f);
}

TEST(SynthTest, TheSameRecipeGivesTheSameSamplesAndALoopClosesWithoutAJump) {
    const engine::Json recipe = engine::Json::Parse(
        R"({"seconds": 1, "voices": [{"wave": "noise", "seconds": 1, "lowpass": 800, "decay": 100}]})");
    // The second argument of Render selects the noise: 3 twice gives identical samples, while 4
    // gives others.
    EXPECT_EQ(Synth::ToPcm(Synth::Render(recipe, 3), 0.5f), Synth::ToPcm(Synth::Render(recipe, 3), 0.5f));
    EXPECT_NE(Synth::ToPcm(Synth::Render(recipe, 3), 0.5f), Synth::ToPcm(Synth::Render(recipe, 4), 0.5f));

    Synth::Wave wave = Synth::Render(recipe, 3);
    Synth::CloseLoop(wave, 0.1f);
    const std::vector<int16_t> pcm = Synth::ToPcm(wave, 0.5f);
    // Noise has no fixed slope, so the wave supplies its own measure. If its largest step between
    // neighbours is 900, the seam from the last sample to the first may be up to 1800.
    int largestStep = 0;
    for (size_t i = 1; i < pcm.size(); ++i) largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep * 2) << "the end runs on into the start";
    int loudest = 0;
    for (int16_t value : pcm) loudest = std::max(loudest, std::abs(int(value)));
    // Half of full scale is 16383.5, so the loudest sample must lie from 16382 to 16385, even
    // after the loop was closed.
    EXPECT_NEAR(loudest, 0.5 * 32767, 2);
    EXPECT_THROW(Synth::Render(engine::Json::Parse(R"({"voices": [{"wave": "buzz"}]})"), 1), FormatError);
}

}  // namespace
}  // namespace Content
