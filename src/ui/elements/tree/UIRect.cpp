#include "ui/elements/tree/UIRect.h"

#include <sys/mman.h>

#include "ui/core/assemblies/UIAssembly.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/DepthHandler.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/Viewport.h"

namespace Pravix {

namespace {

/// A handle names a slot and a generation. The slot outlasts its node, so that a stale handle can always be checked.
///
/// Nodes are made in blocks and never move, so that a tree built in one go lies in memory in about the order in which
/// its walks visit it. A block is as large as a large page, and the system is asked to back it with one: a walk over a
/// big tree then finds every node's address translation at hand, where small pages would each cost a table walk.
struct NodePool {
    static constexpr size_t BLOCK_BYTES = size_t{2} << 20;

    struct Slot {
        UIRect* node = nullptr;
        uint32_t generation = 1;
    };

    // On a cache line of its own, so that what a walk reads of a node lies on as few lines as it can.
    struct alignas(std::max(alignof(UIRect), size_t{64})) Storage {
        std::byte bytes[sizeof(UIRect)];
    };

    static_assert(sizeof(Storage) == UIRect::NodeStride());
    static constexpr size_t BLOCK_NODES = BLOCK_BYTES / sizeof(Storage);

    struct FreeBlock {
        void operator()(Storage* block) const { std::free(block); }
    };

    static Storage* NewBlock() {
        void* memory = std::aligned_alloc(BLOCK_BYTES, BLOCK_BYTES);
        if (!memory) throw std::bad_alloc();
        madvise(memory, BLOCK_BYTES, MADV_HUGEPAGE);  // Only advice: where it is not taken, small pages serve.
        return static_cast<Storage*>(memory);
    }

    // The handler comes first in a node, and the flags that the batcher's walk reads begin right after its line.
    static_assert(sizeof(std::optional<DepthHandler>) <= UIRect::LINK_BYTES);

    std::vector<Slot> slots;
    std::vector<uint32_t> freeNodes;
    std::vector<uint32_t> emptySlots;
    std::vector<std::unique_ptr<Storage, FreeBlock>> blocks;
    std::vector<Storage*> unusedStorage;
    uint64_t lastId = 0;

    uint32_t TakeEmptySlot() {
        if (!emptySlots.empty()) return Pop(emptySlots);
        slots.emplace_back();
        return static_cast<uint32_t>(slots.size() - 1);
    }

    UIRect* MakeNode(UIElement element) {
        if (unusedStorage.empty()) {
            Storage* block = blocks.emplace_back(NewBlock()).get();
            // Taken from the back, so the lowest address comes first.
            for (size_t i = BLOCK_NODES; i-- > 0;) unusedStorage.push_back(block + i);
        }
        Storage* storage = unusedStorage.back();
        unusedStorage.pop_back();
        return std::construct_at(reinterpret_cast<UIRect*>(storage->bytes), element);
    }

    void FreeNode(Slot& slot) {
        UIRect* node = std::exchange(slot.node, nullptr);
        std::destroy_at(node);
        unusedStorage.push_back(reinterpret_cast<Storage*>(node));
    }

