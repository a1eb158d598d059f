/*
 * Declares the mail inbox and the view of a single opened mail as layout assemblies, each driven
 * by a parameter struct. Their setters hand one field and its new value to Set, so a change goes
 * through the assembly rather than straight into the struct. The Exposed members are handles
 * through which other code reaches the built elements, such as the list for rows or the claim
 * button's controller. The claim button and the claimed mark have a flag each, and the caller
 * keeps the two in step.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct MailInboxParams {
    std::string m_headerIcon = "icon_mail";
    bool m_claimAllVisible = false;  // stored only
};

/// The inbox: a scrolling list for the rows of mail.
class MailInboxUIA : public ParameterizedAssembly<MailInboxParams> {
public:
    explicit MailInboxUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderIcon(const std::string& value) { Set(m_parameters.m_headerIcon, value); }
    void SetParameterClaimAllVisible(bool value) { Set(m_parameters.m_claimAllVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> MainContent;
    Exposed<Image> MainContentGraphics;
    Exposed<Scroller> MainContentController;
    Exposed<UIElement> MailList;
};

struct MailOpenParams {
    std::string m_headerText = "New Season";
    std::string m_headerIcon = "icon_mail";
    bool m_headerIconVisible = true;
    // Holds ready display text, not a time: the caller formats it, and "2 hours ago" stays until
    // it is replaced.
    std::string m_mailTimestamp = "2 hours ago";
    std::string m_mailImage = "images/mentors/mentor_bmx_riovantel_slanted";  // stored only
    bool m_claimVisible = false;
    std::string m_claimButtonText = "CLAIM 100<s=reward_gem>";
    // Independent of m_claimVisible: neither setter touches the other flag. Going from claimable
    // to claimed therefore takes two calls, SetParameterClaimVisible(false) and
    // SetParameterClaimedVisible(true).
    bool m_claimedVisible = false;
};

/// One opened mail: a scrolling sheet for its blocks, and the button that claims what it carries.
class MailOpenUIA : public ParameterizedAssembly<MailOpenParams> {
public:
    explicit MailOpenUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterHeaderIcon(const std::string& value) { Set(m_parameters.m_headerIcon, value); }
    void SetParameterHeaderIconVisible(bool value) { Set(m_parameters.m_headerIconVisible, value); }
    void SetParameterMailTimestamp(const std::string& value) { Set(m_parameters.m_mailTimestamp, value); }
    void SetParameterMailImage(const std::string& value) { Set(m_parameters.m_mailImage, value); }
    void SetParameterClaimVisible(bool value) { Set(m_parameters.m_claimVisible, value); }
    void SetParameterClaimButtonText(const std::string& value) { Set(m_parameters.m_claimButtonText, value); }
    /// Says, where the claim button was, that what the mail carried has been claimed.
    void SetParameterClaimedVisible(bool value) { Set(m_parameters.m_claimedVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> MailContent;
    Exposed<Image> MailContentGraphics;
    Exposed<UIElement> Buttons;
    Exposed<UIElement> ClaimButton;
    Exposed<Image> ClaimButtonGraphics;
    Exposed<Image> ClaimButtonGraphics1;
    Exposed<Button> ClaimButtonController;
    Exposed<UIElement> ClaimedMark;

private:
    void BuildClaimBar(ElementBuilder base);
    void BuildClaimedMark(ElementBuilder base);
};

}  // namespace Scrimlands
