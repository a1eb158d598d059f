/*
 * Turns each request for a popup state into an action that the app's dispatcher runs later. A
 * request goes from `OpenState` through `Queue`, which counts it, and `Dispatch`, which hands it
 * over or holds it back, to `Enter`, which puts the state into the state tree. The notices made as
 * `GenericPopup` skip this path and show at once.
 */
#include "game/menus/popups/PopupManager.h"

#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "game/menus/mail/MailPopups.h"
#include "game/menus/popups/OverlayPopups.h"

namespace Scrimlands {

PopupManager::PopupManager(Action hideOverlays) : m_hideOverlays(std::move(hideOverlays)) {}

// The generic core

void PopupManager::OpenState(Ptr<State> state, Action afterEnter) {
    Queue(Bind(this, [this, opening = Opening{std::move(state), std::move(afterEnter)}] { Enter(opening); }));
}

void PopupManager::Queue(Action opening) {
    // Counted when asked for and uncounted just before it runs: with two openings queued together
    // the count is 2, and 1 while the first enters.
    ++m_waiting;
    Dispatch(Bind(this, [this, opening = std::move(opening)] {
        --m_waiting;
        opening();
    }));
}

void PopupManager::Dispatch(Action opening) {
    ActionDispatcher& dispatcher = App::ActionDispatcher();
    if (!dispatcher.IsDispatching()) {
        dispatcher.AddAction(std::move(opening));
        return;
    }
    // The dispatcher takes nothing while it runs: hand the opening to it from the next update instead.
    m_deferred.push_back(std::move(opening));
    if (!m_deferTask || m_deferTask->IsDestroyed())
        m_deferTask = New<Task>(0.0f, Bind(this, &PopupManager::FlushDeferred));
}

void PopupManager::FlushDeferred() {
    m_deferTask = nullptr;
    // The list is emptied before the loop, because `Dispatch` may add to it again.
    for (Action& opening : std::exchange(m_deferred, {})) Dispatch(std::move(opening));
}

void PopupManager::Enter(const Opening& opening) {
    // The active state is looked up now, not when the popup was asked for, so the second of two
    // openings can land on the first.
    App::RootState().ActiveState().ChangeSubState(opening.state);
    if (opening.afterEnter && opening.state->IsEntered()) opening.afterEnter();
}

// The notices

void PopupManager::OpenOutOfResources() {
    Log::Error("TODO: Not enough resources popup");
    New<GenericPopup>("Not enough resources", "You don't have enough resources!", "Ok");
}

void PopupManager::OpenOutOfStreetCred() {
    LocalizationManager& texts = App::LocalizationManager();
    New<GenericPopup>(texts.GetString("out_of_street_cred").value_or("out_of_street_cred"),
                      texts.GetString("out_of_street_cred_content").value_or("out_of_street_cred_content"),
                      texts.GetString("got_it").value_or("got_it"));
    Log::Error("TODO: Not enough resources popup");
}

Ptr<GenericErrorPopup> PopupManager::OpenGenericError(const std::string& _title, const std::string& _content) {
    return Open(New<GenericErrorPopup>(_title, _content, "Ok"));
}

// The mail

void PopupManager::ShowMail(const MailResponseData& _mail) {
    // The mail is copied into the callback, which runs in a later update, when the caller's
    // reference may be gone.
    Open<MailPopup>([_mail](MailPopup& popup) { popup.ShowMail(_mail); });
}

}  // namespace Scrimlands
