#include "game/menus/popups/TapGuard.h"

#include <cmath>

#include "framework/app/ui/UIManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"

namespace Scrimlands {

namespace {

/// Above every layer that a popup's content, such as an offer's card and items, takes over the frame.
constexpr int COVER_LAYER = 100;

}  // namespace

void TapGuard::Cover(ZvPopupState& popup, float seconds) {
    if (!popup.UIA() || m_cover) return;
    const UIElement frame = popup.UIA()->BaseElement();
    m_cover = UIElement::Create(frame, ContainerSize(), ContainerSize());
    m_cover.SetName("tap_guard");
    m_cover.SetLayerOffset(COVER_LAYER);
    m_cover.SetConsumePointer(true);
    // The content comes up over the wait, and shows at full strength only once the cover is gone. The fade goes with
    // the cover, so that nothing but the lift sets the frame at full strength.
    frame.SetOpacity(ARRIVING_OPACITY);
    Animation& arriving = m_cover.CreateAnimation().Animation();
    arriving.AddTween01(
        0, seconds,
        Bind(&popup,
             [frame](float progress) { frame.SetOpacity(std::lerp(ARRIVING_OPACITY, WAITING_OPACITY, progress)); }),
        Ease::OUT_QUAD);
    arriving.Play();
    // The popup's own waits end when it is left, and the guard with it.
    WaitInSight(popup, seconds);
}

// Under the black screen the popup is not yet in sight: its wait starts once the black fades out, however much of
// it had passed before. Through the fade, what shows is live, and the popup is what shows.
void TapGuard::WaitInSight(ZvPopupState& popup, float seconds) {
    if (App::UI().IsBlackScreenCovering()) {
        popup.After(0, Bind(&popup, [this, &popup, seconds] { WaitInSight(popup, seconds); }));
        return;
    }
    popup.After(seconds, Bind(&popup, [this, &popup, seconds] { Lift(popup, seconds); }));
}

void TapGuard::Lift(ZvPopupState& popup, float seconds) {
    // Hidden again meanwhile: it waits as long again once it is back in sight.
    if (App::UI().IsBlackScreenCovering()) {
        WaitInSight(popup, seconds);
        return;
    }
    if (m_cover) m_cover.Destroy();
    m_cover = {};
    if (popup.UIA()) popup.UIA()->BaseElement().SetOpacity(1);
}

}  // namespace Scrimlands
