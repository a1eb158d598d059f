#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class ZVTutorialFingerUIA;

/// The tutorial's finger on one button of a screen. Taking it away tells the tutorial, so that the button no longer
/// holds back the screen's other presses.
class TutorialFinger {
public:
    /// Asks the tutorial whether the finger belongs on the button now. When it does, the finger is shown in `parent`
    /// with the animation, `offset` off the parent's middle (or stays, when it is there already), and the result is
    /// true; otherwise it is taken away.
    bool Offer(const std::string& anchor, bool forceSkip, UIElement parent, const std::string& animation,
               Float2 offset = {});
    /// Takes the finger away, if there is one.
    void Remove();
    bool IsShown() const;

private:
    Ptr<ZVTutorialFingerUIA> m_finger;
    std::string m_anchor;
    std::string m_stateId;
};

}  // namespace Scrimlands
