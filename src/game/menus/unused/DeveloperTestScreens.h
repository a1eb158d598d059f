#pragma once

#include "framework/app/states/State.h"

namespace Pravix {
class EngineRenderTexture;
}

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

class ZVPopupBaseUIA;

/// A developer screen: samples of the game's layouts, filled with fixed placeholder values, in a popup over the
/// game, so that the layouts can be looked at without game data. Leaving it closes the popup.
class DeveloperTestScreen : public Tolvex::State {
public:
    static constexpr int BLUR_ITERATIONS = 9;
    static constexpr float BLUR_SIZE = 1.5f;
    static constexpr int BLUR_PASSES = 3;
    static constexpr Color CLEAR_COLOR = "AFFBFF";

    Tolvex::PopupHandle* Popup() const { return m_popup.Get(); }
    ZVPopupBaseUIA* Frame() const { return m_uia.Get(); }
    int BlurIterations() const { return m_blurIterations; }
    bool HasBackground() const { return m_renderTexture != nullptr; }

protected:
    /// A screen with a blurred picture of the world behind it captures the picture on entering.
    DeveloperTestScreen(Action _closeCallback, bool _blurredBackground);
    ~DeveloperTestScreen() override;

    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

    /// Builds the sample into the frame.
    virtual void BuildSample(ZVPopupBaseUIA& _frame) = 0;

private:
    Action m_closeCallback;
    bool m_blurredBackground;
    Ptr<Tolvex::PopupHandle> m_popup;
    Ptr<ZVPopupBaseUIA> m_uia;
    Ptr<Pravix::EngineRenderTexture> m_renderTexture;
    int m_blurIterations = 0;
};

/// Shop offers: a placement with a refresh button and three offer buttons.
class TestPopup : public DeveloperTestScreen {
public:
    explicit TestPopup(Action _closeCallback = {}) : DeveloperTestScreen(std::move(_closeCallback), false) {}

protected:
    void BuildSample(ZVPopupBaseUIA& _frame) override;
};

/// Mentor progression: the mentor content, social buttons, reward steps and mentor buttons.
class TestPopup2 : public DeveloperTestScreen {
public:
    explicit TestPopup2(Action _closeCallback = {}) : DeveloperTestScreen(std::move(_closeCallback), false) {}

protected:
    void BuildSample(ZVPopupBaseUIA& _frame) override;
};

/// The main menu's parts: top bar, game modes, sport selection and mentors.
class TestMaineMenuElements : public DeveloperTestScreen {
public:
    explicit TestMaineMenuElements(Action _closeCallback = {}) : DeveloperTestScreen(std::move(_closeCallback), true) {}

protected:
    void BuildSample(ZVPopupBaseUIA& _frame) override;
};

/// Choosing a mentor to unlock.
class TestMentorUnlock : public DeveloperTestScreen {
public:
    explicit TestMentorUnlock(Action _closeCallback = {}) : DeveloperTestScreen(std::move(_closeCallback), true) {}

protected:
    void BuildSample(ZVPopupBaseUIA& _frame) override;
};

}  // namespace Scrimlands
