#pragma once

#include "game/layouts/editor/EditorLayouts.h"
#include "game/menus/BaseUI.h"

namespace Pravix {
class TouchDragListener;
}

namespace Scrimlands {

/// The brush panel of the track editor: drags on its cross-section size the box brush and place it across the lane,
/// and its buttons pick the layer, snapping, the shape, painting only and the texture. It changes no voxel; it tells
/// of each change through its events, and reads the editor's brush options only to light its buttons.
class BrushControls : public BaseUI<EditorBrushControlUIA> {
public:
    /// A drag moves a value by one per this many units.
    static constexpr float OFFSET_STEP = 5;
    static constexpr float SIZE_STEP = 10;
    static constexpr float DEPTH_STEP = 5;
    /// How far the brush may reach past either edge of the lane.
    static constexpr float MAX_OVERHANG = 9;
    static constexpr int MAX_GROWABLE_SIZE = 18;
    static constexpr int TEXTURE_COUNT = 8;
    static constexpr char BUTTON_COLOR[] = "AAAAAA";
    static constexpr char BUTTON_LIT_COLOR[] = "FFFFFF";

    explicit BrushControls(UIElement _parent);

    /// Names the layer and lights the buttons of the options that are on.
    void SetButtonColors();
    /// What every button of the panel does with its key.
    void handleAction(const std::string& _action);

    void Press(Pravix::TouchDragListener& _listener);
    // The move handlers work from where their finger is now; the delta is not used.
    void OffsetDrag(Float2 _delta);
    void XYDrag(Float2 _delta);
    void ZDrag(Float2 _delta);

    int3 BrushSize() const { return m_brushSize; }
    int BrushOffset() const { return m_brushOffset; }
    float OffsetFar() const { return m_offsetFar; }
    float OffsetNear() const { return m_offsetNear; }
    Float2 TouchOffset() const { return m_touchOffset; }
    EditorBrushControlTextureButtonUIA& LayerButton() const { return *m_layerButton; }
    EditorBrushControlTextureButtonUIA& SnapButton() const { return *m_snapButton; }
    EditorBrushControlTextureButtonUIA& RectButton() const { return *m_rectButton; }
    EditorBrushControlTextureButtonUIA& TexOnlyButton() const { return *m_texOnlyButton; }
    const std::vector<Ptr<EditorBrushControlTextureButtonUIA>>& TextureButtons() const { return m_texButtons; }

    Event<int3> OnBrushSizeChange;
    Event<int> OnBrushOffsetChange;
    Event<int> OnTextureChange;
    Event<> OnBrushLayerChange;
    Event<> OnBrushShapeChange;
    Event<> OnBrushSnapChange;
    Event<> OnAffectTextureOnlyChange;

private:
    Ptr<EditorBrushControlTextureButtonUIA> AddButton(UIElement container, const std::string& action,
                                                      const std::string& text);
    /// Follows drags on the element with `move`; a press anchors them.
    void Listen(UIElement element, Pravix::TouchDragListener* BrushControls::*field,
                void (BrushControls::*move)(Float2));
    /// Where the listener's finger is; none when it has lifted.
    std::optional<Float2> TouchOf(const Pravix::TouchDragListener* listener) const;
    /// Keeps the overhangs in step with the size and the offset.
    void RestoreOverhangs();
    void PushSize();
    void PushDepth();
    void PushOffsets();

    Pravix::TouchDragListener* m_offsetListener = nullptr;
    Pravix::TouchDragListener* m_XYListener = nullptr;
    Pravix::TouchDragListener* m_ZListener = nullptr;
    Float2 m_touchOffset;
    int3 m_brushSize{7, 7, 21};
    int m_brushOffset = 3;
    const int m_laneOffset = 3;
    float m_offsetFar = 0;
    float m_offsetNear = 0;
    const float m_laneWidth = 21;
    const float m_topSize = 100;
    const float m_brushSizeExtra = 0;
    Ptr<EditorBrushControlTextureButtonUIA> m_layerButton;
    Ptr<EditorBrushControlTextureButtonUIA> m_snapButton;
    Ptr<EditorBrushControlTextureButtonUIA> m_rectButton;
    Ptr<EditorBrushControlTextureButtonUIA> m_texOnlyButton;
    std::vector<Ptr<EditorBrushControlTextureButtonUIA>> m_texButtons;
};

}  // namespace Scrimlands
