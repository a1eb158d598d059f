/*
 * Builds two wide cards out of framed plates, one offering a new jam and one showing a ranked
 * match. Each constructor makes the root a row, gives it a coloured ground, a border and a button,
 * then adds the content and the rewards as neighbours and ends with Initialized. Values from
 * m_parameters are passed through Use rather than as plain copies. The helpers at the top are
 * shared, so a change to the claim plate, its text or the rewards window shows in both cards.
 */
#include "game/layouts/jams/JamMatchCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

namespace Scrimlands {

namespace {

constexpr char PLAIN_FONT[] = "Arial";
constexpr char CARD_PAPER[] = "F2F2F2";
constexpr char CLAIM_YELLOW[] = "F9CA2B";
constexpr float REWARDS_WIDTH = 220;
constexpr float CLAIM_WIDTH = 200;
constexpr float POSITION_WIDTH = 150;
// The row for further rewards keeps this height even while nothing is in it.
constexpr float ADDITIONAL_HEIGHT = 36;
/// The card grows with its content, which is all relative to it; this keeps it as high as a match card.
constexpr float CARD_MIN_HEIGHT = 200;

/// A plate with a thin black frame.
ElementBuilder Framed(ElementBuilder element, Setting<Color> color = CARD_PAPER) {
    FlatFill(element).Color(color);
    FlatBorder(element, 3).Clipping();
    // Hands the element back, so that a Child call can be wrapped in Framed and its result kept in
    // one expression.
    return element;
}

/// The plate of a claim, yellow inside a black frame.
ElementBuilder ClaimPlate(ElementBuilder claim, Exposed<Image>& ground, Exposed<Image>& border) {
    // The two accessors are filled here for the caller: each card passes its own ClaimGraphics and
    // ClaimGraphics1.
    FlatFill(claim).Color(CLAIM_YELLOW).As(ground);
    FlatBorder(claim, 4).Clipping().As(border);
    return claim;
}

// Sets no size itself. The text fits itself to the element, so the caller decides how much of the
// plate it may cover.
TextBuilder ClaimText(ElementBuilder element) {
    return HeadingText(element, "CLAIM").TextId("claim").Color("000000").AutoSize().Center().Middle();
}

/// The window of rewards, hidden until a match has any: the main reward and a row for the others.
void RewardsWindow(ElementBuilder rewards, const Ruler& width, Setting<std::string> icon, Setting<std::string> amount,
                   bool iconGradient, Exposed<UIElement>& additional) {
    auto window = rewards.Child("Rewards Window", width, ContainerSize()).Active(false);
    auto column =
        window.Child("Container", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Alignment(Alignment::CENTER));
    auto main = column.Child("Main Reward");
    auto image = main.Child("Reward Icon", GraphicsSize(), ContainerSize()).Image(icon);
    // Only the ranked card asks for this tint, which runs from white to a pale yellow along the
    // vertical axis.
    if (iconGradient) image.Gradient("FFFFFF", "FFE08A", Axle::VERTICAL);
    AmountText(main.Child("Reward Amount"), amount).Color("000000");
    // Left empty here: the accessor gives callers the place to add further rewards.
    column.Child("Additional Rewards", ContainerSize(), FixedSize(ADDITIONAL_HEIGHT)).As(additional);
}

}  // namespace

REGISTER_LAYOUT(NewJamUIA);

NewJamUIA::NewJamUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize(), ContentSize().MinSize(CARD_MIN_HEIGHT), List().Alignment(Alignment::CENTER));
    FlatFill(base).Color("6094CB").As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("enter_ranked_match").As(BaseElementController);
    // Content and rewards are children of the same row, so the order in which they are added is
    // their order in it.
    BuildContent(base);

    auto rewards = base.Child("Rewards", ContentSize(), ContainerSize());
    FlatFill(rewards).Color(CARD_PAPER);
    // No parameter controls this plate, unlike m_claim on the ranked card; it is shown through the
    // Claim accessor.
    auto claim = rewards.Child("Claim", FixedSize(CLAIM_WIDTH), ContainerSize()).Active(false).As(Claim);
    ClaimPlate(claim, ClaimGraphics, ClaimGraphics1).Button("claim").As(ClaimController);
    ClaimText(claim.Child("Text"));
    RewardsWindow(rewards, FixedSize(REWARDS_WIDTH), Use(p.m_rewardIcon), Use(p.m_rewardAmount), false,
                  AdditionalRewards);
    Initialized(base);
}

