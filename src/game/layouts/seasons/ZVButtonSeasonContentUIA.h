/*
 * Declares the face of the season button, whose look depends on five on/off switches kept in one
 * parameter struct. The constructor takes that struct and the setters change one field of it
 * through Set, so a look can be chosen up front or altered later. The child handles are public,
 * which lets an owner reach them directly, past the switches.
 */
#pragma once

#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVButtonSeasonContentParams {
    bool m_seasonVisible = true;
    bool m_bonusVisible = true;
    bool m_premiumActive = false;
    bool m_freeActive = true;
    bool m_claimActive = false;
};

/// The face of the top bar's season button: a ticket, the season and bonus progress, and a countdown.
class ZVButtonSeasonContentUIA : public ParameterizedAssembly<ZVButtonSeasonContentParams> {
public:
    explicit ZVButtonSeasonContentUIA(UIElement parent = {}, Params params = {});

    void SetParameterSeasonVisible(bool value) { Set(m_parameters.m_seasonVisible, value); }
    void SetParameterBonusVisible(bool value) { Set(m_parameters.m_bonusVisible, value); }
    // Premium and free are separate flags, and neither setter touches the other, so swapping them
    // takes two calls.
    void SetParameterPremiumActive(bool value) { Set(m_parameters.m_premiumActive, value); }
    void SetParameterFreeActive(bool value) { Set(m_parameters.m_freeActive, value); }
    void SetParameterClaimActive(bool value) { Set(m_parameters.m_claimActive, value); }

    Exposed<ZVContentProgressBarUIA> ZVContentProgressBar;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize1;
    Exposed<ZVContentProgressBarUIA> ZVContentProgressBar1;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize2;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize3;
    Exposed<ZVTextTimerUIA> ZVTextTimer;

private:
    void BuildSeasonRow(ElementBuilder row);
    void BuildBonusRow(ElementBuilder row);
};

}  // namespace Scrimlands
