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

    /// Over the ghost's centre, raised by its lift, or zero without one.
    Float2 GetScreenPosition() const;
    /// By the camera's distance from the ghost.
    static float ScaleAt(float distance);

    /// What a badge covers on the screen, its plate and the score under it: its centre and size, in screen units.
    struct ScreenBox {
        Float2 center;
        Float2 size;
    };
    /// Where the badge stands over its ghost before it is lifted, and what it covers there; none while it has no
    /// ghost or cannot be seen.
    std::optional<ScreenBox> UnliftedBox() const;
    /// Raises the badge over its place above the ghost, eased so that it does not jump.
    void LiftTowards(float lift, float deltaTime);
    /// How far each badge must rise so that none covers another: the first stays where it is, each later one goes
    /// just above those before it that it would meet.
    static std::vector<float> StackedLifts(const std::vector<ScreenBox>& boxes, float gap);

    static constexpr float HEIGHT_OVER_GHOST = 1.5f;
    static constexpr float SCREEN_RAISE = 40;

private:
    void UpdateScale();

    Weak<GhostPlayer> m_ghost;
    /// Screen units up from its place over the ghost.
    float m_lift = 0;
};

}  // namespace Scrimlands
