/*
 * Declares the screen that gathers the start-up steps, and includes their headers because the
 * exposed members name their classes. The owner works through these members: it picks the step and
 * then uses that step's own setters.
 */
#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/startup/ConsentSteps.h"
#include "game/layouts/startup/LoadingProgress.h"
#include "game/layouts/startup/StartupChecks.h"
#include "game/layouts/startup/WelcomeSteps.h"

namespace Scrimlands {

struct ZVContainerLoadingParams {
    // Covers the whole logo group with its spacers, not the picture alone.
    bool m_logoVisible = true;
};

/// The start-up and loading screen. All its steps lie in one place and start active: its owner shows one at a time.
class ZVContainerLoadingUIA : public ParameterizedAssembly<ZVContainerLoadingParams> {
public:
    explicit ZVContainerLoadingUIA(UIElement parent = {}, Params params = {});

    void SetParameterLogoVisible(bool value) { Set(m_parameters.m_logoVisible, value); }

    // Parent of the logo and of the steps; the background and the fades lie outside it.
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> SpacerUp;
    Exposed<ZVContentLoadingScreenUIA> ZVContentLoadingScreen;
    Exposed<ZVContentLoadingToSUIA> ZVContentLoadingToS;
    Exposed<ZVContentLoadingZelvaneLoginUIA> ZVContentLoadingZelvaneLogi;
    Exposed<ZVContentLoadingBarUIA> ZVContentLoadingBar;
    Exposed<ZVContentLoadingCmpUIA> ZVContentLoadingCmp;
    Exposed<ZVContentLoadingVersionCheckUIA> ZVContentLoadingVersionCheck;
    Exposed<ZVContentDownloadCheckUIA> ZVContentLoadingDownloadChec;
    Exposed<ZVContentLoadingTrackingInfoUIA> ZVContentLoadingTrackingInfo;
    Exposed<ZVContentLoadingServerOfflineUIA> ZVContentLoadingServerOfflin;
};

}  // namespace Scrimlands
