/*
 * Checks the sound manager and its events against sound banks built in memory. Load stores the
 * sound setting, hands over the banks, which starts the music, and runs a frame. The tests then
 * play events under an id, or as one-shots without one, and look at the instances through weak
 * pointers to see whether they still exist. Loudness is read from the master bus, where the
 * setting and the requested volume come together.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "framework/app/managers/SettingsManager.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/sound/SoundEvent.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

using engine::PlaybackState;

// A quarter of a second of a sine at about a quarter of the 16-bit range, long enough to be heard
// as playing and short enough to end within the one-shot test.
engine::SoundSample Tone(std::string name) {
    engine::SoundSample tone{std::move(name)};
    for (int i = 0; i < tone.rate / 4; ++i) tone.pcm.push_back(int16_t(8000 * std::sin(i * 0.1)));
    return tone;
}

// Turns the bank into bytes first, so that the manager loads it the way it would load a file's
// contents.
Ptr<SoundBankAsset> Bank(engine::SoundBank bank) {
    return New<SoundBankAsset>(bank.ToBytes());
}

/// A master bank with the music, and the game's bank with a rider loop and a click.
class SoundTest : public ::testing::Test {
protected:
    void Load(std::optional<int> soundSetting) {
        // Has to come before LoadBanks, which starts the music and applies the setting. Without a
        // value the setting stays unset, and the sounds count as on.
        if (soundSetting) App::SettingsManager().SetSetting("SOUNDS_KEY", *soundSetting);
        const engine::SoundLayer loop{.samples = {"tone"}, .loop = true};
        manager->LoadBanks(
            {Bank({"bank:/Master",
                   {Tone("tone")},
                   {{.path = "event:/Music/Playlist", .parameters = {{.name = "low_pass"}}, .layers = {loop}}}})},
            Bank({"bank:/Game",
                  {Tone("tone"), Tone("click")},
                  {{.path = "event:/SFX/RunBMX", .layers = {loop}},
                   {.path = "event:/UI/click", .layers = {{.samples = {"click"}}}}}}));
        app.host.Frames(1);
    }

    engine::Audio& Audio() { return engine::Engine::Current().Audio(); }
    // Looks up the bus each time and does not check for null, so it is used after Load.
    float MasterVolume() { return Audio().FindBus("bus:/")->volume; }

    Testing::TestApp app;
    // Declared after the app, so the manager is destroyed while the app still exists.
    Ptr<FMODManager> manager = New<FMODManager>();
};

TEST_F(SoundTest, StartsTheMusicMutedWhenTheSettingIsOff) {
    Load(0);
    SoundEvent* music = manager->GetOrCreateSoundEvent("/Music/Playlist");
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->Instance("music"));
    // Muting works through the bus volume and leaves the music playing, so that switching the
    // sounds on needs no restart.
    EXPECT_EQ(music->Instance("music")->State(), PlaybackState::PLAYING);
    EXPECT_EQ(MasterVolume(), 0);

    FMODManager::SetMasterVolume(1);  // the setting still says no
    EXPECT_EQ(MasterVolume(), 0);
    // The volume heard is the requested one only while the setting is on: a request of 1 gave 0
    // before and gives 1 now.
    App::SettingsManager().SetSetting("SOUNDS_KEY", 1);
    FMODManager::SetMasterVolume(1);
    EXPECT_EQ(MasterVolume(), 1);
    FMODManager::SetMasterVolume(0);  // a pause mutes whatever the setting
    EXPECT_EQ(MasterVolume(), 0);
}

TEST_F(SoundTest, KeepsOneInstancePerIdAndRestartsOnlyWhenAsked) {
    Load(std::nullopt);
    EXPECT_EQ(MasterVolume(), 1);
    SoundEvent* ride = manager->GetOrCreateSoundEvent("/SFX/RunBMX");
    ASSERT_TRUE(ride);
    // The id names the instance that is kept, and the last argument asks for a restart. With false
    // a second Play returns the same instance; with true a new one takes its place under the id.
    const Weak<engine::SoundInstance> first = ride->Play("RunBMX-0", false, false);
    app.host.Frames(1);
    EXPECT_EQ(ride->Play("RunBMX-0", false, false).Get(), first.Get());
    EXPECT_EQ(ride->InstanceCount(), 1u);

    const Weak<engine::SoundInstance> second = ride->Play("RunBMX-0", false, true);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(ride->Instance("RunBMX-0"), second.Get());

    ride->Stop("RunBMX-0", engine::StopMode::IMMEDIATE);
    // The kept instance is dropped by the call itself, without a frame in between.
    EXPECT_EQ(ride->InstanceCount(), 0u);
    ride->SetParameter("RunBMX-0", "speed", 1);  // no kept instance: only a log line
}

TEST_F(SoundTest, AKeptInstanceThatStoppedIsStartedAgain) {
    Load(std::nullopt);
    SoundEvent* ride = manager->GetOrCreateSoundEvent("/SFX/RunBMX");
    const Weak<engine::SoundInstance> first = ride->Play("RunBMX-0", false, false);
    first->Stop(engine::StopMode::IMMEDIATE);
    app.host.Frames(1);
    // Stopped but not released: the object has to survive the frame, or the test would cover the
    // case of a lost instance instead.
    ASSERT_TRUE(first);
    EXPECT_EQ(ride->Play("RunBMX-0", false, false).Get(), first.Get());
    app.host.Frames(1);
    EXPECT_EQ(first->State(), PlaybackState::PLAYING);
}

TEST_F(SoundTest, AKeptInstanceThatIsGoneIsNamedByItsHandleAndMadeAnew) {
    Load(std::nullopt);
    SoundEvent* ride = manager->GetOrCreateSoundEvent("/SFX/RunBMX");
    const Weak<engine::SoundInstance> first = ride->Play("RunBMX-0", false, false);
    // Read while the instance exists, as the pointer is empty after the release and the log line
    // has to name the old handle.
    const uint64_t handle = first->Id();
    first->Stop(engine::StopMode::IMMEDIATE);
    first->Release();
    app.host.Frames(1);
    ASSERT_FALSE(first);

    // Capturing starts only now, so that the line can only come from the Play below.
    const Testing::LogCapture log;
    const Weak<engine::SoundInstance> second = ride->Play("RunBMX-0", false, false);
    ASSERT_TRUE(second);
    EXPECT_EQ(ride->Instance("RunBMX-0"), second.Get());
    EXPECT_TRUE(log.Contains(fmt::format("instance with handle: {} does not exist, creating a new instance...", handle),
                             engine::LogLevel::ERROR))
        << log.Text();
}

TEST_F(SoundTest, OneShotsGoWhenTheyEndAndUnknownPathsAreNotKept) {
    Load(std::nullopt);
    SoundEvent* click = manager->GetOrCreateSoundEvent("/UI/click");
    ASSERT_TRUE(click);
    const Weak<engine::SoundInstance> shot = click->Play();
    ASSERT_TRUE(shot);
    // The click lasts a quarter of a second, so after one second it has ended. Without an id
    // nobody would stop it, so it has to be released by itself.
    app.host.RunFor(1);
    EXPECT_FALSE(shot);

    EXPECT_FALSE(manager->GetOrCreateSoundEvent("/UI/none"));
    // The failed request above must not leave an empty entry behind that a later lookup would
    // return.
    EXPECT_FALSE(manager->FindSoundEvent("/UI/none"));
}

TEST_F(SoundTest, DisposalStopsEverySoundAndUnloadsTheBanks) {
    Load(std::nullopt);
    SoundEvent* ride = manager->GetOrCreateSoundEvent("/SFX/RunBMX");
    const Weak<engine::SoundInstance> loop = ride->Play("RunBMX-0", false, false);
    // The music was started by loading the banks, so its instance exists without a call to Play.
    const Weak<engine::SoundInstance> music = manager->GetOrCreateSoundEvent("/Music/Playlist")->Instance("music");
    manager->Dispose();
    app.host.Frames(1);
    // A sound may be gone altogether or still be there but stopped; both count, which is why the
    // pointer is tested first.
    EXPECT_FALSE(loop && loop->State() == PlaybackState::PLAYING);
    EXPECT_FALSE(music && music->State() == PlaybackState::PLAYING);
    // The event was defined in the game's bank, so failing to create it shows that the bank is no
    // longer loaded.
    EXPECT_FALSE(Audio().CreateInstance("event:/UI/click"));
}

}  // namespace
}  // namespace Scrimlands
