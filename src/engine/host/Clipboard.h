#pragma once

namespace engine {

class Window;

/// The desktop's clipboard; without a window, one of the engine's own.
class Clipboard {
public:
    explicit Clipboard(Window* window) : m_window(window) {}

    std::string Text() const;
    void SetText(std::string text);

private:
    Window* m_window;
    std::string m_text;
};

}  // namespace engine
