/*
 * Passes text to and from the window, or keeps it in `m_text` when there is none.
 */
#include "engine/host/Clipboard.h"

#include "engine/host/Window.h"

namespace engine {

std::string Clipboard::Text() const {
    return m_window ? m_window->ClipboardText() : m_text;
}

void Clipboard::SetText(std::string text) {
    m_text = std::move(text);
    if (m_window) m_window->SetClipboardText(m_text);
}

}  // namespace engine
