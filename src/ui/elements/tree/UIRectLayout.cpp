// Lazy layout. A change marks everything that may depend on it, and a read evaluates what is marked, top-down.
// So a marked node has only marked descendants, and a clean node is current without a look at its ancestors.

#include "foundation/util/GeometryUtils.h"
#include "ui/core/diagnostics/D.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/Viewport.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

/// Gives a variable a value for the length of a scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_before(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = m_before; }

private:
    T& m_variable;
    T m_before;
};

Matrix2x3 ScaleAbout(Float2 center, float scale) {
    return Matrix2x3::Translate(center) * Matrix2x3::Scale(Float2(scale)) * Matrix2x3::Translate(-center);
}

Float2 TransformVector(Float2 vector, const Matrix2x3& matrix) {
    return {matrix.m00 * vector.x + matrix.m01 * vector.y, matrix.m10 * vector.x + matrix.m11 * vector.y};
}

}  // namespace

/// One request for geometry, with all that it evaluates on the way.
///
/// The two axes can depend on each other through the tree, so that a size is needed while it is being evaluated. The
/// reader then gets the old one. If that proves wrong, the node is marked when the request ends, and the request runs
/// again. Other marks wait as well, since marking a half-evaluated tree would stop short. So within a round nothing
/// that a rule reads changes, once it has been evaluated.
class UIRect::Evaluation {
public:
    template <class Work>
    static void Run(Work work) {
        if (s_running) return work();
        for (int round = 1; round <= MAX_ROUNDS; ++round) {
            {
                const ScopedValue running(s_running, true);
                if (++s_round == NO_ROUND) StartRoundsAnew();
                work();
            }
            if (s_deferred.empty()) return;
            if (round < MAX_ROUNDS) MarkDeferred();
            s_deferred.clear();
        }
    }

    static constexpr uint32_t NO_ROUND = 0;

    static bool IsRunning() { return s_running; }
    /// Names the round in progress, or none.
    static uint32_t Round() { return s_running ? s_round : NO_ROUND; }
    static void Defer(const UIRect& node, Axle axle) { s_deferred.emplace_back(node.Element(), axle); }

private:
    // Rules that truly depend on each other in a circle never settle.
    static constexpr int MAX_ROUNDS = 8;

    /// Once the numbers of the rounds have gone round, no node may keep a number from before.
    static void StartRoundsAnew() {
        UIRect::ForgetMeasures();
        s_round = NO_ROUND + 1;
    }

    static void MarkDeferred() {
        for (const auto& [element, axle] : s_deferred) {
            if (UIRect* node = element.TryData()) node->MarkDirty(axle);
        }
    }

    static inline bool s_running = false;
    static inline uint32_t s_round = NO_ROUND;
    static inline std::vector<std::pair<UIElement, Axle>> s_deferred;
};

void UIRect::BindRuler(Axle axle, const Pravix::Ruler& kind) {
    Pravix::Ruler& ruler = m_rulers[static_cast<size_t>(axle)].Assign(kind);
    ruler.m_rect = this;
    ruler.m_axle = axle;
    On(axle).contentSized = ruler.RelativeToContent();
    On(axle).otherAxleSized = ruler.RelativeToOtherAxle();
}

void UIRect::BindLayout(const Pravix::Layout& kind) {
    m_layout.Assign(kind).m_rect = this;
    ReadLayoutTraits();
}

void UIRect::ReadLayoutTraits() {
    m_layoutShapesChildren = m_layout->RelativeToAspectRatio();
    for (const Axle axle : BOTH_AXLES) On(axle).childrenBySiblings = m_layout->RelativeToSiblings(axle);
}

void UIRect::SetRuler(Axle axle, const Pravix::Ruler& kind, RulerData settings) {
    BindRuler(axle, kind);
    Ruler(axle).m_data = settings;
    MarkDirty();
}

void UIRect::SetLayout(const Pravix::Layout& kind, LayoutData settings) {
    BindLayout(kind);
    m_layout->m_data = settings;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->m_culled = false;
    MarkDirty();
}

// Marking

