/*
 * Builds two trick floaters and the combo panel from shared text helpers. FloaterText sets the
 * common face and gradient, ScoreText, TrickName and LayeredMultiplier refine it, and the
 * constructors and ComboPanel place the results. The panel's constructor is a template over its
 * settings record, instantiated here for two records.
 */
#include "game/layouts/run/ComboFloaters.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

constexpr float FLOATER_HEIGHT = 90;
constexpr float NAME_SHEAR = 10;
constexpr float COMBO_SHEAR = 12;

/// The floaters' lettering: the digital face with a warm gradient.
TextBuilder FloaterText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(content).Font(FontPaths::INPUT).Gradient("FF9E1B", "FFF1A8", Axle::VERTICAL).UseGradient();
}

TextBuilder ScoreText(ElementBuilder element, Setting<std::string> content) {
    return FloaterText(element, content)
        .Size(80)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayColor("000000B0")
        .UnderlaySoftness(0.4f);
}

/// The sheared trick name in the lower part of a floater.
void TrickName(ElementBuilder base, Setting<std::string> name) {
    auto element =
        base.Child("Trick Name", GraphicsSize(), ContainerSize(0.46f).PivotAndAlignment(0)).Interactable(false);
    // The Gradient call below replaces the warm colours from FloaterText, which has already
    // switched the gradient on.
    FloaterText(element, name)
        .Gradient("FFFFFF", "D8ECFF", Axle::VERTICAL)
        .Center()
        .Middle()
        .Uppercase()
        .Underlay()
        .UnderlayColor("000000B0");
    element.Shear(NAME_SHEAR, 0);
}

/// A multiplier of two layers: a heavy one with a wide outline under a light one with a thin outline.
void LayeredMultiplier(ElementBuilder element, Setting<std::string> multiplier) {
    // Both layers take the same setting and the same size and alignment. If these differed, the
    // light letters would no longer sit on their heavy outline.
    FloaterText(element, multiplier)
        .Size(60)
        .Weight(0.4f)
        .Bottom()
        .Center()
        .Gradient("B33A00", "FF7A1A", Axle::VERTICAL)
        .OutlineWidth(0.3f)
        .OutlineColor("2A0E00");
    FloaterText(element, multiplier).Size(60).Bottom().Center().OutlineWidth(0.08f).OutlineColor("6A1B00");
    element.Transform().Scale(1.2f, 1.2f);
}

/// The floater's root, raised and pushed left of the point that it follows.
ElementBuilder FloaterBase(ElementBuilder base, Exposed<TransformModifier>& modifier) {
    base.Interactable(false).Transform().Offset(-121, 173).As(modifier);
    return base;
}

void ComboPanel(ElementBuilder base, Setting<std::string> score, Setting<std::string> listing,
                Setting<std::string> multiplier) {
    auto row = base.Child("Score", ContainerSize(), FixedSize(70), List().Alignment(Alignment::CENTER).Spacing(40));
    row.Shear(COMBO_SHEAR, 0);
    FloaterText(row.Child("Score", GraphicsSize(), FixedSize(80).PivotAndAlignment(1)), score)
        .Size(80)
        .Center()
        .Middle()
        .DigitMonospace(0.6f);
    LayeredMultiplier(row.Child("Multiplier 1", GraphicsSize(), GraphicsSize().PivotAndAlignment(0)), multiplier);
    FloaterText(base.Child("Trick Listing"), listing)
        .Gradient("FFFFFF", "D8ECFF", Axle::VERTICAL)
        .Size(30)
        .Center()
        .Wrap();
}

}  // namespace

REGISTER_LAYOUT(FlipFloaterUIA);

FlipFloaterUIA::FlipFloaterUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // A pivot of -0.68 lies outside the box. With a width of 3 x 90 = 270 it puts the left edge
    // 183.6 to the right of the anchor point, and the -121 in FloaterBase brings that back to
    // 62.6.
    auto base = FloaterBase(Base(parent, AspectRatio(3).Pivot(-0.68f), FixedSize(FLOATER_HEIGHT)), BaseElementModifier);
    auto scores =
        base.Child("Score and multiplier", ContainerSize(), ContainerSize(0.7f).PivotAndAlignment(1).Offset(4));
    // Pivot 1 with alignment -0.4 hangs the multiplier by its top edge below the scores' box: the
    // box is 0.7 x 90 = 63 high, so that edge lies 25.2 under its bottom.
    LayeredMultiplier(scores.Child("Multiplier", GraphicsSize(), GraphicsSize().Pivot(1).Alignment(-0.4f)),
                      Use(p.m_multiplier));
    ScoreText(scores.Child("Score", GraphicsSize(), ContainerSize()), Use(p.m_score));
    TrickName(base, Use(p.m_trickName));
    Initialized(base);
}

REGISTER_LAYOUT(TrickFloaterOldUIA);

TrickFloaterOldUIA::TrickFloaterOldUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = FloaterBase(Base(parent, AspectRatio(3), FixedSize(FLOATER_HEIGHT)), BaseElementModifier);
    ScoreText(base.Child("Score", GraphicsSize(), ContainerSize(0.7f).PivotAndAlignment(1)), Use(p.m_score));
    TrickName(base, Use(p.m_trickName));
    // Pivot 1 with alignment -0.1 sets the picture beside the floater: its right edge lies 0.1 x
    // 270 = 27 to the left of the floater's left edge.
    base.Child("Image", ContainerSize(0.7f), AspectRatio().Pivot(1).Alignment(-0.1f))
        .DebugDraw()
        .Active(Use(p.m_showImage))
        .Image(Use(p.m_trickImage))
        .Color(Use(p.m_imageColor));
    Initialized(base);
}

template <class Record>
ComboScorePanel<Record>::ComboScorePanel(UIElement parent, Record params)
    : ParameterizedAssembly<Record>(std::move(params)) {
    // The base class depends on Record, so its members are found only through this->; a bare
    // m_parameters would not compile.
    auto& p = this->m_parameters;
    auto base = this->Base(parent, FixedSize(400), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX));
    ComboPanel(base, Use(p.m_tempScore), Use(p.m_trickListing), Use(p.m_multiplier));
    this->Initialized(base);
}

// The header declares these two instantiations extern, so the constructor's code comes from here.
// A further record needs a line in both places, and this one must stay below the constructor's
// definition.
template class ComboScorePanel<TrickComboScoreParams>;
template class ComboScorePanel<TempScoreParams>;

REGISTER_LAYOUT(TrickComboScoreUIA);
REGISTER_LAYOUT(TempScoreUIA);

}  // namespace Scrimlands
