/*
 * Opens real windows on a private X server and plays the parts of the player and the window
 * manager from outside. The fixture first cuts the process off from any desktop, then StartDisplay
 * launches the server and publishes its number in DISPLAY, which the engine, xdotool, xprop and
 * Xlib all read. Input and window changes reach the engine asynchronously, so tests run frames
 * until an effect shows and do not expect it at once. The server also keeps its screen in a file,
 * from which a test reads what was really displayed.
 */
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <X11/Xlib.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "support/engine/LogCapture.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using Testing::TestEngine;

/// Hides the desktop of whoever runs the tests.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // An inherited SDL_VIDEODRIVER could force a driver that ignores the display chosen here.
        for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        // Unsetting this would not be enough, since Wayland clients then try a default socket
        // name.
        setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
    }

    void TearDown() override {
        // Zero means that the test never started a server. The test body, and with it the engine,
        // has ended by now, so the server outlives its client.
        if (m_server == 0) return;
        kill(m_server, SIGTERM);
        // Collects the ended child, which would otherwise stay behind as a zombie process.
        waitpid(m_server, nullptr, 0);
        unsetenv("DISPLAY");
    }

    /// Starts an X server of 640 x 480 pixels, which picks a free display and writes its number once it is ready.
    void StartDisplay() {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // The child inherits the pipe under the same descriptor number, so the number can be
        // passed to it as text.
        const std::string descriptor = std::to_string(channel[1]);
        const char* arguments[] = {
            "Xvfb",     "-displayfd", descriptor.c_str(),      "-screen", "0", "640x480x24", "-nolisten", "tcp",
            "-noreset", "-fbdir",     m_folder.Path().c_str(), nullptr};
        ASSERT_EQ(posix_spawnp(&m_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // The parent must give up its own copy of the writing end. Otherwise the read below would
        // wait forever if the server died without writing, as the pipe would never report its end.
        close(channel[1]);

        std::string display = ":";
        // Reads digit by digit up to the line break, so this also waits until the server is ready.
        // For display 99 the result is ":99"; a lone ":" means that nothing came.
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(channel[0]);
        ASSERT_GT(display.size(), 1u) << "Xvfb did not start";
        setenv("DISPLAY", display.c_str(), 1);
    }

    /// What the server shows at a pixel from the top left. Its file ends with the rows, in blue, green, red and a gap.
    int4 DisplayedPixel(int x, int y) const {
        const Bytes file = ReadFile(m_folder / "Xvfb_screen0");
        // Counted from the end, so the length of the header does not matter. A pixel takes 4 bytes
        // and a row 640 pixels: the last one, (639, 479), starts 4 * (640 * 1 - 639) = 4 bytes
        // before the end.
        const uint8_t* pixel = &file.at(file.size() - 4 * (640 * (480 - y) - x));
        return {pixel[2], pixel[1], pixel[0], 255};
    }

    static void Xdotool(const std::string& commands) { Run("xdotool " + commands); }
    // A failed assertion leaves just this function, so the test is marked as failed but its body
    // carries on.
    static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    /// What a command prints, without its last line break.
    static std::string Output(const std::string& command) {
        // The pointer closes the pipe on every way out. If popen fails it holds null, and the
        // result is an empty string.
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string text;
        for (int c; pipe && (c = fgetc(pipe.get())) != EOF;) text += char(c);
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    /// Runs frames, paused or not, until the condition holds; false if it does not within a minute.
    static bool FrameUntil(TestEngine& engine, const std::function<bool()>& condition) {
        // Counts attempts in real time, 6000 waits of 10 ms, because the engine's own frame count
        // stands still while it is paused.
        for (int attempt = 0; attempt < 6000; ++attempt) {
            if (condition()) return true;
            engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    Testing::TempFolder m_folder;
    pid_t m_server = 0;
};

TEST_F(WindowTest, WithoutADisplayTheErrorSaysSo) {
    EXPECT_THAT([] { TestEngine({.windowed = true}); }, testing::ThrowsMessage<IOError>(testing::HasSubstr("display")));
    // The failed start must not leave a half-made engine registered as the current one.
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

TEST_F(WindowTest, ARealWindowTakesKeysMouseAndResizingAndDraws) {
    // The assertions inside StartDisplay end that function alone; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    const Testing::LogCapture log;
    TestEngine engine({.windowed = true, .size = {640, 480}});
    const Input& input = engine.Input();
    constexpr double PATIENCE = 60;
    engine.Frames(2);

    Xdotool("search --sync --name Scrimlands windowfocus --sync mousemove 100 50 click 3");
    ASSERT_TRUE(engine.RunUntil([&] { return input.GetMouseButton(MOUSE_RIGHT).pressed; }, PATIENCE));
    // X counts rows from the top, the engine from the bottom: 480 - 1 - 50 = 429.
    EXPECT_EQ(input.MousePosition(), float2(100, 429));
    ASSERT_TRUE(engine.RunUntil([&] { return input.GetMouseButton(MOUSE_RIGHT).released; }, PATIENCE));

    std::string typed;
    const auto token = engine.Input().OnTextInput.Subscribe([&](const std::string& text) { typed += text; });
    Xdotool("key shift+h i Left");
    // The arrow key comes last and serves as a marker: once it is seen, the letters typed before
    // it have arrived as well.
    ASSERT_TRUE(engine.RunUntil([&] { return input.GetKey(Key::LEFT_ARROW).pressed; }, PATIENCE));
    EXPECT_EQ(typed, "Hi");

    Xdotool("search --name Scrimlands windowsize 400 300");
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Screen().Size() == int2(400, 300); }, PATIENCE));
    // Row 299 from the bottom is the top row of a window 300 high. It matches row 0 of the display
    // below, as the window sits in the top left corner.
    const int3 sky(engine.TakePicture().At(200, 299));
    EXPECT_GT(sky.b, sky.r + 60);
    // The server may show a frame later than the engine draws it, so this waits for the colour to
    // appear.
    EXPECT_TRUE(engine.RunUntil([&] { return Testing::IsNear(DisplayedPixel(200, 0), sky); }, PATIENCE));

    Xdotool("key F11");
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Screen().Size() == int2(640, 480); }, PATIENCE));
    EXPECT_TRUE(engine.Screen().IsFullScreen());
    Xdotool("key alt+Return");
    EXPECT_TRUE(engine.RunUntil([&] { return !engine.Screen().IsFullScreen(); }, PATIENCE));
    // The shortcut swallows its Enter, so the game does not take it for a key press.
    EXPECT_FALSE(input.GetKey(Key::ENTER).held);

    engine.Clipboard().SetText("copied");
    EXPECT_EQ(engine.Clipboard().Text(), "copied");

    // Without a window manager, the test says what one would when the player minimises the window and brings it back.
    const std::string window = Output("xdotool search --name Scrimlands");
    ASSERT_FALSE(window.empty());
    Run("xprop -id " + window + " -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN");
    ASSERT_TRUE(FrameUntil(engine, [&] { return engine.Application().IsPaused(); }));
    const int frames = engine.Time().FrameCount();
    engine.Frames(5);
    EXPECT_EQ(engine.Time().FrameCount(), frames) << "a minimised game runs no frames";
    Run("xprop -id " + window + " -remove _NET_WM_STATE");
    ASSERT_TRUE(FrameUntil(engine, [&] { return !engine.Application().IsPaused(); }));
    // The condition is checked before each frame, so the frame that noticed the window's return
    // must itself have been counted.
    EXPECT_GT(engine.Time().FrameCount(), frames);
    EXPECT_EQ(log.Text(LogLevel::ERROR), "");
}