void UIRect::MarkDirty() {
    for (const Axle axle : BOTH_AXLES) MarkDirty(axle);
}

void UIRect::MarkLayoutDirty() {
    ReadLayoutTraits();
    MarkDirty();
}

void UIRect::MarkDirty(Axle axle) {
    if (Evaluation::IsRunning()) return Evaluation::Defer(*this, axle);
    if (!IsActiveInTree()) return;
    // A child's ruler may look at this element's rules, and not only at the container that it is given.
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->On(axle).ruleChanged = true;
    MarkWithDependents(axle);
    MarkOtherAxle(axle);
}

void UIRect::MarkDirtyPosition(Axle axle) {
    if (Evaluation::IsRunning()) return Evaluation::Defer(*this, axle);
    if (!IsActiveInTree() || On(axle).positionMarked) return;
    On(axle).positionMarked = m_outdated = true;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->MarkDirtyPosition(axle);
}

void UIRect::MarkGraphicsSizeDirty() {
    for (const Axle axle : BOTH_AXLES) {
        if (Ruler(axle).RelativeToGraphics()) MarkDirty(axle);
    }
}

void UIRect::MarkDirtyMatrixAndViewport() {
    if (!IsActiveInTree() || std::exchange(m_outdated, true)) return;
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) child->MarkDirtyMatrixAndViewport();
}

void UIRect::SetRelativeDirty() {
    for (const Axle axle : BOTH_AXLES) MarkParent(axle);
}

void UIRect::MarkAsNew() {
    m_outdated = true;
    for (Axis& axis : m_axes) axis.sizeMarked = axis.positionMarked = axis.ruleChanged = true;
}

void UIRect::MarkWithDependents(Axle axle) {
    On(axle).ruleChanged = true;
    // Even from a marked node: a parent measures its content without evaluating it.
    MarkParent(axle);
    MarkSubtree(axle);
}

void UIRect::MarkParent(Axle axle) {
    if (!m_parent || !m_parent->IsActiveInTree()) return;
    if (m_parent->On(axle).contentSized) {
        m_parent->MarkWithDependents(axle);
    } else if (m_parent->On(axle).childrenBySiblings) {
        m_parent->MarkChildren(axle);
    }
}

void UIRect::MarkSubtree(Axle axle) {
    if (!IsActiveInTree()) return;
    Axis& axis = On(axle);
    if (!axis.sizeMarked || !axis.positionMarked) {
        axis.sizeMarked = axis.positionMarked = m_outdated = true;
        MarkChildren(axle);
        MarkOtherAxle(axle);
    } else if (std::exchange(m_readContainer, false)) {
        // The other axis was evaluated without this one, from the container itself.
        MarkOtherAxle(axle);
    }
}

void UIRect::MarkChildren(Axle axle) {
    // Marking a node takes a few nanoseconds and a read from memory well over a hundred, so the nodes asked for lie
    // far enough ahead to have arrived when the walk gets there.
    constexpr int MARK_AHEAD = 48;
    if (std::exchange(On(axle).childrenMarked, true)) return;
    // The next sibling is asked for before the walk goes down into this one, so that it waits the one read less.
    for (UIRect* child = m_childFirst; child; child = child->m_siblingNext) {
        if (child->m_siblingNext) child->m_siblingNext->PrefetchFollowing(0, 64, MARKING_BYTES);
        child->PrefetchFollowing(MARK_AHEAD, 64, MARKING_BYTES);
        child->MarkSubtree(axle);
    }
}

