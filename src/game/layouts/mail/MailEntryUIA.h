/*
 * Declares the inbox row with its parameters, and the button that opens the inbox. A row keeps its
 * own copy of the parameters, and the setters write single fields of it through Set. Exposed
 * members give the owner the built elements for what the parameters do not cover.
 */
#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

struct MailEntryParams {
    bool m_outlineHighlight = false;
    std::string m_mailImage = "images/mentors/mentor_bmx_riovantel_slanted";
    Color m_bgColor = "FFFFFF";
    Color m_outlineColor = "FFC50E";
    std::string m_mailIcon = "icon_mail_new";
    // Passed on as a text id, while the timestamp below is passed as the text itself.
    std::string m_mailHeaderTextShort = "New Season Started!";
    std::string m_mailTimestamp = "3 Days ago";
    std::string m_rewardImage = "reward_gacha";
    // Shows the tick over the reward; the reward's picture and colour are separate and stay as
    // they are.
    bool m_claimed = false;
    bool m_notification = false;
    // Includes the row's padding of 8 at the top and bottom, so 240 leaves 224 for the content.
    float m_entryHeight = 240;
    Color m_rewardImageColor = "FFFFFF";
};

/// One row of the inbox.
class MailEntryUIA : public ParameterizedAssembly<MailEntryParams> {
public:
    // The defaults describe a complete row, so one made without arguments is already filled in.
    explicit MailEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterOutlineHighlight(bool value) { Set(m_parameters.m_outlineHighlight, value); }
    void SetParameterMailImage(const std::string& value) { Set(m_parameters.m_mailImage, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterMailIcon(const std::string& value) { Set(m_parameters.m_mailIcon, value); }
    void SetParameterMailHeaderTextShort(const std::string& value) { Set(m_parameters.m_mailHeaderTextShort, value); }
    void SetParameterMailTimestamp(const std::string& value) { Set(m_parameters.m_mailTimestamp, value); }
    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterNotification(bool value) { Set(m_parameters.m_notification, value); }
    void SetParameterEntryHeight(float value) { Set(m_parameters.m_entryHeight, value); }
    void SetParameterRewardImageColor(Color value) { Set(m_parameters.m_rewardImageColor, value); }

    // The fill, coloured by m_bgColor; the next member is the border.
    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    // The element that holds the reward's picture, for moving or hiding it; RewardGraphics is the
    // picture itself.
    Exposed<UIElement> Reward;
    Exposed<Image> RewardGraphics;
};

/// The button that opens the inbox, with a badge for new mail.
class MessagingButtonUIA : public LayoutAssembly {
public:
    explicit MessagingButtonUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    // Built without parameters, so its badge starts in that layout's default state.
    Exposed<NotificationElementUIA> MailNotificationElement;
};

}  // namespace Scrimlands
