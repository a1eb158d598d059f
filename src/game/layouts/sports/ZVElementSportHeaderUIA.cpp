#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVElementSportHeaderUIA);

namespace {

/// The row's spacing, kept between the headline and the crane after it and below the row.
constexpr float CRANE_GAP = 12;
constexpr float CRANE_HEIGHT = 60;

}  // namespace

ZVElementSportHeaderUIA::ZVElementSportHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(-12));
    base.Child("sport_name_image", GraphicsSize().PivotAndAlignment(0), Fill())
        .Image(Use(p.m_sportNameImage))
        .Color(Use(p.m_sportNameColor));

    auto row = base.Child("text_container", ContentSize().PivotAndAlignment(0), FixedSize(30), List().Spacing(12));
    auto league = row.Child("league_badge", FixedSize(), ContainerSize()).Active(Use(p.m_leagueBadgeVisible));
    auto badge = league.Child("league_badge_container", FixedSize(130).PivotAndAlignment(1).Offset(12),
                              FixedSize(140).IgnoreLayout());
    badge.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge", {.m_leagueLocked = false}).As(ZVContentLeagueBadge);
    // Centred on the headline's end and 120 high, the crane lay over the headline's last letters and the sport's
    // name above them: it stands after the headline, a row's spacing away, and as high as a line of its text.
    auto crane = row.Child("scrimland_crane", GraphicsSize().PivotAndAlignment(0, 1).Offset(CRANE_GAP).IgnoreLayout(),
                           FixedSize(CRANE_HEIGHT).PivotAndAlignment(0).Offset(-CRANE_GAP));
    crane.Active(Use(p.m_ownLevel)).Image("images/crane");

    auto headline = row.Child("text", GraphicsSize().PivotAndAlignment(0), GraphicsSize()).Active(Use(p.m_textVisible));
    headline.Text(Use(p.m_textString))
        .TextId(Use(p.m_textLocaId))
        .Font(FontPaths::BOLD)
        .Size(42)
        .Underlay()
        .UnderlayWeight(0.3f);
    headline.Shear(6, 0);
    Initialized(base);
}

}  // namespace Scrimlands