void UIRect::PrefetchMeasuredAhead(const UIRect* ahead, Axle axle) const {
    constexpr uintptr_t MOST_NODES = 16;
    if (!ahead) return;
    const auto prefetch = [](uintptr_t node, size_t from, size_t to) {
        for (size_t offset = from / 64 * 64; offset < to; offset += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(node + offset));
    };
    const auto here = reinterpret_cast<uintptr_t>(this);
    const auto start = reinterpret_cast<uintptr_t>(ahead);
    if (m_siblingNext) {
        const auto next = reinterpret_cast<uintptr_t>(m_siblingNext);
        if (next > here) prefetch(start + (next - here) * MEASURE_AHEAD, MEASURED_FROM, MEASURED_TO);
    }

    const Pravix::Ruler& ruler = Ruler(axle);
    const auto* record = &m_rulers[static_cast<size_t>(axle)];
    const size_t recordFrom = reinterpret_cast<uintptr_t>(record) - here;
    const size_t rulerFrom = reinterpret_cast<uintptr_t>(&ruler) - here;
    // An inline rule lies within its record; one that did not fit there is read where it lies.
    const size_t rulerTo = rulerFrom < NodeStride() ? recordFrom + sizeof(*record) : recordFrom + sizeof(void*);
    const auto end = ahead->m_siblingNext ? reinterpret_cast<uintptr_t>(ahead->m_siblingNext) : start + NodeStride();
    const uintptr_t nodes = end > start ? std::clamp<uintptr_t>((end - start) / NodeStride(), 1, MOST_NODES) : 1;
    for (uintptr_t node = 0; node < nodes; ++node) {
        prefetch(start + node * NodeStride(), MEASURED_FROM, MEASURED_TO);
        prefetch(start + node * NodeStride(), recordFrom, rulerTo);
    }
}

void UIRect::MarkOtherAxle(Axle axle) {
    const Axle other = OtherAxle(axle);
    const bool shapesChildren = m_layoutShapesChildren;
    if (On(other).otherAxleSized || (shapesChildren && On(other).contentSized)) {
        MarkWithDependents(other);
    } else if (shapesChildren) {
        MarkChildren(other);
    }
}

void UIRect::ClearMark(Axle axle, bool Axis::*mark) {
    On(axle).*mark = false;
    if (m_parent) m_parent->On(axle).childrenMarked = false;
}

// Evaluation

void UIRect::Update() {
    if (m_isRootElement) FollowRenderTarget();
    if (m_outdated && CanUpdate()) Evaluation::Run([this] { Resolve(); });
}

void UIRect::FollowRenderTarget() {
    if (m_outdated || !m_root) return;
    for (const Axle axle : BOTH_AXLES) {
        if (On(axle).container != UnmanagedContainer(axle)) MarkDirty(axle);
    }
}

bool UIRect::Resolve() {
    if (!m_outdated) return true;
    if (m_updating) {
        D::E("UPDATING ELEMENT EXCEPTION!");
        return false;
    }
    const ScopedValue updating(m_updating, true);
    if (m_parent && !m_parent->Resolve()) return false;

    for (const Axle axle : BOTH_AXLES) ResolveSize(axle);
    for (const Axle axle : BOTH_AXLES) ResolvePosition(axle);
    // A change of viewport above marks this node, so the one that it draws in is found again here.
    m_affectiveViewport = !m_parent              ? nullptr
                          : m_parent->m_viewport ? m_parent->m_viewport.get()
                                                 : m_parent->m_affectiveViewport;
    UpdateMatrices();
    UpdateViewport();
    m_outdated = false;
    return true;
}

float UIRect::UnmanagedContainer(Axle axle) const {
    if (m_parent) return m_parent->On(axle).size;
    return axle == Axle::HORIZONTAL ? m_root->Width() : m_root->Height();
}

void UIRect::ResolveSize(Axle axle) {
    Axis& axis = On(axle);
    if (axis.evaluating) axis.readEarly = true;
    if (axis.evaluating || !axis.sizeMarked) return;

    if (m_parent) m_parent->ResolveSize(axle);
    if (m_parent && !Ruler(axle).LayoutIgnorance()) {
        m_parent->Layout().EvaluateSize(axle, *this);
    } else {
        EvaluateSize(axle, UnmanagedContainer(axle));
    }
    ClearMark(axle, &Axis::sizeMarked);
}

void UIRect::ResolvePosition(Axle axle) {
    if (!On(axle).positionMarked) return;
    if (m_parent && !Ruler(axle).LayoutIgnorance()) {
        m_parent->Layout().EvaluatePosition(axle, *this);
    } else {
        EvaluatePosition(axle, 0, UnmanagedContainer(axle));
    }
    ClearMark(axle, &Axis::positionMarked);
}

