#pragma once

#include "framework/app/Manager.h"
#include "framework/services/http/CoreRoutes.h"
#include "framework/services/mail/MailMessages.h"

namespace Tolvex {

class IMailUI {
public:
    virtual ~IMailUI() = default;
    virtual void ShowMail(const MailResponseData& mail) = 0;
};

/// The inbox and its badge. A game derives from it to take the list from its login answer.
class MailManager : public MetaManager {
public:
    MailManager();

    /// The path of the badge that counts the mails which are unread or have something to claim.
    void SetNotificationContext(std::string context) { m_notificationContext = std::move(context); }

    void UpdateMailList(std::vector<MailResponseData> mails);
    void UpdateMailList(const IMailResponse& response) { UpdateMailList(response.mailList); }
    /// Counts and announces the list as it is.
    void UpdateMailList();

    const std::vector<MailResponseData>& GetMail() const { return m_mailList; }
    /// Those that have begun and not ended by the server's clock, in the order of the inbox.
    std::vector<MailResponseData> GetValidMailList() const;

    /// Tells the backend only.
    void View(const MailResponseData& mail);
    /// Marks a mail viewed, here and on the backend, and shows it.
    void OpenMail(IMailUI& mailUI, MailResponseData mail);
    /// Opens the first forced mail that is unread; false when there is none.
    bool ShowForcedMail(IMailUI& mailUI);
    /// Tells the backend that a forced mail has been seen, once the player has closed it or taken its gift.
    void ConfirmSeen(const MailResponseData& mail);

    template <class T>
    void Claim(const MailResponseData& mail, ResponseCallback<T> callback,
               FailureCallback onFailure = HttpManager::HandleError) {
        CoreRoutes::ClaimMail<T>(mail.mailId, std::move(callback), std::move(onFailure));
    }
    /// Marks the stored mail of that id claimed or not, without telling the backend or announcing the list.
    void SetClaimed(const std::string& mailId, bool claimed);

    Event<const std::vector<MailResponseData>&> OnMailListChanged;

protected:
    void OnDispose() override { OnMailListChanged.Clear(); }

private:
    std::vector<MailResponseData> m_mailList;
    std::string m_notificationContext;
    /// The forced mails shown, whose viewing the backend has not been told of yet.
    std::vector<std::string> m_unreportedViews;
};

}  // namespace Tolvex
