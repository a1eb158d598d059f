/*
 * Builds the button that opens the season progress. The constructor lays out a row of badge,
 * content and reward, and adds a claim flash and a notification mark that stand outside that row.
 * BuildContent fills the middle with the claim caption, the header, the progress bar and the
 * timer. Flags in the parameters choose which parts are active, while nested widgets are reached
 * through handles.
 */
#include "game/layouts/seasons/SeasonButtonUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/timers/TimerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(SeasonButtonUIA);

SeasonButtonUIA::SeasonButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(400), FixedSize().PivotAndAlignment(1), List().Padding(8)).ConsumePointer();
    FlatFill(base).Color(Use(p.m_bgColor)).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("open_season_progress").As(BaseElementController);

    // The holder ignores the layout across the row, so the flash takes no room from the badge. The
    // flash itself is built enabled, and the holder's flag decides whether it is seen.
    auto flash = base.Child("Claim Flash", ContainerSize().IgnoreLayout(), ContainerSize())
                     .Active(Use(p.m_rewardClaim))
                     .Padding(Lbrt(0, 0, 8, 0));
    flash.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true}).As(ClaimFlash);

    // The slot takes at most 50 of the row, but the icon inside is twice as wide, so up to 100,
    // and half as high again. It is pinned to the slot's right edge, so the surplus hangs out to
    // the left and not over the content.
    auto badge =
        base.Child("Season Icon", ContainerSize().MaxSize(50), ContainerSize())
            .Child("Icon", ContainerSize(2).PivotAndAlignment(1), ContainerSize(1.5f).Alignment(0.45f).IgnoreLayout());
    badge.Padding(Lbrt(4, 25, 4, 8)).Image("season_pass_badge").Color(Use(p.m_seasonIconOverlay));
    // Lies on the badge and shows the activation text while the season pass is inactive.
    auto overlay = badge.Child("Overlay Text", ContainerSize(), ContentSize()).Active(Use(p.m_seasonPassInactive));
    FlatFill(overlay.Padding(Lbrt(4, 0, 4, 0))).Color("000000");
    BodyText(overlay.Child("Text", ContainerSize(), GraphicsSize()), Use(p.m_activateText))
        .Size(16)
        .Center()
        .Middle()
        .Wrap()
        .Uppercase();

    // Has to stay between badge and reward, because the order of creation is the order in the row.
    BuildContent(base);
    auto reward = base.Child("Reward", ContentSize().PivotAndAlignment(1), ContainerSize(0.5f).Offset(-6));
    // Starts as a gem without an amount; other rewards are set through the handle.
    reward.Nest<RewardUIA>("Reward", {.m_rewardIcon = "reward_gem", .m_rewardHasAmount = false}).As(Reward);
    // Out of the layout on both axes and pinned to the upper right corner, at most 60 high. The 2
    // is a starting number, to be replaced through the handle.
    auto corner = base.Child("Notification Container", ContentSize().Alignment(1).IgnoreLayout(),
                             ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    corner.Nest<NotificationElementUIA>("Notification Element", {.m_number = 2}).As(NotificationElement);
    Initialized(base);
}

// A member and not a local helper, because it reads the parameters and binds the step graphic's
// handles.
void SeasonButtonUIA::BuildContent(ElementBuilder base) {
    auto& p = m_parameters;
    // Gives the claim word and the season header the same look; the caller chooses the element,
    // the text and its id.
    const auto caption = [](ElementBuilder element, Setting<std::string> content, const char* id) {
        HeadingText(element, content).TextId(id).Color("000000").AutoSize().Center().Bottom().Uppercase();
    };
    auto content = base.Child("Content", Fill(), Fill(), List(Axle::VERTICAL).Alignment(Alignment::MAX));
    // Claim and progress have separate flags and nothing here makes one exclude the other. With
    // both on, both share the column.
    auto claim = content
                     .Child("Claim", Fill(), Fill(),
                            List(Axle::VERTICAL).Alignment(Alignment::CENTER).Padding(Lbrt(10, 24, 10, 0)))
                     .Active(Use(p.m_rewardClaim));
    caption(claim.Child("Text", Fill(), ContainerSize()), "CLAIM", "claim");
    auto top = content.Child("Top Row", ContainerSize(), ContentSize())
                   .Active(Use(p.m_progressVisible))
                   .Padding(Lbrt(20, 0, 0, 0));
    FlatFill(top).Color("1B1B1B").Visible(false);
    caption(top.Child("Text", Fill(), FixedSize(38)), Use(p.m_headerText), "season");

    // Follows the same flag as the header row above, so the two come and go together.
    auto progress = content.Child("Progress", ContainerSize(), FixedSize(20))
                        .Active(Use(p.m_progressVisible))
                        .Padding(Lbrt(10, 0, 0, 0));
    // FlatBorder answers the image; Element leads back to the bar's element, where the next child
    // goes.
    auto frame =
        FlatBorder(
            progress.Child("ProgressBar", ContainerSize().PivotAndAlignment(1), ContainerSize().MaxSize(16)).Padding(2),
            2)
            .Element();
    auto bar = FlatFill(frame.Child("ProgressBar 1", ContainerSize().PivotAndAlignment(1),
                                    ContainerSize().MaxSize(25).PivotAndAlignment(0)))
                   .Color("323232")
                   .Element();
    // A second fill on the same element as the dark one. At a progression of 0.25 a quarter is
    // coloured and the dark track shows in the rest.
    FlatFill(bar).Color("00DEFF").Gradient(Use(p.m_pathGradient)).UseGradient().FillAmount(Use(p.m_seasonProgression));

    // The handle is bound to this outer element; the child below has the same name but is a
    // separate, larger image.
    auto step = progress.Child("Step Graphic", GraphicsSize().Alignment(0), ContainerSize())
                    .Padding(Lbrt(0, 4, 0, 4))
                    .As(StepGraphic);
    // The same picture twice: black here, and in its own colours in a child four times as high as
    // this element.
    step.Image("resource_season_xp").Color("000000").As(StepGraphicGraphics);
    step.Child("Step Graphic", GraphicsSize().Alignment(0.6f), ContainerSize(4)).Image("resource_season_xp");
    AmountText(step.Child("Points", ContainerSize(), ContainerSize(0.5f)), "").Weight(0.2f).Center();

    // Ignores the layout and hangs 8 below the lower edge of the content, so it does not press on
    // the progress bar.
    content.Child("Timer Container", FixedSize(160), FixedSize(30).PivotAndAlignment(0).Offset(-8).IgnoreLayout())
        .Nest<TimerUIA>("Timer");
}

}  // namespace Scrimlands
