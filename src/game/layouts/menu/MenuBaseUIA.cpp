/*
 * Builds the whole shared frame in one pass from the constructor. The base element is a vertical
 * list whose single laid-out column is the menu: a sidebar beside a content area, which stacks the
 * middle widgets over a bottom bar. The touch area, the two catalog panels and the track overview
 * container are taken out of that list, so they neither push the menu nor get moved by it. Along
 * the way As() ties each part to its public handle in the class, which is how code outside reaches
 * it.
 */
#include "game/layouts/menu/MenuBaseUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(MenuBaseUIA);

namespace {

constexpr float CATALOG_WIDTH = 500;
constexpr float BAR_MARGIN = 30;

}  // namespace

MenuBaseUIA::MenuBaseUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // The last value of Lbrt is the top, so the list leaves 140 free there, the same as the
    // greatest height of ResourceOverlayUIA.
    auto base = Base(parent, ContainerSize(), ContainerSize(),
                     List(Axle::VERTICAL, Alignment::MAX).Padding(Lbrt(0, 0, 0, 140)));
    HiddenWireframe(base, BaseElementGraphics);
    base.Child("TouchArea", Anchored().IgnoreLayout(), Anchored().IgnoreLayout()).As(TouchArea);
    BuildCatalogs(base);

    auto menu = base.Child("Menu Container", ContainerSize(), Fill(), List()).As(MenuContainer);
    // Starts with a settings corner and no back button. Designated initializers must keep the
    // order in which the struct declares its fields.
    const SportSelectionSidebarParams sidebar{
        .m_cornerButtonText = "Settings", .m_settingsVisible = true, .m_backVisible = false, .m_textVisible = true};
    menu.Nest<SportSelectionSidebarUIA>("Sport Selection Sidebar", sidebar).As(SportSelectionSidebar);
    auto content = menu.Child("Content Container", Fill(), ContainerSize(), List(Axle::VERTICAL)).As(ContentContainer);
    BuildMiddle(content);
    BuildBottomBar(content);

    // Created empty: nothing is nested in it here.
    base.Child("Track Overview Container", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .As(TrackOverviewContainer);
    Initialized(base);
}

void MenuBaseUIA::BuildCatalogs(ElementBuilder base) {
    // Returns the builder, so that a caller can first bind the container and then nest the menu
    // inside it.
    const auto panel = [&](std::string_view name) {
        return base.Child(name, FixedSize(CATALOG_WIDTH).PivotAndAlignment(0).IgnoreLayout(),
                          ContainerSize().IgnoreLayout());
    };
    panel("Tricks Menu Container").As(TricksMenuContainer).Nest<TricksMenuUIA>("Tricks Menu").As(TricksMenu);
    auto pieces = panel("Track Piece Menu Container").As(TrackPieceMenuContainer);
    pieces.Nest<TrackPieceMenuUIA>("Track Piece Menu").As(TrackPieceMenu);
}

void MenuBaseUIA::BuildMiddle(ElementBuilder content) {
    // The placeholder that the challenge shows until it is given a real one, with its target
    // switched off.
    const RankChallengeParams waiting{.m_challengeDescription = "Waiting for a new challenge.",
                                      .m_challengeBgColor = "737A70",
                                      .m_challengeDescriptionColor = "FFFFFF",
                                      .m_skipButtonEnabled = true,
                                      .m_challengeTargetEnabled = false};
    auto middle = content.Child("Mid Content", Fill(), Fill()).Padding(Lbrt(30, 20, 0, 40)).As(MidContent);
    middle.Nest<MissionsContainerUIA>("Missions Container").As(MissionsContainer);
    middle.Nest<ScoreAndTextsUIA>("Score And Texts").As(ScoreAndTexts);
    middle.Nest<RankChallengeUIA>("Rank Challenge", waiting).As(RankChallenge);
    middle.Nest<CompeteContainerUIA>("Compete Container", {.m_containerWidth = 600}).As(CompeteContainer);
}

void MenuBaseUIA::BuildBottomBar(ElementBuilder content) {
    auto bar =
        content
            .Child("Bottom", Fill(), FixedSize(260), List().Spacing(30).Padding(Lbrt(BAR_MARGIN, 20, BAR_MARGIN, 20)))
            .As(Bottom);

    auto left =
        bar.Child("Bottom Left Buttons", ContentSize(), ContainerSize(), List().Spacing(30)).As(BottomLeftButtons);
    // An empty spacer in the button list. The bar's left padding of 30 plus its width of 500 - 30
    // = 470 ends it 500 from the bar's edge, one catalog width, so the buttons start beyond that.
    left.Child("Trick Menu Sizer", FixedSize(CATALOG_WIDTH - BAR_MARGIN), ContainerSize()).As(TrickMenuSizer);
    left.Nest<MentorsButtonUIA>("Mentors").As(Mentors);
    left.Nest<EditHomeTrackButtonUIA>("Edit Home Track Button").As(EditHomeTrackButton);
    left.Nest<CollectionButtonUIA>("Collection").As(Collection);

    auto middle = bar.Child("Bottom Middle Content", Fill(), ContainerSize());
    middle.Nest<TrackOverviewBottomUIA>("Track Overview Bottom").As(TrackOverviewBottom);

    auto right =
        bar.Child("Bottom Right Buttons", ContentSize(), ContainerSize(), List().Spacing(20)).As(BottomRightButtons);
    right.Nest<RankProgressionAndHomeLevelUIA>("Rank Progression and Home Level").As(RankProgressionAndHomeLevel);
    right.Nest<StartRunButtonUIA>("Start Run Button").As(StartRunButton);
    right.Nest<AutoFillButtonUIA>("Auto Fill").As(AutoFill);
    right.Nest<ClaimButtonUIA>("Claim Button", {.m_timer = false}).As(ClaimButton);
    right.Nest<ShopButtonUIA>("Shop Button").As(ShopButton);
}

}  // namespace Scrimlands
