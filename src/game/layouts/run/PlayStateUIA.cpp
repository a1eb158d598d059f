/*
 * Builds the overlay and keeps its two texts up to date. The constructor stores the starting
 * values, builds the arrows, the spot with its header, and the back button, and binds the two
 * header texts to handles. After that a setter changes the stored value and the text on screen
 * together, because these texts are not tied to parameters through Use as in the parameterized
 * layouts.
 */
#include "game/layouts/run/PlayStateUIA.h"

#include "game/layouts/buttons/PrototypeButtonUIA.h"

namespace Scrimlands {

namespace {

constexpr char DEBUG_FONT[] = "ChakraPetch-Bold SDF";

// Answers the text builder so that the caller can still add colour and alignment; the arrows
// centre their glyph, the header texts go left and right.
TextBuilder DebugText(ElementBuilder element, Setting<std::string> content, float size) {
    return element.Text(content).Font(DEBUG_FONT).Size(size).Middle().UnderlayOffset(0, -0.03f).UnderlayWeight(0.1f);
}

// The offset moves the button along the horizontal axis, so -750 and 750 place the two arrows as
// mirror images. The key is what the button is registered with, for example "next_spot".
void Arrow(ElementBuilder area, std::string_view name, const char* glyph, float offset, const char* key) {
    auto button = area.Child(name, FixedSize(200).Offset(offset), FixedSize(300));
    button.Button(key);
    DebugText(button.Child("Icon"), glyph, 246).Center();
}

}  // namespace

REGISTER_LAYOUT(PlayStateUIA, "4g80z_s690eZ1c7");

// Both strings are moved into the members before the body runs, so the body must read the members;
// the arguments no longer hold the values.
PlayStateUIA::PlayStateUIA(UIElement parent, std::string spotNumber, std::string spotAffinity)
    : m_parameterSpotNumber(std::move(spotNumber)), m_parameterSpotAffinity(std::move(spotAffinity)) {
    auto base = Base(parent);
    auto container = base.Child("Container").Padding(20);
    auto middle = container.Child("Middle Area");
    Arrow(middle, "Previous Spot Button", "<", -750, "previous_spot");
    Arrow(middle, "Next Spot Button", ">", 750, "next_spot");
    auto spot = middle.Child("Spot", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(20));
    spot.Child("Trick Slots", ContainerSize(), FixedSize(300), List().Alignment(Alignment::CENTER).Spacing(20))
        .As(m_trickSlots);
    auto header = spot.Child("Header", FixedSize(800), FixedSize(80).PivotAndAlignment(1)).Padding(Lbrt(20, 0, 20, 0));
    header.Image("default").Stretch();
    DebugText(header.Child("Spot Affinity"), m_parameterSpotAffinity, 100)
        .Color("000000")
        .Left()
        .As(p_spotAffinityGraphics);
    DebugText(header.Child("Spot Number"), m_parameterSpotNumber, 100).Color("000000").Right().As(p_spotNumberGraphics);

    auto top = container.Child("Top Row", ContainerSize(), FixedSize().PivotAndAlignment(1),
                               List().Alignment(Alignment::CENTER).Spacing(15));
    // The back button is created first, gets its text and key through its setters, and is then
    // adopted into the row under its name.
    auto back = New<PrototypeButtonUIA>(top);
    back->SetParameterText("Back");
    back->SetParameterActionKey("back");
    top.Adopt("Back Button", back);
    top.Child("Fill", Fill(), ContainerSize());
    Initialized(base);
}

// Writes both places, since the getter reads the member while the screen shows the text. It needs
// the handle that the constructor binds.
void PlayStateUIA::SetParameterSpotNumber(const std::string& value) {
    m_parameterSpotNumber = value;
    p_spotNumberGraphics().SetDefaultContent(value);
}

void PlayStateUIA::SetParameterSpotAffinity(const std::string& value) {
    m_parameterSpotAffinity = value;
    p_spotAffinityGraphics().SetDefaultContent(value);
}

}  // namespace Scrimlands
