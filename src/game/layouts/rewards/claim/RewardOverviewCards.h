/*
 * Settings and handles for the three tiles of the claim's overview. A caller picks the tile for
 * the kind of reward, passes or sets its parameters, and puts further content into the exposed
 * containers. The main reward and the resource have similar settings but separate structs, and the
 * same flag can reach further in one than in the other.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Kept a plain aggregate so that callers can name just the fields they change, as
// SingleRewardContainerUIA does. Such initializers must follow the order of declaration, so moving
// a field can break callers, and adding a constructor would rule them out.
struct RewardItemClaimStateParams {
    std::string m_rewardImage = "reward_track_piece";
    // One of three flags for the kind of reward, with m_trackPiece and m_cosmeticItem. All start
    // false, so a default tile shows none of the three containers.
    bool m_trickCard = false;
    std::string m_rewardIcon = "reward_gem";
    // Covers two parts at once: the small icon on the amount plate and the large m_rewardImage.
    // While it is false, a new image stays unseen.
    bool m_rewardIconVisible = false;
    std::string m_rewardAmount = "50";
    std::string m_headerText = "Track Piece";
    // Shown on a strip inside the header's block, so m_headerVisible set to false hides this text
    // too.
    std::string m_copyText = "Wild Air";
    bool m_amountVisible = true;
    bool m_flashVisible = false;
    bool m_headerVisible = true;
    bool m_newItem = false;
    bool m_trackPiece = false;
    // The ratio given to the card's width ruler; the resource tile has a fixed 0.85 instead.
    float m_widthAspect = 0.75f;
    bool m_cosmeticItem = false;
};

/// A main reward in the claim's overview: a trick card, a track piece or a cosmetic.
class RewardItemClaimStateUIA : public ParameterizedAssembly<RewardItemClaimStateParams> {
public:
    explicit RewardItemClaimStateUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterTrickCard(bool value) { Set(m_parameters.m_trickCard, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardIconVisible(bool value) { Set(m_parameters.m_rewardIconVisible, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterCopyText(const std::string& value) { Set(m_parameters.m_copyText, value); }
    void SetParameterAmountVisible(bool value) { Set(m_parameters.m_amountVisible, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterHeaderVisible(bool value) { Set(m_parameters.m_headerVisible, value); }
    void SetParameterNewItem(bool value) { Set(m_parameters.m_newItem, value); }
    void SetParameterTrackPiece(bool value) { Set(m_parameters.m_trackPiece, value); }
    void SetParameterWidthAspect(float value) { Set(m_parameters.m_widthAspect, value); }
    void SetParameterCosmeticItem(bool value) { Set(m_parameters.m_cosmeticItem, value); }

    Exposed<UIElement> RewardContainer;
    // Empty until other code adds a card, and inactive until m_trickCard is set; the two steps do
    // not depend on each other.
    Exposed<UIElement> TrickCardContainer;
    Exposed<UIElement> TrackContainer;
    // Already holds a customization grid item from construction, unlike the trick and track
    // containers, so anything added here joins it.
    Exposed<UIElement> CosmeticItemContainer;
};

// The main reward's settings without the kind flags, the copy text and the ratio. The defaults of
// the fields they share are equal but written out twice.
struct RewardItem_resourceParams {
    std::string m_rewardImage = "reward_track_piece";
    std::string m_rewardIcon = "reward_gem";
    // Here the flag covers just the icon on the amount plate; the resource's large picture shows
    // whatever its value.
    bool m_rewardIconVisible = false;
    std::string m_rewardAmount = "50";
    std::string m_headerText = "Track Piece";
    bool m_amountVisible = true;
    bool m_flashVisible = false;
    bool m_headerVisible = true;
    bool m_newItem = false;
};

/// A resource in the claim's overview.
class RewardItem_resourceUIA : public ParameterizedAssembly<RewardItem_resourceParams> {
public:
    explicit RewardItem_resourceUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardIconVisible(bool value) { Set(m_parameters.m_rewardIconVisible, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterAmountVisible(bool value) { Set(m_parameters.m_amountVisible, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }
    void SetParameterHeaderVisible(bool value) { Set(m_parameters.m_headerVisible, value); }
    void SetParameterNewItem(bool value) { Set(m_parameters.m_newItem, value); }

    // Already contains the reward's image, so an added child shares the container with it.
    Exposed<UIElement> RewardContainer;
};

// Holds a flag for the tap row but no count of taps: the progress itself is kept and drawn by
// whoever fills TapProgress.
struct RewardGachaParams {
    std::string m_rewardIcon = "flow_star_icon";
    std::string m_rewardAmount = "20 000";  // stored only
    bool m_tapProgressVisible = true;
    // Shows the mark over the icon and nothing more; the tap row has its own flag and stays
    // visible unless that is cleared as well.
    bool m_claimed = false;
    Float2 m_scale{1, 1};
};

/// A small box to open, over a row for the taps that it takes.
class RewardGachaUIA : public ParameterizedAssembly<RewardGachaParams> {
public:
    explicit RewardGachaUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterTapProgressVisible(bool value) { Set(m_parameters.m_tapProgressVisible, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterScale(Float2 value) { Set(m_parameters.m_scale, value); }

    Exposed<ScaleModifier> BaseElementModifier;
    Exposed<UIElement> Icon;
    Exposed<Image> IconGraphics;
    Exposed<UIElement> TapProgress;
};

}  // namespace Scrimlands
