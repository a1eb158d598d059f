#pragma once

#include "support/engine/TestEngine.h"
#include "ui/core/input/Key.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {
class UIRoot;
}

namespace Testing {

/// A whole UI without a window: the engine on a clock of its own, a current core and one root that fills the screen.
/// Input goes in through the engine's devices. Positions are screen pixels from the bottom left.
///
///     UITestContext ui;
///     auto button = MakeButton(ui.Screen());
///     ui.Tap(button);
class UITestContext {
public:
    static constexpr float FRAME_TIME = 1.0f / 60;

    struct Options {
        int width = 1920;
        int height = 1080;
        /// Changes the builder before the core is made from it.
        std::function<void(Pravix::PravixBuilder&)> configure;
        /// In place of the built content.
        std::optional<std::filesystem::path> contentFolder;
    };

    UITestContext();
    explicit UITestContext(Options options);
    ~UITestContext();

    TestEngine& Engine() const { return *m_engine; }
    Pravix::PravixCore& Core() const { return *m_core; }
    Pravix::UIRoot& Root() const { return *m_root; }
    /// A root element as large as the screen, one unit to the pixel.
    Pravix::UIElement Screen() const { return m_screen; }

    /// Runs whole frames of `FRAME_TIME` each.
    void Step(int frames = 1);
    /// Runs frames until that much time has passed.
    void Wait(float seconds);

    /// The middle of an element on the screen.
    static Kandrel::Float2 CenterOf(Pravix::UIElement element);

    // The mouse, which acts as a finger unless the builder says otherwise. Each of these runs the frames it needs.
    void MoveTo(Kandrel::Float2 position);
    void Press(Kandrel::Float2 position);
    void Release();
    void Tap(Kandrel::Float2 position);
    void Tap(Pravix::UIElement element) { Tap(CenterOf(element)); }
    void Drag(Kandrel::Float2 from, Kandrel::Float2 to, int frames = 10);
    void Scroll(Kandrel::Float2 delta);

    // The keyboard, likewise.
    void Type(std::string_view text);
    void KeyDown(Pravix::Key key);
    void KeyUp(Pravix::Key key);
    void PressKey(Pravix::Key key);

    /// Runs a frame and writes its picture as a PNG. `Engine().Snapshot` gives the whole picture to a test.
    void Screenshot(const std::filesystem::path& file);
    /// Draws the screen as it is, and reads one pixel.
    Kandrel::Color Pixel(int x, int y) const;

private:
    void Send(const engine::InputEvent& event);

    std::unique_ptr<TestEngine> m_engine;
    Kandrel::Ptr<Pravix::PravixCore> m_core;
    Kandrel::Ptr<Pravix::UIRoot> m_root;
    Pravix::UIElement m_screen;
};

}  // namespace Testing
