/*
 * Builds the pieces that upgrade buttons have in common: a plate with a rim, a heading and a row
 * that compares two power values. Each function adds to the element it is given and returns a
 * builder, so the caller can go on styling the result.
 */
#include "game/layouts/tricks/UpgradeParts.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

// The two images leave by different ways: the fill through the `fill` handle, the border as the
// return value. Calls chained on the result therefore style the rim and not the plate's colour.
ImageBuilder RimmedPlate(ElementBuilder plate, Setting<Color> color, Exposed<Image>& fill, float rim) {
    FlatFill(plate).Color(std::move(color)).As(fill);
    return FlatBorder(plate, rim).Clipping();
}

TextBuilder UpgradeHeading(ElementBuilder content) {
    return content.Child("Text", ContainerSize(), GraphicsSize().PivotAndAlignment(1))
        .Text("UPGRADE!")
        .Preset("default")
        .TextId("upgrade")
        .Color("000000")
        .AutoSize()
        .Weight(0.4f);
}

// The row takes its container's height up to maxHeight, and arrowRatio is the arrow's share of the
// row's height. Both powers are ready-made text, so nothing is compared or calculated here.
ElementBuilder PowerIncrease(ElementBuilder content, float maxHeight, float arrowRatio, Setting<std::string> current,
                             Setting<std::string> upgraded, bool interactable) {
    auto power =
        content.Child("Power Increase", ContainerSize(), ContainerSize().MaxSize(maxHeight).PivotAndAlignment(0),
                      List().Alignment(Alignment::CENTER).Spacing(8).Padding(Lbrt(4, 0, 4, 0)));
    power.Interactable(interactable);
    FlatFill(power).Color("1A1A1A");
    power.Child("Current Power", GraphicsSize().PivotAndAlignment(1), ContainerSize())
        .Interactable(interactable)
        .Text(std::move(current))
        .Preset("default")
        .AutoSize()
        .Middle();
    auto arrow = power.Child("Arrow", GraphicsSize(), ContainerSize(arrowRatio)).Interactable(interactable);
    arrow.Image("up_arrow_small").Color("FFCF09");
    // The picture is turned a quarter so that it lies along the row, between the two values.
    arrow.Transform().Rotation(90);
    power.Child("Upgraded Power", GraphicsSize().PivotAndAlignment(0), ContainerSize())
        .Interactable(interactable)
        .Text(std::move(upgraded))
        .Preset("default")
        .AutoSize()
        .Middle();
    return power;
}

}  // namespace Scrimlands
