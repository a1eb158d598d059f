/*
 * Pairs each of two level widgets with a struct of starting values. A caller either fills the
 * struct before construction or calls a setter later, and both ways end in m_parameters, which the
 * setters change through Set. Parts that need more than a parameter, such as the badge or the
 * title, are reached through the Exposed members that the constructors fill.
 */
#pragma once

#include "game/layouts/containers/Badges.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

struct ZVContentLevelCardParams {
    std::string m_levelImage = "images/level_image";
    // Independent of m_leagueBadgeVisible: setting this alone leaves the badge on, because that
    // flag starts as true. A card that should show just the own-level mark needs both set.
    bool m_ownLevel = false;
    // Controls visibility alone. The title starts with a sample text, so set the real name through
    // ZVTextFloatingReward before showing it.
    bool m_levelNameVisible = false;
    std::string m_leagueIcon = "images/leagues/icon_gold_league";  // stored only
    bool m_questionMarksVisible = false;
    bool m_leagueBadgeVisible = true;
};

/// A wide picture of a level, with its league or the mark of the player's own level.
class ZVContentLevelCardUIA : public ParameterizedAssembly<ZVContentLevelCardParams> {
public:
    explicit ZVContentLevelCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterLevelImage(const std::string& value) { Set(m_parameters.m_levelImage, value); }
    void SetParameterOwnLevel(bool value) { Set(m_parameters.m_ownLevel, value); }
    void SetParameterLevelNameVisible(bool value) { Set(m_parameters.m_levelNameVisible, value); }
    void SetParameterLeagueIcon(const std::string& value) { Set(m_parameters.m_leagueIcon, value); }
    void SetParameterQuestionMarksVisible(bool value) { Set(m_parameters.m_questionMarksVisible, value); }
    void SetParameterLeagueBadgeVisible(bool value) { Set(m_parameters.m_leagueBadgeVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> LevelImage;
    Exposed<Image> LevelImageGraphics;
    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge;
    Exposed<ZVTextFloatingRewardUIA> ZVTextFloatingReward;
};

struct ZVContentLevelBulletPointParams {
    std::string m_textLocaId = "-";
    std::string m_text;
    Color m_backgroundColor = "62E6EB";
    Color m_textColor = "000000";
    // Shows the count at the right end of the row; its content is reached through the
    // ZVNotification handle, as no parameter carries a number.
    bool m_notificationVisible = false;
    bool m_checkmarkVisible = false;
};

/// One row of the list under a level card.
class ZVContentLevelBulletPointUIA : public ParameterizedAssembly<ZVContentLevelBulletPointParams> {
public:
    explicit ZVContentLevelBulletPointUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterNotificationVisible(bool value) { Set(m_parameters.m_notificationVisible, value); }
    void SetParameterCheckmarkVisible(bool value) { Set(m_parameters.m_checkmarkVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVNotificationUIA> ZVNotification;
};

}  // namespace Scrimlands
