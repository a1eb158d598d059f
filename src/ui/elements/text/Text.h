#pragma once

#include "foundation/math/Rect.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/text/TextEnums.h"

namespace Kandrel {
template <class T>
class Buffer;
}

namespace Pravix {

class IFont;
class TextLayout;
class TextStyle;
struct TextProperties;
template <class V>
struct StyleValue;

/// Draws a string in a distance-field font. Each style setter overrides one property of the text's private style
/// sheet (see `TextProperties`); the others follow its preset. Setters only store: the work is done when the text is
/// measured or drawn.
class Text : public Graphics {
public:
    using WrapMode = TextWrapMode;
    using Overflow = TextOverflow;
    using HorizontalAlignment = TextHorizontalAlignment;
    using VerticalAlignment = TextVerticalAlignment;

    Text();
    ~Text() override;

    // Content. It may hold tags: pass what a player wrote through `EscapeTags`, or turn tags off.

    void SetContent(std::string_view content);
    void SetContent(std::u16string_view content);
    void SetContent(char character) { SetContent(std::string_view(&character, 1)); }
    void SetContent(char16_t character) { SetContent(std::u16string_view(&character, 1)); }

    /// Numbers are written without allocating. A `separator` stands between the thousands.
    void SetContent(int value);
    void SetContent(int value, char separator);
    void SetContent(float value) { SetContent(value, 0, 2); }
    void SetContent(float value, int decimals) { SetContent(value, decimals, decimals); }
    void SetContent(float value, int minDecimals, int maxDecimals);
    void SetContent(float value, char separator);

    /// Shown while there is no localised text.
    const std::string& GetDefaultContent() const { return m_defaultContent; }
    void SetDefaultContent(std::string_view content);
    const std::string& GetLocalizationId() const { return m_localizationId; }
    void SetLocalizationId(std::string_view id);
    const std::optional<std::string>& LocalizationContent() const { return m_localizationContent; }

    std::string ContentString() const;

    /// The content in UTF-16 code units, for editing in place.
    Buffer<char16_t>& ContentBuffer() { return *m_contentBuffer; }
    int Length() const;

    /// 0 at or beyond the length.
    char16_t Item(int index) const;
    void SetItem(int index, char16_t unit);

    /// Without element, font or content a text draws nothing and measures 0.
    bool InvalidData();

    // Preset and font.

    /// The private sheet, for instance to take an override back.
    TextStyle& Style() const { return *m_style; }

    /// An empty or unknown guid, like a null preset, gives the default style.
    void SetStylePreset(std::string_view guid);
    void SetStylePreset(TextStyle* preset);
    std::string GetStylePresetGuid() const;

    IFont* Font();
    std::string FontName();
    const std::string& GetFontAssetPath() const;
    void SetFont(std::string_view path);
    void SetFont(IFont* font);
    void MarkDirtyFont();

    /// Whether the font's path is resolved for the current language.
    bool GetResolveLocalizedFont() const { return m_resolveLocalizedFont; }
    void SetResolveLocalizedFont(bool resolve);

    // Size and spacing.

    float GetSize() const;
    void SetSize(float size);
    bool GetAutoSizeEnabled() const;
    void SetAutoSizeEnabled(bool enabled);
    float GetMinSize() const;
    float GetMaxSize() const;
    void SetAutoSizeMin(float size);
    void SetAutoSizeMax(float size);
    void SetAutoSizeMinMax(float min, float max);

    /// The size in use: the style's, or the one that autosize chose.
    float CurrentSize();

    float GetLineSpace() const;
    void SetLineSpace(float space);
    float GetCharacterSpace() const;
    void SetCharacterSpace(float space);
    float GetWordSpace() const;
    void SetWordSpace(float space);
    float GetParagraphSpace() const;
    void SetParagraphSpace(float space);
    bool GetKerning() const;
    void SetKerning(bool kerning);
    float GetLetterMonospace() const;
    void SetLetterMonospace(float advance);
    float GetDigitMonospace() const;
    void SetDigitMonospace(float advance);
    float GetOtherMonospace() const;
    void SetOtherMonospace(float advance);
    void SetMonospace(float letter, float digit, float other);

    // Arrangement.

    bool GetTagsEnabled() const;
    void SetTagsEnabled(bool enabled);
    CaseConversion GetCaseConversion() const;
    void SetCaseConversion(CaseConversion conversion);
    WrapMode GetWrapping() const;
    void SetWrapping(WrapMode wrapping);
    Overflow GetHorizontalOverflow() const;
    void SetHorizontalOverflow(Overflow overflow);
    Overflow GetVerticalOverflow() const;
    void SetVerticalOverflow(Overflow overflow);
    void SetOverflow(Overflow overflow);
    HorizontalAlignment GetHorizontalAlignment() const;
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const;
    void SetVerticalAlignment(VerticalAlignment alignment);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    /// Shifts every row, in layout units.
    Float2 GetTextOffset() const { return m_textOffset; }
    void SetTextOffset(Float2 offset);
    void SetTextOffset(float x, float y) { SetTextOffset(Float2(x, y)); }

    // Appearance.

