/*
 * Builds the countdown as a row in which the clock takes its width from its height and the time
 * left fills the rest.
 */
#include "game/layouts/timers/TimerUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(TimerUIA);

TimerUIA::TimerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The padding is relative, so the margins scale with the pill: 0.05 at the sides, 0.1 above
    // and below.
    auto base = Base(parent, ContainerSize(), ContainerSize(),
                     List().Alignment(Alignment::CENTER).Spacing(8).RelativePadding(Lbrt(0.05f, 0.1f, 0.05f, 0.1f)));
    base.Image("default").Stretch().Color(Use(p.m_bgColor)).As(BaseElementGraphics);

    base.Child("Icon", AspectRatio(), ContainerSize(0.7f)).Image("time_icon");
    auto text = base.Child("Text", Fill(), ContainerSize()).Text(Use(p.m_text)).Color(Use(p.m_textColor));
    text.Font(FontPaths::COND_BOLD).AutoSize().Center().Middle().Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands
