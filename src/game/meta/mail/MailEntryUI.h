#pragma once

#include "framework/services/mail/MailMessages.h"
#include "game/layouts/mail/MailEntryUIA.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

/// One row of the mail inbox: fills its layout from a mail and opens the mail when tapped.
class MailEntryUI : public BaseUI<MailEntryUIA> {
public:
    /// 160 when the mail sets no height; otherwise at least 120.
    static constexpr float DEFAULT_HEIGHT = 160;
    static constexpr float MIN_HEIGHT = 120;
    /// Shown when a mail names no picture of its own.
    static constexpr std::string_view DEFAULT_MAIL_IMAGE = "images/mentors/mentor_bmx_riovantel_slanted";
    static constexpr std::string_view DEFAULT_REWARD_IMAGE = "reward_gacha";

    MailEntryUI(UIElement parent, const MailResponseData& mail);

    /// The mail names a reward picture and the row found it.
    bool HasExistingImage(const MailResponseData& mail) const;
    void SetMailViewed(const MailResponseData& mail);
    void SetMailClaimed(const MailResponseData& mail);
    /// Marks the mail viewed, tells the backend the first time, and opens it.
    void OpenMail(MailResponseData mail);
    static float RowHeight(float entryHeight);
};

}  // namespace Scrimlands