    Color GetColor() const override;
    void SetColor(Color color) override;
    bool UseGradient() const override;
    bool GetUseGradient() const { return UseGradient(); }
    void SetUseGradient(bool useGradient);
    const LinearGradient* Gradient() const override { return &GetGradient(); }
    const LinearGradient& GetGradient() const;
    void SetGradient(const LinearGradient& gradient);
    void SetGradient(const LinearGradient& gradient, bool useGradient);
    void SetGradient(Color color0, Color color1, Axle axle);
    void SetGradient(Color color0, Color color1, Axle axle, bool useGradient);
    float GetWeight() const;
    void SetWeight(float weight);

    float GetOutlineWidth() const;
    void SetOutlineWidth(float width);
    Color GetOutlineColor() const;
    void SetOutlineColor(Color color);
    void SetOutline(float width, Color color);

    bool GetUnderlayEnabled() const;
    void SetUnderlayEnabled(bool enabled);
    void SetUnderlay(Color color, Float2 offset);
    void SetUnderlay(Color color, float offsetX, float offsetY) { SetUnderlay(color, Float2(offsetX, offsetY)); }
    Color GetUnderlayColor() const;
    void SetUnderlayColor(Color color);
    Float2 GetUnderlayOffset() const;
    void SetUnderlayOffset(Float2 offset);
    void SetUnderlayOffset(float x, float y) { SetUnderlayOffset(Float2(x, y)); }
    Float2 GetUnderlayScale() const;
    void SetUnderlayScale(Float2 scale);
    void SetUnderlayScale(float scale) { SetUnderlayScale(Float2(scale, scale)); }
    float GetUnderlaySoftness() const;
    void SetUnderlaySoftness(float softness);
    float GetUnderlayWeight() const;
    void SetUnderlayWeight(float weight);

    /// The weight that bold runs add, and the degrees by which italic runs lean, for all texts.
    static float GetBoldWidth() { return s_boldWidth; }
    static void SetBoldWidth(float width) { s_boldWidth = width; }
    static float GetItalicAngle() { return s_italicAngle; }
    static void SetItalicAngle(float angle) { s_italicAngle = angle; }

    /// Documents may carry the flag, but texts take no parameters: `SetParam` throws `NotSupportedError`.
    bool GetParamsEnabled() const { return m_paramsEnabled; }
    void SetParamsEnabled(bool enabled) { m_paramsEnabled = enabled; }
    void SetParam(uint32_t id, std::string_view param);

    // Read-outs. Indices count the characters shown, and positions start at the element's bottom left.

    int GetRowCount();
    int GetCharacterRow(int index);
    std::optional<Float2> GetCharacterPosition(int index);

    /// A negative index gives the empty box before the first character.
    std::optional<Kandrel::Rect> GetCharacterRect(int index);

    /// -1 for an empty text.
    int FindClosestCharacter(Float2 position);
    Bounds GetBounds();

    float GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float otherAxleMinSize,
                       float otherAxleMaxSize) override;
    ITexture* Texture() override { return m_texture.Get(); }
    bool UsesDistanceField() const override { return true; }

protected:
    void OnInitialize() override { BindToCore(); }
    void OnDestroy() override;
    void OnPreRecalculate() override { VersionCheck(); }
    void OnRecalculate() override { UpdateText(); }

private:
    class Painter;

    /// How much of the work a changed property makes void.
    enum class Redo { NOTHING, VERTICES, MEASURES, CONTENT, FONT };

    template <class V>
    void Change(StyleValue<V> TextProperties::*property, const std::type_identity_t<V>& value, Redo redo);
    void Invalidate(Redo redo);
    void VersionCheck();

    void BindToCore();
    bool ResolvePreset();
    void UseMaster(TextStyle* preset);
    void UpdateLocalizedContent();
    void OnLocaleChanged();
    void UpdateFont();

    /// Parses the content if need be. False when there is nothing to show.
    bool UpdateContent();
    float SizeOfParsedContent();

    /// Sizes and places the characters, and answers the rectangle of their block; none when there is nothing to show.
    std::optional<Bounds> Arrange();
    int CountArrangedCharacters();
    Bounds CharacterBox(int index);
    void UpdateText();

    static inline float s_boldWidth = 0.185f;
    static inline float s_italicAngle = 12;

    std::unique_ptr<Buffer<char16_t>> m_contentBuffer;
    std::string m_defaultContent;
    std::string m_localizationId;
    std::optional<std::string> m_localizationContent;

    Ptr<TextStyle> m_style;
    int m_stylePresetVersion = 0;
    std::string m_pendingPresetGuid;
    Weak<PravixCore> m_boundCore;
    Ptr<IFont> m_font;
    Ptr<ITexture> m_texture;

    std::unique_ptr<TextLayout> m_layout;
    float m_currentSize = 0;
    Float2 m_textOffset{0, 0};
    bool m_dirtyFont = true;
    bool m_fontGiven = false;  ///< The font was handed in, and need not be known to the font manager.
    bool m_dirtyContent = true;
    bool m_resolveLocalizedFont = true;
    bool m_paramsEnabled = false;
};

}  // namespace Pravix
