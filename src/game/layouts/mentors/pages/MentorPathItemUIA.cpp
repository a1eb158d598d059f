/*
 * Lays out one row of the mentor path: a step tile, spacers and the reward, with a claim strip
 * across the whole row. The constructor calls the builders in the reverse of the order seen, and
 * the list's ReverseOrder turns them round again. One flag, m_nextStep, switches everything that
 * sets the next level apart: the strip, the wider gap, the enlarged tile and the price. These
 * parts are built for every item and merely switched, so an item can become the next step later.
 */
#include "game/layouts/mentors/pages/MentorPathItemUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/mentors/pages/MentorPageParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(MentorPathItemUIA);

MentorPathItemUIA::MentorPathItemUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Children run from last to first: Step, Spacer, Spacer 2, Content. A new child has to be
    // added with that in mind, so one meant to stand after the reward goes before BuildPrize.
    auto base =
        Base(parent, ContainerSize(0.85f), FixedSize(200), List().ReverseOrder(true).Padding(Lbrt(20, 0, 0, 0)));
    base.Button("button_action").As(BaseElementController);
    BuildClaimStrip(base);
    BuildPrize(base);
    base.Child("Spacer 2", FixedSize(10), ContainerSize());
    // Makes room for the enlarged step tile, which is 150 wide where the plain one is at most 120.
    // The gap between tile and reward is thus 50 for the next step and 10 for the others.
    base.Child("Spacer", FixedSize(40), ContainerSize()).Active(Use(m_parameters.m_nextStep));
    BuildStep(base);
    Initialized(base);
}

void MentorPathItemUIA::BuildClaimStrip(ElementBuilder base) {
    auto& p = m_parameters;
    // Ignores the layout and has negative margins, so it takes no place in the row and reaches 50
    // beyond it at both ends.
    auto strip = base.Child("Claim", Anchored().Margins(-50).IgnoreLayout(), ContainerSize().IgnoreLayout(),
                            List().Alignment(Alignment::CENTER).Padding(6))
                     .Active(Use(p.m_nextStep));
    // A second button with an action of its own, present just for the next step. The row's
    // button_action belongs to every item.
    strip.Button("claim");
    auto plate = strip
                     .Child("Claim Button", Fill().IgnoreLayout(), ContainerSize().IgnoreLayout(),
                            List().Alignment(Alignment::CENTER).Padding(Lbrt(154, 6, 6, 6)))
                     .Active(Use(p.m_nextStep));
    FlatFill(plate).Color(Use(p.m_buttonColor));
    FlatBorder(plate, 6);
    // The flash here and the outline below follow m_claim, but both sit inside the strip. Setting
    // m_claim without m_nextStep therefore shows nothing.
    plate.Child("Claim Flash", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_claim))
        .Padding(6)
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    auto content = plate.Child("Content", Fill(), ContainerSize());
    auto fillers = content.Child("Upgrade Text", ContentSize(), ContentSize(), List());
    for (int i = 0; i < 2; ++i) fillers.Child("Trick Filler", Anchored(), FixedSize(20)).Active(Use(p.m_trickCard));
    auto info = content
                    .Child("Info", FixedSize(420), ContainerSize().IgnoreLayout(),
                           List(Axle::VERTICAL).Alignment(Alignment::CENTER))
                    .Child("Infobox", FixedSize(399), GraphicsSize());
    HeadingText(info.Active(Use(p.m_nextStep)), Use(p.m_upgradeText))
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();
    strip.Child("Outline").Active(Use(p.m_claim)).Nest<FrameHighlightUIA>("Frame Highlight");
}

