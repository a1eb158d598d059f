/*
 * Declares a flash overlay that needs no set-up: by default it is on and has its picture.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVClaimFlashParams {
    // Switches the base element, so the exposed image goes with it.
    bool m_enabled = true;
    std::string m_image = "images/claim_flash";
};

/// A still flash picture for claimable items.
class ZVClaimFlashUIA : public ParameterizedAssembly<ZVClaimFlashParams> {
public:
    explicit ZVClaimFlashUIA(UIElement parent = {}, Params params = {});

    void SetParameterEnabled(bool value) { Set(m_parameters.m_enabled, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
