/*
 * Assembles the missions panel, 500 wide and as high as its content, by stacking a header, three
 * mission buttons and a refresh button in the order they are nested.
 */
#include "game/layouts/missions/MissionsContainers.h"

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ButtonHolders.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVHeaderMissionsUIA);
REGISTER_LAYOUT(ZVContainerMissionsUIA);

ZVHeaderMissionsUIA::ZVHeaderMissionsUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize().PivotAndAlignment(0, 1),
                     List().Spacing(12).Padding(Lrtb(12, 0, 0, -3)))
                    .Layer(2);
    base.Nest<ZVTextFloatingHeaderUIA>("ZV Text Floating Header", {.m_textFontSize = 36, .m_underlayEnabled = true});
    base.Nest<ZVTextFloatingProgressUIA>("ZV Text Floating Progress", {.m_underlayEnabled = true});
    Initialized(base);
}

ZVContainerMissionsUIA::ZVContainerMissionsUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(500), ContentSize(), List(Axle::VERTICAL));
    base.Nest<ZVHeaderMissionsUIA>("ZV Header Missions");
    // Each entry gets a name of its own, so that the siblings can be told apart. They take no
    // parameters and are not exposed, so they start out alike.
    for (const char* name : {"ZV Button Mission Entry", "ZV Button Mission Entry 1", "ZV Button Mission Entry 2"}) {
        base.Nest<ZVButtonMissionEntryUIA>(name);
    }
    base.Nest<ZVButtonMissionRefreshUIA>("ZV Button Mission Refresh");
    Initialized(base);
}

}  // namespace Scrimlands
