/*
 * Builds the menu's events button and two cards, one for an event and one for a campaign level.
 * Each constructor makes its element tree once, puts the button on the base so that the whole area
 * can be pressed, binds parameters through Use and finishes with Initialized. Arial and
 * BluePicture carry the look that the cards share, and CardTexts fills the event card's text
 * column.
 */
#include "game/layouts/events/EventCards.h"

#include "game/layouts/common/MenuButtons.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(EventsButtonUIA);
REGISTER_LAYOUT(EventCard);
REGISTER_LAYOUT(CampaignCardUIA);

namespace {

TextBuilder Arial(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content).Font("Arial");
}

/// A picture under the blue of the card designs.
ImageBuilder BluePicture(ElementBuilder element, Setting<std::string> frame) {
    return element.Image(frame).Gradient("3A7BD5", "A6D8FF", Axle::VERTICAL).UseGradient();
}

// EventCard passes its m_parameters here and not the constructor's argument, which has been moved
// from by then. The description's Fill takes the height that the other three texts leave.
void CardTexts(ElementBuilder card, const EventCardParams& p) {
    auto texts = card.Child("Text Container 1", Fill(), ContainerSize(), List(Axle::VERTICAL));
    Arial(texts.Child("Sport text", ContainerSize(), GraphicsSize().PivotAndAlignment(1)), "BMX").Size(60).Weight(0.5f);
    Arial(texts.Child("Header", ContainerSize(), GraphicsSize()), "Harbour Gap Showdown").Size(65).Center().Middle();
    Arial(texts.Child("Description", ContainerSize(), Fill()), Use(p.m_eventDescription)).Center();
    Arial(texts.Child("Timer", ContainerSize(), GraphicsSize()), Use(p.m_timeLeft));
}

}  // namespace

EventsButtonUIA::EventsButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    base.Button("start_event").As(BaseElementController);

    // IgnoreLayout lets the plate lie behind the list instead of taking a slot in it.
    auto backing = base.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout());
    FlatFill(backing).Color(Use(p.m_backgroundColor));
    FlatBorder(backing, 10);
    FlatFill(backing.Child("Sport Color", ContainerSize(), FixedSize(40).PivotAndAlignment(0)))
        .Color(Use(p.m_sportColor));

    // Fill() against the content's Fill(0.25f) is a split of 4 to 1: a button 500 high gives the
    // picture about 400 and the texts 100, of which the header takes 60.
    base.Child("Sport Illustration", ContainerSize(), Fill()).Child("Image").Image(Use(p.m_eventImage)).Clipping();
    auto content = base.Child("Content", ContainerSize(), Fill(0.25f), List(Axle::VERTICAL, Alignment::MAX));
    MenuButtonHeader(content.Child("Header", ContainerSize(), ContainerSize(0.6f), List().Spacing(4)), Use(p.m_header));
    BodyText(content.Child("Content", ContainerSize(), Fill(), List()).Child("Event Name"), Use(p.m_eventName))
        .Color("000000")
        .AutoSize()
        .Uppercase();
    CornerNotification(base, "Notification Container 1", 2).As(NotificationElement);
    Initialized(base);
}

EventCard::EventCard(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Equal limits pin the height to 300 whatever the content asks for, while the width may range
    // from 700 to 1300.
    auto base = Base(parent, ContainerSize().SizeLimit(700, 1300).PivotAndAlignment(1),
                     ContentSize().SizeLimit(300, 300), List().Alignment(Alignment::CENTER));
    base.Button("enter_event").As(BaseElementController);
    CardTexts(base, p);

    auto rewards = base.Child("Rewards", Fill(0.25f), ContainerSize(), List(Axle::VERTICAL));
    auto main = rewards.Child("Main Reward", ContainerSize(), Fill());
    BluePicture(main.Child("Reward Icon", GraphicsSize().MaxSize(180), ContainerSize().Offset(20)),
                Use(p.m_rewardIcon));
    Arial(main.Child("Reward Amount", ContainerSize(), ContainerSize().PivotAndAlignment(0)), Use(p.m_rewardAmount))
        .Size(40)
        .Center()
        .Bottom();
    // Left empty here and exposed for the owner to fill. Its share of the 300 is 0.4 / 1.4, or
    // about 86.
    rewards.Child("Additional Reward", ContainerSize(), Fill(0.4f)).As(AdditionalReward);
    Initialized(base);
}

CampaignCardUIA::CampaignCardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize().SizeLimit(500, 720).PivotAndAlignment(1), ContainerSize().SizeLimit(200, 200));
    base.Button("enter_campaign_game");
    // The card is pinned to a height of 200, so 1.1 makes the picture 220, and standing on the
    // bottom edge it rises 20 above the top.
    BluePicture(base.Child("Image", ContainerSize(0.5f).PivotAndAlignment(1), ContainerSize(1.1f).PivotAndAlignment(0)),
                Use(p.m_campaignLevelImage))
        .Pivot(1, 0)
        .Alignment(1, 0);

    // The base has no list, so the texts span the whole card and share its space with the picture.
    auto texts = base.Child("Text Container", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    Arial(texts.Child("Sport text", ContainerSize(), GraphicsSize().PivotAndAlignment(1)), "")
        .TextId(Use(p.m_sportTitle))
        .Size(60)
        .Weight(0.5f);
    Arial(texts.Child("Description", ContainerSize(), Fill()), Use(p.m_levelDescription));
    auto rewards = texts.Child("Rewards", ContainerSize(), ContainerSize().MaxSize(100), List().Spacing(10));
    rewards.Child("Reward", GraphicsSize(), ContainerSize()).Image(Use(p.m_campaignReward));
    rewards.Child("Reward 1", GraphicsSize(), ContainerSize()).Image(Use(p.m_campaignReward));
    Initialized(base);
}

}  // namespace Scrimlands
