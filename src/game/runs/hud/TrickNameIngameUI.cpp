#include "game/runs/hud/SpotIngameUI.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

const Color COMPLETED_COLOR = "8FFF3F";
constexpr float POP_SCALE = 2;
constexpr float POP_TIME = 0.12f;

}  // namespace

// TrickNameIngameUI

TrickNameIngameUI::TrickNameIngameUI(UIElement parent, const std::string& name, bool gray) : BaseUI(parent) {
    TrickNameIngameUIA& layout = *UIA();
    layout.SetParameterName(name);
    // The name pops and flashes about its own middle, and its box in the combo's row grows with it, so that the row
    // makes room for it as it grows and it never runs over the "+" or the name beside it.
    TransformModifier& transform = layout.Name().CreateModifier<TransformModifier>();
    const UIElement base = layout.BaseElement();
    m_nameScaleDriver = New<Driver<Float2>>(
        [&transform, base](Float2 scale) {
            if (!base) return;
            transform.SetScale(scale);
            if (ContentSize* room = base.GetRulerH<ContentSize>()) room->SetRatio(std::max(scale.x, 1.0f));
        },
        [&transform, base] { return base ? transform.Scale() : Float2(1, 1); });
    if (gray) layout.NameGraphics().SetColor(Color(GRAY));
}

void TrickNameIngameUI::Show() {
    if (!UIA()) return;
    Animation& popIn = UIA()->BaseElement().CreateAnimation().Animation();
    popIn.AddSet(0, m_nameScaleDriver, Float2(POP_SCALE, POP_SCALE));
    popIn.AddTween(0, POP_TIME, m_nameScaleDriver, Float2(1, 1));
    popIn.Play(true);
}

void TrickNameIngameUI::Complete() {
    TrickNameIngameUIA* layout = UIA();
    if (!layout) return;
    const Weak<Text> text(&layout->NameGraphics());
    const auto colour = [text](Color color) {
        return [text, color] {
            if (Text* graphics = text.Get()) graphics->SetColor(color);
        };
    };
    Animation& flash = layout->BaseElement().CreateAnimation().Animation();
    flash.AddTween(1, 0.06f, m_nameScaleDriver, Float2(1.8f, 1.8f), Ease::IN_SINE);
    flash.AddActionCall(1, colour(COMPLETED_COLOR));
    flash.AddTween(1, 0.18f, m_nameScaleDriver, Float2(1, 1));
    flash.AddActionCall(1, colour(Color(GRAY)));
    flash.Play(true);
}

}  // namespace Scrimlands
