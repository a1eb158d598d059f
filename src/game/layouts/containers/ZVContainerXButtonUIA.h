#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerXButtonParams {
    bool m_xButtonVisible = false;
};

/// Holds a close button just outside its parent's top left corner.
class ZVContainerXButtonUIA : public ParameterizedAssembly<ZVContainerXButtonParams> {
public:
    explicit ZVContainerXButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterXButtonVisible(bool value) { Set(m_parameters.m_xButtonVisible, value); }
};

}  // namespace Scrimlands