    static uint32_t Pop(std::vector<uint32_t>& list) {
        const uint32_t slot = list.back();
        list.pop_back();
        return slot;
    }
};

NodePool& Nodes() {
    // Never freed, so that a handle may be tested at any point of the program's exit.
    static auto* pool = new NodePool;
    return *pool;
}

}  // namespace

UIRect::UIRect(UIElement element) : m_element(element) {}

UIRect::~UIRect() = default;

UIRect& UIRect::FromPool(UIRect* parent, const Pravix::Ruler& horizontal, const Pravix::Ruler& vertical,
                         const Pravix::Layout& layout) {
    NodePool& pool = Nodes();
    const uint32_t index = pool.freeNodes.empty() ? pool.TakeEmptySlot() : NodePool::Pop(pool.freeNodes);
    NodePool::Slot& slot = pool.slots[index];
    const UIElement element(index, slot.generation);
    if (slot.node) {
        std::destroy_at(slot.node);
        std::construct_at(slot.node, element);
    } else {
        slot.node = pool.MakeNode(element);
    }

    UIRect& node = *slot.node;
    node.m_id = ++pool.lastId;
    node.m_creationCore = PravixCore::Current();
    node.BindRuler(Axle::HORIZONTAL, horizontal);
    node.BindRuler(Axle::VERTICAL, vertical);
    node.BindLayout(layout);
    if (parent) {
        parent->AttachChild(node, parent->m_childCount);
    } else {
        node.SetupDepthHandler();
    }
    return node;
}

UIRect* UIRect::Find(UIElement element) {
    const auto& slots = Nodes().slots;
    if (element.m_slot >= slots.size()) return nullptr;
    const NodePool::Slot& slot = slots[element.m_slot];
    return slot.generation == element.m_generation ? slot.node : nullptr;
}

void UIRect::ResizePool(int size) {
    NodePool& pool = Nodes();
    while (PoolSize() > std::max(size, 0)) {
        pool.emptySlots.push_back(NodePool::Pop(pool.freeNodes));
        pool.FreeNode(pool.slots[pool.emptySlots.back()]);
    }
    while (PoolSize() < size) {
        pool.freeNodes.push_back(pool.TakeEmptySlot());
        UIRect* node = pool.slots[pool.freeNodes.back()].node = pool.MakeNode(UIElement());
        node->m_life = Life::FREE;
    }
}

void UIRect::ForgetMeasures() {
    for (const NodePool::Slot& slot : Nodes().slots) {
        if (slot.node) slot.node->m_contentRound = {};
    }
}

int UIRect::PoolSize() {
    return static_cast<int>(Nodes().freeNodes.size());
}

int UIRect::TotalCount() {
    return static_cast<int>(Nodes().slots.size() - Nodes().emptySlots.size());
}

void UIRect::DestroyAll(const PravixCore& core) {
    for (size_t index = 0; index < Nodes().slots.size(); ++index) {
        UIRect* node = Nodes().slots[index].node;
        if (!node || node->m_parent || node->m_life != Life::ALIVE) continue;
        if (const PravixCore* owner = node->Core(); !owner || owner == &core) node->Destroy();
    }
}

void UIRect::Destroy() {
    if (m_life != Life::ALIVE) return;
    m_life = Life::DYING;
    RunGuarded("destroy listener", [this] { OnDestroying.Raise(); });
    LeaveRoot();
    Deconstruct();

    NodePool& pool = Nodes();
    uint32_t& generation = pool.slots[m_element.m_slot].generation;
    if (++generation == 0) generation = 1;
    pool.freeNodes.push_back(m_element.m_slot);
}

void UIRect::LeaveRoot() {
    if (m_isRootElement && m_root) m_root->RemoveRootElement(m_element);
    m_isRootElement = false;
}

void UIRect::Deconstruct() {
    // Controllers and children go before the graphics and the pointer listeners, so that their teardown finds what
    // they look after still whole. What is torn down may call back and attach something new, which has to go as well.
    do {
        DestroyControllers();
        DestroyAnimations();
        DestroyChildren();
        DestroyGraphics();
        DestroyModifiers();
    } while (m_childFirst || HasComponents());

    if (m_depthHandler) m_depthHandler->Deconstruct();
    m_depthHandler.reset();
    m_viewport.reset();
    if (m_parent) m_parent->Unlink(*this);

    for (auto& ruler : m_rulers) ruler->m_rect = nullptr;
    m_layout->m_rect = nullptr;
    OnDestroying.Clear();
    if (m_extras) {
        m_extras->uiAssembly.Reset();
        m_extras->owned.clear();
    }
    m_root.Reset();
    m_id = 0;
    m_life = Life::FREE;
}

void UIRect::DestroyChildren() {
    const UIElement self = m_element;
    for (const UIElement child : self.Children()) {
        if (!self) return;
        if (child.Data().m_parent != this) continue;
        // A child that is dying already got here through one of its own callbacks. It finishes on its own.
        if (child.Data().m_life == Life::DYING) {
            DetachChild(child.Data());
        } else {
            child.Destroy();
        }
    }
}

UIRect::Extras& UIRect::MakeExtras() {
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

const std::string& UIRect::Name() const {
    static const std::string none;
    return m_extras ? m_extras->name : none;
}

void UIRect::SetName(std::string name) {
    if (m_extras || !name.empty()) MakeExtras().name = std::move(name);
}

PravixCore* UIRect::Core() const {
    return m_root ? &m_root->Core() : m_creationCore.Get();
}

void UIRect::Own(Ptr<Object> object) {
    if (!object) return;
    std::vector<Ptr<Object>>& owned = MakeExtras().owned;
    if (std::ranges::find(owned, object) == owned.end()) owned.push_back(std::move(object));
}

void UIRect::Disown(const Object* object) {
    if (m_extras) std::erase_if(m_extras->owned, [object](const Ptr<Object>& owned) { return owned == object; });
}

void UIRect::AttachAssembly(UIAssembly& assembly) {
    if (IsBaseElement()) return D::E("UI Element is already attached to UI Assembly.");
    MakeExtras().uiAssembly = &assembly;
}

UIAssembly* UIRect::Assembly() const {
    const UIRect* node = this;
    while (node && !node->IsBaseElement()) node = node->m_parent;
    return node ? node->m_extras->uiAssembly.Get() : nullptr;
}

UIRect& UIRect::RootElement() {
    return m_parent ? m_parent->RootElement() : *this;
}

int UIRect::Index() const {
    int index = 0;
    for (const UIRect* node = m_siblingPrevious; node; node = node->m_siblingPrevious) ++index;
    return index;
}

UIRect* UIRect::GetChildAt(int index) const {
    if (index < 0 || index >= m_childCount) return nullptr;
    if (index == m_childCount - 1) return m_childLast;
    UIRect* child = m_childFirst;
    while (index-- > 0) child = child->m_siblingNext;
    return child;
}

bool UIRect::IsInSubtreeOf(const UIRect& top) const {
    const UIRect* node = this;
    while (node && node != &top) node = node->m_parent;
    return node != nullptr;
}

void UIRect::AttachChild(UIRect& child, int index) {
    if (IsInSubtreeOf(child)) return D::E("Attach child failed! An element cannot be attached inside itself.");
    const bool isMove = child.m_parent == this;
    index = std::clamp(index, 0, isMove ? m_childCount - 1 : m_childCount);
    if (isMove && child.Index() == index) return;

    child.LeaveRoot();
    if (child.m_parent) child.m_parent->Unlink(child);
    Link(child, GetChildAt(index - 1));
    child.FetchParentData();
    child.SetRelativeDirty();
}

void UIRect::DetachChild(UIRect& child) {
    if (child.m_parent != this) return D::E("Detaching child failed!");
    // The top of every tree has a handler, which is where its draw chain starts.
    child.SetupDepthHandler();
    Unlink(child);
    child.FetchParentData();
}

void UIRect::Link(UIRect& child, UIRect* predecessor) {
    const auto [first, last] = child.DepthHandlerRange();

    child.m_parent = this;
    child.m_siblingPrevious = predecessor;
    child.m_siblingNext = std::exchange(predecessor ? predecessor->m_siblingNext : m_childFirst, &child);
    (child.m_siblingNext ? child.m_siblingNext->m_siblingPrevious : m_childLast) = &child;
    ++m_childCount;

    if (first) {
        DepthHandler* before = child.FindPreviousDepthHandler();
        DepthHandler::Link(last, before->Next());
        DepthHandler::Link(before, first);
    }
}

void UIRect::Unlink(UIRect& child) {
    if (const auto [first, last] = child.DepthHandlerRange(); first) {
        DepthHandler::Link(first->Previous(), last->Next());
        DepthHandler::Link(nullptr, first);
        DepthHandler::Link(last, nullptr);
    }
    child.SetRelativeDirty();

    (child.m_siblingPrevious ? child.m_siblingPrevious->m_siblingNext : m_childFirst) = child.m_siblingNext;
    (child.m_siblingNext ? child.m_siblingNext->m_siblingPrevious : m_childLast) = child.m_siblingPrevious;
    child.m_parent = child.m_siblingPrevious = child.m_siblingNext = nullptr;
    child.m_culled = false;
    --m_childCount;
}

void UIRect::FetchParentData() {
    // A detached element keeps its root and what it inherited of activity, so that it can still be measured.
    if (m_parent) {
        ApplyRoot(m_parent->Root());
        DeriveInheritedFlags();
    }
    m_hierarchyLevel = m_parent ? m_parent->m_hierarchyLevel + 1 : 0;
    DeriveLayer();
    DeriveColor();
    DeriveInheritedAtlas();
    MarkAsNew();
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->FetchParentData();
}

void UIRect::SetRoot(UIRoot* root, bool isRootElement) {
    if (isRootElement && m_parent) m_parent->DetachChild(*this);
    m_isRootElement = isRootElement;
    ApplyRoot(root);
    DeriveInheritedFlags();
    FetchParentData();
}

void UIRect::ApplyRoot(UIRoot* root) {
    if (root == Root() && root) return;
    // The graphics give their vertices back while they can still reach the old root.
    if (m_depthHandler) m_depthHandler->ReleaseMeshData();
    m_root = root;
    m_textureAtlas.Reset();
}

void UIRect::ReleaseMeshData() {
    if (m_depthHandler) m_depthHandler->ReleaseMeshData();
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->ReleaseMeshData();
    MarkDirty();
}

bool UIRect::SetupDepthHandler() {
    if (m_depthHandler) return false;
    m_depthHandler.emplace(*this);
    if (m_parent) m_depthHandler->InsertAfter(*FindPreviousDepthHandler());
    return true;
}

UIRect& UIRect::LastDescendant() {
    UIRect* node = this;
    while (node->m_childLast) node = node->m_childLast;
    return *node;
}

UIRect* UIRect::FindPrevious() const {
    return m_siblingPrevious ? &m_siblingPrevious->LastDescendant() : m_parent;
}

DepthHandler* UIRect::FindPreviousDepthHandler() const {
    // Unbounded: links cannot form a cycle, and a bound would leave an element after many plain ones unlinked.
    const UIRect* node = FindPrevious();
    while (node && !node->m_depthHandler) node = node->FindPrevious();
    return node ? node->Handler() : nullptr;
}

std::pair<DepthHandler*, DepthHandler*> UIRect::DepthHandlerRange() {
    DepthHandler* first = nullptr;
    DepthHandler* last = nullptr;
    for (const UIRect* node = &LastDescendant();; node = node->FindPrevious()) {
        if (node->m_depthHandler) {
            first = node->Handler();
            if (!last) last = first;
        }
        if (node == this) return {first, last};
    }
}

}  // namespace Pravix
