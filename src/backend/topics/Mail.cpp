/*
 * Serves the mails of the data as an inbox and lets players view and claim them. The account
 * stores just two lists of ids, viewed and claimed; View and Claim look the mail up before they
 * add to a list, and InboxOf turns the lists into flags on a copy of each message.
 */
#include "backend/topics/Mail.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"

namespace Scrimlands::Backend {
namespace {

/// The game shows a mail once its start has passed by the device's clock, which may be a little behind.
constexpr std::chrono::minutes BACKDATING{1};

Mail RequireMail(const Call& call, const std::string& id) {
    return RequireFound(FindBy(
                            call.data.mails, [](const Mail& mail) { return mail.message.mailId; }, id),
                        "mail");
}

EmptyResponse View(PlayerCall& call, const ViewMailRequest& request) {
    for (const std::string& id : request.mailIds) {
        RequireMail(call, id);
        // Adds an id once, so a repeated view changes nothing.
        if (!Holds(call.account.viewedMails, id)) call.account.viewedMails.push_back(id);
    }
    return {};
}

ClaimMailResponse Claim(PlayerCall& call, const ClaimMailRequest& request) {
    const Mail mail = RequireMail(call, request.mailId);
    Require(!Holds(call.account.claimedMails, request.mailId), Status::CONFLICT, "The mail is claimed");
    call.account.claimedMails.push_back(request.mailId);
    return {Grant(call).Give(mail.gives).Result()};
}

}  // namespace

void AddMailRoutes(Router& router) {
    router.Post("/v1/mail/view", View, Repeat::HARMLESS);
    router.Post("/v1/mail/claimMailResources", Claim);
}

MailLoginResponseData InboxOf(const PlayerCall& call) {
    MailLoginResponseData inbox;
    for (const Mail& mail : call.data.mails) {
        MailResponseData& message = inbox.playerMails.mailList.emplace_back(mail.message);
        // Takes the later of the two times: for an account made at 12:00, a mail from 09:00 is
        // dated 11:59, and one from 15:00 keeps its time.
        message.startTime = std::max(message.startTime, call.account.createdAt - BACKDATING);
        message.viewed = Holds(call.account.viewedMails, message.mailId);
        message.claimed = Holds(call.account.claimedMails, message.mailId);
    }
    return inbox;
}

}  // namespace Scrimlands::Backend
