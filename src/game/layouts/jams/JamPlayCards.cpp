/*
 * Builds two play cards on one shared frame: a level card, and under it a row with rewards, a
 * leaderboard and texts, each shown by its own parameter. The constructors choose the texts and
 * leave the layout and most accessors to BuildCard. That template reaches into the card by member
 * name, so a card class given to it must have the same accessors and visibility parameters.
 */
#include "game/layouts/jams/JamPlayCards.h"

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/rewards/RewardItems.h"

namespace Scrimlands {

namespace {

void RewardPodium(ElementBuilder row, Setting<bool> active) {
    auto rewards = row.Child("rewards_container", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX))
                       .Padding(Lrtb(12, 12, 30, 0))
                       .Active(active);
    // The chained Child calls answer the inner element, so first is the place inside the row and
    // not the row itself.
    auto first = rewards.Child("row_1", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::CENTER))
                     .Child("Element 1", ContainerSize(), AspectRatio());
    // Item and button are nested in the same place and share its area.
    first.Nest<ZVRewardItemUIA>("ZV Reward Item");
    first.Nest<ZVButtonRewardUIA>("ZV Button Reward");

    // Against the plain Fill of the first row, 0.5 gives this one a third of the height: 100 of
    // 300, with 200 for the first.
    auto others = rewards.Child("row_2", ContainerSize(), Fill(0.5f), List().Spacing(12));
    auto second = others.Child("Element 2", Fill(), ContainerSize()).Child("Element 2", AspectRatio(), ContainerSize());
    second.Nest<ZVButtonRewardMiniUIA>("ZV Button Reward Mini");
    others.Child("Element 3", Fill(), ContainerSize()).Nest<ZVButtonRewardMiniUIA>("ZV Button Reward Mini");
}

/// What the two cards differ in.
struct CardTexts {
    ZVTextDescriptionParams header;
    ZVTextDescriptionParams copy;
    ZVButtonBaseParams infoButton;
};

/// Builds either card and fills its accessors. Answers the leaderboard's place.
template <class Card>
ElementBuilder BuildCard(Card& card, ElementBuilder base, const CardTexts& texts) {
    // Taken by reference, because Use has to refer to the card's own parameters and not to a copy
    // that ends with this function.
    auto& p = card.Parameters();
    base.Padding(Lrtb(0, 0, 10, 0)).Nest<ZVContentLevelCardUIA>("ZV Content Level Card").As(card.ZVContentLevelCard);
    ElementBuilder row = base.Child("horizontal_list", ContainerSize(), Fill(), List());
    RewardPodium(row, Use(p.m_rewardsVisible));
    // The negative spacing lets neighbours overlap by 6: three entries of 40 take 108 instead of
    // 120.
    ElementBuilder leaderboard =
        row.Child("leaderboard_container", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(-6));
    leaderboard.Padding(Lrtb(12, 0, 0, 0)).Active(Use(p.m_leaderboardVisible));

    ElementBuilder column =
        row.Child("texts_container", ContainerSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    column.Active(Use(p.m_textsVisible));
    ElementBuilder header = column.Child("header_container", ContainerSize(), FixedSize()).Padding(Lrtb(20, 20, 10, 0));
    header.Nest<ZVTextDescriptionUIA>("ZV Text Description", texts.header).As(card.ZVTextDescription);
    ElementBuilder copy = column.Child("copy_container", ContainerSize(), Fill()).Padding(Lrtb(20, 20, 0, 0));
    copy.Nest<ZVTextDescriptionUIA>("ZV Text Description", texts.copy).As(card.ZVTextDescription1);
    // Kept out of the column's layout, so it takes no height from the copy. It is still a child of
    // the column: with m_textsVisible off it stays hidden whatever m_infoVisible says.
    ElementBuilder info = column.Child("info_container", ContainerSize().Offset(-100).IgnoreLayout(), FixedSize(120));
    info.Active(Use(p.m_infoVisible));
    info.Nest<ZVButtonBaseUIA>("ZV Button Base", texts.infoButton).As(card.ZVButtonBase);
    // Nothing is nested in the leaderboard's place here; the caller may keep it for later or
    // ignore it.
    return leaderboard;
}

}  // namespace

REGISTER_LAYOUT(ZVContentPlayCardJamUIA);

ZVContentPlayCardJamUIA::ZVContentPlayCardJamUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    const CardTexts texts{
        .header = {.m_textLocaId = "HERE'S THE HEADER",
                   .m_textFont = FontPaths::COND_BOLD,
                   .m_textFontSize = 30,
                   .m_textFontColor = "000000"},
        .copy = {.m_textLocaId = "Get this and that and these and those for you to dibba dabba doo.",
                 .m_textFontSize = 32,
                 .m_textAlignV = Text::VerticalAlignment::TOP,
                 .m_fontWeight = 0.15f},
        .infoButton = {.m_shearEnabled = true},
    };
    // BuildCard relies on a vertical list: it adds the level card first and then a row whose Fill
    // takes the height that is left.
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    BuildCard(*this, base, texts).As(LeaderboardContainer);
    Initialized(base);
}

REGISTER_LAYOUT(NewZVContentPlayEditLevelUIA);

NewZVContentPlayEditLevelUIA::NewZVContentPlayEditLevelUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // What is not named here keeps its default, which goes for the whole info button and for the
    // text of the copy.
    const CardTexts texts{
        .header = {.m_textString = "IMPROVE YOUR LEVEL UNTIL IT IS VERY PERFECT",
                   .m_textFont = "fonts/futuracom/medium",
                   .m_textFontSize = 36,
                   .m_textFontColor = "000000"},
        .copy = {.m_textFontSize = 26, .m_textAlignV = Text::VerticalAlignment::TOP},
    };
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    // The answer is dropped, as this card keeps no accessor for the leaderboard's place.
    BuildCard(*this, base, texts);
    Initialized(base);
}

}  // namespace Scrimlands
