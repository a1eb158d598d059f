/*
 * Builds the text layouts that fill or follow their parent: headers, body text, labels, a price
 * and a countdown. StyledText makes the "text" child and binds the fields that most of them share,
 * HeaderText adds the id, spacing and underlay of the two headers, and the constructors chain what
 * is left. As with the floating texts, p refers to the stored m_parameters, which the setters
 * change, and Initialized comes last, once the elements are in place.
 */
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

namespace {

/// Binds the parameters that all the plain styles but the price and the countdown have.
template <class Params>
TextBuilder StyledText(ElementBuilder base, const Params& p) {
    // Creates the child as well as binding it, so a constructor calls this once for its root.
    auto text = base.Child("text").Text(Use(p.m_textString)).Color(Use(p.m_textFontColor)).Font(Use(p.m_textFont));
    return text.Size(Use(p.m_textFontSize)).AlignH(Use(p.m_textAlignH)).AlignV(Use(p.m_textAlignV));
}

template <class Params>
TextBuilder HeaderText(ElementBuilder base, const Params& p) {
    // Wrap is left to the callers, because ZVTextHeaderAutosizeParams has no m_textWrap and
    // binding it here would not compile.
    auto text = StyledText(base, p).TextId(Use(p.m_textLocaId));
    text.LineSpace(Use(p.m_lineSpacing)).CharacterSpace(Use(p.m_characterSpacing));
    return text.Underlay(Use(p.m_underlayEnabled)).UnderlayWeight(Use(p.m_underlayWeight));
}

}  // namespace

REGISTER_LAYOUT(ZVTextHeaderUIA, "eWxROerBUE6OL-V");

ZVTextHeaderUIA::ZVTextHeaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Anchored());
    // The shear goes on the root, so it slants whatever is under it, and As hands the modifier to
    // the owner. Enabled switches the shear and leaves the text shown.
    base.Shear(6, 0).Enabled(Use(p.m_shear)).As(BaseElementModifier);
    HeaderText(base, p).Wrap(Use(p.m_textWrap));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextHeaderAutosizeUIA, "zOnZLwV6QE-AJPm");

ZVTextHeaderAutosizeUIA::ZVTextHeaderAutosizeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Anchored());
    base.Shear(6, 0).Enabled(Use(p.m_shear)).As(BaseElementModifier);
    HeaderText(base, p).AutoSize().AutoSizeMax(Use(p.m_maxSize)).LocalizedFont(Use(p.m_localizedFont));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextDescriptionUIA, "1o11oGuYdEyMW3g");

ZVTextDescriptionUIA::ZVTextDescriptionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Anchored()).Padding(Lbrt(0, 0, 0, 4));
    auto text = StyledText(base, p).TextId(Use(p.m_textLocaId)).Weight(Use(p.m_fontWeight)).LineSpace(0.05f);
    text.Wrap(Use(p.m_textWrap)).LocalizedFont(Use(p.m_localizedFont));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextProgressUIA, "-o_ARwr0H02aZpM");

ZVTextProgressUIA::ZVTextProgressUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Anchored(), Anchored());
    // No text id: the design's fixed "text_loca_id" names no text and would show itself in place of the figure.
    StyledText(base, p).LineSpace(-0.35f).Wrap(Use(p.m_textWrap));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextCostUIA, "A8-flWzNz0yq_ET");

ZVTextCostUIA::ZVTextCostUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the amount and the height follows the parent. The text is bound without an
    // id, so the string has to arrive ready to show.
    auto base = Base(parent, ContentSize(), ContainerSize());
    base.Child("text", GraphicsSize(), GraphicsSize())
        .Text(Use(p.m_textString))
        .Color(Use(p.m_textFontColor))
        .Size(Use(p.m_textFontSize))
        .Middle()
        .Font(FontPaths::COND_BOLD);
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextTimerUIA, "ZXFopTi9iEukmX0");

ZVTextTimerUIA::ZVTextTimerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), Anchored()).Padding(Lbrt(0, 4, 0, 4));
    // StyledText can't be used here, as ZVTextTimerParams calls its string m_text.
    auto text = base.Child("text", GraphicsSize(), ContainerSize().PivotAndAlignment(0))
                    .Layer(2)
                    .Text(Use(p.m_text))
                    .TextId(Use(p.m_textLocaId));
    text.Color(Use(p.m_textFontColor)).Font(Use(p.m_textFont)).Size(Use(p.m_textFontSize)).AutoSize().AutoSizeMax(30);
    text.AlignH(Use(p.m_textAlignH)).AlignV(Use(p.m_textAlignV));
    Initialized(base);
}

}  // namespace Scrimlands
