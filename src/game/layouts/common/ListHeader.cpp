/*
 * Builds a banner on the given element out of a fill, a line, an icon and two texts, all driven by
 * the settings record, and answers the fill for further styling.
 */
#include "game/layouts/common/ListHeader.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

// An empty preset hands the builder back as it came, so the text keeps its font's own look.
TextBuilder WithPreset(TextBuilder text, std::string_view preset) {
    return preset.empty() ? text : text.Preset(std::string(preset));
}

}  // namespace

ImageBuilder ListHeader(ElementBuilder base, const ListHeaderSettings& s) {
    auto banner = FlatFill(base).Color(s.bannerColor);
    // The line ignores the layout across its width, and its zero pivot and alignment hold it to
    // the bottom edge, at most 8 high.
    FlatFill(base.Child("Line", ContainerSize().IgnoreLayout(), ContainerSize().MaxSize(8).PivotAndAlignment(0)))
        .Color(s.lineColor);
    base.Child("Icon", AspectRatio().PivotAndAlignment(0), ContainerSize()).Image(s.styleIcon);
    WithPreset(base.Child("Header", GraphicsSize(), ContainerSize()).Text(s.headerText), s.preset)
        .AutoSize()
        .AutoSizeMax(32)
        .Middle()
        .Uppercase();
    WithPreset(base.Child("Cards unlocked", GraphicsSize().PivotAndAlignment(1), ContainerSize()).Text(s.count),
               s.preset)
        .Middle();
    return banner;
}

}  // namespace Scrimlands
