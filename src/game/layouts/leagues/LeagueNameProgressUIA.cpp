/*
 * Lays a league's badge beside a column with its name and a progress bar, which is drawn by the
 * `LeagueGradientBar` shared with `LeagueProgressionUIA`.
 */
#include "game/layouts/leagues/LeagueNameProgressUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/leagues/LeagueProgressionUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(LeagueNameProgressUIA);

LeagueNameProgressUIA::LeagueNameProgressUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // A reference, so that Use below is given the layout's own fields, which the setters change,
    // and not those of a local copy.
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(4));
    base.Child("Icon", AspectRatio(), ContainerSize()).Active(Use(p.m_badgeVisible)).Image(Use(p.m_leagueBadge)).Fill();
    auto column = base.Child("Name & Progress Bar", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    BodyText(column.Child("League Name", ContainerSize(), Fill()), Use(p.m_league))
        .Color("000000")
        .AutoSize()
        .Uppercase();
    // The bar takes a quarter of the column and the name fills the rest: 25 and 75 in a column 100
    // high.
    LeagueGradientBar(column.Child("Progress Bar", ContainerSize(), ContainerSize(0.25f)).Child("Progress Bar 1"),
                      Use(p.m_leagueGradient), Use(p.m_leagueProgress));
    Initialized(base);
}

}  // namespace Scrimlands
