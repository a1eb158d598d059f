/*
 * Holds the fixed look of each trick style and rarity. Both Of functions read a map that is built
 * on first use and never changes afterwards, so the references they return stay valid and can be
 * kept.
 */
#include "game/runs/scoring/TrickStyleConfig.h"

namespace Scrimlands {

namespace {

const Color CARD_BORDER{0.3882353f, 0.1960784f, 0.8862746f};

LinearGradient Vertical(Color min, Color max) {
    return LinearGradient(min, max, Axle::VERTICAL);
}

// Shared by the NONE and DARK rows below, so a change here shows on the cards of both.
const LinearGradient NONE_BACKGROUND =
    Vertical({0.9083745f, 0.7564219f, 0.9515428f}, {0.7469456f, 0.7940311f, 0.8371252f});
const Color NONE_ICON{0.7607844f, 0.7725491f, 1};

const std::map<TrickStyle, TrickStyleConfig>& StyleConfigs() {
    // Each row is filled by position, in the order of the fields of TrickStyleConfig. Many
    // neighbouring fields are strings, so two swapped texts still compile and only show up as a
    // wrong frame on screen. A new field has to go into the same place in all four rows. DARK goes
    // by "flow" in its localization id and icon, but by "dark" in its card frames.
    static const std::map<TrickStyle, TrickStyleConfig> configs{
        {TrickStyle::NONE,
         {"none", "none_icon", "card_corner_none", "none", CARD_BORDER, "trick_card_bg_none", NONE_BACKGROUND,
          NONE_ICON, Color("#666868"), "trick_card_mini_none", "trick_card_ingame_none", "#6AE8FF", Color("#666868"),
          Color("#777878"), "empty_slot_none", ""}},
        {TrickStyle::DARK,
         {"flow", "images/style/flow_icon", "card_corner_dark", "trick_card_frame_dark", CARD_BORDER,
          "trick_card_bg_dark", NONE_BACKGROUND, NONE_ICON, Color("#9A7FFF"), "trick_card_mini_dark",
          "trick_card_ingame_dark", "#6AE8FF", Color("#622695"), Color("#8C5FFF"), "empty_slot_dark",
          "reward_trick_card_dark"}},
        {TrickStyle::WILD,
         {"wild", "images/style/wild_icon", "card_corner_wild", "trick_card_frame_wild", CARD_BORDER,
          "trick_card_bg_wild", Vertical({0.7179497f, 0.8081995f, 0.9103689f}, {0.9300061f, 0.9430302f, 0.9549496f}),
          Color(0.7522124f, 0.8355392f, 1), Color("#FF4FFD"), "trick_card_mini_wild", "trick_card_ingame_wild",
          "#6AE8FF", Color("#AE4019"), Color("#E16F3C"), "empty_slot_wild", "reward_trick_card_wild"}},
        {TrickStyle::FRESH,
         {"fresh", "images/style/fresh_icon", "card_corner_fresh", "trick_card_frame_fresh", CARD_BORDER,
          "trick_card_bg_fresh", Vertical({0.6557152f, 0.2701465f, 0.7652517f}, {0.8438601f, 0.8729134f, 0.8995027f}),
          Color(0.8837025f, 0.8476279f, 0.726917f), Color("#0CD4FF"), "trick_card_mini_fresh",
          "trick_card_ingame_fresh", "#6AE8FF", Color("#287473"), Color("#35B7B5"), "empty_slot_fresh",
          "reward_trick_card_fresh"}},
    };
    return configs;
}

}  // namespace

const TrickStyleConfig& TrickStyleConfig::Of(TrickStyle style) {
    return StyleConfigs().at(style);
}

// Throws std::out_of_range for a rarity other than these three.
const TrickRarityConfig& TrickRarityConfig::Of(Rarity rarity) {
    static const std::map<Rarity, TrickRarityConfig> configs{
        {Rarity::COMMON, {"card_frame_common"}},
        {Rarity::RARE, {"card_frame_rare"}},
        {Rarity::EPIC, {"card_frame_epic"}},
    };
    return configs.at(rarity);
}

}  // namespace Scrimlands
