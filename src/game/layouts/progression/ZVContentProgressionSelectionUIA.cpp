/*
 * Builds a flat coloured panel with a floating reward text, a timer tag and a score. Colours,
 * margins and the two visibility flags are bound to the parameters with `Use`, while the texts are
 * samples that owners replace through the parts exposed with `As`.
 */
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/Tags.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentProgressionSelectionUIA);

ZVContentProgressionSelectionUIA::ZVContentProgressionSelectionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The bindings must refer to the member, because `params` has already been moved from and ends
    // with the constructor.
    auto& p = m_parameters;
    auto base = Base(parent);
    FlatFill(base).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    base.Nest<ZVTextFloatingRewardUIA>("ZV Text Floating Reward",
                                       {.m_textString = "RANK 2-3", .m_textAlignH = Text::HorizontalAlignment::LEFT})
        .As(ZVTextFloatingReward);

    auto timer = TimerTag(base, "timer", ContentSize().Offset(6)).Color(Use(p.m_timerBackgroundColor)).Element();
    // Timer and score have separate flags, and nothing here makes one exclude the other.
    timer.Active(Use(p.m_timerActive));
    timer
        .Nest<ZVTextTimerUIA>("ZV Text Timer",
                              {.m_textAlignH = Text::HorizontalAlignment::CENTER, .m_text = "Time available: 3h 22m"})
        .As(ZVTextTimer);

    // Follows the panel's height up to 60 and stays at its upper right.
    auto score =
        base.Child("score", ContainerSize().PivotAndAlignment(1), ContainerSize().MaxSize(60).PivotAndAlignment(1));
    score.Padding(Use(p.m_scoreMargins)).Active(Use(p.m_scoreVisible));
    const ZVTextHeaderParams number{.m_textString = "13 500",
                                    .m_textFontSize = 56,
                                    .m_textFontColor = "FFFFFF",
                                    .m_shear = false,
                                    .m_underlayWeight = 0.3f};
    score.Nest<ZVTextHeaderUIA>("ZV Text Header", number).As(ZVTextHeader);
    Initialized(base);
}

}  // namespace Scrimlands
