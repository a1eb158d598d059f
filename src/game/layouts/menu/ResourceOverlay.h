#pragma once

#include "game/layouts/mail/MailEntryUIA.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "game/layouts/tokens/ResourceWidgets.h"

// A top bar for the menus: a corner button, messages, the season and bonus widgets, and every resource.

namespace Scrimlands {

struct TopLeftButtonParams {
    std::string m_text = "Settings";
    std::string m_image = "settings_icon";
};

/// The bar's corner button: an icon over a caption on a dark plate. Whatever it shows, it leads back.
class TopLeftButtonUIA : public ParameterizedAssembly<TopLeftButtonParams> {
public:
    explicit TopLeftButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

/// The bar across the top of a menu.
class ResourceOverlayUIA : public LayoutAssembly {
public:
    explicit ResourceOverlayUIA(UIElement parent = {});

    Exposed<TopLeftButtonUIA> TopLeftButton;
    Exposed<MessagingButtonUIA> MessagingButton;
    Exposed<BonusAndSeasonUIA> BonusAndSeason;
    Exposed<ResourceBarUIA> Resources;
    Exposed<BuildResourcesUIA> BuildResources;
    Exposed<ResourceBarTicketsUIA> ResourceBarTickets;
};

}  // namespace Scrimlands
