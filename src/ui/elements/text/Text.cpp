#include "ui/elements/text/Text.h"

#include "foundation/collections/BufferExtensions.h"
#include "foundation/text/Utf.h"
#include "ui/core/resources/FontManager.h"
#include "ui/core/resources/LocalizationManager.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/TextLayout.h"
#include "ui/elements/text/TextStyle.h"
#include "ui/elements/tree/UIRect.h"
#include "ui/fonts/model/IFont.h"

namespace Pravix {

namespace {

/// Writes the text in UTF-16 into `units`, which has room for exactly that.
void Encode(std::string_view text, std::span<char16_t> units) {
    auto next = units.begin();
    std::u16string character;
    for (size_t position = 0; position < text.size(); character.clear()) {
        AppendCodePoint(character, NextCodePoint(text, position));
        next = std::ranges::copy(character, next).out;
    }
}

}  // namespace

Text::Text()
    : m_contentBuffer(std::make_unique<CharBuffer>()),
      m_style(New<TextStyle>()),
      m_layout(std::make_unique<TextLayout>()) {
    m_contentBuffer->OnChanged.Add(this, [this] { Invalidate(Redo::CONTENT); });
    UseMaster(nullptr);
}

Text::~Text() = default;

void Text::OnDestroy() {
    m_font.Reset();
    m_texture.Reset();
    Graphics::OnDestroy();
}

void Text::SetContent(std::string_view content) {
    m_contentBuffer->SetLength(static_cast<int>(Utf16Length(content)));
    Encode(content, m_contentBuffer->Span());
    Invalidate(Redo::CONTENT);
}

void Text::SetContent(std::u16string_view content) {
    m_contentBuffer->CopyFrom(content);
}

void Text::SetContent(int value) {
    BufferExtensions::SetData(*m_contentBuffer, value);
}

void Text::SetContent(int value, char separator) {
    BufferExtensions::SetData(*m_contentBuffer, value, static_cast<char16_t>(separator));
}

void Text::SetContent(float value, int minDecimals, int maxDecimals) {
    // To the buffer's writer a maximum of 0 means no limit.
    const double shown = maxDecimals == 0 ? std::nearbyint(value) : value;
    BufferExtensions::SetData(*m_contentBuffer, shown, 0, u'.', minDecimals, maxDecimals);
}

void Text::SetContent(float value, char separator) {
    BufferExtensions::SetData(*m_contentBuffer, double{std::nearbyint(value)}, static_cast<char16_t>(separator));
}

std::string Text::ContentString() const {
    return BufferExtensions::GetString(*m_contentBuffer);
}

int Text::Length() const {
    return m_contentBuffer->Length();
}

char16_t Text::Item(int index) const {
    return index < Length() ? (*m_contentBuffer)[index] : 0;
}

void Text::SetItem(int index, char16_t unit) {
    m_contentBuffer->Set(index, unit);
}

void Text::SetParam(uint32_t, std::string_view) {
    throw NotSupportedError("Texts take no parameters");
}

void Text::SetDefaultContent(std::string_view content) {
    m_defaultContent = content;
    if (!m_localizationContent) SetContent(m_defaultContent.empty() ? m_localizationId : m_defaultContent);
}

void Text::SetLocalizationId(std::string_view id) {
    if (id == m_localizationId) return;
    m_localizationId = id;
    UpdateLocalizedContent();
}

void Text::UpdateLocalizedContent() {
    m_localizationContent.reset();
    if (!m_localizationId.empty() && Core())
        m_localizationContent = Core()->Localizations().GetString(m_localizationId);
    SetContent(m_localizationContent.value_or(m_defaultContent.empty() ? m_localizationId : m_defaultContent));
}

void Text::OnLocaleChanged() {
    if (!m_localizationId.empty()) UpdateLocalizedContent();
    if (m_resolveLocalizedFont) MarkDirtyFont();
}

void Text::BindToCore() {
    PravixCore* core = Core();
    if (!core || m_boundCore == core) return;
    m_boundCore = core;
    core->Localizations().OnLanguageChanged.Add(this, &Text::OnLocaleChanged);
    OnLocaleChanged();
}

void Text::SetStylePreset(std::string_view guid) {
    // A text made before its element joins a root keeps the guid, so that its preset is found once there is a core.
    m_pendingPresetGuid = guid;
    if (!ResolvePreset()) UseMaster(nullptr);
}

void Text::SetStylePreset(TextStyle* preset) {
    m_pendingPresetGuid.clear();
    UseMaster(preset);
}

std::string Text::GetStylePresetGuid() const {
    return m_style->GetMasterGuid();
}

bool Text::ResolvePreset() {
    if (m_pendingPresetGuid.empty() || !Core()) return false;
    TextStyle* preset = Core()->TextStyleManager().GetTextStyle(m_pendingPresetGuid);
    if (!preset) {
        Core()->Resources().ReportMissing(MissingResource::Kind::TEXT_STYLE, m_pendingPresetGuid);
        return false;
    }
    SetStylePreset(preset);
    return true;
}

void Text::UseMaster(TextStyle* preset) {
    if (!preset) preset = &TextStyle::Default();
    if (preset == m_style->GetMaster()) return;
    m_style->SetMaster(preset);
    VersionCheck();
}

IFont* Text::Font() {
    BindToCore();
    ResolvePreset();
    VersionCheck();
    UpdateFont();
    return m_font.Get();
}

std::string Text::FontName() {
    return Font() ? m_font->Name() : "";
}

void Text::MarkDirtyFont() {
    Invalidate(Redo::FONT);
}

void Text::SetResolveLocalizedFont(bool resolve) {
    if (std::exchange(m_resolveLocalizedFont, resolve) != resolve) MarkDirtyFont();
}

void Text::UpdateFont() {
    if (!m_dirtyFont || !Core()) return;
    m_dirtyFont = false;

    const std::string& path = GetFontAssetPath();
    m_fontGiven = m_fontGiven && path == m_font->AssetPath();
    if (m_fontGiven) return;
    if (!path.empty()) {
        m_font = Core()->Fonts().GetFont(path, m_resolveLocalizedFont);
    } else if (!m_font) {
        m_font = Core()->Fonts().GetDefaultFont();
    }
}

void Text::SetTextOffset(Float2 offset) {
    if (std::exchange(m_textOffset, offset) != offset) MarkDirty();
}

void Text::VersionCheck() {
    const int version = m_style->Version();
    if (std::exchange(m_stylePresetVersion, version) != version) Invalidate(Redo::FONT);
}

void Text::Invalidate(Redo redo) {
    if (redo == Redo::NOTHING) return;
    if (redo >= Redo::FONT) m_dirtyFont = true;
    if (redo >= Redo::CONTENT) m_dirtyContent = true;
    if (redo >= Redo::MEASURES) MarkRulersDirty();
    MarkVerticesDirty();
}

bool Text::InvalidData() {
    BindToCore();
    return !Core() || Length() == 0 || !Font();
}

bool Text::UpdateContent() {
    if (InvalidData()) return false;
    TextureAtlas& atlas = *m_uiRect->TextureAtlas();
    if (std::exchange(m_dirtyContent, false) || m_layout->Atlas() != &atlas) {
        const auto units = m_contentBuffer->Span();
        m_layout->Parse({units.data(), units.size()}, *m_style, *m_font, atlas);
    }
    return true;
}

}  // namespace Pravix