void NewJamUIA::BuildContent(ElementBuilder base) {
    auto& p = m_parameters;
    // Fill takes the width that the rewards leave, as those are only as wide as their own content.
    auto content = Framed(
        base.Child("Content", Fill(), ContainerSize().PivotAndAlignment(1), List(Axle::VERTICAL, Alignment::MAX)));
    // As high as its container but at most 80: on a card of the minimum height, 200, the cap
    // applies and leaves about 120 for the body, which is Fill.
    auto header = Framed(content.Child("Header", ContainerSize(), ContainerSize().MaxSize(80).PivotAndAlignment(0),
                                       List().Spacing(8).Padding(Lbrt(12, 0, 12, 0))));
    // The cap of 48 keeps a short title from growing to the full height of the header.
    HeadingText(header.Child("Header", GraphicsSize(), Fill()), Use(p.m_title))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(48)
        .Middle();

    auto body = Framed(content.Child("Content", ContainerSize(), Fill()));
    Framed(body.Child("Level Image Container", Fill(), ContainerSize()));
    // The body is not a list, so this column is not laid out beside the image container; it is
    // held at the body's far end with a fixed width.
    auto cost = body.Child("Entry Cost Container", FixedSize(220).PivotAndAlignment(1), ContainerSize(),
                           List(Axle::VERTICAL).Alignment(Alignment::CENTER));
    // The element names speak of a position, but this is the label of the admission price, and the
    // child named Position holds the price itself.
    cost.Child("Current Position", ContainerSize(), GraphicsSize())
        .Text("Admission:")
        .TextId("admission")
        .Color("000000")
        .Font(PLAIN_FONT)
        .Center();
    // Half the height of the column: 60 in a body that is 120 high.
    auto price = cost.Child("Position", ContainerSize(), ContainerSize(0.5f));
    FlatFill(price).Color("14161C");
    // Nested with its own defaults: no parameter of this card reaches the price and no accessor is
    // kept for it.
    price.Nest<CostElementUIA>("Cost Element");
}

REGISTER_LAYOUT(RankedMatchCardUIA);

RankedMatchCardUIA::RankedMatchCardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The padding equals the width of the border, 8, so the children start inside the frame. Of
    // the height of 116 that leaves 116 - 2 * 8 = 100.
    auto base =
        Base(parent, ContainerSize(), FixedSize(116), List().Alignment(Alignment::CENTER)).Padding(8).ConsumePointer();
    // The same parameter colours the player's place in BuildContent, so a new sport colour changes
    // both.
    FlatFill(base).Color(Use(p.m_sportColor1)).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("enter_ranked_match").As(BaseElementController);
    BuildContent(base);
    BuildRewards(base);
    Initialized(base);
}

void RankedMatchCardUIA::BuildContent(ElementBuilder base) {
    auto& p = m_parameters;
    auto list = base.Child("Content List", Fill(), ContainerSize().PivotAndAlignment(1), List());
    auto content = Framed(list.Child("Content", Fill(), Fill(), List(Axle::VERTICAL)));
    // About a third of the height: 33 of the 100 inside the card's padding, with the other 67 left
    // to the level's picture.
    auto header = Framed(content.Child("Header", ContainerSize(), ContainerSize(0.33f).PivotAndAlignment(1),
                                       List().Spacing(8).Padding(Lbrt(8, 0, 8, 0))));
    // The title is as wide as its text at size 26; the creator's line gets the rest of the row and
    // fits its size to it.
    HeadingText(header.Child("Header", GraphicsSize(), GraphicsSize()), Use(p.m_matchTitle)).Color("000000").Size(26);
    BodyText(header.Child("Header 1", Fill(), ContainerSize()), Use(p.m_levelCreator))
        .Color("4E4E4E")
        .AutoSize()
        .Middle();

    auto level = content.Child("Level Image Container", Fill(), Fill());
    level.Image("level_image_temp").Fill().Clipping();
    FlatBorder(level, 3).Clipping();
    auto timer = level.Child("Timer Container", ContentSize(), ContainerSize().MaxSize(40)).Padding(Lbrt(8, 0, 8, 0));
    FlatFill(timer).Color("000000");
    // One child fills two accessors: the first As takes the element, the second, after the text is
    // set up, takes its Text.
    timer.Child("Timer Text", GraphicsSize(), ContainerSize())
        .As(TimerText)
        .TextId("HAS ENDED")
        .Uppercase()
        .Center()
        .Middle()
        .As(TimerTextGraphics);

    // Fixed in width, so that the content beside it, which is Fill, takes what remains of the
    // list.
    auto position = list.Child("Position Container", FixedSize(POSITION_WIDTH), ContainerSize(),
                               List(Axle::VERTICAL, Alignment::MAX))
                        .As(PositionContainer);
    FlatFill(position).Color(CARD_PAPER).As(PositionContainerGraphics);
    FlatBorder(position, 3).Clipping().As(PositionContainerGraphics1);
    // Caption and place are both Fill and so share the column's height equally, 50 each of 100.
    // The caption stops growing at 28; the place has no such cap here.
    BodyText(position.Child("Current Position", Fill(), Fill()), Use(p.m_currentPosition))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(28)
        .Center()
        .Middle();
    HeadingText(position.Child("Position", Fill(), Fill()), Use(p.m_position))
        .Color(Use(p.m_sportColor1))
        .AutoSize()
        .Center()
        .Middle();
}

void RankedMatchCardUIA::BuildRewards(ElementBuilder base) {
    auto& p = m_parameters;
    auto rewards = Framed(base.Child("Rewards", ContentSize(), ContainerSize()));
    // Follows m_claim alone. The window of rewards below has its own state and does not react to
    // this flag.
    auto claim = rewards.Child("Claim", FixedSize(CLAIM_WIDTH), ContainerSize()).Active(Use(p.m_claim)).As(Claim);
    ClaimPlate(claim, ClaimGraphics, ClaimGraphics1);
    // Nested before the text, which keeps the text later in the order of children.
    claim.Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);
    ClaimText(claim.Child("Text", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1)));
    RewardsWindow(rewards, FixedSize(REWARDS_WIDTH).PivotAndAlignment(1), Use(p.m_rewardIcon), Use(p.m_rewardAmount),
                  true, AdditionalRewards);
}

}  // namespace Scrimlands
