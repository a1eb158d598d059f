/*
 * Shows and removes a single finger while keeping the tutorial's own count of fingers in step with
 * what is on the screen.
 */
#include "game/hometrack/overview/TutorialFinger.h"

#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/runs/tutorial/FTUE.h"

namespace Scrimlands {

bool TutorialFinger::IsShown() const {
    return m_finger && !m_finger->IsDestroyed();
}

bool TutorialFinger::Offer(const std::string& anchor, bool forceSkip, UIElement parent, const std::string& animation,
                           Float2 offset) {
    const std::string stateId = FTUE::ActiveStateId();
    if (!FTUE::ShowFinger(anchor, stateId, forceSkip)) {
        Remove();
        return false;
    }
    if (IsShown() && m_anchor == anchor && m_stateId == stateId) {
        // The tutorial counted the finger again: one count is enough for one finger.
        FTUE::WithdrawFinger(anchor, stateId);
        m_finger->SetParameterVisible(true);
        return true;
    }
    // A finger shown under another anchor or state id is withdrawn under its old ids before these
    // are overwritten.
    Remove();
    m_finger = New<ZVTutorialFingerUIA>(parent);
    m_finger->SetParameterCurrentAnimation(animation);
    m_finger->BaseElement().SetOffset(offset);
    m_anchor = anchor;
    m_stateId = stateId;
    return true;
}

void TutorialFinger::Remove() {
    if (!m_finger) return;
    // The widget may already have been destroyed elsewhere; the count still has to be withdrawn,
    // with the ids stored when the finger was shown.
    if (!m_finger->IsDestroyed()) m_finger->Destroy();
    m_finger = nullptr;
    FTUE::WithdrawFinger(m_anchor, m_stateId);
}

}  // namespace Scrimlands
