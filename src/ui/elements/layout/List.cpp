/*
 * Places children one after another along its own axle, and leaves the other axle to the base. A
 * size pass handles all participating children at once, whichever child asked: first those that do
 * not fill, then the fills from what is left. It stores the length of the stack in m_stackSize,
 * which the position pass reads, so sizes must be evaluated before positions. Both passes refill
 * m_scratch, whose contents mean nothing between calls.
 */
#include "ui/elements/layout/List.h"

#include "ui/elements/layout/Rulers.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

bool Fills(const UIRect& child, Axle axle) {
    return child.Ruler(axle).SharesRemainingRoom();
}

/// The share per unit of weight at which a `Fill` reaches its limit.
float Saturation(const RulerData& fill) {
    // Without a limit the result is infinity, which sorts last. With maxSize 60 and weight 2 it is
    // 30.
    const bool reachesLimit = fill.maxSize > 0 && fill.layoutWeight > 0;
    return reachesLimit ? fill.maxSize / fill.layoutWeight : std::numeric_limits<float>::infinity();
}

/// Stops at the first, where counting them would walk a long list once more only to learn that it is not empty.
bool HasActiveChild(const UIRect& node) {
    for (const UIRect* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->ActiveSelf()) return true;
    }
    return false;
}

float GapCount(int childCount) {
    // Without the clamp, no children would give -1 gaps and a negative length.
    return static_cast<float>(std::max(childCount - 1, 0));
}

}  // namespace

List::List(Pravix::Axle axle, Pravix::Alignment alignment) {
    SetAxle(axle, alignment);
}

std::unique_ptr<Layout> List::Clone() const {
    return std::make_unique<List>(*this);
}

void List::SetAxle(Pravix::Axle axle, Pravix::Alignment alignment) {
    SetAxle(axle);
    SetAlignment(alignment);
}

float List::Gap() const {
    return AbsoluteSpacing() + RelativeSpacing() * Node().Size(Axle());
}

float List::ContentSize(Pravix::Axle axle, float absolutePadding, float relativePadding) {
    if (axle != Axle()) return Layout::ContentSize(axle, absolutePadding, relativePadding);
    // A list without active children asks for no room, not even for its padding.
    if (!HasActiveChild(Node())) return 0;

    const float container = Node().Ruler(axle).RulerMinSize();
    float sum = 0;
    float largestOutside = 0;
    int count = 0;
    const UIRect* ahead = Node().GetChildAt(UIRect::MEASURE_AHEAD);
    for (const UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        child->PrefetchMeasuredAhead(ahead, axle);
        if (ahead) ahead = ahead->NextSibling();
        if (!child->IsActive()) continue;
        const float size = child->Ruler(axle).EvaluateSize(container);
        if (child->TakesPartInLayout(axle)) {
            sum += size;
            ++count;
        } else {
            largestOutside = std::max(largestOutside, size);
        }
    }
    // The element's size is still being worked out, so relative spacing is taken from the sum of
    // the children. Sizes 100 and 50 with spacing 10 and 0.1 give one gap of 25 and a stack of
    // 175; relative padding 0.2 and absolute 5 make that 215.
    const float stack = sum + (AbsoluteSpacing() + sum * RelativeSpacing()) * GapCount(count);
    return std::max(stack + stack * relativePadding + absolutePadding, largestOutside);
}

void List::EvaluateSize(Pravix::Axle axle, UIRect& asking) {
    if (axle != Axle()) return Layout::EvaluateSize(axle, asking);

    const float container = Node().InnerSize(axle);
    float taken = 0;
    int count = 0;
    for (UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        if (!child->TakesPartInLayout(axle)) continue;
        ++count;
        if (Fills(*child, axle)) continue;
        child->EvaluateSize(axle, container);
        taken += child->LastSize(axle);
    }
    // Gaps beside fills count as well: in a container of 300 with two children of 50, one fill and
    // a gap of 10, the stack is 120 and the fill gets 180.
    m_stackSize = taken + Gap() * GapCount(count);
    ShareAmongFills(std::max(container - m_stackSize, 0.0f));
}

void List::ShareAmongFills(float room) {
    const auto settings = [this](const UIRect* child) -> const RulerData& { return child->Ruler(Axle()).Data(); };
    float weight = 0;
    m_scratch.clear();
    for (UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        if (!child->TakesPartInLayout(Axle()) || !Fills(*child, Axle())) continue;
        m_scratch.push_back(child);
        weight += settings(child).layoutWeight;
    }

    // Those with limits go first, so that what they cannot take goes to the others.
    std::ranges::sort(m_scratch, {}, [&](const UIRect* child) { return Saturation(settings(child)); });
    for (UIRect* child : m_scratch) {
        const RulerData& fill = settings(child);
        // Fills of no weight at all get nothing, where a share of room / 0 would make their sizes undefined.
        float size = weight > 0 ? room / weight * fill.layoutWeight : 0;
        // A capped fill takes its weight out of the sum, which raises the share of the rest. With
        // room 300 and three fills of weight 1, one limited to 50, that one takes 50 and the
        // others get 250 / 2 = 125 each.
        if (fill.maxSize > 0 && size > fill.maxSize) {
            size = fill.maxSize;
            room -= size;
            weight -= fill.layoutWeight;
        }
        child->ApplySize(Axle(), size);
        m_stackSize += size;
    }
}

void List::EvaluatePosition(Pravix::Axle axle, UIRect& asking) {
    if (axle != Axle()) return Layout::EvaluatePosition(axle, asking);

    // The size pass leaves only fills here, sorted by limit, so the children are gathered anew in
    // sibling order.
    m_scratch.clear();
    for (UIRect* child = Node().FirstChild(); child; child = child->NextSibling()) {
        if (child->TakesPartInLayout(axle)) m_scratch.push_back(child);
    }
    Order(m_scratch);
    // The first child is the topmost, and positions count from the bottom.
    if (axle == Pravix::Axle::VERTICAL) std::ranges::reverse(m_scratch);

    const float gap = Gap();
    // With 100 left over and a leading share of 0.5, the stack starts 50 in. A stack that is too
    // long makes the leftover negative and moves the start back by the same rule.
    float position = Node().InnerMin(axle) + (Node().InnerSize(axle) - m_stackSize) * LeadingShare(Alignment());
    for (UIRect* child : m_scratch) {
        child->ApplyPosition(axle, position);
        position += child->LastSize(axle) + gap;
    }
}

}  // namespace Pravix
