#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/layouts/modes/PlayMenuUIA.h"
#include "game/layouts/settings/SettingsUIA.h"

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

/// The play menu: hosting and joining a jam of each sport.
class PlayMenuState : public Tolvex::VisualState<PlayMenuUIA> {
public:
    static constexpr const char* ACTIONS[] = {"host_freerun_jam", "join_freerun_jam", "host_bmx_jam",
                                              "join_bmx_jam",     "host_skate_jam",   "join_skate_jam"};

    PlayMenuState();

    std::optional<std::string> GetStateIDForAnalytics() const override { return "PlayMenuState"; }

    void hostFreerunJam() {}
    void joinFreerunJam() {}
    void hostBmxJam() {}
    void joinBmxJam() {}
    void hostSkateJam() {}
    void joinSkateJam() {}

protected:
    void OnEnter() override;
};

/// The settings as a screen of its own.
class SettingsState : public Tolvex::VisualState<SettingsUIA> {
public:
    SettingsState() = default;

    std::optional<std::string> GetStateIDForAnalytics() const override { return "SettingsState"; }
};

/// A screen shown in an overlay popup that the state opens when it is made. A tap outside the popup exits the state;
/// the layout's "back" destroys the popup and then exits.
class PopupScreenState : public Tolvex::State {
public:
    Tolvex::PopupHandle* Popup() const { return m_popup.Get(); }
    UIAssembly* Layout() const { return m_layout.Get(); }

protected:
    template <class T>
    void Open() {
        CreatePopup();
        m_layout = New<T>();
        BindLayout();
    }

private:
    void CreatePopup();
    void BindLayout();

    // Kept for the test's sake: the "back" handler holds the handle on its own.
    Weak<Tolvex::PopupHandle> m_popup;
    Ptr<UIAssembly> m_layout;
};

/// The season path as a screen.
class SeasonsState : public PopupScreenState {
public:
    SeasonsState();

    std::optional<std::string> GetStateIDForAnalytics() const override { return "SeasonsState"; }
};

/// The shop as a screen.
class ShopState : public PopupScreenState {
public:
    ShopState();

    std::optional<std::string> GetStateIDForAnalytics() const override { return "ShopState"; }
};

}  // namespace Scrimlands
