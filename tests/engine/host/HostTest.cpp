/*
 * Starts complete engines, mostly without a window, and checks what they do to the process around
 * them: frames, signals, environment variables and files on disk. One engine can be current at a
 * time, so tests that need a second one close the first in a block of its own and compare what was
 * left behind. The graphics driver test works as a pair, where one test launches the other in a
 * fresh process. The last test needs no engine and uses the random generator alone.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/Preferences.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using Testing::TestEngine;

TEST(HostTest, AnEngineWithoutAWindowRunsWithoutOpenGlAndLeavesNothingBehind) {
    // Declared outside the block, so that it is still there when the engine has been destroyed.
    const Testing::LeakCheck leaks;
    {
        TestEngine engine;
        engine.RunFor(1);
        // One second of running gives 60 frames, so a frame stands for 1/60 second.
        EXPECT_EQ(engine.Time().FrameCount(), 60);
        EXPECT_FALSE(engine.Graphics().HasDevice());
        EXPECT_THROW(TestEngine(), InvalidOperationError);
        // The refused second engine must not have displaced the first as the current one.
        EXPECT_EQ(&Engine::Current(), &engine);
    }
    EXPECT_THROW(Engine::Current(), InvalidOperationError);
}

TEST(HostTest, APausedApplicationRunsNoFrames) {
    TestEngine engine;
    std::vector<bool> notices;
    const auto token = engine.Application().OnPause.Subscribe([&](bool paused) { notices.push_back(paused); });
    // Three frames are asked for, but the first two come while paused, so one is counted. The
    // repeated true changes nothing and raises no second notice.
    for (const bool paused : {true, true, false}) {
        engine.Application().SetPaused(paused);
        engine.Frame();
    }
    EXPECT_EQ(engine.Time().FrameCount(), 1);
    EXPECT_EQ(notices, (std::vector{true, false}));
}

TEST(HostTest, ASignalEndsTheRunCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Both this flag and the subscription live outside the block, because the flag is read
        // after the engine is gone.
        bool toldOfQuitting = false;
        Ptr<Object> onQuit;
        {
            TestEngine engine;
            onQuit = engine.Application().OnQuit.Subscribe([&] { toldOfQuitting = true; });
            // The signal arrives in the middle of a frame. That frame still finishes, which is why
            // the count below is 1. With the default action for these signals the whole test
            // process would die here.
            const auto onText = engine.Input().OnTextInput.Subscribe([&](const std::string&) { std::raise(signal); });
            engine.Input().Inject(TextEvent{"x"});
            engine.Run();
            EXPECT_EQ(engine.Time().FrameCount(), 1);
        }
        EXPECT_TRUE(toldOfQuitting);
    }
}

TEST(HostTest, PreferencesAndTheDeviceIdentifierOutliveTheEngine) {
    const Testing::TempFolder folder;
    std::string identifier;
    {
        // The first engine has to be gone before the second one opens the same folder, so the
        // values below can come from nowhere but the disk.
        TestEngine engine({.dataFolder = folder.Path()});
        identifier = engine.Device().UniqueIdentifier();
        engine.Preferences().SetString("name", "Zoë \"Z\"");
        engine.Preferences().SetFloat("volume", 0.1f);
        engine.Preferences().SetInt("gone", 1);
        engine.Preferences().DeleteKey("gone");
    }
    TestEngine engine({.dataFolder = folder.Path()});
    EXPECT_EQ(engine.Device().UniqueIdentifier(), identifier);
    EXPECT_EQ(engine.Preferences().GetString("name"), "Zoë \"Z\"");
    // Compared exactly, not nearly: the stored number has to read back as the very same float.
    EXPECT_EQ(engine.Preferences().GetFloat("volume"), 0.1f);
    // The key exists but holds a string, so asking for an integer gives the default.
    EXPECT_EQ(engine.Preferences().GetInt("name", 7), 7);
    EXPECT_FALSE(engine.Preferences().HasKey("gone"));
}

TEST(HostTest, BadFilesAndFoldersGiveAnErrorThatNamesThem) {
    const Testing::TempFolder folder;
    const Testing::LogCapture log;
    WriteTextFile(folder / "preferences.json", "{\"cut\": ");
    // A regular file stands where a parent folder would be needed, so the data folder cannot be
    // created and the engine does not start.
    EXPECT_THROW(TestEngine({.dataFolder = folder / "preferences.json/data"}), IOError);

    // Preferences cut off in mid-file are milder: the engine starts all the same and logs an error
    // with the file's name.
    TestEngine engine({.dataFolder = folder.Path()});
    EXPECT_TRUE(log.Contains("preferences.json", LogLevel::ERROR));
}

/// Sets an environment variable, or clears it for none, until it goes out of scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : m_name(name) {
        // Copied before the variable changes, since setenv may invalidate the pointer from getenv.
        // A variable that was unset leaves m_old empty, and the destructor then clears it again;
        // one set to empty text comes back as empty text.
        if (const char* old = std::getenv(name)) m_old = old;
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_name, value->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

    // Not a copy: the name must outlive this object, as the string literals passed here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(HostTest, ThePlayersDataLiesInTheXdgDataFolderUnlessToldOtherwise) {
    const Testing::TempFolder folder;
    const std::filesystem::path xdg = folder / "xdg", home = folder / "home";
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::filesystem::path dataFolder;
        std::filesystem::path expected;
    };
    // An absolute XDG folder is used, an unset or relative one falls back to the home folder, and
    // a folder given outright wins over both and gets no identifier appended.
    const Case cases[] = {
        {xdg.string(), {}, xdg / "scrimlands-test"},
        {std::nullopt, {}, home / ".local/share/scrimlands-test"},
        {"relative/data", {}, home / ".local/share/scrimlands-test"},
        {xdg.string(), folder / "given", folder / "given"},
    };
    const ScopedVariable homeVariable("HOME", home.string());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected.string());
        // Declared before the engine, so the variable is restored after the engine of this round
        // is gone.
        const ScopedVariable xdgVariable("XDG_DATA_HOME", test.xdgDataHome);
        Engine engine({.dataFolder = test.dataFolder, .contentFolder = folder.Path(), .identifier = "scrimlands-test"});
        EXPECT_EQ(engine.Application().PersistentDataPath(), test.expected);
        EXPECT_TRUE(std::filesystem::is_directory(test.expected));
    }

    // Lies inside the life of homeVariable. Destruction runs backwards, so HOME first returns to
    // the temporary folder and then to its real value.
    const ScopedVariable noHome("HOME", std::nullopt);
    const ScopedVariable noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_THAT([&] { Engine({.contentFolder = folder.Path()}); },
                testing::ThrowsMessage<IOError>(testing::HasSubstr("HOME")));
}

// Run alone by the next test, in a process of its own: the graphics driver is chosen once in a process.
TEST(HostTest, DISABLED_WithoutAGraphicsDriverAPictureFails) {
    TestEngine engine;
    // Frames run before and after the failed picture, which shows that neither the missing driver
    // nor the error stops an engine that draws nothing.
    engine.Frames(2);
    EXPECT_THAT([&] { engine.TakePicture(); },
                testing::ThrowsMessage<IOError>(testing::HasSubstr("no graphics driver works without a display")));
    EXPECT_FALSE(engine.Graphics().HasDevice());
    engine.Frames(2);
}

TEST(HostTest, WithoutAGraphicsDriverAPictureGivesAnErrorThatSaysSo) {
    // The variable points the EGL loader at a file that does not exist, so it finds no driver. The
    // path of this program is resolved here, because inside the shell /proc/self/exe would mean
    // the shell itself. The filter has to follow the name of the test above.
    const std::string command = fmt::format(
        "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json '{}' --gtest_also_run_disabled_tests "
        "--gtest_filter=HostTest.DISABLED_WithoutAGraphicsDriverAPictureFails >/dev/null 2>&1",
        std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(HostTest, APhonePlatformHasAPhonesDevices) {
    // The platform is given as an option, so a desktop machine can check what a phone would
    // report.
    TestEngine engine({.platform = std::string(PLATFORM_ANDROID), .locale = "zh-TW"});
    EXPECT_TRUE(engine.Input().Devices().touchKeyboard);
    EXPECT_TRUE(engine.Device().OperatingSystem().starts_with("Android"));
    EXPECT_EQ(engine.Device().SystemLanguage(), "ChineseTraditional");
}

TEST(RandomTest, ASeedRepeatsItsNumbersAndRangesKeepTheirEnds) {
    Random first(5), second(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-2, 2);
        EXPECT_EQ(value, second.Range(-2, 2));
        seen.insert(value);
    }
    // The upper end is left out: Range(-2, 2) gives -2 to 1. With 200 draws, each of the four
    // values is all but certain to appear. An empty range such as (3, 3) gives its start.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(first.Range(3, 3), 3);
}

}  // namespace
}  // namespace engine
