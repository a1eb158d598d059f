#pragma once

#include "foundation/math/Color.h"
#include "ui/core/values/Gradient.h"
#include "ui/elements/graphics/MeshData.h"
#include "ui/elements/tree/ElementComponent.h"

namespace Pravix {

class IMaterial;
class ITexture;
class ITextureAtlas;

/// Base of everything that an element draws. A subclass decides what to draw, and this class decides when: in a batch
/// build, and only if the graphics is dirty or its element has moved.
class Graphics : public ElementComponentLink<Graphics> {
public:
    /// Some of a graphics' quads, and the texture that they show.
    struct TextureRun {
        QuadMeshData quads;
        Ptr<ITexture> texture;
    };

    /// The size that the graphics wants along an axle, given the limits of the other one.
    virtual float GraphicsSize(Axle axle, bool otherAxleRelativeToGraphics, float otherAxleMinSize,
                               float otherAxleMaxSize) = 0;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float GetColorR() const { return GetColor().r; }
    float GetColorG() const { return GetColor().g; }
    float GetColorB() const { return GetColor().b; }
    float GetColorA() const { return GetColor().a; }
    void SetColorR(float value) { SetChannel(&Color::r, value); }
    void SetColorG(float value) { SetChannel(&Color::g, value); }
    void SetColorB(float value) { SetChannel(&Color::b, value); }
    void SetColorA(float value) { SetChannel(&Color::a, value); }
    void SetColorRGB(Color rgb);

    virtual bool UseGradient() const { return false; }

    /// Null when it has none.
    virtual const LinearGradient* Gradient() const { return nullptr; }
    virtual ITexture* Texture() { return nullptr; }

    /// Visible itself, on an element that is drawn.
    bool IsVisible() const;
    bool GetVisibility() const { return m_selfVisible; }
    void SetVisibility(bool visible);

    /// Replaces the root's default material.
    IMaterial* GetCustomMaterial() const { return m_customMaterial.Get(); }
    void SetCustomMaterial(Ptr<IMaterial> material) { m_customMaterial = std::move(material); }

    virtual void MarkDirty() { m_dirty = m_dirtyVertexPosition = m_dirtyVertexData = true; }
    virtual void MarkVertexDataDirty() { m_dirtyVertexData = true; }

    /// Recalculates what is out of date. For the batcher.
    void Update();

    /// Gives its vertices back to the root that its element is leaving.
    void ReleaseMeshData();

    Pravix::MeshData& MeshData() { return m_meshData ? *m_meshData : m_quadMeshData; }
    /// Asks the memory for the object, which is about to be drawn.
    void Prefetch() const {
        const auto* bytes = reinterpret_cast<const char*>(this);
        for (size_t offset = 0; offset < PREFETCH_BYTES; offset += 64) __builtin_prefetch(bytes + offset);
    }
    std::span<const Quad> Quads() const { return m_quads; }

    /// Not empty when the quads show several textures; drawn in place of `MeshData` and `Texture` then.
    std::span<TextureRun> TextureRuns() { return m_textureRuns; }

    /// Whether it needs the distance-field shader.
    virtual bool UsesDistanceField() const { return false; }

    // About the size of the simple kinds; reading ahead never faults, even past the object.
    static constexpr size_t PREFETCH_BYTES = 320;

protected:
    void OnInitialize() override {}
    void OnDestroy() override;

    /// Runs in every build that draws the graphics, so it must be cheap.
    virtual void OnPreRecalculate() = 0;

    /// Reserves quads, or fills mesh data of its own, and writes the vertices.
    virtual void OnRecalculate() = 0;

    /// Holds exactly so many quads, all visible. False, with none held, when the root's mesh has no room for them.
    bool CreateQuads(int count);
    std::span<Quad> MutableQuads() { return m_quads; }

    /// Draws mesh data that the subclass owns in place of the quads; null goes back to them.
    void SetMeshData(Pravix::MeshData* meshData) { m_meshData = meshData; }
    void UpdateVertices(bool position, bool data);

    /// Groups quads that are sorted by their page into texture runs.
    void SplitQuadsByPage(const ITextureAtlas& atlas);

    bool IsDirty() const { return m_dirty; }
    void MarkVerticesDirty() { m_dirtyVertexPosition = m_dirtyVertexData = true; }

    /// Has the element measured again on each axle that takes its size from the graphics.
    void MarkRulersDirty();

    /// A colour times the element's render colour, in the core's colour space.
    Color ToFinalColor(Color color) const;
    Color256 FinalColor() const { return m_finalColor; }

    /// Colours a quad that covers `rect` with the final colour, or with its share of a gradient that spans `whole`.
    void PaintQuad(Quad& quad, const Bounds& rect, const Bounds& whole) const;

private:
    /// The two ends of the gradient, as final colours.
    struct FinalGradient {
        Color min;
        Color max;
        Axle axle;
    };

    void SetChannel(float Color::*channel, float value);
    void UpdateFinalColor();

    bool m_dirty = true;
    bool m_dirtyVertexPosition = true;
    bool m_dirtyVertexData = true;
    bool m_selfVisible = true;
    uint16_t m_revUiRect = 0;
    Color256 m_finalColor{};
    /// Made for the few that have a gradient, and kept while they do.
    std::unique_ptr<FinalGradient> m_finalGradient;
    Ptr<IMaterial> m_customMaterial;
    Weak<UIRoot> m_quadRoot;
    std::vector<Quad> m_quads;
    QuadMeshData m_quadMeshData;
    std::vector<TextureRun> m_textureRuns;
    Pravix::MeshData* m_meshData = nullptr;
};

/// A graphics with a colour of its own, or a gradient in its place.
class TintedGraphics : public Graphics {
public:
    Color GetColor() const override { return m_color; }
    void SetColor(Color color) override;

    bool UseGradient() const override { return m_useGradient; }
    bool GetUseGradient() const { return m_useGradient; }

    /// Turning it on without a gradient gives one from black at the bottom to white at the top.
    void SetUseGradient(bool useGradient);

    const LinearGradient* Gradient() const override { return m_gradient.get(); }
    const LinearGradient* GetGradient() const { return Gradient(); }
    void SetGradient(const LinearGradient& gradient);
    void SetGradient(const LinearGradient& gradient, bool useGradient);
    void SetGradient(Color color0, Color color1, Axle axle);
    void SetGradient(Color color0, Color color1, Axle axle, bool useGradient);

private:
    Color m_color = Color::White;
    /// Few have one.
    std::unique_ptr<LinearGradient> m_gradient;
    bool m_useGradient = false;
};

}  // namespace Pravix
