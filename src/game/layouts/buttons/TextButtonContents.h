#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVButtonContentTextParams {
    Color m_backgroundColor = "FFCC00";
    bool m_flashVisible = true;
};

/// A button's face with a caption that shrinks to fit. Its flash starts switched off.
class ZVButtonContentTextUIA : public ParameterizedAssembly<ZVButtonContentTextParams> {
public:
    explicit ZVButtonContentTextUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeader;
};

struct ZVButtonContentWrappingTextParams {
    Color m_backgroundColor = "D8D9DA";
    bool m_flashVisible = false;
};

/// A button's face with a small caption that wraps.
class ZVButtonContentWrappingTextUIA : public ParameterizedAssembly<ZVButtonContentWrappingTextParams> {
public:
    explicit ZVButtonContentWrappingTextUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterFlashVisible(bool value) { Set(m_parameters.m_flashVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

struct ZVButtonContentTextWithHeaderParams {
    Color m_backgroundColor = "FFCC00";
};

/// A button's face with a caption, and a header standing on it.
class ZVButtonContentTextWithHeaderUIA : public ParameterizedAssembly<ZVButtonContentTextWithHeaderParams> {
public:
    explicit ZVButtonContentTextWithHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<ZVTextFloatingHeaderUIA> ZVTextFloatingHeader;
};

/// The caption of an arrow button.
class ZVArrowButtonContentTextUIA : public LayoutAssembly {
public:
    explicit ZVArrowButtonContentTextUIA(UIElement parent = {});
};

struct ZVButtonContentInfoParams {
    Color m_backgroundColor = "173587";
};

/// A blue plate with a sentence of explanation.
class ZVButtonContentInfoUIA : public ParameterizedAssembly<ZVButtonContentInfoParams> {
public:
    explicit ZVButtonContentInfoUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

}  // namespace Scrimlands
