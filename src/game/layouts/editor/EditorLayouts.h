/*
 * Declares the editor's layouts together with the parameters they are built from. A parameter
 * struct supplies the defaults, the constructor takes it over, and the setters change single
 * fields afterwards through Set, the counterpart of the Use bindings in the constructors. The
 * Exposed members are filled during construction and give other code access to the elements
 * inside. The selection box differs in keeping its one string as a plain member.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Sizes are in layout units, while the offsets and the two brush size strings are only shown as
// text. Nothing converts one into the other, so callers keep them in step. The defaults agree at
// 20 units to one: 7 * 20 = 140 and 15 * 20 = 300.
struct EditorBrushControlParams {
    float m_offsetMid = 0;
    float m_offsetFar = 0;
    float m_offsetNear = 0;
    // Height of the Z box.
    float m_brushZ = 300;
    // Width of the Z box, the XY box and the spacer before them, so the three stay equally wide.
    float m_brushX = 140;
    float m_brushY = 140;
    // Used as the height of the Middle zone, since the lane's zones are stacked vertically.
    float m_laneWidth = 300;
    // Height of the spacer before the Z box. It matches m_laneOffsetZ by default, which makes the
    // box start where the Middle zone starts.
    float m_brushOffsetZ = 100;
    std::string m_brushSizeXy = "7,7";
    std::string m_brushSizeZ = "15";
    // Height of both the Far and the Near zone.
    float m_laneOffsetZ = 100;
};

/// The track editor's brush panel: settings, the brush drawn to its size, the lane's zones and the textures.
class EditorBrushControlUIA : public ParameterizedAssembly<EditorBrushControlParams> {
public:
    // Builds the panel without a parent and with the default parameters.
    EditorBrushControlUIA() : EditorBrushControlUIA({}, {}) {}
    EditorBrushControlUIA(UIElement parent, Params params);

    // Changes only the number written on the Middle zone; the zone's height comes from
    // m_laneWidth.
    void SetParameterOffsetMid(float value) { Set(m_parameters.m_offsetMid, value); }
    void SetParameterOffsetFar(float value) { Set(m_parameters.m_offsetFar, value); }
    void SetParameterOffsetNear(float value) { Set(m_parameters.m_offsetNear, value); }
    void SetParameterBrushZ(float value) { Set(m_parameters.m_brushZ, value); }
    void SetParameterBrushX(float value) { Set(m_parameters.m_brushX, value); }
    void SetParameterBrushY(float value) { Set(m_parameters.m_brushY, value); }
    void SetParameterLaneWidth(float value) { Set(m_parameters.m_laneWidth, value); }
    void SetParameterBrushOffsetZ(float value) { Set(m_parameters.m_brushOffsetZ, value); }
    // Changes only the label in the XY box. Its outline follows SetParameterBrushX and
    // SetParameterBrushY.
    void SetParameterBrushSizeXy(const std::string& value) { Set(m_parameters.m_brushSizeXy, value); }
    void SetParameterBrushSizeZ(const std::string& value) { Set(m_parameters.m_brushSizeZ, value); }
    void SetParameterLaneOffsetZ(float value) { Set(m_parameters.m_laneOffsetZ, value); }

    // An empty row at the head of the panel, for the caller to fill.
    Exposed<UIElement> Settings;
    Exposed<UIElement> Top;
    Exposed<UIElement> Z;
    Exposed<Image> ZGraphics;
    Exposed<Pravix::Text> ZGraphics1;
    Exposed<UIElement> XY;
    Exposed<Image> XYGraphics;
    Exposed<Pravix::Text> XYGraphics1;
    Exposed<UIElement> ZOffset;
    // An empty column 75 wide, with a spacing of 5 between whatever is put into it.
    Exposed<UIElement> Textures;
    Exposed<Geometry> TexturesGraphics;
};

struct EditorBrushControlTextureButtonParams {
    std::string m_buttonText = "Tex";
    std::string m_buttonAction = "action";
    Color m_buttonColor = "AAAAAA";
};

/// A square, labelled button of the brush panel.
class EditorBrushControlTextureButtonUIA : public ParameterizedAssembly<EditorBrushControlTextureButtonParams> {
public:
    EditorBrushControlTextureButtonUIA() : EditorBrushControlTextureButtonUIA({}, {}) {}
    EditorBrushControlTextureButtonUIA(UIElement parent, Params params);

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Pravix::Text> BaseElementGraphics1;
    Exposed<Pravix::Button> BaseElementController;
};

// The gizmo's handle table fills this struct by position, so a change in the order of the fields
// must be made there as well.
struct EditorItemSelectionButtonParams {
    std::string m_buttonText = "X";
    // Horizontal and vertical place within the parent, each from 0 to 1; 0.5 is the middle of a
    // side.
    float m_alignH = 0;
    float m_alignV = 0;
    std::string m_buttonAction = "action";  // stored only
};

/// One handle around a selected item. Its owner listens on its element; it has no button of its own.
class EditorItemSelectionButtonUIA : public ParameterizedAssembly<EditorItemSelectionButtonParams> {
public:
    EditorItemSelectionButtonUIA() : EditorItemSelectionButtonUIA({}, {}) {}
    EditorItemSelectionButtonUIA(UIElement parent, Params params);

    void SetParameterButtonText(const std::string& value) { Set(m_parameters.m_buttonText, value); }
    void SetParameterAlignH(float value) { Set(m_parameters.m_alignH, value); }
    void SetParameterAlignV(float value) { Set(m_parameters.m_alignV, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Pravix::Text> BaseElementGraphics1;
};

/// The box around a selected item, with its eight handles 50 units outside it.
class EditorItemSelectionGizmoUIA : public LayoutAssembly {
public:
    EditorItemSelectionGizmoUIA() : EditorItemSelectionGizmoUIA({}, "") {}
    EditorItemSelectionGizmoUIA(UIElement parent, std::string param1);

    const std::string& ParameterParam1() const { return m_parameterParam1; }
    // A plain assignment instead of Set: the constructor binds no element to this string, so there
    // is nothing to update.
    void SetParameterParam1(const std::string& value) { m_parameterParam1 = value; }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<EditorItemSelectionButtonUIA> Duplicate;
    Exposed<EditorItemSelectionButtonUIA> RotateX;
    Exposed<EditorItemSelectionButtonUIA> RotateY;
    Exposed<EditorItemSelectionButtonUIA> RotateZ;
    Exposed<EditorItemSelectionButtonUIA> Remove;
    Exposed<EditorItemSelectionButtonUIA> Reset;
    Exposed<EditorItemSelectionButtonUIA> Scale;
    Exposed<EditorItemSelectionButtonUIA> MoveZ;

private:
    std::string m_parameterParam1;
};

}  // namespace Scrimlands
