/*
 * Shows a message with one button in three ways: two objects that draw themselves at once into an
 * overlay of the error layer, and one popup state that draws into its own base element when it is
 * entered. All three use the same layout and route its button event to their `OnButtonPressed`,
 * which closes the notice and runs the caller's action. The two overlay notices tie their own
 * lifetime to the overlay's container element, so closing the handle is what ends them.
 */
#include "game/menus/popups/OverlayPopups.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/templates/DefaultErrorPopupUIA.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"

namespace Scrimlands {

namespace {

constexpr std::string_view BUTTON_PRESSED = "ButtonPressed";

// The fallback covers three cases alike: no localization manager, an id without a text, and a text
// that is empty. With the default fallbacks, a title id without a translation shows "Unknown
// Error".
std::string Translated(const std::string& id, std::string_view fallback) {
    LocalizationManager* texts = App::GetManager<LocalizationManager>();
    std::optional<std::string> text = texts ? texts->GetString(id) : std::nullopt;
    return text && !text->empty() ? *text : std::string(fallback);
}

/// Opens an overlay in the error layer, above every state, that a click outside does not close.
Ptr<PopupHandle> OpenErrorLayerHandle(bool tweenIn, std::optional<std::string> popupId) {
    auto handle = New<PopupHandle>(
        PopupHandle::Type::OVERLAY,
        PopupOptions{
            .group = UIGroup::ERROR, .underlayDarkening = true, .tweenIn = tweenIn, .popupId = std::move(popupId)});
    handle->SetAllowOutsideClick(false);
    return handle;
}

}  // namespace

namespace UI {

ErrorPopup::ErrorPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
                       Action _buttonAction)
    : ErrorPopup(_title, _text, _buttonText, std::move(_buttonAction), Fallbacks{}) {}

ErrorPopup::ErrorPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
                       Action _buttonAction, Fallbacks fallbacks)
    : m_popupHandle(OpenErrorLayerHandle(false, "ErrorPopup")), m_buttonAction(std::move(_buttonAction)) {
    m_uia = New<DefaultErrorPopupUIA>(m_popupHandle->ContainerElement(), Translated(_title, fallbacks.title),
                                      Translated(_text, fallbacks.text), Translated(_buttonText, fallbacks.button));
    m_uia->SetAction(std::string(BUTTON_PRESSED), Bind(this, &ErrorPopup::OnButtonPressed));
    // The container keeps a reference to the popup, so it lives on when the caller drops the
    // pointer it got from `New`.
    m_popupHandle->ContainerElement().Own(Ptr<Object>(this));
}

bool ErrorPopup::IsDestroyed() const {
    return !m_popupHandle || m_popupHandle->IsDestroyed();
}

void ErrorPopup::Destroy() {
    if (m_popupHandle) m_popupHandle->Destroy();
}

void ErrorPopup::OnButtonPressed() {
    // `Destroy` can release the container's reference, perhaps the last one, while this method
    // still runs.
    const Ptr<Object> keepAlive(this);
    // Taking the action out first means that a second press finds it empty and runs nothing.
    const Action action = std::exchange(m_buttonAction, {});
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    Destroy();
    if (action) action();
}

}  // namespace UI

GenericPopup::GenericPopup(const std::string& _title, const std::string& _text, const std::string& _buttonText,
                           Action _buttonAction)
    : m_popupHandle(OpenErrorLayerHandle(true, std::nullopt)), m_buttonAction(std::move(_buttonAction)) {
    m_uia = New<DefaultErrorPopupUIA>(m_popupHandle->ContainerElement(), _title, _text, _buttonText);
    m_uia->SetAction(std::string(BUTTON_PRESSED), Bind(this, &GenericPopup::OnButtonPressed));
    m_popupHandle->ContainerElement().Own(Ptr<Object>(this));
}

bool GenericPopup::IsDestroyed() const {
    return !m_popupHandle || m_popupHandle->IsDestroyed();
}

void GenericPopup::Destroy() {
    if (m_popupHandle) m_popupHandle->Destroy();
}

void GenericPopup::OnButtonPressed() {
    const Ptr<Object> keepAlive(this);
    const Action action = std::exchange(m_buttonAction, {});
    // Closed before the action runs, so the action finds this notice gone and may put up another.
    Destroy();
    if (action) action();
}

GenericErrorPopup::GenericErrorPopup(std::string _title, std::string _text, std::string _buttonText,
                                     Action _buttonAction)
    : m_title(std::move(_title)),
      m_text(std::move(_text)),
      m_buttonText(std::move(_buttonText)),
      m_buttonAction(std::move(_buttonAction)) {}

void GenericErrorPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_uia = New<DefaultErrorPopupUIA>(UIA()->BaseElement(), m_title, m_text, m_buttonText);
    m_uia->SetAction(std::string(BUTTON_PRESSED), Bind(this, &GenericErrorPopup::OnButtonPressed));
}

void GenericErrorPopup::OnButtonPressed() {
    const Ptr<Object> keepAlive(this);
    // Unlike in the overlay notices, the action runs while the popup is still open, and `Exit`
    // follows it.
    if (m_buttonAction) m_buttonAction();
    Exit();
}

}  // namespace Scrimlands
