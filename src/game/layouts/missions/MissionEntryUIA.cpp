/*
 * Builds one mission's row: a clickable plate with a claim flash, a progress bar behind the
 * description and count, and a reward at the end. Two helpers fill the row and bind its parts to
 * the entry's parameters. `m_claim` and `m_hideWhenClaim` are independent switches, so the caller
 * has to set both when a mission changes state.
 */
#include "game/layouts/missions/MissionEntryUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(MissionEntryUIA);

namespace {

// `p` must refer to the entry's own `m_parameters`, since the setters write there; bound to a
// temporary copy, the bar would miss later updates.
void ProgressBar(ElementBuilder row, const MissionEntryParams& p) {
    auto container = row.Child("Progress Bar Container", ContainerSize().IgnoreLayout(), Fill(), List())
                         .Active(Use(p.m_hideWhenClaim));
    auto track = container.Child("Progress Bar BG", Fill(), Fill());
    FlatFill(track).Color("89F0FF").Gradient("89F0FF", "89F0FF", Axle::VERTICAL);
    // The width is bound as a share of the track and grows from the left: progress 0.5 covers
    // half, and the default 0 leaves it empty.
    FlatFill(track.Child("Bar", ContainerSize().PivotAndAlignment(0), ContainerSize())
                 .H(&ContainerSize::SetRatio, Use(p.m_missionProgress)));
    // The cap of 88 equals the prize's width of 80 plus the row's right padding of 8.
    FlatFill(container.Child("Reward BG", ContainerSize().MaxSize(88), ContainerSize())).Color("9BAAAC");
}

void DescriptionAndAmount(ElementBuilder row, const MissionEntryParams& p) {
    auto texts =
        row.Child("Description & Amount", Fill(), ContainerSize(), List().Spacing(4).Padding(Lbrt(8, 0, 0, 0)));
    texts.Child("Checkmark", ContainerSize().MaxSize(40), ContainerSize())
        .Active(Use(p.m_claim))
        .Image("checkmark_green");
    // The description is passed as a text id, unlike the amount below, which is shown as literal
    // text.
    auto description = texts.Child("Description", Fill(), ContainerSize()).TextId(Use(p.m_missionDescription));
    description.Font(FontPaths::COND_BOLD).Color("000000").Size(20).Middle().Wrap().Uppercase();

    // Its width is fixed at 110, and the description fills whatever the other parts leave.
    auto number = texts.Child("Number & Claim", FixedSize(110), ContainerSize())
                      .Active(Use(p.m_hideWhenClaim))
                      .Padding(Lbrt(0, 0, 4, 0));
    auto amount = number.Child("Progress Amount", FixedSize().PivotAndAlignment(1), ContainerSize())
                      .Active(Use(p.m_hideWhenClaim))
                      .Text(Use(p.m_progressAmount));
    amount.Font(FontPaths::COND_BOLD).Color("000000").AutoSize().AutoSizeMax(26).Right().Middle();
    auto claim = number.Child("Claim", ContainerSize().IgnoreLayout(), GraphicsSize())
                     .Active(false)
                     .Text("CLAIM")
                     .TextId("claim");
    claim.Font(FontPaths::COND_BOLD).Preset(Presets::HEADING).Color("000000").AutoSize().Center().Middle();
}

}  // namespace

MissionEntryUIA::MissionEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // `m_claimContainerSize` drives two ratios, the entry's width here and the prize's height
    // below. A value of 1.05 makes both 105% of their containers.
    auto base = Base(parent, ContainerSize().PivotAndAlignment(0), FixedSize(56))
                    .H(&ContainerSize::SetRatio, Use(p.m_claimContainerSize))
                    .Padding(4)
                    .ConsumePointer();
    FlatFill(base).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    FlatBorder(base, 4).Clipping().As(BaseElementGraphics1);
    base.Button("mission_action").As(BaseElementController);
    base.Child("Claim Flash")
        .Active(Use(p.m_claim))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true})
        .As(ClaimFlash);

    // The chain returns its last child, so `row` is "Text & Progress Bar" and not "Content".
    auto row = base.Child("Content", ContainerSize(), ContainerSize(), List())
                   .Child("Text & Progress Bar", Fill(), ContainerSize(), List().Spacing(2).Padding(Lbrt(0, 0, 8, 0)));
    ProgressBar(row, p);
    DescriptionAndAmount(row, p);
    auto prize = row.Child("Prize", FixedSize(80), ContainerSize(), List(Axle::VERTICAL))
                     .V(&ContainerSize::SetRatio, Use(p.m_claimContainerSize));
    prize.Nest<RewardUIA>("Reward", {.m_rewardIcon = "reward_gacha", .m_rewardHasAmount = false}).As(Reward);
    Initialized(base);
}

}  // namespace Scrimlands
