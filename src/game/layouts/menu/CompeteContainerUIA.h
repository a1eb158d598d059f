/*
 * Declares an empty frame that takes a whole set of player, jam and map values but exposes no
 * element of its own. Its constructor binds the width, and the remaining fields are just kept, so
 * setting them leaves the frame looking the same.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// A field marked as stored has a setter like the others, but the constructor does not pass it to
// Use. Whoever starts showing one should bind it there and drop the mark.
struct CompeteContainerParams {
    std::string m_playerName = "Unknown Player";  // stored only
    float m_playerLevelProgress = 0.58f;          // stored only
    std::string m_playerLevel = "1";              // stored only
    Color m_sportColor = "E16847";                // stored only
    // Bound by the constructor. The default equals the fixed width of the "Compete" panel in
    // MainMenuFinalUIA, which does not read this field, so a change here leaves that panel at 420.
    float m_containerWidth = 420;
    Color m_jamColor = "219AC2";                                  // stored only
    std::string m_jamName = "Juno's Jam";                         // stored only
    bool m_expandMap = true;                                      // stored only
    Color m_mapLockedTint = "FFFFFF";                             // stored only
    bool m_mapLocked = false;                                     // stored only
    std::string m_mapLockedText = "Jams unlock at Sport Rank 4";  // stored only
};

/// The empty frame at the right of the lobby into which a jam puts its leaderboard.
class CompeteContainerUIA : public ParameterizedAssembly<CompeteContainerParams> {
public:
    explicit CompeteContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterContainerWidth(float value) { Set(m_parameters.m_containerWidth, value); }
    void SetParameterJamColor(Color value) { Set(m_parameters.m_jamColor, value); }
    void SetParameterJamName(const std::string& value) { Set(m_parameters.m_jamName, value); }
    void SetParameterExpandMap(bool value) { Set(m_parameters.m_expandMap, value); }
    void SetParameterMapLockedTint(Color value) { Set(m_parameters.m_mapLockedTint, value); }
    void SetParameterMapLocked(bool value) { Set(m_parameters.m_mapLocked, value); }
    void SetParameterMapLockedText(const std::string& value) { Set(m_parameters.m_mapLockedText, value); }
};

}  // namespace Scrimlands
