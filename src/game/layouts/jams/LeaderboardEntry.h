/*
 * Declares a leaderboard row in two pieces: a container that gives the row its place and height,
 * and the content that draws it. They are separate assemblies with separate parameters, so
 * shifting a row does not touch what it shows. In the content some parameters drive the picture,
 * while others are only kept for code that reads them. Texts are changed through the exposed
 * parts, because the name and the points start as fixed samples.
 */
#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContainerJamsLeaderboardEntryParams {
    float m_rewardSize = 0.7f;  // stored only
    // Moves only the left margin. At -20 the left edge goes 20 outwards while the right edge
    // stays, so the row becomes wider and is not shifted.
    float m_entryOffset = 0;
};

/// The place of a leaderboard's row. A negative offset makes it stand out to the left.
class ZVContainerJamsLeaderboardEntryUIA : public ParameterizedAssembly<ZVContainerJamsLeaderboardEntryParams> {
public:
    explicit ZVContainerJamsLeaderboardEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterEntryOffset(float value) { Set(m_parameters.m_entryOffset, value); }
};

struct ZVButtonContentLeaderboardEntryParams {
    Color m_placementBackgroundColor = "FFFFFF00";  // stored only
    // The colour that is really drawn behind the row. Choosing one of the stored colours below has
    // no effect until it is passed to SetParameterBackgroundColor.
    Color m_backgroundColor = "FFFFFF";
    // Setting this does not change the name on screen. That text belongs to the exposed
    // ZVTextHeaderAutosize.
    std::string m_playerName = "Kickflip Kit";  // stored only
    Color m_placementColor1 = "FFC632";         // stored only
    Color m_placementColor2 = "6BC6D8";         // stored only
    Color m_placementColor3 = "EC652F";         // stored only
    Color m_backgroundColorPlayer = "FFFFFF";   // stored only
    Color m_backgroundColor1 = "D8D9DB";        // stored only
    Color m_backgroundColor2 = "B0B0B0";        // stored only
    // False hides the points, the divider and the rewards together, and only place and name
    // remain.
    bool m_fullSizeEntry = true;
    // Seen only while m_placementColorVisible is true. A row with a coloured place needs both
    // values set, and the default colour stays hidden.
    Color m_placementColor = "FFC632";
    bool m_placementColorVisible = false;
};

/// A leaderboard's row: place and name and, at full size, points and rewards. Its stored colours are the rows' palette.
class ZVButtonContentLeaderboardEntryUIA : public ParameterizedAssembly<ZVButtonContentLeaderboardEntryParams> {
public:
    explicit ZVButtonContentLeaderboardEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlacementBackgroundColor(Color value) { Set(m_parameters.m_placementBackgroundColor, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlacementColor1(Color value) { Set(m_parameters.m_placementColor1, value); }
    void SetParameterPlacementColor2(Color value) { Set(m_parameters.m_placementColor2, value); }
    void SetParameterPlacementColor3(Color value) { Set(m_parameters.m_placementColor3, value); }
    void SetParameterBackgroundColorPlayer(Color value) { Set(m_parameters.m_backgroundColorPlayer, value); }
    void SetParameterBackgroundColor1(Color value) { Set(m_parameters.m_backgroundColor1, value); }
    void SetParameterBackgroundColor2(Color value) { Set(m_parameters.m_backgroundColor2, value); }
    void SetParameterFullSizeEntry(bool value) { Set(m_parameters.m_fullSizeEntry, value); }
    void SetParameterPlacementColor(Color value) { Set(m_parameters.m_placementColor, value); }
    void SetParameterPlacementColorVisible(bool value) { Set(m_parameters.m_placementColorVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> HorizontalList;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    // The player's name. The points are ZVTextHeaderAutosize1; both parts carry the same element
    // name, so tell them apart by these members.
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize1;
    // A centred list on a dark ground of its own, 80 wide, that takes the row's rewards as
    // children.
    Exposed<UIElement> RewardsContainer;
};

}  // namespace Scrimlands
