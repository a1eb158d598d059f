/*
 * Plays generated tones from a small bank and checks their timing, their mix and the refusal of
 * broken banks. Without a device, time passes only through Update, and tests read the state and
 * the layer's mix. With an offline device, the rendered samples themselves are measured. Audio
 * owns the instances, so tests hold them weakly and see them vanish on release or when their bank
 * is unloaded.
 */
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "support/engine/LogCapture.h"

namespace engine {
namespace {

using enum SoundProperty;

SoundSample Tone(std::string name, double hertz, double seconds) {
    SoundSample tone{std::move(name)};
    for (int i = 0; i < seconds * tone.rate; ++i) {
        tone.pcm.push_back(int16_t(12000 * std::sin(2 * std::numbers::pi * hertz * i / tone.rate)));
    }
    return tone;
}

SoundBank TestBank() {
    // From speed 0 to 1 the pitch and the volume both double, which the tests on the loop rely on.
    const SoundLayer roll{.samples = {"hum"},
                          .loop = true,
                          .curves = {{"speed", PITCH, {{0, 1}, {1, 2}}},
                                     {"speed", VOLUME, {{0, 0.5f}, {1, 1}}},
                                     {"muffle", LOW_PASS, {{0, 0}, {1, 1}}}}};
    return {"bank:/Test",
            {Tone("hum", 2000, 0.1), Tone("beep", 500, 0.5)},
            {{.path = "event:/beep", .layers = {{.samples = {"beep"}}}},
             {.path = "event:/list", .layers = {{.samples = {"hum", "beep"}, .loop = true}}},
             {"event:/roll", "bus:/SFX/Riders", {{.name = "speed", .seekSpeed = 2}, {"muffle"}}, {roll}, 0.5f}}};
}

Weak<SoundInstance> Play(Audio& audio, std::string_view path) {
    // On a second call with the same Audio this load is refused as already loaded, and the events
    // of the first one serve.
    audio.LoadBank(TestBank().ToBytes());
    const Weak<SoundInstance> instance = audio.CreateInstance(path);
    instance->Start();
    audio.Update(0);
    return instance;
}

TEST(Sound, WithoutADeviceAOneShotTakesItsTimeThenStopsAndIsReleased) {
    Audio audio;
    const auto beep = Play(audio, "event:/beep");
    int stops = 0;
    const auto token = beep->OnStopped.Subscribe([&](SoundInstance& instance) {
        ++stops;
        instance.Release();
    });
    // At half pitch the 0.5 s beep takes 1 s. The 5 s spent paused do not count, so it still plays
    // at 0.9 s and has stopped by 1.1 s.
    beep->SetPitch(0.5f);
    beep->SetPaused(true);
    audio.Update(5);
    beep->SetPaused(false);
    audio.Update(0.9f);
    EXPECT_EQ(beep->State(), PlaybackState::PLAYING);
    audio.Update(0.2f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(beep);
}

TEST(Sound, ParametersBusesAndFadesShapeALoop) {
    Audio audio;
    const auto roll = Play(audio, "event:/roll");
    EXPECT_EQ(roll->SetParameter("speed", 7), AudioResult::OK);
    EXPECT_EQ(roll->SetParameter("colour", 1), AudioResult::NOT_FOUND);
    EXPECT_EQ(roll->SetPitch(NAN), AudioResult::INVALID_VALUE);
    audio.Update(0.25f);
    // The speed moves by 2 a second, so it has reached 0.5 after 0.25 s, and the pitch is halfway
    // between 1 and 2.
    EXPECT_EQ(roll->LayerMix(0).pitch, 1.5f);

    audio.FindBus("Bus:/")->volume = 0.5f;
    // Bus names ignore case. The event's bus lies below this one and the root, so the volumes
    // multiply: 1 * 0.5 * 0.5 = 0.25.
    audio.FindBus("bus:/sfx")->volume = 0.5f;
    audio.Update(9);
    EXPECT_EQ(roll->LayerMix(0).volume, 0.25f);

    roll->Stop(StopMode::ALLOW_FADE_OUT);
    audio.Update(0.25f);
    EXPECT_EQ(roll->LayerMix(0).volume, 0.125f);
    audio.Update(0.25f);
    EXPECT_EQ(roll->State(), PlaybackState::STOPPED);

    roll->Start();
    audio.UnloadBank("bank:/Test");
    EXPECT_FALSE(roll);
    EXPECT_FALSE(audio.CreateInstance("event:/roll"));
}

TEST(Sound, RefusesBrokenBanks) {
    const Testing::LogCapture log;
    Audio audio;
    const Bytes bytes = TestBank().ToBytes();
    for (const size_t size : {size_t(0), size_t(10), size_t(50), bytes.size() - 1}) {
        EXPECT_EQ(audio.LoadBank(std::span(bytes).first(size)).result, AudioResult::BAD_FORMAT);
    }
    EXPECT_EQ(log.Count("cut short"), 4);
    EXPECT_EQ(audio.LoadBank(bytes).events.size(), 3u);
    EXPECT_EQ(audio.LoadBank(bytes).result, AudioResult::ALREADY_LOADED);

    SoundBank bank = TestBank();
    // Takes away "beep", which two events still name.
    bank.samples.pop_back();
    EXPECT_THROW(bank.ToBytes(), FormatError);
}

TEST(Sound, TheMixerPlaysWhatTheCurvesSay) {
    auto owned = AudioDevice::OpenOffline();
    ASSERT_TRUE(owned);
    // Refers to the device itself, not to the pointer, so it stays valid once Audio owns the
    // device.
    AudioDevice& device = *owned;
    Audio audio(std::move(owned));
    struct Heard {
        float peak = 0, hertz = 0;
    };
    const auto listen = [&] {
        // One second is enough for a parameter to reach its goal, as speed needs 0.5 s from 0 to
        // 1.
        audio.Update(1);
        device.Render(0.05f);  // changes are smoothed
        const std::vector<float> values = device.Render(0.2f);
        Heard heard;
        for (size_t i = 2; i < values.size(); i += 2) {
            heard.peak = std::max(heard.peak, values[i]);
            // Counts rises through zero on one of two interleaved channels. In 0.2 s a 2000 Hz
            // tone rises 400 times, and 400 * 5 = 2000.
            if (values[i - 2] < 0 && values[i] >= 0) heard.hertz += 5;
        }
        return heard;
    };

    const auto roll = Play(audio, "event:/roll");
    const Heard slow = listen();
    EXPECT_NEAR(slow.hertz, 2000, 10);
    roll->SetParameter("speed", 1);
    const Heard fast = listen();
    EXPECT_NEAR(fast.hertz, 4000, 10);
    EXPECT_NEAR(fast.peak / slow.peak, 2, 0.1);
    roll->SetParameter("muffle", 1);
    EXPECT_LT(listen().peak, fast.peak / 4);
    audio.SetSuspended(true);
    EXPECT_LT(listen().peak, 0.001f);

    roll->Stop(StopMode::IMMEDIATE);
    audio.SetSuspended(false);
    Play(audio, "event:/list");
    // Passes the 0.1 s hum. With what listen renders, 0.45 s are played, still short of the beep's
    // end at 0.6 s, after which the list would loop.
    device.Render(0.2f);
    EXPECT_NEAR(listen().hertz, 500, 10) << "the list has gone on to its second sample";
}

}  // namespace
}  // namespace engine
