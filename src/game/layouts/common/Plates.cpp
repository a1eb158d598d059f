/*
 * Supplies the flat fills, borders and lettering that other layouts build on. Each function sets a
 * base style and, but for HiddenWireframe, answers the builder, so that a later call can replace a
 * colour or a size.
 */
#include "game/layouts/common/Plates.h"

#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

ImageBuilder FlatFill(ElementBuilder element) {
    return element.Image("default").Stretch();
}

// Black is just the starting colour; RewardCard, for one, sets its own on the border it gets back.
ImageBuilder FlatBorder(ElementBuilder element, Bounds widths) {
    return element.Image("default").Stretch(widths).OnlyEdges().Color("000000");
}

ImageBuilder FlatBorder(ElementBuilder element, float width) {
    return FlatBorder(element, Bounds(width));
}

TextBuilder HeadingText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content).Font(FontPaths::HEADING).Preset(Presets::HEADING);
}

TextBuilder BodyText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content).Font(FontPaths::BODY).Preset(Presets::BODY);
}

TextBuilder AmountText(ElementBuilder element, Setting<std::string> content) {
    auto text = element.Text(content).Font(FontPaths::NUMBERS).Preset(Presets::NUMBERS);
    // The limits are lifted to zero and infinity, so that the automatic size is bound by the
    // element's room and not by a font size.
    return WithoutSizeLimits(text).AutoSize().Right().Middle().CharacterSpace(-0.04f);
}

TextBuilder WithoutSizeLimits(TextBuilder text) {
    return text.AutoSizeMin(0).AutoSizeMax(std::numeric_limits<float>::infinity());
}

void HiddenWireframe(ElementBuilder base, Exposed<Pravix::RawImage>& exposed) {
    // The image goes on the base itself, and so does Visible(false).
    base.Visible(false).Graphics<Pravix::RawImage>().As(exposed)->SetTexture("Menu Wireframes/MainMenu_wireframe");
}

}  // namespace Scrimlands
