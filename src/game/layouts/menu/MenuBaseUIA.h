/*
 * Declares the frame's stored parameters, a setter for each, and public handles to the elements
 * and widgets that the constructor creates. The handles are the working interface: they are bound
 * while the tree is built, and a screen uses them to pick the parts it shows. The three private
 * builders split up that construction and bind most of the handles.
 */
#pragma once

#include "game/layouts/buttons/ClaimButtonUIA.h"
#include "game/layouts/mentors/MentorsButtonUIA.h"
#include "game/layouts/menu/CatalogMenus.h"
#include "game/layouts/menu/CollectionButtonUIA.h"
#include "game/layouts/menu/CompeteContainerUIA.h"
#include "game/layouts/missions/MissionsPanel.h"
#include "game/layouts/ranks/RankChallengeUIA.h"
#include "game/layouts/run/ScoreAndTextsUIA.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "game/layouts/shop/ShopButtonUIA.h"
#include "game/layouts/sports/SportSidebar.h"
#include "game/layouts/track/TrackOverviewWidgets.h"

namespace Pravix {
// Named here only as a template argument of Exposed, so a declaration is enough for this header.
class RawImage;
}  // namespace Pravix

namespace Scrimlands {

/// All are stored only.
struct MenuBaseParams {
    std::string m_playerName = "Unknown Player";
    float m_playerLevelProgress = 0.58f;
    std::string m_playerLevel = "1";
    Color m_sportColor = "E16847";
    std::string m_mentorComment = "Hey I have a great run planned just for you! You want to check it out?";
    bool m_speechBubbleVisible = false;
    std::string m_debriefText = "FINISHED!";
    std::string m_bailText = "Gravity. A considerable opponent.";
};

/// The frame of the lobby and of a run's results. It holds every part of both; each screen shows those it needs.
class MenuBaseUIA : public ParameterizedAssembly<MenuBaseParams> {
public:
    // Takes the parameters by value and moves them into the base class. Both arguments have
    // defaults, so the frame can also be made without a parent.
    explicit MenuBaseUIA(UIElement parent = {}, Params params = {});

    // The constructor binds none of these values to an element, so calling a setter does not by
    // itself change what the nested widgets show.
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterMentorComment(const std::string& value) { Set(m_parameters.m_mentorComment, value); }
    void SetParameterSpeechBubbleVisible(bool value) { Set(m_parameters.m_speechBubbleVisible, value); }
    void SetParameterDebriefText(const std::string& value) { Set(m_parameters.m_debriefText, value); }
    void SetParameterBailText(const std::string& value) { Set(m_parameters.m_bailText, value); }

    // The handles stand in the order in which the constructor builds the parts; keeping both in
    // step makes it easy to check that each one is bound.
    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<UIElement> TouchArea;
    // Container and menu have separate handles, here and for the track pieces: the container holds
    // the fixed width and the place at the left, the menu is nested in it.
    Exposed<UIElement> TricksMenuContainer;
    Exposed<TricksMenuUIA> TricksMenu;
    Exposed<UIElement> TrackPieceMenuContainer;
    Exposed<TrackPieceMenuUIA> TrackPieceMenu;
    Exposed<UIElement> MenuContainer;
    Exposed<SportSelectionSidebarUIA> SportSelectionSidebar;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> MidContent;
    Exposed<MissionsContainerUIA> MissionsContainer;
    Exposed<ScoreAndTextsUIA> ScoreAndTexts;
    Exposed<RankChallengeUIA> RankChallenge;
    Exposed<CompeteContainerUIA> CompeteContainer;
    Exposed<UIElement> Bottom;
    Exposed<UIElement> BottomLeftButtons;
    // Has no content of its own. Its width decides where the left buttons begin: 30 of padding,
    // 470 of spacer and 30 of spacing put the first one at 530.
    Exposed<UIElement> TrickMenuSizer;
    Exposed<MentorsButtonUIA> Mentors;
    Exposed<EditHomeTrackButtonUIA> EditHomeTrackButton;
    Exposed<CollectionButtonUIA> Collection;
    Exposed<TrackOverviewBottomUIA> TrackOverviewBottom;
    Exposed<UIElement> BottomRightButtons;
    Exposed<RankProgressionAndHomeLevelUIA> RankProgressionAndHomeLevel;
    Exposed<StartRunButtonUIA> StartRunButton;
    Exposed<AutoFillButtonUIA> AutoFill;
    Exposed<ClaimButtonUIA> ClaimButton;
    Exposed<ShopButtonUIA> ShopButton;
    Exposed<UIElement> TrackOverviewContainer;

private:
    // Needs the base element itself as its argument, as the panels are placed against the left
    // edge of the whole frame.
    void BuildCatalogs(ElementBuilder base);
    // Must run before BuildBottomBar, because both add to the same vertical list and the order of
    // the children is the order on screen.
    void BuildMiddle(ElementBuilder content);
    void BuildBottomBar(ElementBuilder content);
};

}  // namespace Scrimlands
