/*
 * Owns the SDL window with its OpenGL ES context and turns SDL's events into the engine's.
 * `PollEvents` drains the queue: quit and window events reach the application, and the rest
 * becomes input. Mouse and touch positions are converted to drawable pixels counted from the
 * bottom left, because SDL counts from the top and its window units can be larger than a pixel.
 * `Swap` then shows what was drawn.
 */
#include "engine/host/Window.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// In SDL's window units, which can span several pixels on a high-DPI display.
constexpr int2 MINIMUM_SIZE{320, 180};

/// Key codes that follow one another on both sides.
struct KeyRun {
    SDL_Keycode first;
    Key key;
    int count = 1;
};

// Printable keys have their ASCII value as key code, so the run of 15 from SDLK_EXCLAIM covers '!'
// (33) to '/' (47). A run holds only while `Key` lists the same keys in the same order, so
// inserting a value into the middle of one in `Key` breaks it.
constexpr KeyRun KEY_RUNS[] = {{SDLK_a, Key::A, 26},
                               {SDLK_0, Key::ALPHA0, 10},
                               {SDLK_F1, Key::F1, 12},
                               {SDLK_F13, Key::F13, 3},
                               {SDLK_KP_0, Key::NUMPAD0},
                               {SDLK_KP_1, Key::NUMPAD1, 9},
                               {SDLK_EXCLAIM, Key::EXCLAIM, 15},
                               {SDLK_COLON, Key::COLON, 7},
                               {SDLK_LEFTBRACKET, Key::LEFT_BRACKET, 6},
                               {'{', Key::LEFT_CURLY_BRACKET, 4},
                               {SDLK_BACKSPACE, Key::BACKSPACE},
                               {SDLK_DELETE, Key::DELETE},
                               {SDLK_TAB, Key::TAB},
                               {SDLK_CLEAR, Key::CLEAR},
                               {SDLK_RETURN, Key::ENTER},
                               {SDLK_PAUSE, Key::PAUSE},
                               {SDLK_ESCAPE, Key::ESCAPE},
                               {SDLK_SPACE, Key::SPACE},
                               {SDLK_KP_PERIOD, Key::NUMPAD_PERIOD},
                               {SDLK_KP_DIVIDE, Key::NUMPAD_DIVIDE, 5},
                               {SDLK_KP_EQUALS, Key::NUMPAD_EQUALS},
                               {SDLK_UP, Key::UP_ARROW},
                               {SDLK_DOWN, Key::DOWN_ARROW},
                               {SDLK_RIGHT, Key::RIGHT_ARROW},
                               {SDLK_LEFT, Key::LEFT_ARROW},
                               {SDLK_INSERT, Key::INSERT},
                               {SDLK_HOME, Key::HOME},
                               {SDLK_END, Key::END},
                               {SDLK_PAGEUP, Key::PAGE_UP},
                               {SDLK_PAGEDOWN, Key::PAGE_DOWN},
                               {SDLK_NUMLOCKCLEAR, Key::NUMLOCK},
                               {SDLK_CAPSLOCK, Key::CAPS_LOCK},
                               {SDLK_SCROLLLOCK, Key::SCROLL_LOCK},
                               {SDLK_RSHIFT, Key::RIGHT_SHIFT},
                               {SDLK_LSHIFT, Key::LEFT_SHIFT},
                               {SDLK_RCTRL, Key::RIGHT_CONTROL},
                               {SDLK_LCTRL, Key::LEFT_CONTROL},
                               {SDLK_RALT, Key::RIGHT_ALT},
                               {SDLK_LALT, Key::LEFT_ALT},
                               {SDLK_LGUI, Key::LEFT_COMMAND},
                               {SDLK_RGUI, Key::RIGHT_COMMAND},
                               {SDLK_MODE, Key::ALT_GR},
                               {SDLK_HELP, Key::HELP},
                               {SDLK_PRINTSCREEN, Key::PRINT},
                               {SDLK_SYSREQ, Key::SYS_REQ},
                               {SDLK_APPLICATION, Key::MENU},
                               {SDLK_MENU, Key::MENU}};

// Goes by the layout's key code first, then by the key's physical place, and gives `Key::NONE` for
// what neither knows.
Key ToKey(const SDL_Keysym& symbol) {
    for (const KeyRun& run : KEY_RUNS) {
        // For SDLK_c the offset from SDLK_a is 2, which gives `Key::A` + 2.
        const int offset = symbol.sym - run.first;
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    // A layout without Latin letters has them where the US layout does.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + symbol.scancode - SDL_SCANCODE_A);
    }
    return Key::NONE;
}

int ToMouseButton(int button) {
    // SDL numbers left, middle and right 1, 2 and 3, so the last two need a case of their own.
    // Left becomes 0, and the first extra button, 4, becomes 3.
    if (button == SDL_BUTTON_RIGHT) return MOUSE_RIGHT;
    if (button == SDL_BUTTON_MIDDLE) return MOUSE_MIDDLE;
    return button - 1;
}

TouchPhase ToTouchPhase(uint32_t type) {
    if (type == SDL_FINGERDOWN) return TouchPhase::BEGAN;
    return type == SDL_FINGERUP ? TouchPhase::ENDED : TouchPhase::MOVED;
}

