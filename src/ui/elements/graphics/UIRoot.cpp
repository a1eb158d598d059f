#include "ui/elements/graphics/UIRoot.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/engine/IRenderer.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

constexpr int QUADS_PER_BLOCK = UIRoot::BLOCK_SIZE / Quad::VERTEX_COUNT;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && a.y < b.y + b.height && a.x + a.width > b.x && a.y + a.height > b.y;
}

}  // namespace

UIRoot::UIRoot(PravixCore& core)
    : m_core(&core),
      m_mesh(core.Integration().CreateMesh()),
      m_defaultMaterial(core.UI().CreateMaterial("Pravix/UI")),
      m_defaultMaterialSDF(core.UI().CreateMaterial("Pravix/UI-SDF")) {
    core.UI().AddRoot(this);
}

void UIRoot::Destroy() {
    if (IsDestroyed()) return;
    for (UIElement element : std::vector(m_rootElements)) {
        if (element) element.Destroy();
    }
    m_rootElements.clear();
    m_batches.clear();
    SetRenderer(nullptr);
    std::exchange(m_mesh, nullptr)->Destroy();

    UISystem& system = m_core->UI();
    system.ReleaseMaterial(m_defaultMaterial.Get());
    system.ReleaseMaterial(m_defaultMaterialSDF.Get());
    system.RemoveRoot(*this);
}

void UIRoot::SetRenderer(Ptr<IRenderer> renderer) {
    if (renderer == m_renderer) return;
    if (m_renderer) m_renderer->Destroy();
    m_renderer = std::move(renderer);
    MarkDirty();
}

float UIRoot::Width() const {
    return m_renderer ? m_renderer->Width() : 0;
}

float UIRoot::Height() const {
    return m_renderer ? m_renderer->Height() : 0;
}

void UIRoot::AddRootElement(UIElement element) {
    UIRect& rect = element.Data();
    if (rect.Parent()) rect.Parent()->DetachChild(rect);
    if (rect.Root()) rect.Root()->RemoveRootElement(element);
    rect.SetRoot(this, true);
    rect.SetupDepthHandler();
    m_rootElements.push_back(element);
}

void UIRoot::RemoveRootElement(UIElement element) {
    UIRect& rect = element.Data();
    if (rect.Root() != this) return D::E("UI Element belongs to another Root!");
    rect.SetRoot(nullptr, false);
    std::erase(m_rootElements, element);
}

void UIRoot::DropDestroyedElements() {
    std::erase_if(m_rootElements, [](UIElement element) { return !element; });
}

void UIRoot::MarkDirty() {
    DropDestroyedElements();
    for (const UIElement element : m_rootElements) element.Data().MarkDirty();
}

void UIRoot::ReleaseMeshData() {
    DropDestroyedElements();
    for (const UIElement element : m_rootElements) element.Data().ReleaseMeshData();
}

std::optional<uint16_t> UIRoot::ReserveBlock() {
    if (IsDestroyed()) return std::nullopt;
    if (!m_freeBlocks.empty()) {
        const uint16_t block = m_freeBlocks.back();
        m_freeBlocks.pop_back();
        return block;
    }
    if (m_totalBlockCount == MAX_BLOCK_COUNT) {
        ReportLimit(VERTICES);
        return std::nullopt;
    }
    m_mesh->SetVertexCount(static_cast<uint16_t>(BLOCK_SIZE * (m_totalBlockCount + 1)));
    return m_totalBlockCount++;
}

MeshVertices UIRoot::ReserveMeshVertices(int vertexCount) {
    MeshVertices vertices(*this);
    vertices.AddBlocks(vertexCount / BLOCK_SIZE + 1);
    return vertices;
}

void UIRoot::IncreaseQuadCapacity() {
    const int firstVertex = ReserveBlock().value() * BLOCK_SIZE;
    // Taken from the back, so that quads reserved one after the other lie in the mesh in that order.
    for (int i = QUADS_PER_BLOCK - 1; i >= 0; --i)
        m_freeQuads.emplace_back(*m_mesh, firstVertex + i * Quad::VERTEX_COUNT);
    m_quadCapacity += QUADS_PER_BLOCK;
}

bool UIRoot::ReserveQuads(int count, std::vector<Quad>& quads) {
    if (IsDestroyed()) return false;
    const int blocksLeft = MAX_BLOCK_COUNT - m_totalBlockCount + static_cast<int>(m_freeBlocks.size());
    if (count > std::ssize(m_freeQuads) + blocksLeft * QUADS_PER_BLOCK) {
        ReportLimit(VERTICES);
        return false;
    }

    while (std::ssize(m_freeQuads) < count) IncreaseQuadCapacity();
    for (int i = 0; i < count; ++i) {
        quads.emplace_back(m_freeQuads.back()).isVisible = true;
        m_freeQuads.pop_back();
    }
    return true;
}

