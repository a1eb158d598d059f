// The properties that a text keeps in its private style sheet.

#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextStyle.h"
#include "ui/fonts/model/IFont.h"

namespace Pravix {

// Every setter in the end stores its value through this method and names the Redo that the
// property needs. V is deduced from the property alone, since std::type_identity_t keeps the value
// out of deduction and lets it convert to the stored type.
template <class V>
void Text::Change(StyleValue<V> TextProperties::*property, const std::type_identity_t<V>& value, Redo redo) {
    // Changes made by others must be seen first, since this one moves the version on.
    VersionCheck();
    // An equal value ends here: no redo is asked for. A caller that must redraw regardless has to
    // call Invalidate itself.
    if (!m_style->Set(property, value)) return;
    // Marks the text's own edit as already seen. Without this, the next VersionCheck would meet an
    // unknown version and take the edit for one made by others.
    m_stylePresetVersion = m_style->Version();
    Invalidate(redo);
}

// The reference is handed on from the sheet without a copy, so copy the path if it must outlive a
// change of font.
const std::string& Text::GetFontAssetPath() const {
    return m_style->Get(&TextProperties::font);
}

void Text::SetFont(std::string_view path) {
    // The path is copied before Change runs, so a view of the path now stored may be passed in.
    Change(&TextProperties::font, std::string(path), Redo::FONT);
}

void Text::SetFont(IFont* font) {
    // Compares the font objects, not their paths. Giving the current font again leaves m_fontGiven
    // as it is.
    if (font == m_font.Get()) return;
    // Null stores an empty path. The pointer is set separately below, since a path alone does not
    // tell which font object was given.
    SetFont(font ? font->AssetPath() : "");
    m_font = font;
    m_fontGiven = font != nullptr;
    // Asked for again because Change stays silent when the path is equal, for instance when the
    // old and the new font both have an empty one. The new pointer would then go unnoticed.
    Invalidate(Redo::FONT);
}

float Text::GetSize() const {
    return m_style->Get(&TextProperties::size);
}

void Text::SetSize(float size) {
    // Autosize has no use for the size, except as the largest one that wrapping tries.
    const bool used = !GetAutoSizeEnabled() || GetWrapping() != WrapMode::OFF;
    // With autosize on and wrapping OFF, going from 32 to 48 is stored but asks for nothing. The
    // new size is picked up later, since switching autosize off or wrapping on asks for MEASURES
    // by itself.
    Change(&TextProperties::size, size, used ? Redo::MEASURES : Redo::NOTHING);
}

bool Text::GetAutoSizeEnabled() const {
    return m_style->Get(&TextProperties::autoSize);
}

void Text::SetAutoSizeEnabled(bool enabled) {
    Change(&TextProperties::autoSize, enabled, Redo::MEASURES);
}

float Text::GetMinSize() const {
    return m_style->Get(&TextProperties::minSize);
}

void Text::SetAutoSizeMin(float size) {
    // A negative size is stored as 0. While autosize is off the bound is only kept, and
    // SetAutoSizeEnabled asks for the measures once it matters.
    Change(&TextProperties::minSize, std::max(size, 0.f), GetAutoSizeEnabled() ? Redo::MEASURES : Redo::NOTHING);
}

float Text::GetMaxSize() const {
    return m_style->Get(&TextProperties::maxSize);
}

void Text::SetAutoSizeMax(float size) {
    // Since 0 means no limit, a negative value lifts the limit too: -5 becomes 0.
    Change(&TextProperties::maxSize, std::max(size, 0.f), GetAutoSizeEnabled() ? Redo::MEASURES : Redo::NOTHING);
}

float Text::GetLineSpace() const {
    return m_style->Get(&TextProperties::lineSpace);
}

void Text::SetLineSpace(float space) {
    Change(&TextProperties::lineSpace, space, Redo::CONTENT);
}

float Text::GetCharacterSpace() const {
    return m_style->Get(&TextProperties::characterSpace);
}

void Text::SetCharacterSpace(float space) {
    Change(&TextProperties::characterSpace, space, Redo::CONTENT);
}

float Text::GetWordSpace() const {
    return m_style->Get(&TextProperties::wordSpace);
}

void Text::SetWordSpace(float space) {
    Change(&TextProperties::wordSpace, space, Redo::CONTENT);
}

float Text::GetParagraphSpace() const {
    return m_style->Get(&TextProperties::paragraphSpace);
}

void Text::SetParagraphSpace(float space) {
    Change(&TextProperties::paragraphSpace, space, Redo::VERTICES);
}

bool Text::GetKerning() const {
    return m_style->Get(&TextProperties::kerning);
}

void Text::SetKerning(bool kerning) {
    Change(&TextProperties::kerning, kerning, Redo::VERTICES);
}

float Text::GetLetterMonospace() const {
    return m_style->Get(&TextProperties::letterMonospace);
}

void Text::SetLetterMonospace(float advance) {
    // A negative advance becomes 0, the proportional setting, so -1 turns the fixed advance off.
    Change(&TextProperties::letterMonospace, std::max(advance, 0.f), Redo::CONTENT);
}

float Text::GetDigitMonospace() const {
    return m_style->Get(&TextProperties::digitMonospace);
}

void Text::SetDigitMonospace(float advance) {
    Change(&TextProperties::digitMonospace, std::max(advance, 0.f), Redo::CONTENT);
}

float Text::GetOtherMonospace() const {
    return m_style->Get(&TextProperties::otherMonospace);
}

void Text::SetOtherMonospace(float advance) {
    Change(&TextProperties::otherMonospace, std::max(advance, 0.f), Redo::CONTENT);
}

bool Text::GetTagsEnabled() const {
    return m_style->Get(&TextProperties::tagsEnabled);
}

void Text::SetTagsEnabled(bool enabled) {
    Change(&TextProperties::tagsEnabled, enabled, Redo::CONTENT);
}

CaseConversion Text::GetCaseConversion() const {
    return m_style->Get(&TextProperties::caseConversion);
}

void Text::SetCaseConversion(CaseConversion conversion) {
    Change(&TextProperties::caseConversion, conversion, Redo::CONTENT);
}

Text::WrapMode Text::GetWrapping() const {
    return m_style->Get(&TextProperties::wrapping);
}

void Text::SetWrapping(WrapMode wrapping) {
    Change(&TextProperties::wrapping, wrapping, Redo::MEASURES);
}

Text::Overflow Text::GetHorizontalOverflow() const {
    return m_style->Get(&TextProperties::horizontalOverflow);
}

void Text::SetHorizontalOverflow(Overflow overflow) {
    Change(&TextProperties::horizontalOverflow, overflow, Redo::VERTICES);
}

Text::Overflow Text::GetVerticalOverflow() const {
    return m_style->Get(&TextProperties::verticalOverflow);
}

void Text::SetVerticalOverflow(Overflow overflow) {
    Change(&TextProperties::verticalOverflow, overflow, Redo::VERTICES);
}

Text::HorizontalAlignment Text::GetHorizontalAlignment() const {
    return m_style->Get(&TextProperties::horizontalAlignment);
}

void Text::SetHorizontalAlignment(HorizontalAlignment alignment) {
    Change(&TextProperties::horizontalAlignment, alignment, Redo::VERTICES);
}

Text::VerticalAlignment Text::GetVerticalAlignment() const {
    return m_style->Get(&TextProperties::verticalAlignment);
}

void Text::SetVerticalAlignment(VerticalAlignment alignment) {
    Change(&TextProperties::verticalAlignment, alignment, Redo::VERTICES);
}

Color Text::GetColor() const {
    return m_style->Get(&TextProperties::color);
}

void Text::SetColor(Color color) {
    // While the gradient is in use, the colour is stored without a redraw. It shows once
    // SetUseGradient turns the flag off, which asks for the vertices.
    Change(&TextProperties::color, color, UseGradient() ? Redo::NOTHING : Redo::VERTICES);
}

bool Text::UseGradient() const {
    return m_style->Get(&TextProperties::useGradient);
}

void Text::SetUseGradient(bool useGradient) {
    Change(&TextProperties::useGradient, useGradient, Redo::VERTICES);
}

const LinearGradient& Text::GetGradient() const {
    return m_style->Get(&TextProperties::gradient);
}

void Text::SetGradient(const LinearGradient& gradient) {
    // The reverse of SetColor: with the flag off, the gradient is stored quietly and waits for
    // SetUseGradient.
    Change(&TextProperties::gradient, gradient, UseGradient() ? Redo::VERTICES : Redo::NOTHING);
}

float Text::GetWeight() const {
    return m_style->Get(&TextProperties::weight);
}

void Text::SetWeight(float weight) {
    // Values beyond the range are pulled to its ends: 1.5 is kept as 1, and a following 2 then
    // changes nothing.
    Change(&TextProperties::weight, std::clamp(weight, -1.f, 1.f), Redo::VERTICES);
}

float Text::GetOutlineWidth() const {
    return m_style->Get(&TextProperties::outlineWidth);
}

void Text::SetOutlineWidth(float width) {
    Change(&TextProperties::outlineWidth, std::clamp(width, 0.f, 1.f), Redo::VERTICES);
}

Color Text::GetOutlineColor() const {
    return m_style->Get(&TextProperties::outlineColor);
}

void Text::SetOutlineColor(Color color) {
    // Outline and underlay colours, offset and scale redraw the text even when they are unchanged.
    Change(&TextProperties::outlineColor, color, Redo::NOTHING);
    Invalidate(Redo::VERTICES);
}

bool Text::GetUnderlayEnabled() const {
    return m_style->Get(&TextProperties::underlayEnabled);
}

void Text::SetUnderlayEnabled(bool enabled) {
    Change(&TextProperties::underlayEnabled, enabled, Redo::VERTICES);
}

Color Text::GetUnderlayColor() const {
    return m_style->Get(&TextProperties::underlayColor);
}

void Text::SetUnderlayColor(Color color) {
    // Change gets NOTHING because the next line asks on every call; with VERTICES here, a new
    // colour would ask twice.
    Change(&TextProperties::underlayColor, color, Redo::NOTHING);
    Invalidate(Redo::VERTICES);
}

Float2 Text::GetUnderlayOffset() const {
    return m_style->Get(&TextProperties::underlayOffset);
}

void Text::SetUnderlayOffset(Float2 offset) {
    Change(&TextProperties::underlayOffset, offset, Redo::NOTHING);
    Invalidate(Redo::VERTICES);
}

Float2 Text::GetUnderlayScale() const {
    return m_style->Get(&TextProperties::underlayScale);
}

void Text::SetUnderlayScale(Float2 scale) {
    Change(&TextProperties::underlayScale, scale, Redo::NOTHING);
    Invalidate(Redo::VERTICES);
}

float Text::GetUnderlaySoftness() const {
    return m_style->Get(&TextProperties::underlaySoftness);
}

void Text::SetUnderlaySoftness(float softness) {
    Change(&TextProperties::underlaySoftness, std::clamp(softness, 0.f, 1.f), Redo::VERTICES);
}

float Text::GetUnderlayWeight() const {
    return m_style->Get(&TextProperties::underlayWeight);
}

void Text::SetUnderlayWeight(float weight) {
    Change(&TextProperties::underlayWeight, std::clamp(weight, -1.f, 1.f), Redo::VERTICES);
}

void Text::SetAutoSizeMinMax(float min, float max) {
    SetAutoSizeMin(min);
    SetAutoSizeMax(max);
}

void Text::SetMonospace(float letter, float digit, float other) {
    // Each advance is compared on its own, so one that stays equal asks for nothing.
    SetLetterMonospace(letter);
    SetDigitMonospace(digit);
    SetOtherMonospace(other);
}

void Text::SetOverflow(Overflow overflow) {
    SetHorizontalOverflow(overflow);
    SetVerticalOverflow(overflow);
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    SetHorizontalAlignment(horizontal);
    SetVerticalAlignment(vertical);
}

void Text::SetGradient(const LinearGradient& gradient, bool useGradient) {
    // If the flag goes from off to on, the gradient is stored quietly and the flag asks for the
    // redraw. If it was on already, the gradient asks and the second call finds nothing to change.
    SetGradient(gradient);
    SetUseGradient(useGradient);
}

void Text::SetGradient(Color color0, Color color1, Axle axle) {
    SetGradient(LinearGradient(color0, color1, axle));
    // A gradient made of colours is a new one, so it counts as changed even when it equals the old.
    if (UseGradient()) Invalidate(Redo::VERTICES);
}

void Text::SetGradient(Color color0, Color color1, Axle axle, bool useGradient) {
    // Goes through the overload that does not force a redraw, so an equal gradient and flag leave
    // the text as it is.
    SetGradient(LinearGradient(color0, color1, axle), useGradient);
}

void Text::SetOutline(float width, Color color) {
    // The text is redrawn even when both values are the same as before, because SetOutlineColor
    // asks every time.
    SetOutlineWidth(width);
    SetOutlineColor(color);
}

void Text::SetUnderlay(Color color, Float2 offset) {
    // Sets the look only; whether an underlay is drawn stays with SetUnderlayEnabled.
    SetUnderlayColor(color);
    SetUnderlayOffset(offset);
}

}  // namespace Pravix
