#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ResourceParams {
    std::string m_resourceIcon = "resource_jam_token";
    std::string m_resourceAmount = "0";
    std::string m_buttonAction = "enter_shop";  // stored only
    std::string m_nextText = "Next in 4H24M";
    bool m_nextActive = false;
};

/// How much the player has of one resource, and optionally when more of it comes.
class ResourceUIA : public ParameterizedAssembly<ResourceParams> {
public:
    explicit ResourceUIA(UIElement parent = {}, Params params = {});

    void SetParameterResourceIcon(const std::string& value) { Set(m_parameters.m_resourceIcon, value); }
    void SetParameterResourceAmount(const std::string& value) { Set(m_parameters.m_resourceAmount, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterNextText(const std::string& value) { Set(m_parameters.m_nextText, value); }
    void SetParameterNextActive(bool value) { Set(m_parameters.m_nextActive, value); }
};

/// Skill points and gems, side by side.
class ResourceBarUIA : public LayoutAssembly {
public:
    explicit ResourceBarUIA(UIElement parent = {});

    Exposed<ResourceUIA> SkillPoints;
    Exposed<ResourceUIA> Gems;
};

/// Entry tickets and jam tokens, side by side.
class ResourceBarTicketsUIA : public LayoutAssembly {
public:
    explicit ResourceBarTicketsUIA(UIElement parent = {});

    Exposed<ResourceUIA> EntryTicket;
    Exposed<ResourceUIA> JamToken;
};

struct ResourceCostParams {
    std::string m_resourceIcon = "resource_entry_ticket";
    std::string m_resourceAmount = "0";
    Color m_textColor = "000000";
};

/// A price as wide as it needs to be: the amount, then the icon.
class ResourceCostUIA : public ParameterizedAssembly<ResourceCostParams> {
public:
    explicit ResourceCostUIA(UIElement parent = {}, Params params = {});

    void SetParameterResourceIcon(const std::string& value) { Set(m_parameters.m_resourceIcon, value); }
    void SetParameterResourceAmount(const std::string& value) { Set(m_parameters.m_resourceAmount, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
};

struct ResourceItemVerticalParams {
    std::string m_icon = "resource_track_token_fresh";
    std::string m_amount = "20 000";
};

/// One line of a column of resources.
class ResourceItemVerticalUIA : public ParameterizedAssembly<ResourceItemVerticalParams> {
public:
    explicit ResourceItemVerticalUIA(UIElement parent = {}, Params params = {});

    void SetParameterIcon(const std::string& value) { Set(m_parameters.m_icon, value); }
    void SetParameterAmount(const std::string& value) { Set(m_parameters.m_amount, value); }
};

}  // namespace Scrimlands
