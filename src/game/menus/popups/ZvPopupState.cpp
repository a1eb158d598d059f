/*
 * Freezes the screen into a picture, lays the popup frame over it, and gives the world back when
 * the popup leaves. Entering captures at full render scale, builds the handle and the frame, and
 * ends in the late hook, whose base clears `m_wait`; from then on updates spend one blur step each
 * until the count runs out. The held picture also marks the popup for others: one that closes
 * above it finds it through `HasBackground` and leaves the world and the main UI off.
 */
#include "game/menus/popups/ZvPopupState.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/utilities/TextureUtils.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

namespace {

/// Sets the render scale and lets the UI's layout follow it at once. The animations are left for the frame's own
/// update: moved on here as well, everything that moves on the screen would jump as the popup opens.
void ApplyRenderScale(float scale) {
    engine::Engine::Current().Graphics().Pipeline().SetRenderScale(scale);
    UIManager& ui = App::UI();
    ui.UpdateRenderScales(engine::Engine::Current().Graphics().Pipeline().RenderScale());
    ui.LayOutUI();
}

/// Whether a popup further down holds the frozen picture, so the world and the main UI must stay off.
bool IsCoveringAnotherPopup(const State& popup) {
    // The search starts at the parent, so the popup's own picture never counts.
    for (const State* below = popup.ParentState(); below; below = below->ParentState()) {
        if (const auto* other = dynamic_cast<const ZvPopupState*>(below); other && other->HasBackground()) return true;
    }
    return false;
}

}  // namespace

ZvPopupState::ZvPopupState(std::optional<std::string> analyticsId) : m_analyticsId(std::move(analyticsId)) {}

ZvPopupState::~ZvPopupState() = default;

void ZvPopupState::OnEnter() {
    State::OnEnter();

    // Read before the switch to 1, so that the last line can put the same scale back.
    const float renderScale = engine::Engine::Current().Graphics().Pipeline().RenderScale();
    ApplyRenderScale(1);  // the picture is taken at full resolution
    m_wait = true;
    CreateBackgroundBlur();
    ApplyRenderScale(renderScale);
}

void ZvPopupState::CreateBackgroundBlur() {
    if (m_renderTexture) {
        CameraManager& camera = App::CameraManager();
        const engine::Camera& lens = camera.Camera();
        // A lens that reports no size still gets a texture of one pixel by one.
        m_bgRenderTexture =
            New<Pravix::EngineRenderTexture>(std::max(lens.PixelWidth(), 1), std::max(lens.PixelHeight(), 1),
                                             engine::TextureFormat::RGBA32, Pravix::TextureFilterMode::BILINEAR, false);
        // The order matters: the overlays go before the capture to stay out of it, and the world
        // and the main layer are turned off only after it, or the picture would come out without
        // them.
        HideOverlays();
        App::UI().CaptureBeneathCovers([&] { camera.TakeScreenshot(m_bgRenderTexture->Texture()); });
        camera.DisableRenderingWorld();
        App::UI().SetMainLayerCovered(true);
        if (m_grayScale) TextureUtils::GrayscaleRenderTexture(m_bgRenderTexture->Texture());
    }

    m_popupHandle = New<Tolvex::PopupHandle>(Tolvex::PopupHandle::Type::FULL_SCREEN,
                                             PopupOptions{.group = UIGroup::POPUP,
                                                          .underlayDarkening = false,
                                                          .tweenIn = false,
                                                          .popupId = GetStateIDForAnalytics()});
    m_popupHandle->SetAllowOutsideClick(false);

    const UIElement container = m_popupHandle->ContainerElement();
    if (m_renderTexture)
        container.CreateGraphics<Pravix::RawImage>().SetTexture(Ptr<Pravix::ITexture>(m_bgRenderTexture));

    m_uia = New<ZVPopupBaseUIA>(container);
    const UIElement frame = m_uia->BaseElement();
    frame.SetConsumePointer(true);
    frame.CreatePointerListener<Pravix::TouchClickListener>(nullptr, Bind(this, &ZvPopupState::onTap), nullptr);

    OnLateOnEnter();
}

void ZvPopupState::OnLateOnEnter() {
    m_wait = false;
}

void ZvPopupState::onTap() {
    if (m_tapToExit) Exit();
}

void ZvPopupState::OnExecute() {
    State::OnExecute();
    if (m_wait || !m_renderTexture || !m_bgRenderTexture) return;
    if (m_bgBlurIterations > 0) {
        // Each step blurs the result of the one before. With the default of 15, the picture
        // softens over 15 updates and then stands still.
        --m_bgBlurIterations;
        TextureUtils::BlurRenderTexture(m_bgRenderTexture->Texture(), BLUR_SIZE, BLUR_PASSES);
    }
}

void ZvPopupState::OnExit() {
    // Read before the base forgets the parent: a popup below that still holds its picture keeps the world off.
    const bool coversAnother = IsCoveringAnotherPopup(*this);
    State::OnExit();

    // A popup that captures nothing has not turned the world off, so it has nothing to restore.
    if (m_renderTexture) ReleaseBackground(!coversAnother);
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    if (m_popupHandle && !m_popupHandle->IsDestroyed()) m_popupHandle->Destroy();
    OnClose.Raise();
}

void ZvPopupState::ReleaseBackground(bool restoreWorld) {
    if (m_bgRenderTexture) {
        // The container's image was handed the same texture, so the picture is unloaded outright
        // and not just let go.
        m_bgRenderTexture->Unload();
        m_bgRenderTexture = nullptr;
    }
    // The popup's own picture is gone in either case; the world and the main UI come back only if
    // no popup below holds one.
    if (!restoreWorld) return;
    App::UI().SetMainLayerCovered(false);
    App::CameraManager().EnableRenderingWorld();
}

void ZvPopupState::HideOverlays() {
    if (PopupManager* popups = App::GetManager<PopupManager>()) popups->HideOverlaysForCapture();
}

}  // namespace Scrimlands
