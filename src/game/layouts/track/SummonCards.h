/*
 * Declares two layouts, a summon card and a panel that exposes four such cards. Each keeps its
 * values in the m_parameters of ParameterizedAssembly, which the constructor takes as Params and
 * the setters change one field at a time, by handing Set the field and its new value. The Exposed
 * members are the owner's way to the built parts, so one card of the panel is reached through its
 * own member and then changed with that card's setters.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// An aggregate with a default for each field, so a caller can name just the fields it changes, as
// in {.m_header = "WILD"}. Such names must follow the order of declaration, so moving a field can
// stop callers from compiling.
struct LevelBlockGachaParams {
    Color m_backgroundColor = "FFFFFF";
    std::string m_backgroundImage = "empty_slot_dark";
    std::string m_header = "FRESH";
    std::string m_copy = "Get a new track piece!";
    Color m_textColor = "FFFFFF";
    std::string m_icon = "reward_track_piece_empty";
    std::string m_getGachaButton = "--";  // stored only
    std::string m_styleIcon;
    std::string m_buttonAction = "action";
};

/// A card that summons a track piece of one style.
class LevelBlockGachaUIA : public ParameterizedAssembly<LevelBlockGachaParams> {
public:
    // Both arguments have defaults, so this is the default constructor as well.
    explicit LevelBlockGachaUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterBackgroundImage(const std::string& value) { Set(m_parameters.m_backgroundImage, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterCopy(const std::string& value) { Set(m_parameters.m_copy, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterIcon(const std::string& value) { Set(m_parameters.m_icon, value); }
    void SetParameterGetGachaButton(const std::string& value) { Set(m_parameters.m_getGachaButton, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> CostContainer;
    Exposed<Image> CostContainerGraphics;
    Exposed<Image> CostContainerGraphics1;
};

struct LevelBlockShopParams {
    std::string m_header = "GET BMX PIECES!";
    Color m_sportColor = "FF852B";
};

/// The panel of the four summon cards.
class LevelBlockShopUIA : public ParameterizedAssembly<LevelBlockShopParams> {
public:
    explicit LevelBlockShopUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<LevelBlockGachaUIA> Generic;
    Exposed<LevelBlockGachaUIA> Fresh;
    Exposed<LevelBlockGachaUIA> Wild;
    Exposed<LevelBlockGachaUIA> Dark;
};

}  // namespace Scrimlands
