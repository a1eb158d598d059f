#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ClaimFlashParams {
    bool m_enabled = false;
    std::string m_image = "claim_flash";
};

/// A glint that sweeps over something that can be claimed, again and again.
class ClaimFlashUIA : public ParameterizedAssembly<ClaimFlashParams> {
public:
    explicit ClaimFlashUIA(UIElement parent = {}, Params params = {});

    void SetParameterEnabled(bool value) { Set(m_parameters.m_enabled, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<Image> BaseElementGraphics;

    /// Where the glint is: from 0, just outside the left edge, to 1, just outside the right one.
    float GetImageAlignment() const { return m_imageAlignment; }
    void SetImageAlignment(float value);

protected:
    void OnInitialized() override;

private:
    float m_imageAlignment = 0;
};

}  // namespace Scrimlands
