/*
 * Runs the engine and the UI core in step, one frame at a time, so that a test can act as a user.
 * Gestures are built from small moves and presses, which all pass through Send as engine events.
 * Send runs frames until the queue is drained, so a call returns once its input has been taken up.
 */
#include "support/ui/UITestContext.h"

#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "ui/core/engine/EngineCamera.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/layout/Rulers.h"

namespace Testing {

using namespace Pravix;

UITestContext::UITestContext() : UITestContext(Options()) {}

UITestContext::UITestContext(Options options) {
    engine::EngineOptions engineOptions;
    engineOptions.size = {options.width, options.height};
    if (options.contentFolder) engineOptions.contentFolder = *options.contentFolder;
    m_engine = std::make_unique<TestEngine>(engineOptions);

    PravixBuilder builder = PravixBuilder::ForEngine();
    builder.simulateMouseAsTouch = true;
    // Comes after the default above, so a test can turn the touch simulation off again.
    if (options.configure) options.configure(builder);
    m_core = builder.Build();
    m_core->Use();

    m_root = m_core->UI().CreateRoot(Ptr<ICamera>(New<EngineCamera>(m_engine->Graphics().MainCamera())));
    m_screen = UIElement::Create(*m_root, ContainerSize(), ContainerSize());
}

UITestContext::~UITestContext() {
    // Runs before the members are released, so the core is torn down while its engine still
    // exists; `m_engine`, declared first, goes last.
    TryToDestroy(m_core);
}

void UITestContext::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_engine->Frame();
        m_core->Update();
        m_core->UpdateAnimations();
        m_core->UpdateUI();
        m_core->Draw();
    }
}

void UITestContext::Wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s runs 30 frames, and 0.008 s (0.48 of a frame) runs none.
    Step(static_cast<int>(std::lround(seconds / FRAME_TIME)));
}

void UITestContext::Send(const engine::InputEvent& event) {
    m_engine->Input().Inject(event);
    // One frame runs even if the queue is empty by then.
    do {
        Step();
    } while (m_engine->Input().HasQueuedEvents());
}

Float2 UITestContext::CenterOf(UIElement element) {
    return element.ScreenCenter();
}

void UITestContext::MoveTo(Float2 position) {
    Send(engine::MouseMoveEvent{ToEngine(position)});
}

void UITestContext::Press(Float2 position) {
    MoveTo(position);
    Send(engine::MouseButtonEvent{engine::MOUSE_LEFT, true});
}

void UITestContext::Release() {
    Send(engine::MouseButtonEvent{engine::MOUSE_LEFT, false});
}

void UITestContext::Tap(Float2 position) {
    Press(position);
    Release();
}

void UITestContext::Drag(Float2 from, Float2 to, int frames) {
    Press(from);
    // Counts from 1, as the press already stands at `from`: with 10 frames the first move covers a
    // tenth of the way and the last lands on `to`. Zero frames give a tap at `from`.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Float2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void UITestContext::Scroll(Float2 delta) {
    Send(engine::ScrollEvent{ToEngine(delta)});
}

void UITestContext::Type(std::string_view text) {
    Send(engine::TextEvent{std::string(text)});
}

void UITestContext::KeyDown(Key key) {
    Send(engine::KeyEvent{key, true});
}

void UITestContext::KeyUp(Key key) {
    Send(engine::KeyEvent{key, false});
}

// At least one frame runs between down and up, so the UI can see the key held.
void UITestContext::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void UITestContext::Screenshot(const std::filesystem::path& file) {
    Step();
    m_engine->TakePicture().SavePng(file);
}

Color UITestContext::Pixel(int x, int y) const {
    // Takes the picture without a Step, so time stands still; a channel of 51 reads as 0.2.
    return ToColor(engine::float4(m_engine->TakePicture().At(x, y)) / 255.0f);
}

}  // namespace Testing
