/*
 * Fills one inbox row from a mail and keeps its look in step with the mail's state. The
 * constructor sets pictures, height, text and timestamp once, then leaves the viewed and claimed
 * looks to two setters that can be called again later. A tap goes through the mail manager first
 * and then redraws the row as viewed.
 */
#include "game/meta/mail/MailEntryUI.h"

#include "framework/app/localization/LocalizationManager.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/mail/TXMailManager.h"
#include "game/shell/Game.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {

MailEntryUI::MailEntryUI(UIElement parent, const MailResponseData& mail) : BaseUI(parent) {
    MailEntryUIA& row = *UIA();
    // The action holds its own copy of the mail, so it does not depend on the constructor's
    // reference.
    row.SetAction("open_mail", Bind(this, [this, mail] { OpenMail(mail); }));
    row.SetParameterMailImage(mail.mailImage.empty() ? std::string(DEFAULT_MAIL_IMAGE) : mail.mailImage);
    row.SetParameterEntryHeight(RowHeight(mail.entryHeight));
    row.SetParameterMailHeaderTextShort(
        App::LocalizationManager().GetString(mail.shortHeaderText).value_or(mail.shortHeaderText));
    row.SetParameterRewardImage(mail.rewardImage.empty() ? std::string(DEFAULT_REWARD_IMAGE) : mail.rewardImage);
    // Has to follow the reward image parameter, because the check looks at the frame the row's
    // graphics ended up with.
    if (!HasExistingImage(mail)) row.SetParameterRewardImageColor("#FFFFFF00");
    row.SetParameterMailTimestamp(mail.GetHumanReadableTimestamp(App::ServerTimeNow()));
    SetMailViewed(mail);
    SetMailClaimed(mail);
}

// Exactly 0 means unset and gives 160; 80 is raised to 120 and 200 stays 200.
float MailEntryUI::RowHeight(float entryHeight) {
    return entryHeight == 0 ? DEFAULT_HEIGHT : std::max(entryHeight, MIN_HEIGHT);
}

bool MailEntryUI::HasExistingImage(const MailResponseData& mail) const {
    if (mail.rewardImage.empty()) return false;
    Image& graphics = UIA()->RewardGraphics();
    graphics.GetFrame();
    return graphics.GetFrameName() != "default";
}

void MailEntryUI::SetMailViewed(const MailResponseData& mail) {
    UIA()->SetParameterMailIcon(mail.viewed ? "icon_mail_open" : "icon_mail_new");
    UIA()->SetParameterBgColor(mail.viewed ? "#CDCDCD" : "#FFFFFF");
}

void MailEntryUI::SetMailClaimed(const MailResponseData& mail) {
    // A mail without resources has nothing to claim and so never gets the highlight.
    const bool toClaim = !mail.resources.empty() && !mail.claimed;
    UIA()->SetParameterNotification(toClaim);
    UIA()->SetParameterOutlineHighlight(toClaim);
    UIA()->SetParameterClaimed(mail.claimed);
}

void MailEntryUI::OpenMail(MailResponseData mail) {
    Game::PlaySound("/UI/os-toggle");
    // Tells the backend the first time, marks the stored mail, recounts the badge and shows the mail.
    Game::MailManager().OpenMail(Game::Popups(), mail);
    // Changes this call's copy, which the redraw below reads.
    mail.viewed = true;
    if (UIA()) SetMailViewed(mail);
}

}  // namespace Scrimlands