void UIRoot::ReleaseQuads(std::span<const Quad> quads) {
    // An element that was detached from one of the trees can outlive the mesh that its quads point into.
    if (IsDestroyed()) return;
    for (const Quad& quad : quads) m_freeQuads.emplace_back(quad).Reset();
}

void UIRoot::ReportLimit(Limit limit) {
    static constexpr std::array<std::string_view, LIMIT_COUNT> NAMES{"vertices", "indices", "batches"};
    if (std::exchange(m_limitReported[limit], true)) return;
    D::E(fmt::format("UI root has run out of {}. Some graphics are not drawn.", NAMES[limit]));
}

void UIRoot::Update() {
    DropDestroyedElements();
    if (!m_renderer) {
        // Nothing is drawn, so layout runs ahead only as far as the first tree that is off; the rest is laid out
        // when it is read.
        for (const UIElement element : m_rootElements) {
            if (!element.Data().IsActive()) return;
            element.Data().Update();
        }
        return;
    }

    ResetBatches();
    const Viewport& screen = m_renderer->Viewport();
    size_t tree = 0;
    for (const UIElement element : m_rootElements) {
        UIRect& rect = element.Data();
        rect.Update();  // Notices a render target that has changed its size.
        if (rect.IsActive() && rect.Handler()) BuildBatches(*rect.Handler(), screen, tree++);
    }
    if (!m_batches.empty()) EndBatch(m_batches.back());
    m_mesh->Update();
    m_renderer->BuildDrawCalls(*this);
}

void UIRoot::Draw() {
    if (m_renderer) m_renderer->Draw();
}

void UIRoot::ResetBatches() {
    ++m_build;
    m_sdfRequired = false;
    m_batches.clear();
    m_mesh->Reset();
}

void UIRoot::BuildBatches(DepthHandler& first, const Viewport& screen, size_t tree) {
    // One walk of the tree gathers what may be drawn. The layers are then drawn from the lowest up, each in tree order.
    // The walk reads only the nodes that have something to draw, and of those only the flags, the layer and the list
    // of graphics, which lie in one line.
    constexpr size_t WALK_AHEAD = 16;
    m_drawable.clear();
    int current = std::numeric_limits<int>::max();
    const std::vector<UIRect*>& nodes = DrawablesOf(first, tree);
    for (size_t index = 0; index < nodes.size(); ++index) {
        if (index + WALK_AHEAD < nodes.size()) {
            nodes[index + WALK_AHEAD]->PrefetchFollowing(0, UIRect::LINK_BYTES, UIRect::HANDLER_BYTES);
        }
        UIRect& rect = *nodes[index];
        // Culling is decided by the parent's layout, which only an update of one of its children runs: a child culled
        // while others were shown is judged afresh, or it would stay hidden once those others had gone.
        if (rect.IsCulled()) rect.Update();
        if (!rect.IsVisible() || (rect.Graphics().empty() && !rect.Handler()->DebugGraphics())) continue;
        m_drawable.emplace_back(rect.Element(), rect.Layer());
        current = std::min(current, rect.Layer());
    }
    while (!m_drawable.empty()) {
        std::optional<int> next;
        for (size_t index = 0; index < m_drawable.size(); ++index) {
            const auto& [element, layer] = m_drawable[index];
            if (layer > current && (!next || layer < *next)) next = layer;
            if (layer != current) continue;
            ReadAhead(index);
            // What was batched before may have destroyed or hidden it.
            UIRect* rect = element.TryData();
            if (rect && rect->IsVisible() && rect->Handler()) BatchElement(*rect->Handler(), screen);
        }
        if (!next) break;
        current = *next;
    }
}

const std::vector<UIRect*>& UIRoot::DrawablesOf(DepthHandler& first, size_t tree) {
    constexpr int WALK_AHEAD = 16;
    if (tree >= m_drawables.size()) m_drawables.resize(tree + 1);
    Drawables& drawables = m_drawables[tree];
    if (drawables.first == &first && drawables.revision == DepthHandler::Revision()) return drawables.nodes;

    drawables.first = &first;
    drawables.revision = DepthHandler::Revision();
    drawables.nodes.clear();
    for (DepthHandler* handler = &first; handler; handler = handler->Next()) {
        handler->Rect().PrefetchFollowing(WALK_AHEAD, 0, UIRect::HANDLER_BYTES);
        if (!handler->Rect().Graphics().empty() || handler->DebugGraphics())
            drawables.nodes.push_back(&handler->Rect());
    }
    return drawables.nodes;
}

