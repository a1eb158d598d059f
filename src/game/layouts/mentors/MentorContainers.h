#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

/// The row for the mentor buttons of the overlay.
class ZVContainerMentorsUIA : public LayoutAssembly {
public:
    explicit ZVContainerMentorsUIA(UIElement parent = {});
};

/// The row for the mentor buttons of the top bar.
class ZVContainerMentorsTopBarUIA : public LayoutAssembly {
public:
    explicit ZVContainerMentorsTopBarUIA(UIElement parent = {});
};

struct ZVContainerMentorUnlockParams {
    float m_gradientTopLayerOffset = 6;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
    bool m_headerTextVisible = false;       // stored only
};

/// The body of the popup in which the player picks a mentor to unlock.
class ZVContainerMentorUnlockUIA : public ParameterizedAssembly<ZVContainerMentorUnlockParams> {
public:
    explicit ZVContainerMentorUnlockUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }
    void SetParameterHeaderTextVisible(bool value) { Set(m_parameters.m_headerTextVisible, value); }

    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    Exposed<ZVContentRankUIA> ZVContentRank;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<UIElement> CardContainer;
};

struct ZVContainerMentorCardParams {
    float m_mentorCardHeight = 0.57f;
    bool m_selected = false;
    Color m_statusTextColor = "FFFFFF";
    bool m_unlocked = false;
    bool m_statusTextVisible = false;
    std::string m_statusTextLocaId = "Unlocks at Rank 25.";
    std::string m_statusText;
};

/// A slanted card for one mentor, above its buttons while it is selected, or above a status line.
class ZVContainerMentorCardUIA : public ParameterizedAssembly<ZVContainerMentorCardParams> {
public:
    explicit ZVContainerMentorCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterMentorCardHeight(float value) { Set(m_parameters.m_mentorCardHeight, value); }
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
    void SetParameterStatusTextColor(Color value) { Set(m_parameters.m_statusTextColor, value); }
    void SetParameterUnlocked(bool value) { Set(m_parameters.m_unlocked, value); }
    void SetParameterStatusTextVisible(bool value) { Set(m_parameters.m_statusTextVisible, value); }
    void SetParameterStatusTextLocaId(const std::string& value) { Set(m_parameters.m_statusTextLocaId, value); }
    void SetParameterStatusText(const std::string& value) { Set(m_parameters.m_statusText, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonBaseUIA> ZVButtonBase1;
    Exposed<ZVButtonBaseUIA> ZVButtonBase2;
};

}  // namespace Scrimlands
