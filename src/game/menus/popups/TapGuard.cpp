#include "game/menus/popups/TapGuard.h"

#include "framework/app/ui/UIManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"

namespace Scrimlands {

namespace {

/// Above every layer that a popup's content, such as an offer's card and items, takes over the frame.
constexpr int COVER_LAYER = 100;

}  // namespace

void TapGuard::Cover(ZvPopupState& popup, float seconds) {
    if (!popup.UIA() || m_cover) return;
    m_cover = UIElement::Create(popup.UIA()->BaseElement(), ContainerSize(), ContainerSize());
    m_cover.SetName("tap_guard");
    m_cover.SetLayerOffset(COVER_LAYER);
    m_cover.SetConsumePointer(true);
    // The popup's own waits end when it is left, and the guard with it.
    popup.After(seconds, Bind(&popup, [this, &popup] { Lift(popup); }));
}

void TapGuard::Lift(ZvPopupState& popup) {
    if (App::UI().IsBlackScreenShown()) {
        popup.After(0, Bind(&popup, [this, &popup] { Lift(popup); }));
        return;
    }
    if (m_cover) m_cover.Destroy();
    m_cover = {};
}

}  // namespace Scrimlands
