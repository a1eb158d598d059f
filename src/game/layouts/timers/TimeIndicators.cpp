/*
 * Builds three small time displays: a list of up to four clock plates, a single clock icon, and a
 * pair of slot rows with a warning sign. Each constructor binds fields of m_parameters and passes
 * its root to Initialized last. Parts that an owner may need later are handed out with As as they
 * are made; the slot rows start empty and are exposed in this way for others to fill.
 */
#include "game/layouts/timers/TimeIndicators.h"

namespace Scrimlands {

REGISTER_LAYOUT(TimeIndicatorUIA);
REGISTER_LAYOUT(TimeIconUIA);
REGISTER_LAYOUT(TimeSlotsUIA);

namespace {

// Makes one plate with its clock and writes the plate to exposed. It returns the plate's image,
// not the element, so that the caller can expose that too. The shown flag hides the plate and the
// clock in it together.
ImageBuilder Clock(ElementBuilder row, std::string_view name, Setting<bool> shown, float minIconSize,
                   Exposed<UIElement>& exposed) {
    auto plate =
        row.Child(name, AspectRatio(), AspectRatio(), Layout().RelativePadding(0.15f)).Active(shown).As(exposed);
    plate.Child("Time Icon", ContainerSize().MinSize(minIconSize), ContainerSize().MinSize(minIconSize))
        .Image("time_icon");
    return plate.Image("rounded_filler").Color("000000");
}

}  // namespace

TimeIndicatorUIA::TimeIndicatorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize(), ContainerSize(), List().Spacing(-1)).Layout(&List::SetAxle, Use(p.m_orientation));
    // Each plate has its own flag, so any set of the four can show. The first has no minimum clock
    // size, the others 20.
    Clock(base, "1", Use(p.m_trickLength1), 0, _1).As(_1graphics);
    Clock(base, "2", Use(p.m_trickLength2), 20, _2).As(_2graphics);
    Clock(base, "3", Use(p.m_trickLength3), 20, _3).As(_3graphics);
    Clock(base, "4", Use(p.m_trickLength4), 20, _4).As(_4graphics);
    Initialized(base);
}

TimeIconUIA::TimeIconUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize(), Layout().RelativePadding(0.13f));
    base.Image("rounded_filler").Color("000000").As(BaseElementGraphics);
    base.Child("Element 1").Image("time_icon").Stretch().Color(Use(p.m_iconColor));
    Initialized(base);
}

TimeSlotsUIA::TimeSlotsUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), FixedSize(60));
    auto icons =
        base.Child("Icons", ContentSize(), ContainerSize().MaxSize(50), List().Spacing(5).Padding(Lbrt(12, 8, 12, 8)));
    icons.H(&ClampSize::SetMaxSize, Use(p.m_maxWidth)).As(Icons);
    icons.Image("rounded_filler").Stretch(32).PixelScale(0.7f, 0.7f).Color(Use(p.m_bgColor)).As(IconsGraphics);
    icons.Image("rounded_outline").Stretch(32).PixelScale(0.7f, 0.7f).Color(Use(p.m_outlineColor)).As(IconsGraphics1);

    // Repeats the spacing of 5, the limit of 50 and the two 8s of the row above, so that entries
    // in both rows can line up. Change them together.
    auto over = base.Child("Icons Over", ContentSize().PivotAndAlignment(0, 1), ContainerSize().MaxSize(50),
                           List().Spacing(5).Padding(Lbrt(0, 8, 0, 8)));
    over.H(&ClampSize::SetMaxSize, Use(p.m_maxWidth)).As(IconsOver);
    base.Child("Warning", FixedSize(50), FixedSize(50).PivotAndAlignment(0).Offset(60))
        .Active(Use(p.m_warning))
        .Image("warning_icon");
    Initialized(base);
}

}  // namespace Scrimlands
