#pragma once

#include "engine/EngineOptions.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;
class Input;
class Screen;

/// The desktop window with its OpenGL ES context, which is current for as long as the window exists.
class Window {
public:
    /// Throws `IOError` when there is no display or no OpenGL ES 3.
    explicit Window(const EngineOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands on what has happened since the last call. F11 and Alt+Enter switch full screen.
    void PollEvents(Input& input, Screen& screen, Application& application);
    /// Shows what has been drawn.
    void Swap(bool vSync);

    int2 PixelSize() const;
    int2 DisplaySize() const;
    std::optional<float> DisplayDpi() const;

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);

    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    /// Opens the address in the desktop's own browser. Logs a warning when it cannot.
    static void OpenInBrowser(const std::string& url);

private:
    void Open(const EngineOptions& options);
    void Close();
    void HandleInput(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_Event& event, Input& input);
    /// From the window's own units, which run down from its top, to screen pixels.
    float2 ToPixels(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::optional<bool> m_vSync;
};

}  // namespace engine