void UIRect::EvaluateSize(Axle axle, float container) {
    Axis& axis = On(axle);
    if (axis.evaluating) {
        axis.readEarly = true;
        return;
    }
    if (axis.ruleChanged || container != axis.container) {
        const ScopedValue evaluating(axis.evaluating, true);
        const float size = Ruler(axle).EvaluateSize(container);
        axis.container = container;
        axis.ruleChanged = false;
        const bool changed = StoreSize(axle, size);
        if (std::exchange(axis.readEarly, false) && changed) Evaluation::Defer(*this, axle);
    }
    ClearMark(axle, &Axis::sizeMarked);
}

void UIRect::ApplySize(Axle axle, float size) {
    On(axle).ruleChanged = true;  // The size is not the ruler's answer, so it cannot stand in for that later.
    StoreSize(axle, size);
    ClearMark(axle, &Axis::sizeMarked);
}

bool UIRect::StoreSize(Axle axle, float size) {
    const LayoutData& padding = m_layout->Data();
    const float absolute = BothSides(axle, padding.absolutePadding);
    const float relative = BothSides(axle, padding.relativePadding);
    Axis& axis = On(axle);

    // Relative padding is a fraction of the size, unless that size was made by adding the padding to something.
    const bool padsContent = axis.contentSized || Ruler(axle).RelativeToGraphics();
    const float base = padsContent && relative != -1 ? (size - absolute) / (1 + relative) : size;
    const float innerSize = padsContent ? base : size * (1 - relative) - absolute;
    const float innerMin = base * MinSide(axle, padding.relativePadding) + MinSide(axle, padding.absolutePadding);

    if (size == axis.size && innerMin == axis.innerMin && innerSize == axis.innerSize) return false;
    ++m_revision;
    axis.size = size;
    axis.innerMin = innerMin;
    axis.innerSize = innerSize;
    return true;
}

void UIRect::EvaluatePosition(Axle axle, float offset, float container) {
    ApplyPosition(axle, Ruler(axle).EvaluatePosition(offset, container, On(axle).size));
}

void UIRect::ApplyPosition(Axle axle, float position) {
    if (m_parent && !m_parent->m_viewport) position += m_parent->On(axle).position;
    if (std::exchange(On(axle).position, position) != position) ++m_revision;
    ClearMark(axle, &Axis::positionMarked);
}

UIRect::Matrices UIRect::MatricesOfChildren() const {
    Matrices matrices = m_matrices;
    Float2 origin = LastRect().Position();
    if (m_viewport) {
        const Float2 shift = origin - m_viewport->Offset();
        matrices.layoutToMesh = Matrix2x3::Identity;
        matrices.layoutToScreen.Multiply(Matrix2x3::Translate(shift));
        matrices.screenToLayout.MultiplyReverse(Matrix2x3::Translate(-shift));
        origin = {};
    }
    if (const float scale = m_layout->ScaleToScreen(); scale != 1) {
        const Matrix2x3 scaling = ScaleAbout(origin, scale);
        matrices.layoutToMesh.Multiply(scaling);
        matrices.layoutToScreen.Multiply(scaling);
        matrices.screenToLayout.MultiplyReverse(InverseForInput(scaling));
    }
    return matrices;
}

void UIRect::UpdateMatrices() {
    Matrices matrices = m_parent ? m_parent->MatricesOfChildren() : Matrices();
    for (const Ptr<Modifier>& modifier : m_modifiers) {
        if (!modifier->Enabled() || !modifier->UseMatrix()) continue;
        modifier->UpdateMatrix();
        matrices.layoutToMesh.Multiply(modifier->Matrix());
        matrices.layoutToScreen.Multiply(modifier->Matrix());
        if (modifier->AffectsInputs()) matrices.screenToLayout.MultiplyReverse(modifier->MatrixInverse());
    }
    if (matrices == m_matrices) return;
    m_matrices = matrices;
    ++m_revision;
}

