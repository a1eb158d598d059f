/*
 * Builds a clickable star and a row of five of them. A star is one image drawn twice, an outline
 * on the base and a padded child for the fill, and the whole base is the button. The row sets only
 * the starting look and the action key of each star.
 */
#include "game/layouts/rating/RatingStars.h"

namespace Scrimlands {

namespace {

constexpr char STAR[] = "images/solids/star_128";
constexpr char GOLD[] = "FFBA01";

}  // namespace

REGISTER_LAYOUT(ZVContentRatingStarUIA, "nupApW4LnEGuA0g");

ZVContentRatingStarUIA::ZVContentRatingStarUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, GraphicsSize(), ContainerSize(), Layout().RelativePadding(Bounds(0.15f)));
    base.Image(STAR).Color(Use(p.m_outlineColor)).As(BaseElementGraphics);
    base.Button(Use(p.m_starButtonAction)).Enabled(Use(p.m_buttonEnabled)).As(BaseElementController);
    base.Child("inner_star").Image(STAR).Color(Use(p.m_fillColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerStarRatingUIA, "VBhj2yWVxkelBW4");

ZVContainerStarRatingUIA::ZVContainerStarRatingUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize().MaxSize(110).Alignment(0.35f),
                     List().Alignment(Alignment::CENTER).Spacing(6))
                    .Layer(3);
    const ZVContentRatingStarParams lit{.m_outlineColor = "000000", .m_fillColor = GOLD};
    const ZVContentRatingStarParams off{.m_outlineColor = "AAAAAA", .m_fillColor = GOLD, .m_buttonEnabled = false};
    int index = 0;
    // The loop variable is a copy because the list's elements are const, and the action is written
    // into it below.
    for (auto star : {lit, lit, lit, ZVContentRatingStarParams(), off}) {
        // The name uses index before it is raised, the action after: the first star has no number
        // in its name and sends "star_1", the last is "ZV Content Rating Star 4" and sends
        // "star_5".
        auto name = index == 0 ? "ZV Content Rating Star" : fmt::format("ZV Content Rating Star {}", index);
        star.m_starButtonAction = fmt::format("star_{}", ++index);
        base.Nest<ZVContentRatingStarUIA>(name, star);
    }
    Initialized(base);
}

}  // namespace Scrimlands
