#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/BaseUI.h"
#include "game/meta/mentors/Mentor.h"

namespace Scrimlands {

class ZVButtonBaseUIA;
class ZVButtonMentorContentUIA;
class ZVButtonMentorTopBarUIA;
class ZVButtonMentorUIA;

/// A mentor's button: the slanted portrait on the style's colour, grey while locked, a badge when street cred pays
/// for the next upgrade, and the tutorial's finger when it asks for one.
template <class Frame>
class MentorButton : public BaseUI<Frame> {
public:
    using SelectAction = std::function<void(Mentor&)>;

    MentorButton(UIElement parent, SelectAction action);

    void SetMentor(Mentor* mentor);
    /// Refreshes the look from the mentor; active is whether it is the row's active mentor.
    void Update(bool active);
    /// Plays the sound, removes the finger and selects the mentor.
    void OnClick();

    Mentor* GetMentor() const { return m_mentor.Get(); }
    ZVButtonBaseUIA& ButtonBase() const;
    ZVButtonMentorContentUIA& MentorContent() const { return *m_mentorContent; }
    bool HasTutorialFinger() const { return m_FTUEfinger.IsShown(); }

protected:
    /// The overlay's button shows the name and raises its badge; the top bar's does neither.
    virtual bool IsTopBar() const = 0;
    void OnDestroy() override { m_FTUEfinger.Remove(); }

private:
    void BindTap(const std::string& tutorialButtonId);
    void ShowFingerIfAsked(const std::string& tutorialButtonId);

    SelectAction m_action;
    Weak<Mentor> m_mentor;
    Ptr<ZVButtonMentorContentUIA> m_mentorContent;
    TutorialFinger m_FTUEfinger;
};

class MentorButtonUI : public MentorButton<ZVButtonMentorUIA> {
public:
    using MentorButton::MentorButton;

protected:
    bool IsTopBar() const override { return false; }
};

class MentorButtonTopBarUI : public MentorButton<ZVButtonMentorTopBarUIA> {
public:
    using MentorButton::MentorButton;

protected:
    bool IsTopBar() const override { return true; }
};

}  // namespace Scrimlands
