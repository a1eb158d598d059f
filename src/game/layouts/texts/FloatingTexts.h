/*
 * Declares the floating text layouts, each as a struct of parameters with defaults and a class
 * that derives from ParameterizedAssembly over that struct. The constructor takes a whole struct
 * and builds the elements; after that, each setter passes one field of m_parameters and its new
 * value to Set. The structs are aggregates, so a positional initialiser follows the order of their
 * fields, and moving a field changes what such an initialiser means. A new parameter needs a
 * field, a setter and a Use of the field in the constructor, or the text won't follow it.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVTextFloatingHeaderParams {
    std::string m_textString = "MISSIONS";
    // Bound beside m_textString. An id takes the place of the string, so leave it unset when the
    // text is ready to show.
    std::string m_textLocaId;
    std::string m_textFont = "fonts/futuracom/bold";  // stored only
    float m_textFontSize = 42;
    Color m_textFontColor = "FFFFFF";  // stored only
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::LEFT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;
    bool m_underlayEnabled = false;
    // Bound even while m_underlayEnabled is false, so switching the underlay on later brings it up
    // at 0.3 without a second call.
    float m_underlayWeight = 0.3f;
};

/// A light header for use over pictures.
class ZVTextFloatingHeaderUIA : public ParameterizedAssembly<ZVTextFloatingHeaderParams> {
public:
    // Takes params by value, so later changes to the caller's struct don't reach the layout; they
    // have to go through the setters. Being explicit, it keeps a bare UIElement from turning into
    // a layout by conversion.
    explicit ZVTextFloatingHeaderUIA(UIElement parent = {}, Params params = {});

    // Names the same field that the constructor binds with Use. Naming a wrong one would still
    // compile where the types match, as with m_textString and m_textLocaId, which are both
    // strings.
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterUnderlayEnabled(bool value) { Set(m_parameters.m_underlayEnabled, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }
};

// There are no underlay fields, because the constructor always gives the message an underlay of
// weight 1.
struct ZVTextFloatingInfoParams {
    std::string m_textString = "Network error. Please try again tomorrow.";
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::BOLD;  // stored only
    float m_textFontSize = 22;
    Color m_textFontColor = "FFFFFF";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::CENTER;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;  // stored only
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;                        // stored only
    // Goes to Ruler::SetOffset on the text child, so the text moves and the root keeps its place.
    // The 0 means no shift from where the layout put it.
    float m_textOffset = 0;
    // Tints the element that carries the text. It is apart from m_textFontColor, so an owner can
    // run a fade and go back without having to remember the font colour.
    Color m_textFadeColor = "FFFFFF";
};

/// A passing message, which its owner lifts and fades through the last two parameters.
class ZVTextFloatingInfoUIA : public ParameterizedAssembly<ZVTextFloatingInfoParams> {
public:
    explicit ZVTextFloatingInfoUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterTextOffset(float value) { Set(m_parameters.m_textOffset, value); }
    void SetParameterTextFadeColor(Color value) { Set(m_parameters.m_textFadeColor, value); }
};

// Wrapping is off and the root takes the size of its content, so a longer count such as "12/100"
// makes the layout wider instead of breaking after the slash.
struct ZVTextFloatingProgressParams {
    std::string m_textString = "4/6";
    std::string m_textLocaId;                    // stored only
    std::string m_textFont = FontPaths::MEDIUM;  // stored only
    float m_textFontSize = 40;
    Color m_textFontColor = "FFFFFF";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::LEFT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;
    Text::WrapMode m_textWrap = Text::WrapMode::OFF;
    // Negative, so it draws the digits and the slash closer together than the font sets them.
    float m_characterSpacing = -0.1f;
    bool m_underlayEnabled = false;
    float m_underlayWeight = 0.5f;
};

/// A count such as "4/6" for use over pictures.
class ZVTextFloatingProgressUIA : public ParameterizedAssembly<ZVTextFloatingProgressParams> {
public:
    explicit ZVTextFloatingProgressUIA(UIElement parent = {}, Params params = {});

    // The caller builds the whole string, both numbers and the slash; nothing here counts or
    // formats.
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterCharacterSpacing(float value) { Set(m_parameters.m_characterSpacing, value); }
    void SetParameterUnderlayEnabled(bool value) { Set(m_parameters.m_underlayEnabled, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }
};

// Has no underlay or spacing fields, since the constructor fixes them: a weight of 1 and a line
// spacing of 0.25.
struct ZVTextFloatingRewardParams {
    // Holds letters outside ASCII. Stored as UTF-8, Ö and Ä take two bytes each, so size() gives
    // 16 for these 14 characters, and code that cuts the string by bytes can split a letter.
    std::string m_textString = "BÖX OF TRICKSÄ";
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::BOLD;  // stored only
    float m_textFontSize = 26;
    Color m_textFontColor = "FFFFFF";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::RIGHT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;  // stored only
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;                        // stored only
};

/// A reward's name, standing on its parent's top edge.
class ZVTextFloatingRewardUIA : public ParameterizedAssembly<ZVTextFloatingRewardParams> {
public:
    // The layout lies beyond the parent's upper edge, so a parent that clips its children would
    // hide it.
    explicit ZVTextFloatingRewardUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
};

struct ZVTextFloatingRewardAutosizeParams {
    std::string m_textString = "BOX OF TRICKS";
    std::string m_textLocaId;
    std::string m_textFont;  // stored only
    float m_textFontSize = 32;
    Color m_textFontColor = "FFFFFF";  // stored only
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::RIGHT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;  // stored only
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;                        // stored only
    // While true, the name is fitted and its size stops at m_maxFontSize, so the defaults give at
    // most 26, not 32. While false, m_textFontSize applies. Neither size follows the other when
    // one is set.
    bool m_autosizeEnabled = true;
    // Switches the underlay only; its weight of 0.3 is fixed in the constructor.
    bool m_underlayEnabled = true;
    float m_maxFontSize = 26;
};

/// A reward's name that shrinks to its parent's width.
class ZVTextFloatingRewardAutosizeUIA : public ParameterizedAssembly<ZVTextFloatingRewardAutosizeParams> {
public:
    explicit ZVTextFloatingRewardAutosizeUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterAutosizeEnabled(bool value) { Set(m_parameters.m_autosizeEnabled, value); }
    void SetParameterUnderlayEnabled(bool value) { Set(m_parameters.m_underlayEnabled, value); }
    void SetParameterMaxFontSize(float value) { Set(m_parameters.m_maxFontSize, value); }
};

// The id comes first and m_textString last, unlike in the other structs of this header that have
// both, so a positional initialiser copied from one of those would put the text in the id.
struct ZVTextFloatingStyleParams {
    std::string m_textLocaId = "ZV Text Floating Style";
    // Bound, so this is the one floating layout whose font follows its parameter.
    std::string m_textFont = FontPaths::BOLD;
    float m_textFontSize = 36;
    Color m_textFontColor = "0CD4FF";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::RIGHT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;
    // The underlay is always on here, so this weight is the one parameter that changes it.
    float m_underlayWeight = 0.35f;
    std::string m_textString;
};

/// The name of a trick style in its colour.
class ZVTextFloatingStyleUIA : public ParameterizedAssembly<ZVTextFloatingStyleParams> {
public:
    explicit ZVTextFloatingStyleUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
};

// The fields share no names with those that FloatingText needs, which is why the constructor
// chains its own text. There is no font size, as the figure starts from a fixed 50.
struct ZVTextScoreAutosizeParams {
    // Shown as it is given: the caller turns the number into text and puts in the space that
    // groups the thousands.
    std::string m_score = "24 765";
    Color m_textColor = "FFC732";
    bool m_rarityTextVisible = true;  // stored only
    float m_underlayWeight = 0.12f;
    bool m_shearEnabled = true;
    // Upper limit of the automatic size. It is above the fixed 50, so a tall parent can make the
    // figure larger than that, up to 100.
    float m_maxSize = 100;
};

/// A gold score figure.
class ZVTextScoreAutosizeUIA : public ParameterizedAssembly<ZVTextScoreAutosizeParams> {
public:
    explicit ZVTextScoreAutosizeUIA(UIElement parent = {}, Params params = {});

    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterRarityTextVisible(bool value) { Set(m_parameters.m_rarityTextVisible, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }
    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
};

}  // namespace Scrimlands
