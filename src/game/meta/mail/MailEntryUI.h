#pragma once

#include "framework/services/mail/MailMessages.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class MailEntryUIA;

/// One row of the mail inbox: fills its layout from a mail and opens the mail when tapped.
class MailEntryUI : public Object {
public:
    /// 160 when the mail sets no height; otherwise at least 120.
    static constexpr float DEFAULT_HEIGHT = 160;
    static constexpr float MIN_HEIGHT = 120;
    /// Shown when a mail names no picture of its own.
    static constexpr std::string_view DEFAULT_MAIL_IMAGE = "mentor_default";

    MailEntryUI(UIElement parent, const MailResponseData& mail);
    ~MailEntryUI() override;

    MailEntryUIA& UIA() const { return *m_uia; }
    /// The mail names a reward picture and the row found it.
    bool HasExistingImage(const MailResponseData& mail) const;
    void SetMailViewed(const MailResponseData& mail);
    void SetMailClaimed(const MailResponseData& mail);
    /// Marks the mail viewed, tells the backend the first time, and opens it.
    void OpenMail(MailResponseData mail);
    static float RowHeight(float entryHeight);
    void Destroy();

private:
    Ptr<MailEntryUIA> m_uia;
};

}  // namespace Scrimlands
