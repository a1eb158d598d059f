/*
 * Derives the build's identifier and raises the pause and focus events, each only when its state
 * really changes.
 */
#include "engine/host/Application.h"

#include "engine/serialization/Guid.h"

namespace engine {

std::string Application::BuildGuid() const {
    std::string digits = Guid::FromName(Identifier() + ' ' + Version()).ToString();
    std::erase(digits, '-');
    return digits;
}

void Application::SetPaused(bool paused) {
    // `exchange` stores the new state first, so handlers already see it in `IsPaused`.
    if (std::exchange(m_paused, paused) != paused) RunGuarded("pausing", [&] { OnPause.Raise(paused); });
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus) RunGuarded("focusing", [&] { OnFocus.Raise(hasFocus); });
}

}  // namespace engine
