#include "game/runs/hud/GhostBadgeUI.h"

#include "framework/app/camera/CameraManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostPlayer.h"
#include "game/shell/Game.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/controllers/SyncPosition.h"

namespace Scrimlands {

GhostBadgeUI::GhostBadgeUI(UIElement parent) : BaseUI(parent) {
    const UIElement base = UIA()->BaseElement();
    // Out of the tree's drawing altogether: an element's own visibility would leave its plate and its placeholder
    // texts drawn.
    base.SetActivity(false);
    base.SetInteractability(false);
    base.CreateController<SyncPosition>().SetDriver(
        New<Driver<Float2>>([](Float2) {}, Bind(this, &GhostBadgeUI::GetScreenPosition)));
    const Ptr<UpdateLoop> loop = New<UpdateLoop>("GhostBadgeUI", Bind(this, &GhostBadgeUI::UpdateScale));
    base.AddDestroyListener([loop] { loop->Destroy(); });
}

Float2 GhostBadgeUI::GetScreenPosition() const {
    const GhostPlayer* ghost = m_ghost.Get();
    if (!ghost || !ghost->Player()) return {0, 0};
    const float3 point = PlayerExtensions::GetCenterOfMass(*ghost->Player()) + float3(0, HEIGHT_OVER_GHOST, 0);
    const float2 screen = App::CameraManager().WorldToScreenPoint(point);
    return {screen.x, screen.y + SCREEN_RAISE};
}

void GhostBadgeUI::UpdateScale() {
    const GhostPlayer* ghost = m_ghost.Get();
    if (!UIA() || !ghost || !ghost->Player()) return;
    const float distance =
        glm::distance(App::CameraManager().Position(), PlayerExtensions::GetCenterOfMass(*ghost->Player()));
    const float scale = ScaleAt(distance);
    UIA()->SetParameterScale(Float2(scale, scale));
}

void GhostBadgeUI::SetTarget(GhostPlayer* ghost, int placement, const std::string& name) {
    m_ghost = ghost;
    if (!UIA()) return;
    UIA()->SetParameterPlacement(fmt::format("{}.", placement));
    UIA()->SetParameterName(name);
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
    if (UIA()) UIA()->BaseElement().SetActivity(visible && m_ghost);
}

}  // namespace Scrimlands