void UIRect::UpdateViewport() {
    if (!m_viewport) return;
    const Kandrel::Rect rect = LastRect();
    const Matrix2x3& toScreen = m_matrices.layoutToScreen;
    m_viewport->SetMatrixMeshToView(toScreen * Matrix2x3::Translate(rect.Position() - m_viewport->Offset()));

    const Float2 min = rect.Position() * toScreen;
    const Float2 max = (rect.Position() + rect.Size()) * toScreen;
    Kandrel::Bounds area = Lbrt(min.x, min.y, max.x, max.y);
    if (const Pravix::Viewport* outer = AffectiveViewport()) GeometryUtils::Boolean(area, outer->Rect(), area);
    m_viewport->SetViewRect(area);
}

float UIRect::MeasureContent(Axle axle) {
    const auto index = static_cast<size_t>(axle);
    const uint32_t round = Evaluation::Round();
    if (round != Evaluation::NO_ROUND && m_contentRound[index] == round) return m_content[index];
    const float absolute = BothSides(axle, m_layout->AbsolutePadding());
    const float relative = BothSides(axle, m_layout->RelativePadding());
    m_content[index] = m_layout->ContentSize(axle, absolute, relative);
    m_contentRound[index] = round;
    return m_content[index];
}

// Read-outs

float UIRect::Size(Axle axle) {
    if (m_isRootElement) FollowRenderTarget();
    const Axis& axis = On(axle);
    if ((axis.sizeMarked || axis.evaluating) && CanUpdate()) Evaluation::Run([&] { ResolveSize(axle); });
    return axis.size;
}

float UIRect::InnerSize(Axle axle) {
    Size(axle);
    return On(axle).innerSize;
}

float UIRect::InnerMin(Axle axle) {
    Size(axle);
    return On(axle).innerMin;
}

Float2 UIRect::ContainerSize() {
    const auto room = [this](Axle axle) {
        // The root's render target, as evaluation uses it: the screen only for a root that draws on the screen.
        if (!m_parent) return m_root ? UnmanagedContainer(axle) : 0.0f;
        m_readContainer = true;
        m_parent->On(axle).childrenMarked = false;
        const bool ignoresLayout = Ruler(axle).LayoutIgnorance();
        if (const auto* grid = dynamic_cast<const Grid*>(&m_parent->Layout()); grid && !ignoresLayout) {
            return axle == Axle::HORIZONTAL ? grid->CellWidth() : grid->CellHeight();
        }
        if (const Pravix::Ruler& outer = m_parent->Ruler(axle); outer.RelativeToContent()) {
            return outer.Data().maxSize > 0 ? outer.Data().maxSize : std::numeric_limits<float>::infinity();
        }
        return ignoresLayout ? m_parent->Size(axle) : m_parent->Layout().LocalSize(axle);
    };
    return {room(Axle::HORIZONTAL), room(Axle::VERTICAL)};
}

Rect UIRect::Rect() {
    Update();
    return LastRect();
}

Bounds UIRect::Bounds() {
    return Rect();
}

Bounds UIRect::InnerBounds() {
    Update();
    const auto& [x, y] = m_axes;
    return Kandrel::Rect(x.innerMin, y.innerMin, x.innerSize, y.innerSize);
}

const Matrix2x3& UIRect::MatrixLayoutToMesh() {
    Update();
    return m_matrices.layoutToMesh;
}

const Matrix2x3& UIRect::MatrixLayoutToScreen() {
    Update();
    return m_matrices.layoutToScreen;
}

const Matrix2x3& UIRect::MatrixScreenToLayout() {
    Update();
    return m_matrices.screenToLayout;
}

Float2 UIRect::ToScreenPosition(Float2 elementPoint) {
    return (elementPoint + Position()) * MatrixLayoutToScreen();
}

Float2 UIRect::ToScreenScale(Float2 layoutVector) {
    return TransformVector(layoutVector, MatrixLayoutToScreen());
}

Float2 UIRect::ToLayoutPosition(Float2 screenPoint) {
    return screenPoint * MatrixScreenToLayout();
}

Float2 UIRect::ToLayoutScale(Float2 screenVector) {
    return TransformVector(screenVector, MatrixScreenToLayout());
}

}  // namespace Pravix
