/*
 * Reads the safe area once in OnStart and divides its two opposite corners by the screen size;
 * until then the anchors span everything.
 */
#include "game/shell/consent/SafeArea.h"

#include "engine/Engine.h"
#include "engine/host/Screen.h"

namespace Scrimlands {

void SafeArea::OnStart() {
    const engine::Screen& screen = engine::Engine::Current().Screen();
    const engine::ScreenRect area = screen.SafeArea();
    m_minAnchor = float2(area.x, area.y) / float2(screen.Size());
    m_maxAnchor = float2(area.x + area.width, area.y + area.height) / float2(screen.Size());
}

}  // namespace Scrimlands
