#pragma once

#include "engine/math/Shapes.h"

namespace engine {

class Window;

enum class ScreenOrientation { UNKNOWN, LANDSCAPE_LEFT, LANDSCAPE_RIGHT, PORTRAIT, PORTRAIT_UPSIDE_DOWN };

/// The surface that the game draws on: the window's inside, or a size alone when there is no window.
class Screen {
public:
    Screen(int2 size, Window* window) : m_window(window) { SetSize(size); }

    /// In pixels, at least 1.
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    int2 Size() const { return m_size; }
    /// Called when the window is resized, or by a test.
    void SetSize(int2 size) { m_size = glm::max(size, 1); }

    /// The whole display's size in pixels.
    int2 CurrentResolution() const;
    /// Dots per inch.
    float Dpi() const;
    void SetDpi(float dpi) { m_dpi = dpi; }

    /// The pixels that no notch or rounded corner covers: all of them, unless set.
    ScreenRect SafeArea() const { return m_safeArea.value_or(ScreenRect{0, 0, 1, 1}.Scaled(m_size)); }
    void SetSafeArea(std::optional<ScreenRect> area) { m_safeArea = area; }

    /// Unknown on a display that does not turn.
    ScreenOrientation Orientation() const { return m_orientation; }
    void SetOrientation(ScreenOrientation orientation) { m_orientation = orientation; }

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);

private:
    Window* m_window;
    int2 m_size;
    std::optional<float> m_dpi;
    std::optional<ScreenRect> m_safeArea;
    ScreenOrientation m_orientation = ScreenOrientation::UNKNOWN;
};

}  // namespace engine
