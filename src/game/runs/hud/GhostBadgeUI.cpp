/*
 * Keeps a badge over a ghost's rider by two routes that run on their own: a position driver asks
 * `GetScreenPosition` for the place, and an update loop sets the scale from the camera's distance.
 * Score, opacity and visibility are pushed in from outside. To keep badges apart, `UnliftedBox`
 * gives the area to compare and `LiftTowards` takes the resulting rise, which the position then
 * includes.
 */
#include "game/runs/hud/GhostBadgeUI.h"

#include "framework/app/camera/CameraManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/shell/Game.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/controllers/SyncPosition.h"

namespace Scrimlands {

namespace {

/// How far the score hangs below the plate, in layout units.
constexpr float SCORE_HANG = 24;
/// Below this opacity a badge is not seen, and others need not stand clear of it.
constexpr float SEEN_OPACITY = 0.01f;
/// How quickly a lifted badge reaches its new height, per second.
constexpr float LIFT_EASING = 12;

}  // namespace

GhostBadgeUI::GhostBadgeUI(UIElement parent) : BaseUI(parent) {
    const UIElement base = UIA()->BaseElement();
    // Out of the tree's drawing altogether: an element's own visibility would leave its plate and its placeholder
    // texts drawn.
    base.SetActivity(false);
    base.SetInteractability(false);
    // The driver's setter is empty: the position is only read from the badge, never written back
    // to it.
    base.CreateController<SyncPosition>().SetDriver(
        New<Driver<Float2>>([](Float2) {}, Bind(this, &GhostBadgeUI::GetScreenPosition)));
    const Ptr<UpdateLoop> loop = New<UpdateLoop>("GhostBadgeUI", Bind(this, &GhostBadgeUI::UpdateScale));
    base.AddDestroyListener([loop] { loop->Destroy(); });
}

Float2 GhostBadgeUI::GetScreenPosition() const {
    const GhostPlayer* ghost = m_ghost.Get();
    // A destroyed ghost can still be referenced elsewhere, but it no longer has a rider to
    // measure.
    if (!ghost || !ghost->Player()) return {0, 0};
    const float3 point = PlayerExtensions::GetCenterOfMass(*ghost->Player()) + float3(0, HEIGHT_OVER_GHOST, 0);
    const float2 screen = App::CameraManager().WorldToScreenPoint(point);
    return {screen.x, screen.y + SCREEN_RAISE + m_lift};
}

std::optional<GhostBadgeUI::ScreenBox> GhostBadgeUI::UnliftedBox() const {
    const GhostPlayer* ghost = m_ghost.Get();
    if (!UIA() || !ghost || !ghost->Player()) return std::nullopt;
    const UIElement base = UIA()->BaseElement();
    if (!base.IsActive() || base.Color().a < SEEN_OPACITY) return std::nullopt;
    const Float2 scale = UIA()->Parameters().m_scale;
    const Float2 plate = base.ScreenSize();
    const float hang = base.ToScreenScale({0, SCORE_HANG}).y;
    Float2 center = GetScreenPosition();
    // Takes the lift out again and moves the centre down by half the score's hang. At scale 1, a
    // plate 40 high with a hang of 24 gives a box 64 high, centred 12 lower.
    center.y -= m_lift + hang * scale.y / 2;
    return ScreenBox{center, {plate.x * scale.x, (plate.y + hang) * scale.y}};
}

void GhostBadgeUI::LiftTowards(float lift, float deltaTime) {
    // A step of 1/60 covers a fifth of what remains: towards 50 the lift goes 0, 10, 18. The clamp
    // keeps steps over 1/12 from overshooting.
    m_lift += (lift - m_lift) * std::clamp(deltaTime * LIFT_EASING, 0.0f, 1.0f);
}

void GhostBadgeUI::UpdateScale() {
    const GhostPlayer* ghost = m_ghost.Get();
    if (!UIA() || !ghost || !ghost->Player()) return;
    const float distance =
        glm::distance(App::CameraManager().Position(), PlayerExtensions::GetCenterOfMass(*ghost->Player()));
    // At a distance of 12.5 this is 10 / 12.5 = 0.8.
    const float scale = ScaleAt(distance);
    UIA()->SetParameterScale(Float2(scale, scale));
}

void GhostBadgeUI::SetTarget(GhostPlayer* ghost, int placement, const std::string& name) {
    m_ghost = ghost;
    // A new ghost's badge starts at its own place instead of easing down from the former one's
    // lift.
    m_lift = 0;
    if (!UIA()) return;
    UIA()->SetParameterPlacement(fmt::format("{}.", placement));
    UIA()->SetParameterName(name);
    // A ghost reports only the scores in its recording, so the former ghost's score would stay
    // until the first of them.
    UIA()->SetParameterScore("0");
}

void GhostBadgeUI::SetScore(int score) {
    if (UIA()) UIA()->SetParameterScore(fmt::format("{}", score));
}

void GhostBadgeUI::SetShowScore(bool show) {
    if (UIA()) UIA()->SetParameterShowScore(show);
}

void GhostBadgeUI::SetOpacity(float opacity) {
    if (UIA()) UIA()->BaseElement().SetOpacity(opacity);
}

void GhostBadgeUI::SetVisible(bool visible) {
    // Without a target the badge stays hidden whatever is asked, so `SetTarget` has to come first.
    if (UIA()) UIA()->BaseElement().SetActivity(visible && m_ghost);
}

}  // namespace Scrimlands
