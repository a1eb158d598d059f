#pragma once

#include "foundation/math/Color.h"
#include "framework/app/Manager.h"
#include "framework/app/ui/UIActionManager.h"
#include "framework/app/ui/UIGroup.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {
class Animation;
class Geometry;
class ILocalizationProvider;
class IMaterial;
}  // namespace Pravix

namespace Tolvex {

class PopupHandle;
class RenderTextureScene;

/// An element, given as itself or by its identifier.
struct ElementTarget {
    ElementTarget(UIElement element) : value(element) {}
    ElementTarget(std::string identifier) : value(std::move(identifier)) {}
    ElementTarget(const char* identifier) : value(std::string(identifier)) {}

    std::variant<UIElement, std::string> value;
};

/// Owns the UI core and the full-screen layers that every screen and popup is placed in. From the bottom up: the
/// underlay darkener, main, resource, popup, overlay, the black screen, the loading screen, error.
class UIManager : public Manager {
public:
    static constexpr int VIRTUAL_WIDTH = 1920;
    static constexpr int VIRTUAL_HEIGHT = 1080;
    static const sID<ElementAnimation> ANIMATION_ID_TWEEN_IN;
    static const sID<ElementAnimation> ANIMATION_ID_TWEEN_OUT;
    /// The tint of what lies behind a popup.
    static const Color DARKENING_COLOR;

    explicit UIManager(Ptr<ILocalizationProvider> localizationProvider);

    PravixCore& Core() const { return *m_core; }
    UIRoot& Root() const { return *m_root; }
    UIActionManager& ActionManager() const { return *m_uiActionManager; }

    // Layers
    UIElement MainElement() const { return m_mainElement; }
    UIElement ResourceElement() const { return m_resourceElement; }
    UIElement PopupElement() const { return m_popupElement; }
    UIElement OverlayElement() const { return m_overlayElement; }
    UIElement ErrorElement() const { return m_errorElement; }
    UIElement LoadingScreenElement() const { return m_loadingScreenElement; }
    UIElement GetGroupElement(UIGroup group) const;
    /// Of every layer but the underlay darkener and the black screen. A main layer that a popup has taken away stays
    /// away when the rest is shown again.
    void SetVisibility(bool visible);
    void ToggleVisibility() { SetVisibility(!m_visible); }
    bool Visible() const { return m_visible; }
    /// A popup that shows a picture of the screen in place of it takes the main layer away while it is open, and gives
    /// it back: so that the screen beneath cannot be pressed around the popup.
    void SetMainLayerCovered(bool covered);
    /// The virtual resolution, turned with the screen.
    float GetVirtualWidth() const;
    float GetVirtualHeight() const;

    /// Once in each simulation step.
    void UpdateInputs();
    /// Once in each frame.
    void UpdateUI();
    /// Lays the UI out as it stands, without moving its animations on: for a change that must show within this frame.
    void LayOutUI();
    /// Tells the UI the render pipeline's scale.
    void UpdateRenderScales(float scale);

    // The actions that no layout handles: see `UIActionManager`.
    UIActionManager::Registration AddActionListener(UIActionManager::Listener listener);
    UIActionManager::Registration AddActionListener(std::string actionKey, UIActionManager::Listener listener);
    UIActionManager::Registration AddPayloadActionListener(std::string actionKey,
                                                           UIActionManager::PayloadListener listener);
    void RemoveActionListener(const UIActionManager::Registration& registration);

    // Counted darkening, of the main and resource layers and of the world behind the UI.
    void AddMainElementDarkening();
    void RemoveMainElementDarkening();
    void AddUnderlayElementDarkening();
    void RemoveUnderlayElementDarkening();

    // The black screen, which takes the pointer while it shows. A fade lasts a second.
    void BlackScreenTweenIn(Action callback = {});
    void BlackScreenTweenOut(Action callback = {});
    void BlackScreenImmediatelyIn() { SetBlackScreen(true); }
    void BlackScreenImmediatelyOut() { SetBlackScreen(false); }
    /// Whether the black screen is up, fading or not.
    bool IsBlackScreenShown() const { return m_blackScreenElement.IsActive(); }
    /// Whether it hides what lies under it: up, or fading in. As it fades out, what shows through is live.
    bool IsBlackScreenCovering() const { return IsBlackScreenShown() && m_blackScreenElement.ConsumePointer(); }
    /// Runs `capture`, which draws a picture of the screen, against the UI as it stands at this moment but for the
    /// black screen and the loading screen, which cover the screen for a while: a picture taken during a fade or a load
    /// is of what they uncover, and they go on over it. The overlay is left out as well: a hint or a flying reward on
    /// it goes on over the picture, where a copy kept in the picture would stand still beneath it.
    void CaptureBeneathCovers(const Action& capture);