void HandleWindowEvent(int event, Input& input, Application& application) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
        // Either event can end the minimised state. On a window that was not paused, `SetPaused`
        // sees no change and raises nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: application.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key let go while another window has the focus is not seen here, so nothing may
            // stay held.
            input.ReleaseAll();
            application.SetFocus(false);
            break;
        default: break;
    }
}

[[noreturn]] void Fail(std::string_view what) {
    throw IOError(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

Window::Window(const EngineOptions& options) {
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run when the constructor throws, so whatever `Open` got is
        // released here. The exception already holds its text, which `SDL_Quit` cannot alter.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const EngineOptions& options) {
    // Set before initialising, since SDL reads some hints only then. They leave SIGINT and SIGTERM
    // to the program's own handlers, keep a touch from also arriving as mouse events, and let the
    // click that focuses the window count as a click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // With no display, SDL falls back to a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With SDL_VIDEODRIVER set, the invisible driver was asked for and is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        throw IOError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }

    // These attributes affect only windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window is not promised a depth buffer, so drawing that needs one must bring its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // With SDL_WINDOW_ALLOW_HIGHDPI the drawable can have more pixels than the window has units,
    // hence the scaling in `ToPixels`.
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.size.x, options.size.y, flags);
    if (!m_window) Fail("Cannot open a window for OpenGL ES 3");
    SDL_SetWindowMinimumSize(m_window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);

    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("The graphics driver has no OpenGL ES 3");
    // SDL_TEXTINPUT events come only while text input is on.
    SDL_StartTextInput();
}

void Window::Close() {
    // Either may be null when `Open` failed halfway. The context goes before the window it was
    // created for.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    // This ends every SDL subsystem, not just video, so nothing else may still be using SDL.
    SDL_Quit();
}

// Window events are handled even during a pause, or a restored window could not end it. Input that
// arrives meanwhile is dropped.
void Window::PollEvents(Input& input, Screen& screen, Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            application.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event, input, application);
        } else if (!application.IsPaused()) {
            HandleInput(event, input);
        }
    }
    // Read once after the queue is empty, so a burst of resize events leads to a single update
    // with the final size.
    screen.SetSize(PixelSize());
}

void Window::HandleInput(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event, input); break;
        case SDL_TEXTINPUT: input.Inject(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION: input.Inject(MouseMoveEvent{ToPixels(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: input.Inject(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press counts at the place of the click even
            // without a motion event before it.
            input.Inject(MouseMoveEvent{ToPixels(event.button.x, event.button.y)});
            input.Inject(MouseButtonEvent{ToMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // a touchpad
            // Finger positions run from 0 to 1 with y downwards. On 800 by 600 pixels, (0.25,
            // 0.25) becomes (200, 450).
            const float2 position = float2(finger.x, 1 - finger.y) * float2(PixelSize());
            input.Inject(TouchEvent{finger.fingerId, ToTouchPhase(event.type), position, finger.pressure});
            break;
        }
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event, Input& input) {
    // A held key sends further key-downs, which are no new presses. Repeated text still arrives,
    // through SDL_TEXTINPUT.
    if (event.key.repeat) return;
    const Key key = ToKey(event.key.keysym);
    const bool down = event.type == SDL_KEYDOWN;
    // F11 and Alt+Enter switch full screen, and their press is not injected as input.
    if (down && (key == Key::F11 || (key == Key::ENTER && (event.key.keysym.mod & KMOD_ALT)))) {
        SetFullScreen(!IsFullScreen());
    } else {
        input.Inject(KeyEvent{key, down});
    }
}

float2 Window::ToPixels(int x, int y) const {
    int2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    // Flips y within the window's units, then scales to pixels. With a window of 400 by 300 and a
    // drawable of 800 by 600, (10, 20) becomes (20, 558). The `max` avoids dividing by zero.
    return float2(x, size.y - 1 - y) * float2(PixelSize()) / float2(glm::max(size, 1));
}

void Window::Swap(bool vSync) {
    // The interval is set only when the wish differs from the last one, not on each frame.
    if (std::exchange(m_vSync, vSync) != vSync) SDL_GL_SetSwapInterval(vSync ? 1 : 0);
    SDL_GL_SwapWindow(m_window);
}

int2 Window::PixelSize() const {
    int2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

int2 Window::DisplaySize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) != 0) return PixelSize();
    return {mode.w, mode.h};
}

std::optional<float> Window::DisplayDpi() const {
    float dpi = 0;
    // Takes the horizontal value. `dpi` starts at 0, so a failed query gives no value, and
    // `Screen::Dpi` falls back on its usual one.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), nullptr, &dpi, nullptr);
    return dpi > 0 ? std::optional(dpi) : std::nullopt;
}

bool Window::IsFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so both kinds of full screen count.
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    // The desktop kind covers the display without changing its video mode.
    SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string Window::ClipboardText() const {
    // SDL allocates the text, and the caller must release it with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("Cannot open a link in a browser: {}", SDL_GetError()));
}

}  // namespace engine
