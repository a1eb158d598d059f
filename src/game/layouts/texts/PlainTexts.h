/*
 * Declares the plain text layouts, again as pairs of a parameter struct and a
 * ParameterizedAssembly class. A struct is filled before construction and passed in by value; from
 * then on its values are changed through the setters, which write the fields that the constructors
 * have bound to the text. The two header classes also hand out their shear as BaseElementModifier,
 * so an owner can reach it without searching the element tree.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVTextHeaderParams {
    std::string m_textString = "LOREM IPSUM";
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::COND_BOLD;
    float m_textFontSize = 70;
    Color m_textFontColor = "292929";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::RIGHT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::MIDDLE;
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;
    // Switches the shear on the root. The amount is fixed in the constructor, so this is all or
    // nothing.
    bool m_shear = true;
    float m_characterSpacing = 0;
    float m_lineSpacing = 0.19f;
    bool m_underlayEnabled = false;
    // Starts at 0, so switching on m_underlayEnabled isn't enough: a caller who wants an underlay
    // sets a weight too. The floating header differs, with 0.3 ready.
    float m_underlayWeight = 0;
};

/// A large slanted header.
class ZVTextHeaderUIA : public ParameterizedAssembly<ZVTextHeaderParams> {
public:
    // Each field of Params has a value even when the caller sets none: the one without an
    // initialiser is a string and starts empty.
    explicit ZVTextHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterShear(bool value) { Set(m_parameters.m_shear, value); }
    void SetParameterCharacterSpacing(float value) { Set(m_parameters.m_characterSpacing, value); }
    void SetParameterLineSpacing(float value) { Set(m_parameters.m_lineSpacing, value); }
    void SetParameterUnderlayEnabled(bool value) { Set(m_parameters.m_underlayEnabled, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }

    // Filled by As while the constructor runs, so it is ready once the object exists. It refers to
    // the same shear that m_shear switches, so an owner who works on both has to keep them in
    // step.
    Exposed<TransformModifier> BaseElementModifier;
};

// Has no wrap field; the size is fitted instead, within m_maxSize. The fields up to m_textAlignV
// match ZVTextHeaderParams, but m_shear comes right after it, so positional initialisers that go
// further can't be shared between the two.
struct ZVTextHeaderAutosizeParams {
    std::string m_textString;
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::COND_BOLD;
    float m_textFontSize = 38;
    Color m_textFontColor = "292929";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::CENTER;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::MIDDLE;
    bool m_shear = true;
    float m_characterSpacing = 0;
    // Negative, so the lines stand closer than the other header's 0.19 sets them.
    float m_lineSpacing = -0.2f;
    bool m_underlayEnabled = false;
    float m_underlayWeight = 0;
    // The limit for the fitted size. It is far above m_textFontSize, so with room enough the
    // header can end up larger than 38, up to 100.
    float m_maxSize = 100;
    bool m_localizedFont = true;
};

/// A slanted header that shrinks to fit.
class ZVTextHeaderAutosizeUIA : public ParameterizedAssembly<ZVTextHeaderAutosizeParams> {
public:
    explicit ZVTextHeaderAutosizeUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterShear(bool value) { Set(m_parameters.m_shear, value); }
    void SetParameterCharacterSpacing(float value) { Set(m_parameters.m_characterSpacing, value); }
    void SetParameterLineSpacing(float value) { Set(m_parameters.m_lineSpacing, value); }
    void SetParameterUnderlayEnabled(bool value) { Set(m_parameters.m_underlayEnabled, value); }
    void SetParameterUnderlayWeight(float value) { Set(m_parameters.m_underlayWeight, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterLocalizedFont(bool value) { Set(m_parameters.m_localizedFont, value); }

    Exposed<TransformModifier> BaseElementModifier;
};

// The one plain layout with a font weight. Its line spacing of 0.05 is fixed in the constructor
// and has no field.
struct ZVTextDescriptionParams {
    std::string m_textString;
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::MEDIUM;
    float m_textFontSize = 22;
    Color m_textFontColor = "292929";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::LEFT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::MIDDLE;
    Text::WrapMode m_textWrap = Text::WrapMode::WRAP;
    bool m_localizedFont = true;
    float m_fontWeight = 0;
};

/// Body text.
class ZVTextDescriptionUIA : public ParameterizedAssembly<ZVTextDescriptionParams> {
public:
    explicit ZVTextDescriptionUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
    void SetParameterLocalizedFont(bool value) { Set(m_parameters.m_localizedFont, value); }
    void SetParameterFontWeight(float value) { Set(m_parameters.m_fontWeight, value); }
};

// Wrapping is off by default, so a longer label stays on one line and may run past its box; set
// m_textWrap where that matters.
struct ZVTextProgressParams {
    std::string m_textString = "CLAIM";
    std::string m_textLocaId;  // stored only
    std::string m_textFont = FontPaths::MEDIUM;
    float m_textFontSize = 42;
    Color m_textFontColor = "292929";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::RIGHT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::MIDDLE;
    Text::WrapMode m_textWrap = Text::WrapMode::OFF;
};

/// A medium label.
class ZVTextProgressUIA : public ParameterizedAssembly<ZVTextProgressParams> {
public:
    explicit ZVTextProgressUIA(UIElement parent = {}, Params params = {});

    // The shown text changes through this string alone, as no id is bound.
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    void SetParameterTextWrap(Text::WrapMode value) { Set(m_parameters.m_textWrap, value); }
};

// Holds just what varies. The font and the vertical placing are fixed in the constructor.
struct ZVTextCostParams {
    // The caller supplies the decimal mark and the currency sign. The euro sign isn't ASCII: in
    // UTF-8 it takes three bytes, so size() gives 7 for these five characters.
    std::string m_textString = "5,99€";
    float m_textFontSize = 36;
    Color m_textFontColor = "000000";
};

/// The amount of a price, as wide as its text.
class ZVTextCostUIA : public ParameterizedAssembly<ZVTextCostParams> {
public:
    explicit ZVTextCostUIA(UIElement parent = {}, Params params = {});

    // The root's width changes with the string, so whatever is laid out beside it can move.
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
};

// The id leads and m_text closes the struct, so a positional initialiser starts with the id, not
// with the time.
struct ZVTextTimerParams {
    std::string m_textLocaId;
    std::string m_textFont = FontPaths::COND_BOLD;
    // Bound as the plain size, while the constructor also turns on automatic sizing with a fixed
    // limit of 30; a value above 30 doesn't make the fitted text larger.
    float m_textFontSize = 22;
    Color m_textFontColor = "D8D9DA";
    Text::HorizontalAlignment m_textAlignH = Text::HorizontalAlignment::LEFT;
    Text::VerticalAlignment m_textAlignV = Text::VerticalAlignment::BOTTOM;
    // Stands in until the owner sends the first time.
    std::string m_text = "-";
};

/// The time left of a countdown.
class ZVTextTimerUIA : public ParameterizedAssembly<ZVTextTimerParams> {
public:
    explicit ZVTextTimerUIA(UIElement parent = {}, Params params = {});

    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterTextFont(const std::string& value) { Set(m_parameters.m_textFont, value); }
    void SetParameterTextFontSize(float value) { Set(m_parameters.m_textFontSize, value); }
    void SetParameterTextFontColor(Color value) { Set(m_parameters.m_textFontColor, value); }
    void SetParameterTextAlignH(Text::HorizontalAlignment value) { Set(m_parameters.m_textAlignH, value); }
    void SetParameterTextAlignV(Text::VerticalAlignment value) { Set(m_parameters.m_textAlignV, value); }
    // The layout has no clock of its own, so the owner calls this whenever the shown time has to
    // change, with the time already written out.
    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
};

}  // namespace Scrimlands