    // Materials of whole subtrees. What is not found is passed over.
    void SetGrayscaleMaterialToElement(const ElementTarget& target) const;
    void SetGrayscaleMaterialToElements(std::string_view tag) const;
    void SetNormalMaterialToElement(const ElementTarget& target) const;
    void SetNormalMaterialToElements(std::string_view tag) const;
    static void SetMaterialToHierarchy(UIElement element, const Ptr<IMaterial>& material);

    // Each is false when there is no such element, or it has no such animation.
    bool TryToPlayAnimation(const ElementTarget& target, sID<ElementAnimation> animationId, Action callback = {}) const;
    bool TryToTweenIn(const ElementTarget& target, Action callback = {}) const;
    bool TryToTweenOut(const ElementTarget& target, Action callback = {}) const;
    bool TryToHide(const ElementTarget& target) const;
    bool TryToShow(const ElementTarget& target) const;
    bool TryToSetInteractibility(const ElementTarget& target, bool interactable) const;
    /// Grey when locked, else white.
    bool TryToSetColor(const ElementTarget& target, bool locked) const;

    // The same for all elements of a tag. Each is false only when the tag has none.
    bool TryToPlayAnimationOnElements(std::string_view tag, sID<ElementAnimation> animationId,
                                      const Action& callback = {}) const;
    bool TryToTweenInElements(std::string_view tag, const Action& callback = {}) const;
    bool TryToTweenOutElements(std::string_view tag, const Action& callback = {}) const;
    bool TryToHideElements(std::string_view tag) const;
    bool TryToShowElements(std::string_view tag) const;
    bool TryToSetInteractibilityToElements(std::string_view tag, bool interactable) const;
    bool TryToSetColorToElements(std::string_view tag, bool disabledColor) const;

    /// A scene with a transparent background, seen by a camera of its own. `size` is in pixels.
    static Ptr<RenderTextureScene> AddRenderTextureScene(float2 size, float3 cameraPosition, quaternion cameraRotation);
    static void DestroyRenderTextureScene(const Ptr<RenderTextureScene>& scene);

protected:
    void OnDispose() override;

private:
    friend class PopupHandle;

    void CreateCore(Ptr<ILocalizationProvider> localizationProvider);
    void CreateLayers();
    UIElement CreateLayer(std::string_view name) const;
    void CreateBlackScreenFades();
    void SetBlackScreen(bool shown);
    void TintScreens(Color color) const;
    void UpdateConfigs() const;
    bool IsLandscape() const;

    UIElement Resolve(const ElementTarget& target) const;
    bool ApplyTo(const ElementTarget& target, const std::function<void(UIElement)>& change) const;
    bool ApplyToTagged(std::string_view tag, const std::function<void(UIElement)>& change) const;

    Ptr<PravixCore> m_core;
    Ptr<UIRoot> m_root;
    float m_renderScale = 0;
    Ptr<UIActionManager> m_uiActionManager;
    Ptr<IMaterial> m_grayscaleMaterial;

    UIElement m_underlayDarkenerElement;
    UIElement m_mainElement;
    UIElement m_resourceElement;
    UIElement m_popupElement;
    UIElement m_overlayElement;
    UIElement m_blackScreenElement;
    UIElement m_loadingScreenElement;
    UIElement m_errorElement;
    bool m_visible = true;
    bool m_mainLayerCovered = false;

    /// So that a restart leaves none of their objects in the scene.
    std::vector<Weak<RenderTextureScene>> m_renderTextureScenes;
    std::vector<Ptr<PopupHandle>> m_popups;
    int m_darkenUnderlayElementCounter = 0;
    int m_darkenMainElementCounter = 0;

    Ptr<Geometry> m_blackScreenGraphics;
    Ptr<Animation> m_blackScreenTweenInAnimation;
    Ptr<Animation> m_blackScreenTweenOutAnimation;
};

}  // namespace Tolvex
