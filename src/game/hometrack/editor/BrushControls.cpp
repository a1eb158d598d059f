/*
 * Turns finger drags and button presses on the brush panel into brush values and events. A press
 * anchors the touch in m_touchOffset; each drag handler then compares the finger with that anchor,
 * changes the size or offset in whole steps, moves the anchor along, pushes the new values to the
 * layout and raises its event. The far and near overhangs are derived from depth and offset, so
 * RestoreOverhangs must follow any change to either before PushOffsets shows them. Button presses
 * all pass through handleAction, which only raises events.
 */
#include "game/hometrack/editor/BrushControls.h"

#include <charconv>

#include "engine/log/Log.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/levels/brushes/VoxelBrush.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

BrushControls::BrushControls(UIElement _parent) : BaseUI(_parent) {
    EditorBrushControlUIA& uia = *UIA();
    const UIElement settings = uia.Settings();
    m_layerButton = AddButton(settings, "action_layer", "Layer\n0");
    m_snapButton = AddButton(settings, "action_snap", "Snap");
    m_rectButton = AddButton(settings, "action_rect", "Rect");
    m_texOnlyButton = AddButton(settings, "action_tex_only", "Tex\nOnly");
    for (int i = 0; i < TEXTURE_COUNT; ++i)
        m_texButtons.push_back(AddButton(uia.Textures(), fmt::format("action_tex_{}", i), fmt::format("Tex{}", i)));
    // Needs every button to exist, as it writes to all of them. It also replaces the layer
    // button's initial text with the current layer.
    SetButtonColors();

    Listen(uia.ZOffset(), &BrushControls::m_offsetListener, &BrushControls::OffsetDrag);
    Listen(uia.XY(), &BrushControls::m_XYListener, &BrushControls::XYDrag);
    Listen(uia.Z(), &BrushControls::m_ZListener, &BrushControls::ZDrag);

    // The overhangs start as zero in the header and must be worked out before PushOffsets at the
    // end sends them to the layout.
    RestoreOverhangs();
    uia.SetParameterLaneOffsetZ(m_topSize);
    uia.SetParameterLaneWidth(m_brushSizeExtra + 10 * m_laneWidth);
    PushSize();
    PushDepth();
    PushOffsets();
}

Ptr<EditorBrushControlTextureButtonUIA> BrushControls::AddButton(UIElement container, const std::string& action,
                                                                 const std::string& text) {
    auto button = New<EditorBrushControlTextureButtonUIA>(
        container, EditorBrushControlTextureButtonParams{
                       .m_buttonText = text, .m_buttonAction = action, .m_buttonColor = BUTTON_COLOR});
    // The key given to the layout is also bound as the argument, so handleAction can tell the
    // buttons apart.
    button->SetAction(action, Bind(this, &BrushControls::handleAction, action));
    return button;
}

void BrushControls::Listen(UIElement element, Pravix::TouchDragListener* BrushControls::*field,
                           void (BrushControls::*move)(Float2)) {
    // The press callback looks the field up when it runs, because the listener it needs is only
    // assigned once this call has returned. Passing a member pointer lets one function set up all
    // three drags.
    this->*field = &element.CreatePointerListener<Pravix::TouchDragListener>(
        Bind(this, [this, field] { Press(*(this->*field)); }), Bind(this, move), Action());
}

std::optional<Float2> BrushControls::TouchOf(const Pravix::TouchDragListener* listener) const {
    if (!listener) return std::nullopt;
    return App::PravixCore()->Inputs().GetTouchPosition(listener->TouchId());
}

void BrushControls::SetButtonColors() {
    const BrushOptions& options = Ecs::GetSingletonData<BrushOptions>();
    const auto lit = [](bool on) { return Color(on ? BUTTON_LIT_COLOR : BUTTON_COLOR); };
    m_layerButton->SetParameterButtonText(fmt::format("Layer\n{}", options.m_layer));
    m_snapButton->SetParameterButtonColor(lit(options.m_interpolateBrush));
    m_rectButton->SetParameterButtonColor(lit(options.m_brushIsRect));
    m_texOnlyButton->SetParameterButtonColor(lit(options.m_affectOnlyTexture));
    // At most one texture button is lit; an index outside the buttons lights none.
    for (int i = 0; i < int(m_texButtons.size()); ++i)
        m_texButtons[size_t(i)]->SetParameterButtonColor(lit(i == options.m_textureIndex));
}

void BrushControls::handleAction(const std::string& _action) {
    if (_action == "action_layer") return OnBrushLayerChange.Raise();
    if (_action == "action_rect") return OnBrushShapeChange.Raise();
    if (_action == "action_snap") return OnBrushSnapChange.Raise();
    if (_action == "action_tex_only") return OnAffectTextureOnlyChange.Raise();
    // The code below takes the last character, which an empty string does not have.
    if (_action.empty()) return;

    // Only the last character is read, so "action_tex_5" gives 5. This holds for texture indices 0
    // to 9; a two-digit index would lose its first digit.
    const std::string_view last(&_action.back(), 1);
    engine::LogInfo(last);
    int texture = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), texture);
    // A key that does not end in a digit is ignored.
    if (error != std::errc()) return;
    engine::LogInfo(std::to_string(texture));
    OnTextureChange.Raise(texture);
}

