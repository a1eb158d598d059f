#pragma once

#include "ui/elements/graphics/MeshData.h"
#include "ui/elements/graphics/RenderBatch.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class DepthHandler;
class Graphics;
class IRenderer;
class PravixCore;

/// One render target of the UI: element trees, the mesh that holds all their vertices, and a renderer for its batches.
class UIRoot : public Object {
public:
    static constexpr int BLOCK_SIZE = 64;
    static constexpr int MAX_VERTEX_COUNT = 65535;
    static constexpr int MAX_BLOCK_COUNT = 1023;
    static constexpr int MAX_QUAD_COUNT = 16383;

    /// Registers with the core's UI system, which owns it from then on. `UISystem::CreateRoot` adds a renderer.
    explicit UIRoot(PravixCore& core);

    bool IsDestroyed() const override { return !m_mesh; }

    /// Destroys its elements, renderer and mesh, and leaves the UI system.
    void Destroy();

    PravixCore& Core() const { return *m_core; }
    IMesh& Mesh() const { return *m_mesh; }
    IRenderer* Renderer() const { return m_renderer.Get(); }
    void SetRenderer(Ptr<IRenderer> renderer);

    /// The renderer's size; 0 without one.
    float Width() const;
    float Height() const;

    /// Whether pointer input reaches its elements.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractability(bool interactable) { m_interactable = interactable; }

    /// In drawing order.
    const std::vector<UIElement>& RootElements() const { return m_rootElements; }
    void AddRootElement(UIElement element);
    void RemoveRootElement(UIElement element);

    void MarkDirty();
    void ReleaseMeshData();

    /// Recalculates what has changed, and rebuilds the batches and the renderer's draw calls.
    void Update();
    void Draw();
    std::span<const RenderBatch> Batches() const { return m_batches; }

    /// None when the mesh is full.
    std::optional<uint16_t> ReserveBlock();
    void ReleaseBlock(uint16_t blockIndex) { m_freeBlocks.push_back(blockIndex); }

    /// Holds fewer vertices than asked for when the mesh is full.
    MeshVertices ReserveMeshVertices(int vertexCount);

    /// Appends so many visible quads. False, with nothing appended, when the mesh has no room for them all.
    bool ReserveQuads(int count, std::vector<Quad>& quads);
    void ReleaseQuads(std::span<const Quad> quads);
    int QuadCapacity() const { return m_quadCapacity; }

    /// The quads that graphics hold.
    int QuadCount() const { return m_quadCapacity - static_cast<int>(m_freeQuads.size()); }

private:
    enum Limit { VERTICES, INDICES, BATCHES, LIMIT_COUNT };

    void IncreaseQuadCapacity();
    void DropDestroyedElements();
    void ResetBatches();
    /// The nodes of a tree whose handlers have graphics or debug graphics, in tree order.
    struct Drawables {
        const DepthHandler* first = nullptr;
        uint64_t revision = 0;
        std::vector<UIRect*> nodes;
    };

    /// `tree` counts the trees batched so far this frame.
    void BuildBatches(DepthHandler& first, const Viewport& screen, size_t tree);
    /// Those of the tree that begins with `first`, as kept from an earlier frame while no handler list has changed
    /// and no handler has been given graphics.
    const std::vector<UIRect*>& DrawablesOf(DepthHandler& first, size_t tree);
    /// Asks the memory for what the entries of `m_drawable` after `index` will read.
    void ReadAhead(size_t index);
    void BatchElement(DepthHandler& handler, const Viewport& screen);
    void BatchGraphics(Graphics& graphics, const Viewport& viewport);
    void BatchMeshData(MeshData& meshData, ITexture* texture, IMaterial* material, const Viewport& viewport);
    /// Goes on with the open batch if that suits. False when there is no room for another.
    bool BeginBatch(ITexture* texture, IMaterial* material, const Viewport& viewport);
    void EndBatch(RenderBatch& batch);
    void ReportLimit(Limit limit);

    Weak<PravixCore> m_core;
    Ptr<IMesh> m_mesh;
    Ptr<IRenderer> m_renderer;
    Ptr<IMaterial> m_defaultMaterial;
    Ptr<IMaterial> m_defaultMaterialSDF;
    std::vector<UIElement> m_rootElements;
    bool m_interactable = true;

    int m_totalBlockCount = 0;
    std::vector<uint16_t> m_freeBlocks;
    int m_quadCapacity = 0;
    std::vector<Quad> m_freeQuads;

    std::vector<RenderBatch> m_batches;
    // The elements of the tree being batched that have something to draw, in tree order, with their layers.
    std::vector<std::pair<UIElement, int>> m_drawable;
    // The parent that `ReadAhead` asked for last; only compared, never followed.
    const UIRect* m_parentAhead = nullptr;
    // Those that may draw, of each tree, in the order in which the trees are batched.
    std::vector<Drawables> m_drawables;
    int64_t m_build = 0;
    bool m_sdfRequired = false;
    std::array<bool, LIMIT_COUNT> m_limitReported{};
};

}  // namespace Pravix
