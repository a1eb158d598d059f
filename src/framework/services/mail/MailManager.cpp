#include "framework/services/mail/MailManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/managers/NotificationManager.h"

namespace Tolvex {

static bool NeedsAttention(const MailResponseData& mail) {
    return !mail.viewed || (!mail.claimed && !mail.resources.empty());
}

MailManager::MailManager() {
    Log::Info("Mail manager instantiated");
}

void MailManager::UpdateMailList(std::vector<MailResponseData> mails) {
    m_mailList = std::move(mails);
    UpdateMailList();
}

void MailManager::UpdateMailList() {
    if (!m_notificationContext.empty()) {
        const int count = static_cast<int>(std::ranges::count_if(m_mailList, NeedsAttention));
        App::NotificationManager().SetNotificationCount(m_notificationContext, count);
    }
    OnMailListChanged.Raise(m_mailList);
}

std::vector<MailResponseData> MailManager::GetValidMailList() const {
    // By the server's clock, not the device's local one: the times are the server's, and a device's zone or a player's
    // setting of its clock would show a mail early or hide it.
    const engine::DateTime now = App::ServerTimeNow();
    std::vector<MailResponseData> mails = m_mailList;
    std::erase_if(mails,
                  [&](const auto& mail) { return mail.startTime >= now || (mail.endTime && *mail.endTime <= now); });
    std::ranges::stable_sort(mails, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    return mails;
}

void MailManager::View(const MailResponseData& mail) {
    CoreRoutes::ViewMail({mail.mailId}, nullptr);
}

void MailManager::OpenMail(IMailUI& mailUI, MailResponseData mail) {
    // The caller's mail may be an older copy of the stored one.
    const auto stored = std::ranges::find(m_mailList, mail.mailId, &MailResponseData::mailId);
    MailResponseData& current = stored == m_mailList.end() ? mail : *stored;
    if (!std::exchange(current.viewed, true)) {
        View(current);
    } else {
        ConfirmSeen(current);
    }
    mail = current;
    UpdateMailList();
    mailUI.ShowMail(mail);
}

void MailManager::ConfirmSeen(const MailResponseData& mail) {
    const auto waiting = std::ranges::find(m_unreportedViews, mail.mailId);
    if (waiting == m_unreportedViews.end()) return;
    m_unreportedViews.erase(waiting);
    View(mail);
}

void MailManager::SetClaimed(const std::string& mailId, bool claimed) {
    const auto stored = std::ranges::find(m_mailList, mailId, &MailResponseData::mailId);
    if (stored != m_mailList.end()) stored->claimed = claimed;
}

bool MailManager::ShowForcedMail(IMailUI& mailUI) {
    const auto forced =
        std::ranges::find_if(m_mailList, [](const auto& mail) { return mail.isForced && !mail.viewed; });
    if (forced == m_mailList.end()) return false;
    // Seen here at once, so that it opens once in this start of the game; the backend hears of it only once the
    // player has closed it or taken its gift, so that a game closed while it was on screen offers it again.
    forced->viewed = true;
    m_unreportedViews.push_back(forced->mailId);
    const MailResponseData mail = *forced;
    UpdateMailList();
    mailUI.ShowMail(mail);
    return true;
}

}  // namespace Tolvex
