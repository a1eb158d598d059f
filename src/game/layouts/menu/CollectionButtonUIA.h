#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

struct CollectionButtonParams {
    Color m_sportColor = "E16847";
    std::string m_collectionNumber = "46/128";
};

/// Opens the collection of tricks, and tells how much of it the player has.
class CollectionButtonUIA : public ParameterizedAssembly<CollectionButtonParams> {
public:
    explicit CollectionButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterCollectionNumber(const std::string& value) { Set(m_parameters.m_collectionNumber, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<NotificationElementUIA> NotificationElement;
};

}  // namespace Scrimlands
