/*
 * Wires the play menu's buttons to its handlers and builds the screens that live inside an overlay
 * popup. A popup screen's constructor calls Open, which makes the popup, then the layout, then
 * binds the two, so BindLayout can count on both being set.
 */
#include "game/menus/unused/MenuStates.h"

#include "framework/app/ui/PopupHandle.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/shop/ShopUIA.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/shell/Game.h"

namespace Scrimlands {

// The indexes follow the order of ACTIONS, host before join for each sport, so index 3 is
// "join_bmx_jam". Reordering that array rebinds the buttons.
PlayMenuState::PlayMenuState() {
    RegisterAction(ACTIONS[0], Bind(this, &PlayMenuState::hostFreerunJam));
    RegisterAction(ACTIONS[1], Bind(this, &PlayMenuState::joinFreerunJam));
    RegisterAction(ACTIONS[2], Bind(this, &PlayMenuState::hostBmxJam));
    RegisterAction(ACTIONS[3], Bind(this, &PlayMenuState::joinBmxJam));
    RegisterAction(ACTIONS[4], Bind(this, &PlayMenuState::hostSkateJam));
    RegisterAction(ACTIONS[5], Bind(this, &PlayMenuState::joinSkateJam));
}

void PlayMenuState::OnEnter() {
    VisualState::OnEnter();
    // Without a game instance the menu still opens, only without the resource overlay and the
    // leaderboard fetch.
    if (!Game::TryInstance()) return;
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->ShowBaseAndTicketResources();
    Game::JamManager().FetchLeaderboards();
}

void PopupScreenState::CreatePopup() {
    auto popup = New<PopupHandle>(PopupHandle::Type::OVERLAY, PopupOptions{.group = UIGroup::POPUP,
                                                                           .closeCallback = Bind(this, &State::Exit),
                                                                           .underlayDarkening = true,
                                                                           .tweenIn = false});
    m_popup = popup;
}

void PopupScreenState::BindLayout() {
    m_layout->BaseElement().AttachParent(m_popup->ContainerElement());
    const Weak<PopupHandle> popup = m_popup;
    // The handler holds the popup weakly, so if the popup is already gone, "back" only exits the
    // state.
    m_layout->SetAction("back", Bind(this, [this, popup] {
                            if (popup) popup->Destroy();
                            Exit();
                        }));
}

SeasonsState::SeasonsState() {
    Open<SeasonProgressionUIA>();
}

ShopState::ShopState() {
    if (Game::TryInstance()) {
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->MoveFront();
    }
    Open<ShopUIA>();
}

}  // namespace Scrimlands
