/*
 * Builds a badge whose width follows its height, tints its image and fits the level's text into
 * it, reading both values through Use so the setters reach them.
 */
#include "game/layouts/ranks/SportLevelUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportLevelUIA);

SportLevelUIA::SportLevelUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize());
    base.Image("default").Color(Use(p.m_sportColor)).As(BaseElementGraphics);
    HeadingText(base.Child("Element 1"), Use(p.m_sportLevel)).AutoSize().AutoSizeMax(0).Center().Middle();
    Initialized(base);
}

}  // namespace Scrimlands
