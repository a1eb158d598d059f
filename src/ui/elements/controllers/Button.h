#pragma once

#include "ui/core/animation/Ease.h"
#include "ui/elements/controllers/Controller.h"

namespace Pravix {

class TransformModifier;

/// Shrinks its element while it is pressed. A release on it runs the click action and then sends the click action key.
class Button : public Controller {
public:
    Button() = default;
    explicit Button(Action clickAction) : m_clickAction(std::move(clickAction)) {}
    explicit Button(std::string clickActionKey) : m_clickActionKey(std::move(clickActionKey)) {}

    bool HasClickAction() const { return bool(m_clickAction); }
    void SetClickAction(Action action) { m_clickAction = std::move(action); }
    bool HasClickActionKey() const { return !m_clickActionKey.empty(); }
    const std::string& ClickActionKey() const { return m_clickActionKey; }
    void SetClickActionKey(std::string key) { m_clickActionKey = std::move(key); }
    void SetClickActionKey(std::string key, std::any data);
    /// Sent with the key.
    const std::any& ClickActionData() const { return m_clickActionData; }
    void SetClickActionData(std::any data) { m_clickActionData = std::move(data); }

    // A change of one of these snaps a held button back to full size. Durations are in seconds.
    Float2 PressScale() const { return m_press.scale; }
    void SetPressScale(Float2 scale);
    void SetPressScale(float both) { SetPressScale({both, both}); }
    float PressDuration() const { return m_press.duration; }
    void SetPressDuration(float duration);
    Ease PressEase() const { return m_press.ease; }
    void SetPressEase(Ease ease);
    float ReleaseDuration() const { return m_release.duration; }
    void SetReleaseDuration(float duration);
    Ease ReleaseEase() const { return m_release.ease; }
    void SetReleaseEase(Ease ease);

    // What the pointer listeners report.
    void OnPress();
    void OnRelease();
    void OnInputCancel();

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    /// One of the two motions of the scale. Its animation is built by the first press after a change.
    struct Tween {
        std::string_view id;
        Float2 scale;
        float duration;
        Ease ease;
        Weak<ElementAnimation> animation = {};

        void Replay() const;
        void Pause() const;
    };

    void InitAnimations();
    template <class T>
    void Change(Tween& tween, T& setting, T value);
    void ResetScale();

    Weak<TransformModifier> m_modifier;
    Ptr<PointerListener> m_mouseListener;
    Ptr<PointerListener> m_touchListener;
    Tween m_press{"press", {0.94f, 0.94f}, 0.032f, Ease::LINEAR};
    Tween m_release{"release", {1, 1}, 0.6f, Ease::OUT_ELASTIC};
    Action m_clickAction;
    std::string m_clickActionKey;
    std::any m_clickActionData;
};

}  // namespace Pravix
