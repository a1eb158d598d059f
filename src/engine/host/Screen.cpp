/*
 * Asks the window for display facts and full screen, with fallbacks when there is none.
 */
#include "engine/host/Screen.h"

#include "engine/host/Window.h"

namespace engine {

int2 Screen::CurrentResolution() const {
    return m_window ? m_window->DisplaySize() : m_size;
}

float Screen::Dpi() const {
    constexpr float USUAL_DPI = 96;
    // A value from `SetDpi` outranks the display's own.
    if (m_dpi) return *m_dpi;
    return m_window ? m_window->DisplayDpi().value_or(USUAL_DPI) : USUAL_DPI;
}

bool Screen::IsFullScreen() const {
    return m_window && m_window->IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (m_window) m_window->SetFullScreen(fullScreen);
}

}  // namespace engine
