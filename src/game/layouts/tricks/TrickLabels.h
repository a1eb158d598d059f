/*
 * Declares the style, rarity and multiplier labels, each with its own parameter struct. The
 * classes hold no rules about styles or rarities: the caller passes the finished text, image and
 * colour, and each setter writes one field. A label built without arguments shows the sample
 * values given as defaults.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// The three named colours aren't applied to the text; whoever picks one has to pass it on as
// m_styleTextColor, whose default equals m_colorFlow.
struct ZVTextStyleParams {
    std::string m_styleImage = "images/style/fresh_icon_tiny";
    std::string m_styleTextString = "DASH";
    Color m_styleTextColor = "9A7FFF";
    Color m_colorFresh = "0CD4FF";  // stored only
    Color m_colorWild = "FF4FFD";   // stored only
    Color m_colorFlow = "9A7FFF";   // stored only
};

/// A trick style's icon and name, in its parent's top right corner.
class ZVTextStyleUIA : public ParameterizedAssembly<ZVTextStyleParams> {
public:
    /// The tag's height in its corner.
    static constexpr float HEIGHT = 40;

    explicit ZVTextStyleUIA(UIElement parent = {}, Params params = {});

    void SetParameterStyleImage(const std::string& value) { Set(m_parameters.m_styleImage, value); }
    void SetParameterStyleTextString(const std::string& value) { Set(m_parameters.m_styleTextString, value); }
    void SetParameterStyleTextColor(Color value) { Set(m_parameters.m_styleTextColor, value); }
    void SetParameterColorFresh(Color value) { Set(m_parameters.m_colorFresh, value); }
    void SetParameterColorWild(Color value) { Set(m_parameters.m_colorWild, value); }
    void SetParameterColorFlow(Color value) { Set(m_parameters.m_colorFlow, value); }
};

// Setting m_colorEpic or m_colorRare leaves the label as it is, because the text is drawn in
// m_rarityTextColor. The name doesn't choose the colour either, so a new rarity means setting
// both.
struct ZVTextRarityParams {
    std::string m_rarityTextString = "EPIC";
    Color m_rarityTextColor = "9AF72D";
    Color m_colorEpic = "9AF72D";  // stored only
    Color m_colorRare = "F0F72D";  // stored only
};

/// A rarity's name in its colour, in its parent's bottom left corner.
class ZVTextRarityUIA : public ParameterizedAssembly<ZVTextRarityParams> {
public:
    explicit ZVTextRarityUIA(UIElement parent = {}, Params params = {});

    void SetParameterRarityTextString(const std::string& value) { Set(m_parameters.m_rarityTextString, value); }
    void SetParameterRarityTextColor(Color value) { Set(m_parameters.m_rarityTextColor, value); }
    void SetParameterColorEpic(Color value) { Set(m_parameters.m_colorEpic, value); }
    void SetParameterColorRare(Color value) { Set(m_parameters.m_colorRare, value); }
};

struct ZVContentTricksTrickMultiplierParams {
    std::string m_multiplier = "x2";
    // Outranks the two mark flags, since it switches the base element that holds both marks and
    // the text.
    bool m_multiplierVisible = true;
    // Not tied to m_multiplierInactive: changing the tick into a cross takes two calls, this flag
    // to false and the other to true.
    bool m_multiplierActive = true;
    bool m_multiplierInactive = false;
    Color m_multiplierTextColor = "FFFFFF";
};

/// A multiplier such as "x2" behind a tick or a cross.
class ZVContentTricksTrickMultiplierUIA : public ParameterizedAssembly<ZVContentTricksTrickMultiplierParams> {
public:
    explicit ZVContentTricksTrickMultiplierUIA(UIElement parent = {}, Params params = {});

    void SetParameterMultiplier(const std::string& value) { Set(m_parameters.m_multiplier, value); }
    void SetParameterMultiplierVisible(bool value) { Set(m_parameters.m_multiplierVisible, value); }
    void SetParameterMultiplierActive(bool value) { Set(m_parameters.m_multiplierActive, value); }
    void SetParameterMultiplierInactive(bool value) { Set(m_parameters.m_multiplierInactive, value); }
    void SetParameterMultiplierTextColor(Color value) { Set(m_parameters.m_multiplierTextColor, value); }
};

}  // namespace Scrimlands
