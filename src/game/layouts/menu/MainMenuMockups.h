#pragma once

#include "game/layouts/common/MenuSketch.h"
#include "game/layouts/menu/NotificationElementUIA.h"

namespace Pravix {
class RawImage;
}

// Early designs of the main menu, laid out over its wireframe.

namespace Scrimlands {

class EventsButtonUIA;
class HomeLevelButtonUIA;
class LevelGalleryUIA;
class MentorsButtonUIA;
class PlayerInfoUIA;
class RankProgressionButtonUIA;
class ShopButtonUIA;
class SportSelectionUIA;
class StartMatchButtonUIA;

/// The level gallery under a title banner, which starts hidden.
class MainMenuUIA : public LayoutAssembly {
public:
    explicit MainMenuUIA(UIElement parent = {});

    Exposed<LevelGalleryUIA> LevelGallery;
};

struct MainMenu2Params {
    float m_leagueProgression = 0.7f;               // stored only
    std::string m_currentLeague = "Silver League";  // stored only
    std::string m_currentLeagueIcon = "default";    // stored only
    std::string m_nextLeagueIcon = "default";       // stored only
    std::string m_homeLevel = "home level";         // stored only
    std::string m_customize = "customize";          // stored only
    std::string m_tricks = "tricks";                // stored only
    std::string m_events = "events";                // stored only
    std::string m_play = "play";                    // stored only
    std::string m_playerName = "Unknown Player";
    float m_playerLevelProgress = 0.58f;
    std::string m_playerLevel = "1";
};

/// The main menu drawn with text buttons: the player's corner, settings and messages, and the big menu buttons.
class MainMenu2UIA : public MenuSketchAssembly<MainMenu2Params> {
public:
    explicit MainMenu2UIA(UIElement parent = {}, Params params = {});

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<NotificationElementUIA> NotificationElement;
    Exposed<NotificationElementUIA> NotificationElement1;
    Exposed<NotificationElementUIA> NotificationElement2;

private:
    void BuildBottom(ElementBuilder content);
};

struct MainMenuFinalParams {
    std::string m_playerName = "Unknown Player";  // stored only
    float m_playerLevelProgress = 0.58f;          // stored only
    std::string m_playerLevel = "1";              // stored only
    Color m_sportColor = "E16847";                // stored only
    float m_sidebarFill = 0.05f;                  // stored only
};

/// The main menu assembled from the game's own widgets: sport selection, shop, compete, events, mentors, rank
/// progression and the home level. It has no keys of its own.
class MainMenuFinalUIA : public ParameterizedAssembly<MainMenuFinalParams> {
public:
    explicit MainMenuFinalUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterSidebarFill(float value) { Set(m_parameters.m_sidebarFill, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<SportSelectionUIA> SportSelection;
    Exposed<ShopButtonUIA> ShopButton;
    Exposed<UIElement> Element1;
    Exposed<EventsButtonUIA> EventsButton1;
    Exposed<StartMatchButtonUIA> StartMatch;
    Exposed<PlayerInfoUIA> PlayerInfo;
    Exposed<MentorsButtonUIA> Mentors;
    Exposed<RankProgressionButtonUIA> RankProgressionButton;
    Exposed<HomeLevelButtonUIA> PlayHomeLevel;

private:
    void BuildMidContent(ElementBuilder column);
    void BuildBottom(ElementBuilder column);
};

struct MenuSkeletonParams {
    float m_leagueProgression = 0.4f;
    std::string m_currentLeague = "Silver League";
    std::string m_currentLeagueIcon = "default";
    std::string m_nextLeagueIcon = "default";
    std::string m_homeLevel = "home level";  // stored only
    std::string m_customize = "customize";   // stored only
    std::string m_tricks = "tricks";         // stored only
    std::string m_events = "events";
    std::string m_play = "play";
    std::string m_playerName = "GrindKid_27";
    float m_playerLevelProgress = 0.58f;
    std::string m_playerLevel = "18";
};

/// The main menu as blocks: league progress, the top bar's widgets and large labels, without any buttons.
class MenuSkeleton : public MenuSketchAssembly<MenuSkeletonParams> {
public:
    explicit MenuSkeleton(UIElement parent = {}, Params params = {});

private:
    void BuildRightSide(ElementBuilder bottom);

    Exposed<Pravix::RawImage> m_baseElementGraphics;
};

}  // namespace Scrimlands
