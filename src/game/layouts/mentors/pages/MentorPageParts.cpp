/*
 * Builds the small pieces that the mentor card, page and path item share, adding each to an
 * element the caller passes in. The builder comes back, so the caller can go on to bind visibility
 * or expose the part.
 */
#include "game/layouts/mentors/pages/MentorPageParts.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

ElementBuilder CaptionedTile(ElementBuilder row, std::string_view name, const char* caption, Color captionColor) {
    auto tile = row.Child(name, ContainerSize().MaxSize(100), ContainerSize(),
                          List(Axle::VERTICAL, Alignment::CENTER).Spacing(4));
    // The caption goes in first, so whatever the caller adds to the returned tile follows it in
    // the list.
    auto text = HeadingText(tile.Child("Text", ContainerSize(), ContainerSize().MaxSize(24)), caption);
    text.Color(captionColor).AutoSize().Center().Uppercase();
    return tile;
}

ElementBuilder LockTile(ElementBuilder row) {
    auto tile = CaptionedTile(row, "LockElement", "locked", "CECECE").Padding(8);
    FlatFill(tile).Color("000000");
    tile.Child("LockGraphic", ContainerSize(0.5f), Fill()).Image("lock_icon");
    return tile;
}

PartBuilder<ResourceCostUIA> MentorPrice(ElementBuilder plate) {
    FlatFill(plate.Padding(Lbrt(20, 0, 20, 0))).Color("000000");
    plate.Modifier<ScaleModifier>()->SetScale(0.75f);
    // The amount is a sample; callers expose the returned part to reach it.
    return plate.Nest<ResourceCostUIA>(
        "Resource Cost",
        {.m_resourceIcon = "resource_mentor_points", .m_resourceAmount = "450 / 500", .m_textColor = "FFFFFF"});
}

}  // namespace Scrimlands