void UIRoot::ReadAhead(size_t index) {
    // The tree is far larger than the cache, and each node has to wait for its own reads. Each step reads only what an
    // earlier step asked for: the nodes a few places ahead are asked for now, nearer ones for their lists of graphics,
    // then for the graphics, and the next for the quads of those.
    constexpr size_t NODES_AHEAD = 8;
    constexpr size_t LISTS_AHEAD = 5;
    constexpr size_t GRAPHICS_AHEAD = 3;
    constexpr size_t QUADS_AHEAD = 1;
    const auto node = [this](size_t ahead) {
        return ahead < m_drawable.size() ? m_drawable[ahead].first.TryData() : nullptr;
    };
    if (const UIRect* rect = node(index + NODES_AHEAD)) rect->Prefetch(UIRect::LIVE_BYTES);
    if (const UIRect* rect = node(index + LISTS_AHEAD)) {
        __builtin_prefetch(rect->Graphics().data());
        // Bringing a node up to date evaluates its parent first, which often has nothing to draw of its own (a cell
        // that holds an icon and a label), so that no walk has asked for it yet. Its children come in a row.
        const UIRect* parent = rect->Parent();
        if (parent && parent != std::exchange(m_parentAhead, parent)) parent->Prefetch(UIRect::LIVE_BYTES);
    }
    if (const UIRect* rect = node(index + GRAPHICS_AHEAD)) {
        for (const auto& graphics : rect->Graphics()) graphics->Prefetch();
    }
    if (const UIRect* rect = node(index + QUADS_AHEAD)) {
        for (const auto& graphics : rect->Graphics()) __builtin_prefetch(graphics->Quads().data());
    }
}

void UIRoot::BatchElement(DepthHandler& handler, const Viewport& screen) {
    UIRect& rect = handler.Rect();
    const auto& allGraphics = rect.Graphics();
    if (allGraphics.empty() && !handler.DebugGraphics()) return;

    rect.Update();
    const Viewport* viewport = rect.UpdatedAffectiveViewport();
    if (!viewport) {
        viewport = &screen;
    } else if (!viewport->IsVisible() || !Overlap(viewport->Rect(), screen.Rect())) {
        return;
    }

    if (allGraphics.empty()) BatchGraphics(*handler.DebugGraphics(), *viewport);
    for (const auto& graphics : allGraphics) BatchGraphics(*graphics, *viewport);
}

void UIRoot::BatchGraphics(Graphics& graphics, const Viewport& viewport) {
    if (!graphics.GetVisibility()) return;
    graphics.Update();
    MeshData& meshData = graphics.MeshData();
    if (!meshData.IsVisible()) return;

    // The distance-field shader draws plain quads too, so staying with it saves a batch at every later text.
    m_sdfRequired = m_sdfRequired || graphics.UsesDistanceField();
    IMaterial* material = graphics.GetCustomMaterial();
    if (!material) material = m_sdfRequired ? m_defaultMaterialSDF.Get() : m_defaultMaterial.Get();

    const auto runs = graphics.TextureRuns();
    if (runs.empty()) return BatchMeshData(meshData, graphics.Texture(), material, viewport);
    for (auto& run : runs) BatchMeshData(run.quads, run.texture.Get(), material, viewport);
}

void UIRoot::BatchMeshData(MeshData& meshData, ITexture* texture, IMaterial* material, const Viewport& viewport) {
    IMesh& mesh = *m_mesh;
    const int start = mesh.IndexCount();
    const int count = meshData.IndexCount();
    if (count == 0) return;
    if (count > IMesh::MAX_INDEX_COUNT - start) return ReportLimit(INDICES);
    if (!BeginBatch(texture, material, viewport)) return ReportLimit(BATCHES);

    if (meshData.IndexBufferOffset() == start && meshData.LastUpdate() == m_build - 1) {
        mesh.IncreaseIndexCount(count, false);
    } else {
        meshData.SetIndexBufferOffset(start);
        mesh.IncreaseIndexCount(meshData.PushIndices(&mesh.IndexBuffer()[start]), true);
    }
    meshData.SetLastUpdate(m_build);
}

bool UIRoot::BeginBatch(ITexture* texture, IMaterial* material, const Viewport& viewport) {
    if (!m_batches.empty()) {
        RenderBatch& open = m_batches.back();
        if (open.texture == texture && open.material == material && open.viewport == &viewport) return true;
        if (m_batches.size() == IMesh::MAX_SUB_MESH_COUNT) return false;
        EndBatch(open);
    }
    m_batches.push_back({.indexBufferOffset = m_mesh->IndexCount(),
                         .subMeshIndex = static_cast<int>(m_batches.size()),
                         .viewport = &viewport,
                         .mesh = m_mesh.Get(),
                         .material = material,
                         .texture = texture});
    return true;
}

void UIRoot::EndBatch(RenderBatch& batch) {
    batch.indexCount = m_mesh->IndexCount() - batch.indexBufferOffset;
    m_mesh->SetSubMesh(batch.subMeshIndex, batch.indexBufferOffset, batch.indexCount);
}

}  // namespace Pravix
