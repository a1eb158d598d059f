#include "game/meta/overlay/FloatingInfoUI.h"

#include "framework/app/ui/UIManager.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/FloaterStack.h"
#include "ui/elements/layout/Modifiers.h"

namespace Scrimlands {

FloatingInfoUI::FloatingInfoUI(const std::string& locaId)
    // The hint places itself against its parent's own size; straight on the scaled overlay layer that is the layer's
    // size in pixels read as units, which put it left of and below the middle, over the menu's sport tabs. A holder
    // that the layer lays out gives it the screen in the layer's units.
    : m_holder(UIElement::Create(App::UI().OverlayElement(), ContainerSize(), ContainerSize())),
      m_floatingInfoUIA(New<ZVTextFloatingInfoUIA>(m_holder)) {
    m_holder.SetName(HOLDER_NAME);
    FloaterStack::Join(m_holder);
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
    FloaterStack::PushEarlier(m_holder, {0, root.GetChildAt(0).Height() + STACK_GAP});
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
    const UIElement holder = std::exchange(m_holder, {});
    if (layout && !layout->IsDestroyed()) layout->Destroy();
    if (holder) holder.Destroy();
}

}  // namespace Scrimlands
