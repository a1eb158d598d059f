#pragma once

namespace Scrimlands {

/// Reports milestones to the attribution service. Each goes under the token of the setting "attributionEvent.NAME";
/// one without a token is not sent.
class ZVAdjustManager {
public:
    enum class AdjustEvent {
        AD_IMPRESSION,
        ZV_LOGIN,
        LATER_CLICK,
        NAME_CONFIRMED,
        WELCOME_REWARD_CLAIMED,
        BMX_RANK1_STARTED,
        BMX_RANK1_COMPLETED,
        BMX_FIRST_JAM_JOINED,
        BMX_FIRST_JAM_HOSTED,
        SKATE_RANK1_STARTED,
        SKATE_RANK1_COMPLETED,
        SKATE_FIRST_JAM_JOINED,
        SKATE_FIRST_JAM_HOSTED,
        BMX_TUTORIAL_PICK,
        FREERUN_TUTORIAL_PICK,
        SKATE_TUTORIAL_PICK,
        HOMETRACK_EDIT_SAVED,
        HOMETRACK_ENTER,
        TRACK_JUMP_PURCHASED,
        TRACK_JUMP_UNLOCKED,
        TRICK_CARD_IMPROVED,
        TRICK_CARD_PURCHASED,
        TRICK_CARD_UNLOCKED,
        TUTORIAL_COMPLETED,
        INSTALL
    };

    static void SendAdjustEvent(AdjustEvent event);
    static void SendAdjustEventWithRevenue(AdjustEvent event, const std::string& currency, double price);
};

}  // namespace Scrimlands