void BrushControls::Press(Pravix::TouchDragListener& _listener) {
    // Despite its name this is the finger's position, not a distance. One field serves all three
    // drags, each press overwriting it.
    m_touchOffset = TouchOf(&_listener).value_or(Float2(0, 0));
}

void BrushControls::RestoreOverhangs() {
    // Half of what the brush's depth exceeds the lane by, negative when it is shorter. With a lane
    // of 21, a depth of 25 and an offset of 5, spare is 2 and the offset is 2 past the lane's, so
    // the far overhang is 4 and the near one 0.
    const float spare = (m_laneWidth - float(m_brushSize.z)) * -0.5f;
    m_offsetFar = spare + float(m_brushOffset - m_laneOffset);
    m_offsetNear = spare - float(m_brushOffset - m_laneOffset);
}

void BrushControls::OffsetDrag(Float2) {
    const std::optional<Float2> touch = TouchOf(m_offsetListener);
    if (!touch) return;
    // A move 12 units above the anchor takes two steps of 5, so the offset goes from 3 to 5 and
    // the remaining 2 units count towards the next step. Exactly 5 units is not yet a step.
    while (touch->y - m_touchOffset.y > OFFSET_STEP) {
        if (m_offsetFar < MAX_OVERHANG) {
            ++m_brushOffset;
            RestoreOverhangs();
        }
        // The anchor moves even when the limit blocks the step, so dragging on past the limit
        // stores nothing up and turning back takes effect without delay.
        m_touchOffset.y += OFFSET_STEP;
    }
    while (touch->y - m_touchOffset.y < -OFFSET_STEP) {
        if (m_offsetNear < MAX_OVERHANG) {
            --m_brushOffset;
            RestoreOverhangs();
        }
        m_touchOffset.y -= OFFSET_STEP;
    }
    PushOffsets();
    OnBrushOffsetChange.Raise(m_brushOffset);
}

void BrushControls::XYDrag(Float2) {
    const std::optional<Float2> touch = TouchOf(m_XYListener);
    if (!touch) return;
    // Dragging towards lower coordinates grows a side by 2 up to 19, the other way shrinks it to 1.
    const auto follow = [](float position, float& anchor, int& size) {
        // A move 25 units below the anchor grows a side from 7 to 11 and leaves 5 units over.
        // Steps of 2 from 7 keep each side odd.
        while (position - anchor < -SIZE_STEP) {
            if (size <= MAX_GROWABLE_SIZE) size += 2;
            anchor -= SIZE_STEP;
        }
        while (position - anchor > SIZE_STEP) {
            if (size >= 2) size -= 2;
            anchor += SIZE_STEP;
        }
    };
    follow(touch->y, m_touchOffset.y, m_brushSize.y);
    follow(touch->x, m_touchOffset.x, m_brushSize.x);
    PushSize();
    OnBrushSizeChange.Raise(m_brushSize);
}

void BrushControls::ZDrag(Float2) {
    const std::optional<Float2> touch = TouchOf(m_ZListener);
    if (!touch) return;
    while (touch->y - m_touchOffset.y > DEPTH_STEP) {
        // Each step adds one to both overhangs, so both need room. With the offset at 3 the depth
        // grows from 21 to 39, where both reach 9.
        if (m_offsetFar < MAX_OVERHANG && m_offsetNear < MAX_OVERHANG) {
            m_brushSize.z += 2;
            RestoreOverhangs();
        }
        m_touchOffset.y += DEPTH_STEP;
    }
    while (touch->y - m_touchOffset.y < -DEPTH_STEP) {
        // The depth starts odd and changes by 2, so it stops at 1. Odd depths also keep the
        // overhangs whole numbers in a lane of 21, so they meet the limit exactly.
        if (m_brushSize.z >= 2) {
            m_brushSize.z -= 2;
            RestoreOverhangs();
        }
        m_touchOffset.y -= DEPTH_STEP;
    }
    PushDepth();
    RestoreOverhangs();
    PushOffsets();
    OnBrushSizeChange.Raise(m_brushSize);
}

void BrushControls::PushSize() {
    EditorBrushControlUIA& uia = *UIA();
    uia.SetParameterBrushSizeXy(fmt::format("{},{}", m_brushSize.x, m_brushSize.y));
    // The cross-section is drawn at 20 layout units per unit of size, so a side of 7 is 140 wide.
    uia.SetParameterBrushX(m_brushSizeExtra + 20 * float(m_brushSize.x));
    uia.SetParameterBrushY(m_brushSizeExtra + 20 * float(m_brushSize.y));
}

void BrushControls::PushDepth() {
    EditorBrushControlUIA& uia = *UIA();
    uia.SetParameterBrushSizeZ(std::to_string(m_brushSize.z));
    // Uses the same factor of 10 as the lane width in the constructor, so a depth of 21 is drawn
    // as long as the lane.
    uia.SetParameterBrushZ(m_brushSizeExtra + 10 * float(m_brushSize.z));
}

void BrushControls::PushOffsets() {
    EditorBrushControlUIA& uia = *UIA();
    uia.SetParameterOffsetFar(m_offsetFar);
    uia.SetParameterOffsetMid(float(m_brushOffset));
    uia.SetParameterOffsetNear(m_offsetNear);
    // The brush lines up with the lane's own offset of 100 when the far overhang is 0; an overhang
    // of 4 gives 60.
    uia.SetParameterBrushOffsetZ(m_topSize - 10 * m_offsetFar);
}

}  // namespace Scrimlands