TEST_F(WindowTest, ARealWindowClosedByThePlayerEndsTheRunLoop) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    const Testing::LogCapture log;
    TestEngine engine({.windowed = true, .size = {640, 480}});
    engine.Frames(2);
    const std::string window = Output("xdotool search --sync --name Scrimlands");
    ASSERT_FALSE(window.empty());

    // What a window manager sends when the player clicks the window's close button.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = std::stoul(window);
    // The message carries the protocol's atom in its first value and a time stamp in its second,
    // both as 32-bit items, as the X conventions for closing a window demand.
    close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    ASSERT_NE(XSendEvent(display.get(), close.xclient.window, False, NoEventMask, &close), 0);
    // Xlib buffers requests, and nothing later in this test would send this one on its way.
    XFlush(display.get());

    // The run loop sees the close between frames and returns, instead of running on or being killed.
    std::atomic<bool> returned = false;
    // Without this a missed close would hang the test. After about 60 seconds, 600 waits of 100
    // ms, it raises SIGTERM, which ends the run loop or the process.
    std::thread watchdog([&] {
        for (int i = 0; i < 600 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!returned) std::raise(SIGTERM);
    });
    const int frames = engine.Time().FrameCount();
    engine.Run();
    // Set before the join, or the watchdog would sit out its full minute and then raise the
    // signal.
    returned = true;
    watchdog.join();
    EXPECT_TRUE(engine.Application().IsQuitRequested()) << "the loop ended by the watchdog, not by the close";
    EXPECT_GT(engine.Time().FrameCount(), frames);
    EXPECT_EQ(log.Text(LogLevel::ERROR), "");
}

}  // namespace
}  // namespace engine