void MentorPathItemUIA::BuildPrize(ElementBuilder base) {
    auto& p = m_parameters;
    auto content = base.Child("Content", FixedSize(190).Offset(12), ContainerSize(),
                              List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(6, 10, 6, 10)));
    auto row = content.Child("Prize", ContentSize().PivotAndAlignment(0), Fill())
                   .Child("Horizontal List", ContentSize().PivotAndAlignment(0), FixedSize(80), List());
    // At 170 high in a list of 80, the reward picture reaches well beyond its row, and the row's
    // height does not follow it.
    auto reward = row.Child("Reward Container", FixedSize(120), FixedSize(170)).Padding(4);
    reward.Child("Image").Image(Use(p.m_rewardImage));
    reward.Child("Trick Card container").Active(Use(p.m_trickCard)).Padding(8);

    auto texts =
        row.Child("Text", ContentSize(), ContentSize(), List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(8));
    // The plate behind the texts exists but is switched off; the texts stand without it.
    FlatFill(texts).Color("FFFFFFCE").Visible(false);
    auto subtitle =
        texts.Child("Subtitle", GraphicsSize().PivotAndAlignment(0), GraphicsSize()).Active(Use(p.m_subtitleVisible));
    HeadingText(subtitle, Use(p.m_rewardSubtitle)).Color("000000").Bottom();
    auto name = HeadingText(texts.Child("Reward Text", GraphicsSize().PivotAndAlignment(0), GraphicsSize()),
                            Use(p.m_rewardText));
    // The size adapts to the text but stops at 50, so a short reward name does not swell to fill
    // its box.
    name.Color("000000").AutoSize().AutoSizeMax(50).Middle().Uppercase();
}

void MentorPathItemUIA::BuildStep(ElementBuilder base) {
    auto& p = m_parameters;
    // The width comes from the height: a tile 100 high is 120 wide. MentorFullscreenUIA draws its
    // line in a column of the same width.
    auto step = base.Child("Step", AspectRatio(1.2f), ContainerSize().MaxSize(100)).Padding(Lbrt(4, 8, 4, 8));
    FlatFill(step).Color(Use(p.m_stepColor));
    // Larger than the step tile and in the same colour, so the two read as one big tile. The
    // number is added to the step and not to this element, which keeps it there for items that are
    // not next.
    auto enlarged =
        step.Child("Claim BG", FixedSize(150), FixedSize(160)).Active(Use(p.m_nextStep)).Padding(Lbrt(8, 0, 8, 0));
    FlatFill(enlarged).Color(Use(p.m_stepColor));
    auto caption =
        HeadingText(enlarged.Child("Text", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(1)), "LEVEL")
            .TextId("level");
    caption.Color("000000B4").Size(30).Center().Middle().Uppercase();
    HeadingText(step.Child("Number"), Use(p.m_stepNumber)).Color("000000").AutoSize().Center().Middle();
    auto tick = step.Child("Claimed", ContainerSize().MaxSize(60).PivotAndAlignment(1, 0.1f),
                           ContainerSize().MaxSize(60), List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(4));
    tick.Active(Use(p.m_claimed)).Image("checkmark_green").Stretch();

    auto lockRow = step.Child("Element 6", ContainerSize(), ContainerSize(), List().Alignment(Alignment::MAX));
    auto lock =
        lockRow.Child("LockElement", ContainerSize().MaxSize(60).PivotAndAlignment(1), ContainerSize().MaxSize(60),
                      List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(4));
    FlatFill(lock.Active(Use(p.m_locked))).Color("000000");
    lock.Child("LockGraphic", ContainerSize(0.6f), Fill()).Image("lock_icon");
    // Shifts the lock by 60 for the next step, whose enlarged tile is wider.
    lockRow.Child("Lock Spacer", FixedSize(60), ContainerSize()).Active(Use(p.m_nextStep));
    lockRow.Child("Lock Spacer 2", FixedSize(), ContainerSize());

    auto price = step.Child("Price", ContentSize().IgnoreLayout(),
                            ContentSize().MaxSize(50).PivotAndAlignment(0).Offset(-47).IgnoreLayout());
    // The price is nested whatever the flag says, so ResourceCost can be used for every item;
    // m_nextStep hides the element around it.
    MentorPrice(price.Active(Use(p.m_nextStep))).As(ResourceCost);
}

}  // namespace Scrimlands
