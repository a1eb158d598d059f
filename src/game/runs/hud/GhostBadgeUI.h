#pragma once

#include "game/layouts/run/GhostBadgeUIA.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class GhostPlayer;

/// A badge that floats over a jam ghost: its placement, its name and its live score.
class GhostBadgeUI : public BaseUI<GhostBadgeUIA> {
public:
    /// Hidden and not interactive until it has a target.
    explicit GhostBadgeUI(UIElement parent);

    /// Placement counts from 1.
    void SetTarget(GhostPlayer* ghost, int placement, const std::string& name);
    void SetScore(int score);
    void SetShowScore(bool show);
    void SetOpacity(float opacity);
    void SetVisible(bool visible);

    /// Over the ghost's centre, or zero without one.
    Float2 GetScreenPosition() const;
    /// By the camera's distance from the ghost.
    static float ScaleAt(float distance);

    static constexpr float HEIGHT_OVER_GHOST = 1.5f;
    static constexpr float SCREEN_RAISE = 40;

private:
    void UpdateScale();

    Weak<GhostPlayer> m_ghost;
};

}  // namespace Scrimlands
