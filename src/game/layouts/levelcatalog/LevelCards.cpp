/*
 * Builds the level cards and the gallery page that shows them. Both kinds of card go through
 * BuildCard, which a flag and an optional button slot adapt to each. The gallery stacks its
 * sections in one scrolling column, a centred grid for each, and adds them from top to bottom in
 * the order they are read. The grids for tracks and blocks are kept in members, while the home
 * track's card is made on the spot. Cards read their name and key from fields that the base
 * constructor has filled before BuildCard runs.
 */
#include "game/layouts/levelcatalog/LevelCards.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(LevelCardUIA);
REGISTER_LAYOUT(HomeTrackCardUIA);
REGISTER_LAYOUT(LevelGalleryUIA);

namespace {

/// The lettering of the cards and the gallery, as large as its element allows.
TextBuilder GalleryText(ElementBuilder element, Setting<std::string> content, float size) {
    return WithoutSizeLimits(element.Text(content)).Font(FontPaths::INPUT).Size(size);
}

/// A grid of cards, centred, each cell between 300 and 500 wide.
ElementBuilder TrackGrid(ElementBuilder content, std::string_view name) {
    // The grid is as wide as its container and as high as its cells need, so sections below it
    // move down as it grows.
    return content.Child(name, ContainerSize(), ContentSize(),
                         Grid()
                             .Spacing(30, 30)
                             .CellAspectRatio(0.8f)
                             .MinCellSize(300, 0)
                             .MaxCellSize(500, 0)
                             .HorizontalAlignment(Pravix::HorizontalAlignment::CENTER)
                             .Padding(Lbrt(0, 80, 0, 0)));
}

void SectionHeader(ElementBuilder content, std::string_view name, const char* text) {
    GalleryText(content.Child(name, ContainerSize(), FixedSize(70)), text, 80).Bottom();
}

/// A framed "+" that fills its cell.
void NewItemButton(ElementBuilder grid, const char* key) {
    auto button = grid.Child("New Level Button", ContainerSize(), ContainerSize());
    button.Button(key);
    button.Child("Frame", ContainerSize(), ContainerSize()).Image("default").Stretch(6).OnlyEdges();
    // The plus takes 81% of the cell's height and is aligned at 0.56, a little above the middle.
    GalleryText(button.Child("Plus", ContainerSize(), ContainerSize(0.81f).Alignment(0.56f)), "+", 297)
        .Color("AAAAAA")
        .AutoSize()
        .Center()
        .Middle();
}

}  // namespace

void LevelCardBaseUIA::BuildCard(UIElement parent, bool homeTrack, Exposed<Button>* button) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    // The key is bound to m_actionKey, so SetParameterActionKey works on a card that is already
    // built.
    auto tap = base.Button(Use(m_actionKey));
    // A null slot only means that the button is not exposed; the card can still be tapped.
    if (button) tap.As(*button);
    base.Child("Background", ContainerSize(), ContainerSize()).Image("default").Stretch();

    auto content =
        base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL)).Padding(Lbrt(20, 0, 20, 20));
    // The picture takes the height that the name row leaves. In a card 500 high, the top padding
    // of 20 and the row of 90 leave it 390.
    auto thumbnail = content.Child("Thumbnail", ContainerSize(), Fill());
    thumbnail.Image("default").Stretch().Color("333333");
    auto sprite = thumbnail.Child("Sprite", ContainerSize(0.7f), ContainerSize(0.7f));
    sprite.Image("quennick-logo");
    if (!homeTrack) {
        // Hooks for animating the logo; nothing drives them yet.
        sprite.Transform();
        sprite.Get().CreateAnimation();
    }

    auto name = content.Child("Detail", ContainerSize(), FixedSize(90)).Child("Name", ContainerSize(), ContainerSize());
    // The literal is wrapped in Setting so that both arms of the conditional have a common type.
    // On the home track's card m_name is not bound to the text, so setting the name there changes
    // nothing visible.
    auto text = GalleryText(name, homeTrack ? Setting<std::string>("Home Track") : Use(m_name), 64)
                    .Color("000000")
                    .Center()
                    .Middle()
                    .Set(&Text::SetHorizontalOverflow, Text::Overflow::CLIP);
    // A level's name varies in length, so its size adapts; the fixed "Home Track" stays at 64.
    if (!homeTrack) text.AutoSize();
    Initialized(base);
}

LevelCardUIA::LevelCardUIA(UIElement parent, std::string name, std::string actionKey)
    : LevelCardBaseUIA(std::move(name), std::move(actionKey)) {
    // BaseElementController is already constructed when the body runs, so its address can be
    // handed to the base class.
    BuildCard(parent, false, &BaseElementController);
}

HomeTrackCardUIA::HomeTrackCardUIA(UIElement parent, std::string name, std::string actionKey)
    : LevelCardBaseUIA(std::move(name), std::move(actionKey)) {
    BuildCard(parent, true, nullptr);
}

LevelGalleryUIA::LevelGalleryUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    auto scroller = base.Child("Scroller", ContainerSize(), ContainerSize()).Viewport();
    // It opens at its top.
    scroller.Scroller().AlignV(VerticalAlignment::TOP)->SetNormalizedPosition(0, 1);

    // The content's height follows its sections, which is what gives the viewport something to
    // scroll.
    auto content = scroller.Child("Content", ContainerSize(), ContentSize(),
                                  List(Axle::VERTICAL, Alignment::MAX).Spacing(20).Padding(Lbrt(100, 40, 100, 40)));
    auto homeTrack = TrackGrid(content, "Build In Levels 1");
    // The card is built with the grid as its parent and then adopted under its element name. Its
    // "Level Name" is kept but not shown.
    homeTrack.Adopt("New Level Card", New<HomeTrackCardUIA>(homeTrack, "Level Name", "edit_home_track"));

    SectionHeader(content, "Header 1", "Built-in Tracks");
    TrackGrid(content, "Built In Tracks").As(m_builtInTracks);
    SectionHeader(content, "Header", "Saved Tracks");
    // The button is the first child of its grid, ahead of cards that are added later.
    NewItemButton(TrackGrid(content, "Saved Tracks").As(m_savedTracks), "new_track");
    SectionHeader(content, "Header Saved Blocks", "Saved Blocks");
    NewItemButton(TrackGrid(content, "Saved Blocks").As(m_savedBlocks), "new_block");
    Initialized(base);
}

}  // namespace Scrimlands
