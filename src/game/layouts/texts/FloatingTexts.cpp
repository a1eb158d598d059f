/*
 * Builds the layouts for text that floats over other content, from headers to a score figure. Each
 * constructor moves its params into the ParameterizedAssembly base and from then on works through
 * p, a reference to the stored m_parameters, because the setters in the header write to those same
 * fields. It then makes a root with Base, hangs one child with the text under it and passes the
 * root to Initialized as the last step. FloatingText starts the text for the layouts that share
 * its three fields; the score layout has other fields and chains its own.
 */
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

namespace {

/// Binds the parameters that every floating style applies.
template <class Params>
TextBuilder FloatingText(ElementBuilder element, const Params& p) {
    // Params can be any struct with these three fields, and one that lacks a field fails to
    // compile. Callers pass m_parameters, not the moved-from constructor argument. The builder is
    // returned so that each constructor can add its own settings.
    return element.Text(Use(p.m_textString)).Size(Use(p.m_textFontSize)).AlignH(Use(p.m_textAlignH));
}

}  // namespace

REGISTER_LAYOUT(ZVTextFloatingHeaderUIA, "VK5GmlZTUEy1PZf");

ZVTextFloatingHeaderUIA::ZVTextFloatingHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContentSize());
    auto text = FloatingText(base.Child("text", GraphicsSize(), GraphicsSize()), p)
                    .TextId(Use(p.m_textLocaId))
                    .Font(FontPaths::COND_BOLD);
    text.AlignV(Use(p.m_textAlignV))
        .Wrap(Use(p.m_textWrap))
        .Underlay(Use(p.m_underlayEnabled))
        .UnderlayWeight(Use(p.m_underlayWeight));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextFloatingInfoUIA, "yzrAo9tnDkeEmgI");

ZVTextFloatingInfoUIA::ZVTextFloatingInfoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // IgnoreLayout on both axes keeps the message out of its parent's layout, so it takes no room
    // from its siblings. The width limits of 400 and 600 enclose the text's fixed 500.
    auto base =
        Base(parent, ContainerSize().SizeLimit(400, 600).IgnoreLayout(), ContentSize(0.5f).Pivot(0).IgnoreLayout());
    base.Layer(5).Padding(Lbrt(0, 5, 0, 0));
    // The element has its own variable because the tint and the offset act on it, while
    // FloatingText and the font colour act on the text inside.
    auto element = base.Child("text", FixedSize(500), GraphicsSize()).Tint(Use(p.m_textFadeColor));
    element.V(&Ruler::SetOffset, Use(p.m_textOffset));
    auto text = FloatingText(element, p).TextId(Use(p.m_textLocaId)).Color(Use(p.m_textFontColor));
    text.Font(FontPaths::BOLD).LineSpace(0.5f).Wrap().Underlay().UnderlayWeight(1);
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextFloatingProgressUIA, "gjZ78iGZjkK2lK3");

ZVTextFloatingProgressUIA::ZVTextFloatingProgressUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContentSize().PivotAndAlignment(0));
    // No id is bound, so the count comes from m_textString alone.
    auto text = FloatingText(base.Child("text", GraphicsSize(), GraphicsSize()), p)
                    .Color(Use(p.m_textFontColor))
                    .Font(FontPaths::MEDIUM);
    text.AlignV(Use(p.m_textAlignV))
        .Wrap(Use(p.m_textWrap))
        .LineSpace(-0.35f)
        .CharacterSpace(Use(p.m_characterSpacing));
    text.Underlay(Use(p.m_underlayEnabled)).UnderlayWeight(Use(p.m_underlayWeight));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextFloatingRewardUIA, "qMLleA6oxUaZGLH");

ZVTextFloatingRewardUIA::ZVTextFloatingRewardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Pivot 0 on alignment 1 puts the root's lower edge on the parent's upper edge, which is what
    // makes the name stand above it. The negative margin lets the root reach 30 past the parent on
    // one side.
    auto base =
        Base(parent, Anchored().MarginMin(-30), ContentSize().PivotAndAlignment(0, 1)).Padding(Lbrt(0, 5, 0, 0));
    auto text = FloatingText(base.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize()), p)
                    .TextId(Use(p.m_textLocaId));
    text.Color(Use(p.m_textFontColor)).Font(FontPaths::BOLD).LineSpace(0.25f).Wrap().Underlay().UnderlayWeight(1);
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextFloatingRewardAutosizeUIA, "6J2m9_soTkqQHoS");

ZVTextFloatingRewardAutosizeUIA::ZVTextFloatingRewardAutosizeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().PivotAndAlignment(1), ContentSize().PivotAndAlignment(0, 1));
    auto text = FloatingText(base.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize()), p)
                    .TextId(Use(p.m_textLocaId));
    text.Font(FontPaths::COND_BOLD)
        .AutoSize(Use(p.m_autosizeEnabled))
        .AutoSizeMax(Use(p.m_maxFontSize))
        .LineSpace(0.2f);
    text.Underlay(Use(p.m_underlayEnabled)).UnderlayWeight(0.3f);
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextFloatingStyleUIA, "w_Qpy2n0yUGmhqy");

ZVTextFloatingStyleUIA::ZVTextFloatingStyleUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContentSize().PivotAndAlignment(0)).Padding(Lbrt(0, 5, 0, 0));
    auto text = FloatingText(base.Child("text", GraphicsSize(), GraphicsSize()), p).TextId(Use(p.m_textLocaId));
    text.Color(Use(p.m_textFontColor)).Font(Use(p.m_textFont)).AlignV(Use(p.m_textAlignV)).Wrap(Use(p.m_textWrap));
    text.LineSpace(-0.35f).Underlay().UnderlayWeight(Use(p.m_underlayWeight));
    Initialized(base);
}

REGISTER_LAYOUT(ZVTextScoreAutosizeUIA, "UWN23W2Obk6Vhun");

ZVTextScoreAutosizeUIA::ZVTextScoreAutosizeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), ContainerSize().PivotAndAlignment(0));
    // The width follows the figure and the height follows the parent, so the height is what bounds
    // the automatic size.
    auto score = base.Child("score", GraphicsSize(), ContainerSize().PivotAndAlignment(0));
    auto text =
        score.Text(Use(p.m_score)).Color(Use(p.m_textColor)).Font(FontPaths::COND_BOLD).Size(50).Right().Middle();
    text.AutoSize().AutoSizeMax(Use(p.m_maxSize)).Underlay().UnderlayWeight(Use(p.m_underlayWeight));
    // Enabled acts on the shear, not on the text, so false leaves an upright figure.
    score.Shear(6, 0).Enabled(Use(p.m_shearEnabled));
    Initialized(base);
}

}  // namespace Scrimlands
