/*
 * Builds button faces that consist mainly of text, from a short caption to a full sentence. Apart
 * from the arrow's caption, each has a colored plate as its base graphics and exposes its text
 * assembly, through which owners replace the sample texts given here. Some faces add a flash
 * effect, which is created before the text so that it is drawn beneath it. As in the other
 * layouts, Initialized comes last, after all children exist.
 */
#include "game/layouts/buttons/TextButtonContents.h"

namespace Scrimlands {

namespace {

// Leaves 2 units of the plate's edge free. IgnoreLayout keeps the base's padding from narrowing
// the flash: on a face 200 wide with a padding of 12 the caption gets 176 units, the flash 196.
ElementBuilder FlashArea(ElementBuilder base) {
    return base.Child("flash", Anchored().Margins(2).IgnoreLayout(), Anchored().Margins(2).IgnoreLayout());
}

}  // namespace

REGISTER_LAYOUT(ZVButtonContentTextUIA, "xvS0RFMhgECZ1R0");

ZVButtonContentTextUIA::ZVButtonContentTextUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(Lbrt(12, 0, 12, 0));
    base.Image(Solids::RECT).Stretch(8).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The parameter switches the surrounding area, while the exposed ClaimFlash gives access to
    // the effect inside it.
    FlashArea(base).Active(Use(p.m_flashVisible)).Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);
    // The size of 48 is an upper limit; a longer caption is set smaller to fit.
    base.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header", {.m_textString = "CHOOSE", .m_maxSize = 48}).As(ZVTextHeader);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentWrappingTextUIA, "yd2y-UUEtEq7YIo");

ZVButtonContentWrappingTextUIA::ZVButtonContentWrappingTextUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(Lbrt(12, 0, 12, 0));
    base.Image(Solids::RECT).Stretch(8).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    FlashArea(base).Active(Use(p.m_flashVisible)).Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);
    // The size is fixed at 24 here, so a long caption needs more lines instead of smaller letters.
    base.Nest<ZVTextHeaderUIA>(
            "ZV Text Header",
            {.m_textString = "EDIT TRACK", .m_textFontSize = 24, .m_textAlignH = Text::HorizontalAlignment::CENTER})
        .As(ZVTextHeader);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentTextWithHeaderUIA, "iikjZtlVu0qYANx");

ZVButtonContentTextWithHeaderUIA::ZVButtonContentTextWithHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(8).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // This base has no padding, so the area can do without IgnoreLayout. No parameter switches it;
    // owners go through ClaimFlash.
    base.Child("flash_container", Anchored().Margins(2), Anchored().Margins(2))
        .Nest<ClaimFlashUIA>("Claim Flash")
        .As(ClaimFlash);
    base.Nest<ZVTextHeaderUIA>("ZV Text Header",
                               {.m_textFontSize = 42, .m_textAlignH = Text::HorizontalAlignment::CENTER})
        .As(ZVTextHeader);
    // The header's lower edge is tied to the plate's upper edge and raised by 5: above a plate 60
    // high it begins at 65.
    auto header = base.Child("header_container", ContainerSize().PivotAndAlignment(0),
                             ContentSize().PivotAndAlignment(0, 1).Offset(5));
    header.Nest<ZVTextFloatingHeaderUIA>("ZV Text Floating Header", {.m_textFontSize = 28, .m_underlayEnabled = true})
        .As(ZVTextFloatingHeader);
    Initialized(base);
}

REGISTER_LAYOUT(ZVArrowButtonContentTextUIA, "YVotMuiA6U2Qfcg");

ZVArrowButtonContentTextUIA::ZVArrowButtonContentTextUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), Anchored());
    // Not exposed, so this class offers its owners no handle for changing the caption.
    base.Nest<ZVTextHeaderUIA>("ZV Text Header", {.m_textString = "REPLACE ",
                                                  .m_textFontSize = 30,
                                                  .m_textFontColor = "FFFFFF",
                                                  .m_textAlignH = Text::HorizontalAlignment::CENTER});
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentInfoUIA, "iJAHtjVRYUmZ8sP");

ZVButtonContentInfoUIA::ZVButtonContentInfoUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The wide side padding shortens the lines: a plate 400 wide leaves 320 for the sentence.
    auto base = Base(parent).Padding(Lbrt(40, 0, 40, 0));
    base.Image(Solids::RECT).Stretch(7).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The font is given by its path because FontPaths has no entry for it.
    base.Nest<ZVTextHeaderUIA>("ZV Text Header", {.m_textString = "Choose the sport to start with.",
                                                  .m_textFont = "fonts/futuracom/latin-medium",
                                                  .m_textFontSize = 32,
                                                  .m_textFontColor = "FFFFFF",
                                                  .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                                  .m_lineSpacing = 0})
        .As(ZVTextHeader);
    Initialized(base);
}

}  // namespace Scrimlands
