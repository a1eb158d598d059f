#include "game/layouts/ranks/RankStats.h"

#include "ui/elements/layout/Scalers.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentRankStatsUIA);

namespace {

/// The room that one statistic takes at its full size, and the row's gaps and ends around them.
constexpr float STAT_WIDTH = 152.5f;
constexpr float STAT_SPACING = 20;
constexpr float ROW_PADDING = 40;
constexpr float STATS_HEIGHT = 150;
/// Until told otherwise, the row keeps room for six statistics.
constexpr int DEFAULT_STAT_COUNT = 6;

float RowWidth(int statCount) {
    const int count = std::max(statCount, 1);
    return 2 * ROW_PADDING + count * STAT_WIDTH + (count - 1) * STAT_SPACING;
}

}  // namespace

ZVButtonContentRankStatsUIA::ZVButtonContentRankStatsUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(7).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    base.Nest<ZVTextFloatingRewardUIA>("ZV Text Floating Reward",
                                       {.m_textFontSize = 30, .m_textAlignH = Text::HorizontalAlignment::LEFT})
        .As(ZVTextFloatingReward);
    // The row is laid out at the panel's size on a wide screen and scaled down as a whole where the panel is narrower,
    // so that a statistic's icon never covers its neighbour's points.
    base.Child("stats_fit", ContainerSize(), ContainerSize(),
               VirtualResolution(RowWidth(DEFAULT_STAT_COUNT), STATS_HEIGHT))
        .Child("stats_container", ContainerSize(), ContainerSize(), List().Spacing(STAT_SPACING))
        .Padding(Lrtb(ROW_PADDING, ROW_PADDING, 0, 0))
        .As(StatsContainer);
    Initialized(base);
}

void ZVButtonContentRankStatsUIA::FitStatCount(int count) {
    // A sport with fewer statistics would otherwise be shrunk as far as six need, with the room between them empty.
    if (auto* fit = StatsContainer().Parent().GetLayout<VirtualResolution>())
        fit->SetResolution(RowWidth(count), STATS_HEIGHT);
}

REGISTER_LAYOUT(ZVContentRankStatUIA);

ZVContentRankStatUIA::ZVContentRankStatUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER)).Padding(Lrtb(0, 0, 10, 10));
    auto tag = base.Child("stat_name", ContentSize(), FixedSize(36).PivotAndAlignment(1)).Padding(Lrtb(20, 20, 0, 0));
    tag.Image("images/solids/rounded_rect_18").Stretch(18).Color("000000");
    auto name = tag.Child("text", GraphicsSize(), GraphicsSize()).TextId(Use(p.m_statnameTextLocaId));
    name.Font(FontPaths::COND_BOLD).Color("8CFCC1").Size(20).Center().Bottom();

    auto points = base.Child("points", ContentSize(), Fill().MaxSize(110), List(Axle::VERTICAL));
    auto row = points.Child("icon_and_number", ContentSize(), Fill(), List().Alignment(Alignment::CENTER).Spacing(4));
    row.Child("icon", GraphicsSize().PivotAndAlignment(1), FixedSize(80)).Image(Use(p.m_statIcon));
    auto score = row.Child("score", GraphicsSize().MaxSize(100).PivotAndAlignment(1), GraphicsSize().IgnoreLayout())
                     .Text(Use(p.m_score));
    score.Font(FontPaths::COND_BOLD).Color("FFCC00").Size(50).Right().Middle().Underlay().UnderlayWeight(0.3f);

    auto definition = points.Child("stat_definition", ContainerSize().PivotAndAlignment(1), FixedSize(30));
    auto unit = definition.Child("text", GraphicsSize().PivotAndAlignment(1), GraphicsSize().Offset(-2))
                    .TextId(Use(p.m_statdefinitionTextLocaId));
    unit.Font(FontPaths::COND_BOLD).Size(24).Center().Bottom();
    Initialized(base);
}

}  // namespace Scrimlands
