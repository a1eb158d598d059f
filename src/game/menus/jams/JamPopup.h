#pragma once

#include "framework/app/states/State.h"
#include "game/protocol/Enums.h"

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

class DefaultOutOfResourcesPopupUIA;
class JamPopupUIA;
class JamsContainerUIA;

/// A small two-button notice over everything, for a shortfall of tickets that gems can cover. No state: it shows
/// from its construction until one of its buttons is pressed; a tap outside does nothing.
class NotEnoughJamTicketsPopup : public Object {
public:
    NotEnoughJamTicketsPopup(const std::string& _title, const std::string& _text, const std::string& _button1Text,
                             Action _button1Action, const std::string& _button2Text, Action _button2Action);

    DefaultOutOfResourcesPopupUIA* UIA() const { return m_uia.Get(); }
    Tolvex::PopupHandle* Handle() const { return m_popupHandle.Get(); }

    /// Closes the notice without running either action.
    void Destroy();

private:
    void Press(Action& _action);

    Ptr<Tolvex::PopupHandle> m_popupHandle;
    Ptr<DefaultOutOfResourcesPopupUIA> m_uia;
    Action m_button1Action;
    Action m_button2Action;
};

/// Starts a new jam of the selected sport: join one for jam tickets, or host one for premium tickets, with gems
/// covering a shortfall. A plain state that its menu makes its sub-state.
class JamPopup : public Tolvex::State {
public:
    static constexpr int DISPLAY_PLACEMENT = 0;

    explicit JamPopup(Action _closeCallback = {});

    std::optional<std::string> GetStateIDForAnalytics() const override { return m_analyticsStateId; }
    JamPopupUIA* UIA() const { return m_uia.Get(); }
    JamsContainerUIA* Jams() const { return m_jams.Get(); }
    NotEnoughJamTicketsPopup* Shortfall() const { return m_shortfall.Get(); }

    void joinJam();
    void hostJam();
    void joinJamWithGems(int _gemPrice);
    void hostJamWithGems(int _gemPrice);
    /// Whether a new jam can be joined or started beside those running.
    void updateJoinAndHostButtons();

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Action m_closeCallback;
    Ptr<Tolvex::PopupHandle> m_popup;
    Ptr<JamPopupUIA> m_uia;
    Ptr<JamsContainerUIA> m_jams;
    Weak<NotEnoughJamTicketsPopup> m_shortfall;
    std::string m_analyticsStateId;
};

}  // namespace Scrimlands
