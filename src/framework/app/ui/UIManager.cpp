/*
 * Builds the UI core and its stack of layers, drives the core in each step and frame, and lets the
 * app work on layers, elements, the black screen and render-texture scenes. Construction has a
 * fixed order: the core gives the root, the root carries the layers, and the fades animate the
 * black screen's graphics. OnDispose ends by resetting m_core, which the input, UI and layout
 * updates check first. Element targets go through Resolve and tags through ApplyToTagged, so a
 * name that matches nothing changes nothing.
 */
#include "framework/app/ui/UIManager.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "framework/app/App.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/RenderTextureScene.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/config/ConfigManager.h"
#include "ui/core/engine/EngineCamera.h"
#include "ui/core/engine/EngineMaterial.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/ElementIdentifier.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/layout/Scalers.h"

namespace Tolvex {

using engine::Engine;

// A layout's animation must carry one of these ids for TryToTweenIn or TryToTweenOut to find it.
// The fades of the black screen are created under them too.
const sID<ElementAnimation> UIManager::ANIMATION_ID_TWEEN_IN("tween_in");
const sID<ElementAnimation> UIManager::ANIMATION_ID_TWEEN_OUT("tween_out");
const Color UIManager::DARKENING_COLOR("#333333");

namespace {

constexpr Color UNDERLAY_COLOR("#000000dd");
constexpr Color LOCKED_COLOR("444444");
constexpr float BLACK_SCREEN_FADE_DURATION = 1;
constexpr float INITIAL_RENDER_SCALE = 0.75f;
/// Kept free in landscape at the end of the screen opposite the notch, as a fraction of its width.
constexpr float FAR_SIDE_MARGIN = 0.05f;

/// Only the margin on the notch's side is taken from the device.
Bounds SafeMargins(Bounds device, ScreenOrientation orientation) {
    // With a device margin of 0.04 on the left and 0.03 at the bottom, LANDSCAPE_LEFT gives 0.04
    // left, 0.05 right and 0 at the bottom.
    switch (orientation) {
        case ScreenOrientation::LANDSCAPE_LEFT: return Lrtb(device.left, FAR_SIDE_MARGIN, 0, 0);
        case ScreenOrientation::LANDSCAPE_RIGHT: return Lrtb(FAR_SIDE_MARGIN, device.right, 0, 0);
        case ScreenOrientation::PORTRAIT: return Lrtb(0, 0, device.top, 0);
        case ScreenOrientation::PORTRAIT_UPSIDE_DOWN: return Lrtb(0, 0, 0, device.bottom);
    }
    // Reached for an orientation without a case above, whose margins are passed on unchanged.
    return device;
}

/// The virtual resolution, turned to the screen's shape and grown on one axis to its aspect.
Float2 CanvasSize(Float2 resolution, float aspect) {
    // At an aspect of 0.5, 1920x1080 is turned to 1080x1920. An aspect of exactly 1 swaps nothing.
    const bool disagrees = (aspect < 1 && resolution.x > resolution.y) || (aspect > 1 && resolution.x < resolution.y);
    if (disagrees) std::swap(resolution.x, resolution.y);
    // Both maxima read the same resolution, so at most one axis grows. 1920x1080 at aspect 2 gives
    // max(1920, 2160) by max(1080, 960), which is 2160x1080; at 4:3 it gives 1920x1440.
    return {std::max(resolution.x, aspect * resolution.y), std::max(resolution.y, resolution.x / aspect)};
}

void PublishMargins(ConfigManager& configs, Bounds margins, std::string_view suffix) {
    // The suffix ends the path: "margins" with "_px" gives device.screen.safe_margins_px.
    const auto path = [&](std::string_view name) { return fmt::format("device.screen.safe_{}{}", name, suffix); };
    configs.SetBounds(path("margins"), margins);
    configs.SetFloat(path("margin_left"), margins.left);
    configs.SetFloat(path("margin_right"), margins.right);
    configs.SetFloat(path("margin_top"), margins.top);
    configs.SetFloat(path("margin_bottom"), margins.bottom);
}

}  // namespace

// Life

UIManager::UIManager(Ptr<ILocalizationProvider> localizationProvider)
    : m_grayscaleMaterial(New<EngineMaterial>("Pravix/UI-GrayScale-SDF")) {
    CreateCore(std::move(localizationProvider));
    CreateLayers();
    CreateBlackScreenFades();
    m_core->UI().OnConfigsUpdated.Add(this, &UIManager::UpdateConfigs);
    // Called once directly, so that the margins are published without waiting for the first
    // OnConfigsUpdated.
    UpdateConfigs();

    engine::RenderPipeline& pipeline = Engine::Current().Graphics().Pipeline();
    pipeline.SetRenderScale(INITIAL_RENDER_SCALE);
    // The scale is read back from the pipeline, so the UI is told what the pipeline holds and not
    // what was asked of it.
    UpdateRenderScales(pipeline.RenderScale());
}

void UIManager::CreateCore(Ptr<ILocalizationProvider> localizationProvider) {
    PravixBuilder builder = PravixBuilder::ForEngine();
    builder.name = "Game";
    builder.defaultTextureAtlasSettings = TextureAtlasSettings::Default4096;
    builder.localizationProvider = std::move(localizationProvider);
    builder.simulateMouseAsTouch = true;
    m_core = builder.Build();
    m_core->Use();

    m_uiActionManager = New<UIActionManager>(*m_core);
    m_root = m_core->UI().CreateRoot(Ptr<ICamera>(New<EngineCamera>(Engine::Current().Graphics().MainCamera())));
}

void UIManager::OnDispose() {
    // Marks the popups destroyed without running Destroy() or their close callbacks. The list is
    // swapped out first, so m_popups is already empty while the loop runs.
    for (const Ptr<PopupHandle>& popup : std::exchange(m_popups, {})) popup->m_isDestroyed = true;
    for (const Weak<RenderTextureScene>& scene : std::exchange(m_renderTextureScenes, {})) TryToDestroy(scene);
    std::exchange(m_grayscaleMaterial, nullptr)->Unload();
    // Has to come before the core is destroyed and reset, because the event is reached through it.
    m_core->UI().OnConfigsUpdated.Remove(this);
    m_core->Destroy();
    m_core.Reset();
}

void UIManager::UpdateInputs() {
    // The engine's input is brought up to date before the core's update, and also when the core is
    // gone.
    Engine::Current().Input().Update();
    if (m_core) m_core->Update();
}

void UIManager::UpdateUI() {
    if (!m_core) return;
    // Animations move on before the layout, so the layout of this frame already has the values
    // they set.
    m_core->UpdateAnimations();
    m_core->UpdateUI();
}

void UIManager::LayOutUI() {
    if (m_core) m_core->UpdateUI();
}

void UIManager::UpdateRenderScales(float scale) {
    // m_renderScale starts at 0, so the first real scale reaches the renderer. After that, an
    // unchanged scale is not sent again.
    if (std::exchange(m_renderScale, scale) != scale) m_root->Renderer()->SetRenderScale(scale);
}

// Layers

void UIManager::CreateLayers() {
    // No depth is given to any layer, so the order of these calls is what stacks them, the lowest
    // first. Moving a line changes what covers what.
    m_underlayDarkenerElement = CreateLayer("underlay darkener");
    m_mainElement = CreateLayer("main");
    m_resourceElement = CreateLayer("resource");
    m_popupElement = CreateLayer("popup");
    m_overlayElement = CreateLayer("overlay");
    m_blackScreenElement = CreateLayer("black screen");
    m_loadingScreenElement = CreateLayer("loading screen");
    m_errorElement = CreateLayer("error");

    m_underlayDarkenerElement.SetActivity(false);
    Image& darkener = m_underlayDarkenerElement.CreateGraphics<Image>();
    darkener.SetFrame("default");
    darkener.SetMode(Image::Mode::STRETCH);
    darkener.SetColor(UNDERLAY_COLOR);

    m_blackScreenElement.SetConsumePointer(true);
    m_blackScreenElement.SetActivity(false);
    m_blackScreenElement.CreateController<ElementIdentifier>("black_screen");
    // The alpha of 0 fits the inactive layer. The graphics are kept in a member because the fades
    // and SetBlackScreen write their color directly.
    m_blackScreenGraphics = &m_blackScreenElement.CreateGraphics<Geometry>(Color(Color::Black, 0));
}

UIElement UIManager::CreateLayer(std::string_view name) const {
    const UIElement layer = UIElement::Create(*m_root, Fill(), Fill(),
                                              VirtualResolution(VIRTUAL_WIDTH, VIRTUAL_HEIGHT).DetectOrientation(true));
    layer.SetName(name);
    return layer;
}

UIElement UIManager::GetGroupElement(UIGroup group) const {
    switch (group) {
        case UIGroup::MAIN: return m_mainElement;
        case UIGroup::RESOURCE: return m_resourceElement;
        case UIGroup::POPUP: return m_popupElement;
        case UIGroup::OVERLAY: return m_overlayElement;
        case UIGroup::ERROR: return m_errorElement;
    }
    // Each group has a case above, so only a number cast to UIGroup gets here.
    throw NotSupportedError(
        fmt::format("GetGroupElement does not have implementation for group: {}", static_cast<int>(group)));
}

void UIManager::SetVisibility(bool visible) {
    for (const UIElement layer :
         {m_mainElement, m_errorElement, m_overlayElement, m_popupElement, m_resourceElement, m_loadingScreenElement}) {
        layer.SetActivity(visible && !(layer == m_mainElement && m_mainLayerCovered));
    }
    m_visible = visible;
}

void UIManager::SetMainLayerCovered(bool covered) {
    m_mainLayerCovered = covered;
    // The flag is kept even while the UI is hidden, and SetVisibility reads it. So the two calls
    // may come in either order: the main layer is active just when the UI is visible and no popup
    // covers it.
    m_mainElement.SetActivity(m_visible && !covered);
}

bool UIManager::IsLandscape() const {
    const ScreenOrientation orientation = m_core->ScreenOrientation();
    return orientation == ScreenOrientation::LANDSCAPE_LEFT || orientation == ScreenOrientation::LANDSCAPE_RIGHT;
}

float UIManager::GetVirtualWidth() const {
    // 1920 in landscape and 1080 in any other orientation, which counts as portrait.
    return IsLandscape() ? VIRTUAL_WIDTH : VIRTUAL_HEIGHT;
}

float UIManager::GetVirtualHeight() const {
    return IsLandscape() ? VIRTUAL_HEIGHT : VIRTUAL_WIDTH;
}

void UIManager::UpdateConfigs() const {
    const Bounds margins = SafeMargins(m_core->Device().ScreenSafeMargin(), m_core->ScreenOrientation());
    const Float2 screen = m_core->ScreenResolution();
    const Float2 canvas = CanvasSize({GetVirtualWidth(), GetVirtualHeight()}, screen.x / screen.y);
    PublishMargins(m_core->Configs(), margins, "");
    // The margins are fractions, so they are scaled to units of the virtual canvas, not of the
    // device's screen. On a 2400x1200 screen in landscape the canvas is 2160x1080, and the free
    // margin of 0.05 becomes 108.
    PublishMargins(m_core->Configs(), margins * canvas, "_px");
}

// Action listeners

UIActionManager::Registration UIManager::AddActionListener(UIActionManager::Listener listener) {
    // Without a key the listener hears every action raised without a payload, but none of those
    // raised with one.
    return m_uiActionManager->Listen(std::nullopt, std::move(listener));
}

UIActionManager::Registration UIManager::AddActionListener(std::string actionKey, UIActionManager::Listener listener) {
    return m_uiActionManager->Listen(std::move(actionKey), std::move(listener));
}

UIActionManager::Registration UIManager::AddPayloadActionListener(std::string actionKey,
                                                                  UIActionManager::PayloadListener listener) {
    return m_uiActionManager->ListenWithPayload(std::move(actionKey), std::move(listener));
}

void UIManager::RemoveActionListener(const UIActionManager::Registration& registration) {
    m_uiActionManager->StopListening(registration);
}

// Darkening

void UIManager::AddMainElementDarkening() {
    // Only the step from 0 to 1 tints. With two popups open the counter is 2; closing one leaves 1
    // and the tint, and closing the other brings back white.
    if (m_darkenMainElementCounter++ == 0) TintScreens(DARKENING_COLOR);
}

void UIManager::RemoveMainElementDarkening() {
    // The test for more than 0 makes an unmatched call do nothing. A negative counter would keep
    // the next AddMainElementDarkening from tinting.
    if (m_darkenMainElementCounter > 0 && --m_darkenMainElementCounter == 0) TintScreens(Color::White);
}

void UIManager::AddUnderlayElementDarkening() {
    if (m_darkenUnderlayElementCounter++ == 0) m_underlayDarkenerElement.SetActivity(true);
}

void UIManager::RemoveUnderlayElementDarkening() {
    if (m_darkenUnderlayElementCounter > 0 && --m_darkenUnderlayElementCounter == 0) {
        m_underlayDarkenerElement.SetActivity(false);
    }
}

void UIManager::TintScreens(Color color) const {
    m_mainElement.SetColor(color);
    m_resourceElement.SetColor(color);
}

// The black screen

void UIManager::CreateBlackScreenFades() {
    m_blackScreenTweenInAnimation = &m_blackScreenElement.CreateAnimation(ANIMATION_ID_TWEEN_IN).Animation();
    m_blackScreenTweenOutAnimation = &m_blackScreenElement.CreateAnimation(ANIMATION_ID_TWEEN_OUT).Animation();
    // One driver serves both fades. It reads and writes the alpha alone, so the color stays black.
    const Ptr<Driver<float>> alpha = New<FloatDriver>(Bind(m_blackScreenGraphics, &Geometry::SetColorA),
                                                      Bind(m_blackScreenGraphics, &Geometry::GetColorA));

    const auto addFade = [&](Animation& fade, Animation& opposite, float from, float to) {
        // Runs at the start of each fade. The layer is switched on here because a finished
        // fade-out or SetBlackScreen(false) leaves it inactive. `covers` is true for the fade to 1
        // and false for the fade to 0.
        fade.AddActionCall(Bind(&opposite, [&opposite, screen = m_blackScreenElement, covers = to > from] {
            opposite.Pause();
            screen.SetActivity(true);
            // A fade-out uncovers a screen that is already live: a tap on what shows through is the player's.
            screen.SetConsumePointer(covers);
        }));
        // A fade starts from its fixed value, not from the present alpha: a fade-out asked for
        // halfway through a fade-in first jumps to 1.
        fade.AddSet(alpha, from);
        fade.AddTween(0, BLACK_SCREEN_FADE_DURATION, alpha, to);
    };
    addFade(*m_blackScreenTweenInAnimation, *m_blackScreenTweenOutAnimation, 0, 1);
    addFade(*m_blackScreenTweenOutAnimation, *m_blackScreenTweenInAnimation, 1, 0);
    // Added to the fade-out alone, after its tween. Without it the fully transparent layer would
    // stay active, and IsBlackScreenShown() would go on being true.
    m_blackScreenTweenOutAnimation->AddActionCall(Bind(this, [this] { m_blackScreenElement.SetActivity(false); }));
}

// Each pauses the other fade at once: were both asked for in one frame, the earlier would otherwise pause the later.
void UIManager::BlackScreenTweenIn(Action callback) {
    m_blackScreenTweenOutAnimation->Pause();
    m_blackScreenTweenInAnimation->Replay(std::move(callback));
}

void UIManager::BlackScreenTweenOut(Action callback) {
    m_blackScreenTweenInAnimation->Pause();
    m_blackScreenTweenOutAnimation->Replay(std::move(callback));
}

void UIManager::SetBlackScreen(bool shown) {
    // Both fades are stopped first, as a running one would go on writing its alpha over the color
    // set below.
    m_blackScreenTweenInAnimation->Pause();
    m_blackScreenTweenOutAnimation->Pause();
    m_blackScreenGraphics->SetColor(Color(Color::Black, shown ? 1 : 0));
    // Takes back what a fade-out has set to false. IsBlackScreenCovering() reads this flag, so a
    // screen shown at once must have it on.
    m_blackScreenElement.SetConsumePointer(true);
    m_blackScreenElement.SetActivity(shown);
}

// The draw calls are built when the UI is laid out, so the layout is brought up to date on either side of the capture.
void UIManager::CaptureBeneathCovers(const Action& capture) {
    // Each layer's own state is remembered, because some may be off already: switching all three
    // on afterwards would bring up a black screen that nobody asked for.
    const bool overlayShown = m_overlayElement.Activity();
    const bool blackShown = m_blackScreenElement.Activity();
    const bool loadingShown = m_loadingScreenElement.Activity();
    m_overlayElement.SetActivity(false);
    m_blackScreenElement.SetActivity(false);
    m_loadingScreenElement.SetActivity(false);
    LayOutUI();
    // Has to draw before it returns. Work that it puts off would find the covers back in place.
    capture();
    m_overlayElement.SetActivity(overlayShown);
    m_blackScreenElement.SetActivity(blackShown);
    m_loadingScreenElement.SetActivity(loadingShown);
    LayOutUI();
}

// Elements by identifier and tag

UIElement UIManager::Resolve(const ElementTarget& target) const {
    const auto* identifier = std::get_if<std::string>(&target.value);
    // An identifier is looked up anew at each call. The result may be empty, for an unknown
    // identifier or an empty element, so callers test it before use.
    return identifier ? m_core->UI().FindElement(*identifier) : std::get<UIElement>(target.value);
}

bool UIManager::ApplyTo(const ElementTarget& target, const std::function<void(UIElement)>& change) const {
    const UIElement element = Resolve(target);
    if (!element) return false;
    change(element);
    return true;
}

bool UIManager::ApplyToTagged(std::string_view tag, const std::function<void(UIElement)>& change) const {
    const std::vector<UIElement> elements = m_core->UI().FindElements(tag);
    for (const UIElement element : elements) ApplyTo(element, change);
    // Tells whether the tag matched, not whether the changes took effect: with two tagged elements
    // that both lack the animation asked for, the result is still true.
    return !elements.empty();
}

void UIManager::SetMaterialToHierarchy(UIElement element, const Ptr<IMaterial>& material) {
    // Lets the callers pass on what Resolve gives without a test of their own.
    if (!element) return;
    for (Graphics* graphics : element.Graphics()) graphics->SetCustomMaterial(material);
    for (const UIElement child : element.Children()) SetMaterialToHierarchy(child, material);
}

void UIManager::SetGrayscaleMaterialToElement(const ElementTarget& target) const {
    SetMaterialToHierarchy(Resolve(target), m_grayscaleMaterial);
}

void UIManager::SetGrayscaleMaterialToElements(std::string_view tag) const {
    // The subtree of each tagged element is walked, so a tagged element inside another one is set
    // twice, to the same material.
    ApplyToTagged(tag, [&](UIElement element) { SetGrayscaleMaterialToElement(element); });
}

void UIManager::SetNormalMaterialToElement(const ElementTarget& target) const {
    SetMaterialToHierarchy(Resolve(target), nullptr);
}

void UIManager::SetNormalMaterialToElements(std::string_view tag) const {
    ApplyToTagged(tag, [&](UIElement element) { SetNormalMaterialToElement(element); });
}

bool UIManager::TryToPlayAnimation(const ElementTarget& target, sID<ElementAnimation> animationId,
                                   Action callback) const {
    const UIElement element = Resolve(target);
    const ElementAnimation* animation = element ? element.FindAnimation(animationId) : nullptr;
    // The callback is dropped here and does not run. A caller that waits for it has to look at the
    // result.
    if (!animation) return false;
    animation->Animation().Replay(std::move(callback));
    return true;
}

bool UIManager::TryToTweenIn(const ElementTarget& target, Action callback) const {
    return TryToPlayAnimation(target, ANIMATION_ID_TWEEN_IN, std::move(callback));
}

bool UIManager::TryToTweenOut(const ElementTarget& target, Action callback) const {
    return TryToPlayAnimation(target, ANIMATION_ID_TWEEN_OUT, std::move(callback));
}

bool UIManager::TryToHide(const ElementTarget& target) const {
    return ApplyTo(target, [](UIElement element) { element.SetActivity(false); });
}

bool UIManager::TryToShow(const ElementTarget& target) const {
    return ApplyTo(target, [](UIElement element) { element.SetActivity(true); });
}

bool UIManager::TryToSetInteractibility(const ElementTarget& target, bool interactable) const {
    return ApplyTo(target, [&](UIElement element) { element.SetInteractability(interactable); });
}

bool UIManager::TryToSetColor(const ElementTarget& target, bool locked) const {
    return ApplyTo(target, [&](UIElement element) { element.SetColor(locked ? LOCKED_COLOR : Color::White); });
}

bool UIManager::TryToPlayAnimationOnElements(std::string_view tag, sID<ElementAnimation> animationId,
                                             const Action& callback) const {
    // Each element that has the animation gets the callback, so it belongs to the single animation
    // and not to the tag: for three such elements it is handed over three times.
    return ApplyToTagged(tag, [&](UIElement element) { TryToPlayAnimation(element, animationId, callback); });
}

bool UIManager::TryToTweenInElements(std::string_view tag, const Action& callback) const {
    return TryToPlayAnimationOnElements(tag, ANIMATION_ID_TWEEN_IN, callback);
}

bool UIManager::TryToTweenOutElements(std::string_view tag, const Action& callback) const {
    return TryToPlayAnimationOnElements(tag, ANIMATION_ID_TWEEN_OUT, callback);
}

bool UIManager::TryToHideElements(std::string_view tag) const {
    return ApplyToTagged(tag, [&](UIElement element) { TryToHide(element); });
}

bool UIManager::TryToShowElements(std::string_view tag) const {
    return ApplyToTagged(tag, [&](UIElement element) { TryToShow(element); });
}

bool UIManager::TryToSetInteractibilityToElements(std::string_view tag, bool interactable) const {
    return ApplyToTagged(tag, [&](UIElement element) { TryToSetInteractibility(element, interactable); });
}

bool UIManager::TryToSetColorToElements(std::string_view tag, bool disabledColor) const {
    // `disabledColor` is passed on as `locked`: true gives LOCKED_COLOR, false gives white.
    return ApplyToTagged(tag, [&](UIElement element) { TryToSetColor(element, disabledColor); });
}

// Render-texture scenes

Ptr<RenderTextureScene> UIManager::AddRenderTextureScene(float2 size, float3 cameraPosition,
                                                         quaternion cameraRotation) {
    const int2 pixels(size);
    const auto texture =
        New<EngineRenderTexture>(pixels.x, pixels.y, engine::TextureFormat::RGBA32, TextureFilterMode::BILINEAR, false);
    const auto camera = New<engine::Camera>();
    camera->position = cameraPosition;
    camera->rotation = cameraRotation;
    camera->targetTexture = &texture->Texture();
    camera->clear = engine::CameraClear::SOLID_COLOR;
    // Together with the solid clear, this makes the background of the picture transparent.
    camera->backgroundColor = {};
    camera->renderer = engine::CameraRenderer::OFF_SCREEN;

    const auto scene = New<RenderTextureScene>("Rewarding", camera, texture);
    // The method is static, so it reaches the list through the app's own manager.
    auto& scenes = App::UI().m_renderTextureScenes;
    // Entries of scenes that are gone compare equal to null. Dropping them here keeps the list
    // from growing with each scene made.
    std::erase(scenes, nullptr);
    // Converts to a weak entry, so the caller's pointer is what keeps the scene alive. The list
    // only lets OnDispose end scenes that are still there.
    scenes.emplace_back(scene);
    return scene;
}

void UIManager::DestroyRenderTextureScene(const Ptr<RenderTextureScene>& scene) {
    // The entry in m_renderTextureScenes is not touched here; a later AddRenderTextureScene drops
    // it once the scene is gone.
    TryToDestroy(scene);
}

}  // namespace Tolvex
