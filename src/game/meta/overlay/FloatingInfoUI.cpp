#include "game/meta/overlay/FloatingInfoUI.h"

#include "framework/app/ui/UIManager.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/Modifiers.h"

namespace Scrimlands {

FloatingInfoUI::FloatingInfoUI(const std::string& locaId)
    : m_floatingInfoUIA(New<ZVTextFloatingInfoUIA>(App::UI().OverlayElement())) {
    m_floatingInfoUIA->SetParameterTextLocaId(locaId);
    // At the layout's own 22 the hint that explains a held-back press passed unseen over the moving scene.
    m_floatingInfoUIA->SetParameterTextFontSize(TEXT_SIZE);
    const UIElement root = m_floatingInfoUIA->BaseElement();
    auto& modifier = root.CreateModifier<TransformModifier>();
    Animation& animation = root.CreateAnimation().Animation();
    animation.AddTween(0, DURATION, CreateOffsetDriver(modifier), Float2(0, 0), Float2(0, RISE), Ease::OUT_CUBIC);
    animation.AddTween01(1, DURATION, Bind(this, &FloatingInfoUI::OnProgress));
    animation.Play(Bind(this, &FloatingInfoUI::OnCompleted));
    root.Own(Ptr<Object>(this));
}

FloatingInfoUI::~FloatingInfoUI() = default;

float FloatingInfoUI::AlphaAt(float progress) {
    return progress <= 0.5f ? 1 : 1 - (progress - 0.5f) * 2;
}

void FloatingInfoUI::OnProgress(float progress) {
    if (m_floatingInfoUIA) m_floatingInfoUIA->SetParameterTextFadeColor(Color(Color::White, AlphaAt(progress)));
}

void FloatingInfoUI::OnCompleted() {
    const Ptr<ZVTextFloatingInfoUIA> layout = std::move(m_floatingInfoUIA);
    if (layout && !layout->IsDestroyed()) layout->Destroy();
}

}  // namespace Scrimlands
