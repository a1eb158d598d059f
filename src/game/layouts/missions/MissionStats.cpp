/*
 * Builds the heading and the lines of a statistics list. Both are a single text element styled by
 * `StatLine`, so a change there affects the two alike.
 */
#include "game/layouts/missions/MissionStats.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(MissionStatHeaderUIA);
REGISTER_LAYOUT(MissionStatUIA);

namespace {

TextBuilder StatLine(ElementBuilder line, Setting<std::string> content) {
    return BodyText(line, content).Center().Middle().Underlay().UnderlayWeight(1);
}

}  // namespace

MissionStatHeaderUIA::MissionStatHeaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The heading keeps a height of at least 60 even for short text; a statistic's line is only as
    // high as its text.
    auto base = Base(parent, ContainerSize(), GraphicsSize().MinSize(60));
    StatLine(base, Use(p.m_text)).As(BaseElementGraphics);
    Initialized(base);
}

MissionStatUIA::MissionStatUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), GraphicsSize());
    StatLine(base, Use(p.m_text)).Size(28).As(BaseElementGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
