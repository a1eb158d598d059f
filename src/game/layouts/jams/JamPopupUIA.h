#pragma once

#include "game/layouts/common/MenuSketch.h"
#include "game/layouts/modes/PlayMenuUIA.h"

namespace Scrimlands {

/// The same stored-only values as the play menu's.
using JamPopupParams = PlayMenuParams;

/// The frame of the jam popup: a back button above a content area that takes one sport's jam panel.
class JamPopupUIA : public MenuSketchAssembly<JamPopupParams> {
public:
    JamPopupUIA() : JamPopupUIA({}, {}) {}
    JamPopupUIA(UIElement parent, Params params);

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<UIElement> Container;
};

}  // namespace Scrimlands
