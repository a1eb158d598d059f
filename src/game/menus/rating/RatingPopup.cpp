/*
 * Asks the player for an opinion and routes the answer to the store's review flow or to the
 * support page. A yes starts NativeRatingsPopup, whose routine polls the store once a frame and
 * calls back to close the popup. A no only switches the same layout to its support question, and
 * the answer to that one closes it.
 */
#include "game/menus/rating/RatingPopup.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/scene/Routine.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/rating/ZVContentRatingUIA.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/TXAnalyticsManager.h"
#include "game/shell/events/InGameEventManager.h"

namespace Scrimlands {

RatingPopup::RatingPopup() : ZvPopupState(std::string(ANALYTICS_ID)) {}

void RatingPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_content = New<ZVContentRatingUIA>(UIA()->StaticContentContainer());
    // The first two buttons answer the fun question, and the last two answer the support question
    // that OnNotLiking brings up.
    m_content->SetAction("no_button", Bind(this, &RatingPopup::OnNotLiking));
    m_content->SetAction("yes_button", Bind(this, &RatingPopup::OnYesLiking));
    m_content->SetAction("close_button", Bind(this, &RatingPopup::OnNoSupport));
    m_content->SetAction("support_button", Bind(this, &RatingPopup::OnYesSupport));
    // It comes by itself once a new rank has been celebrated, while the player may still be tapping through it.
    m_tapGuard.Cover(*this, TapGuard::ARRIVING_SECONDS);
}

void RatingPopup::OnNotLiking() {
    // No analytics event is sent yet, because its second flag depends on the support answer that
    // follows.
    if (m_content) m_content->SetParameterSupportPopup(true);
}

void RatingPopup::OnYesLiking() {
    // The first flag tells whether the player has fun, the second whether support was opened. The
    // endings are therefore (true, false) here, (false, false) on closing and (false, true) on
    // asking for support.
    Game::TXAnalyticsManager().CreatePlayerHavingFunEvent(true, false);
    Game::InGameEvents().BroadcastEvent(PossibleEvent::APP_RATE_FLOW_STARTED);
    // The popup does not exit here. It stays beneath the store's flow until NativeRatingDone
    // closes it.
    NativeRatingsPopup::OpenRatingsPopup(Bind(this, &RatingPopup::NativeRatingDone));
}

void RatingPopup::OnNoSupport() {
    Game::TXAnalyticsManager().CreatePlayerHavingFunEvent(false, false);
    Exit();
}

void RatingPopup::OnYesSupport() {
    Game::TXAnalyticsManager().CreatePlayerHavingFunEvent(false, true);
    App::Instance().OpenSupport();
    Exit();
}

void RatingPopup::NativeRatingDone() {
    Log::Info("Native Rating Done");
    Exit();
}

// The store's flow

void NativeRatingsPopup::OpenRatingsPopup(Action doneCallback) {
    // The engine owns the store's client; a test or a new engine may have replaced it since the last flow.
    m_ReviewManager = &engine::Engine::Current().Outside().StoreReview();
    // Held weakly, so the host is made on the first flow, shared by later ones, and made again if
    // it has been destroyed in between.
    if (!m_CoroutineHost) m_CoroutineHost = &Tolvex::CoroutineHost::CreateInstance("NativeRatingsPopup-CoroutineHost");
    m_CoroutineHost->StartCoroutine(StartRatingFlow(m_ReviewManager, std::move(doneCallback)));
}

Tolvex::CoroutineHost* NativeRatingsPopup::Host() {
    return m_CoroutineHost.Get();
}

// Runs in two stages, a request for a ticket and then the launch with it. Each stage is polled and
// gives up the rest of the frame until its operation is done, so the game goes on meanwhile.
engine::Routine NativeRatingsPopup::StartRatingFlow(engine::IStoreReview* review, Action doneCallback) {
    const Ptr<engine::ReviewOperation> request = review->RequestFlow();
    while (!request->isDone) co_await engine::NextFrame();
    if (request->error != engine::ReviewError::NONE) {
        Log::Error(engine::EnumName(request->error));
        co_return;
    }
    // The ticket is kept only from here until the launch has ended.
    m_ReviewInfo = request->info.ticket;
    const Ptr<engine::ReviewOperation> launch = review->LaunchFlow(request->info);
    while (!launch->isDone) co_await engine::NextFrame();
    // Runs whether or not the launch succeeded, so a failed launch still closes the popup and is
    // logged afterwards.
    if (doneCallback) doneCallback();
    m_ReviewInfo.reset();
    if (launch->error != engine::ReviewError::NONE) Log::Error(engine::EnumName(launch->error));
}

}  // namespace Scrimlands
