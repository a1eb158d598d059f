#pragma once

#include "ui/core/resources/FrameReference.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/images/FillMode.h"

namespace Pravix {

class StaticTextureAtlas;

/// Draws one frame on its element: fitted, cropped, nine-sliced or tiled, and wholly or partly filled.
class Image : public TintedGraphics {
public:
    enum class Mode { FIT, FILL, STRETCH, REPEAT, FIT_REPEAT };
    enum class Rotation { ORIGINAL, CLOCKWISE_90, CLOCKWISE_180, CLOCKWISE_270 };

    static constexpr int MAX_TILE_COUNT = 1024;

    /// The slices of a nine-slice, as bits.
    static constexpr uint16_t SLICE_LB = 1;
    static constexpr uint16_t SLICE_L = 2;
    static constexpr uint16_t SLICE_LT = 4;
    static constexpr uint16_t SLICE_T = 8;
    static constexpr uint16_t SLICE_RT = 16;
    static constexpr uint16_t SLICE_R = 32;
    static constexpr uint16_t SLICE_RB = 64;
    static constexpr uint16_t SLICE_B = 128;
    static constexpr uint16_t SLICE_C = 256;
    static constexpr uint16_t SLICE_ALL = 511;

    /// Names the picture by its resource path. It is loaded when first needed; an empty name draws nothing.
    void SetFrame(std::string_view frame);
    void SetFrame(Frame* frame);
    Frame* GetFrame();
    std::string GetFrameName() const;
    float FrameWidth();
    float FrameHeight();

    /// The proportions of the picture as it is shown; 0 without one.
    float HeightWidthRatio();
    float WidthHeightRatio();

    /// Off keeps a large picture in a texture of its own.
    bool GetUseTextureAtlas() const { return m_useTextureAtlas; }
    void SetUseTextureAtlas(bool useTextureAtlas);

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode);
    Rotation GetFrameRotation() const { return m_frameRotation; }
    void SetFrameRotation(Rotation rotation);

    /// Cuts a picture that is drawn as one quad down to the element.
    bool GetClipping() const { return m_clip; }
    void SetClipping(bool clip);

    /// The borders that `STRETCH` leaves unstretched, in pixels of the frame.
    const Bounds& GetSeams() const { return m_seams; }
    void SetSeams(const Bounds& seams);
    void SetSeams(float seams) { SetSeams(seams, seams); }
    void SetSeams(float horizontal, float vertical) { SetSeams(horizontal, horizontal, vertical, vertical); }
    void SetSeams(float left, float right, float top, float bottom);

    /// Leaves the centre slice out.
    bool GetOnlyEdges() const { return m_onlyEdges; }
    void SetOnlyEdges(bool onlyEdges);

    /// The slices that seams on the sides of the display need, and how many they are. A corner needs both its seams,
    /// and the centre is kept when it would be the only slice.
    uint16_t PrepareSlicing(const Bounds& seams, int& count) const;

    bool GetUsingGradient() const { return UseGradient(); }

    /// From pixels of the frame to layout units. A negative component mirrors the picture on that axis.
    Float2 GetPixelScale() const { return m_pixelScale; }
    void SetPixelScale(Float2 scale);
    void SetPixelScale(float x, float y) { SetPixelScale(Float2(x, y)); }
    void SetPixelScale(float scale) { SetPixelScale(scale, scale); }

    /// The point of the picture, in 0..1, that lies on the alignment point.
    Float2 GetPivot() const { return m_pivot; }
    float GetHorizontalPivot() const { return m_pivot.x; }
    float GetVerticalPivot() const { return m_pivot.y; }
    void SetPivot(Float2 pivot);
    void SetPivot(float x, float y) { SetPivot(Float2(x, y)); }
    void SetHorizontalPivot(float x) { SetPivot(x, m_pivot.y); }
    void SetVerticalPivot(float y) { SetPivot(m_pivot.x, y); }

    /// The point of the element, in 0..1, on which the pivot lies.
    Float2 GetAlignment() const { return m_alignment; }
    float GetHorizontalAlignment() const { return m_alignment.x; }
    float GetVerticalAlignment() const { return m_alignment.y; }
    void SetAlignment(Float2 alignment);
    void SetAlignment(float x, float y) { SetAlignment(Float2(x, y)); }
    void SetHorizontalAlignment(float x) { SetAlignment(x, m_alignment.y); }
    void SetVerticalAlignment(float y) { SetAlignment(m_alignment.x, y); }

    FillMode GetFillMode() const { return m_fillMode; }
    void SetFillMode(FillMode mode);

    /// Degrees clockwise, 0..360. At 0 a linear fill grows from the left and a radial one from twelve o'clock.
    float GetFillAngle() const { return m_fillAngle; }
    void SetFillAngle(float angle);

    /// -1..1; a negative amount grows from the other end.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    float GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float otherAxleMinSize,
                       float otherAxleMaxSize) override;
    ITexture* Texture() override;
    void MarkDirty() override;

protected:
    void OnDestroy() override;
    void OnPreRecalculate() override { UpdateFrame(); }
    void OnRecalculate() override;

    /// Called with the quads laid out, before a partial fill cuts them.
    virtual void OnQuadsPlaced() {}

private:
    /// What every mode needs to write a quad.
    struct Canvas {
        Bounds element;
        Matrix2x3 matrix;
        UVMap uvs;
    };

    void UpdateFrame();
    void ResolveSharedFrame();
    void ResolvePrivateFrame();
    void DestroyPrivateAtlas();

    bool IsSideways() const;
    Float2 DisplaySize() const;
    Float2 AbsolutePixelScale() const;
    Float2 FittedSize(Float2 elementSize) const;
    Float2 FillSize(Float2 elementSize) const;
    Bounds DisplaySeams() const;

    /// These two answer the rectangle that the picture covers.
    Bounds PlaceQuads(const Canvas& canvas);
    Bounds Recalculate(const Canvas& canvas, Float2 size);
    void RecalculateStretch(const Canvas& canvas);
    void RecalculateRepeat(const Canvas& canvas, Float2 tileSize);
    void ApplyFill(const Bounds& pictureBounds);

    bool m_dirtyFrame = false;
    bool m_useTextureAtlas = true;
    bool m_onlyEdges = false;
    bool m_clip = false;
    sID<Frame> m_frameId;
    FrameReference m_frame;
    Ptr<StaticTextureAtlas> m_privateTextureAtlas;
    Bounds m_seams{};
    Mode m_mode = Mode::FIT;
    Rotation m_frameRotation = Rotation::ORIGINAL;
    Float2 m_pixelScale{1, 1};
    Float2 m_pivot{0.5f, 0.5f};
    Float2 m_alignment{0.5f, 0.5f};
    FillMode m_fillMode = FillMode::LINEAR;
    float m_fillAngle = 0;
    float m_fillAmount = 1;
    std::unique_ptr<DynamicMesh> m_dynamicMesh;
};

}  // namespace Pravix
