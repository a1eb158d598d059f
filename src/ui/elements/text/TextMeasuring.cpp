// How large a text is, and where its characters are.

#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextLayout.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// Infinity passes through min and division unharmed: a limit that does not exist loses every min
// and, divided by a size, remains no limit.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// A style's maximum size no larger than this is none.
constexpr float SMALLEST_MAX_SIZE = 0.0001f;

/// The largest size that autosize may choose, which is never below the smallest; unlimited without a maximum.
float CapOf(const Text& text) {
    return text.GetMaxSize() > SMALLEST_MAX_SIZE ? std::max(text.GetMinSize(), text.GetMaxSize()) : UNLIMITED;
}

/// Rulers and styles give 0 for a maximum that they do not have.
float LimitOf(float maximum) {
    constexpr float SMALLEST_LIMIT = 1e-6f;
    return maximum > SMALLEST_LIMIT ? maximum : UNLIMITED;
}

/// The room that an automatically sized text has along one axis.
struct Room {
    // Either a positive limit, UNLIMITED, or the element's present size.
    float available;
    float minimum = 0;
};

Room RoomInElement(UIRect& rect, Axle axle) {
    const Ruler& ruler = rect.Ruler(axle);
    // An element that follows its text gets its size from that text, so its present size cannot
    // serve as the limit; the ruler's maximum does.
    return {ruler.RelativeToGraphics() ? LimitOf(ruler.RulerMaxSize()) : rect.Size(axle)};
}

Room RoomInParent(UIRect& rect, Axle axle) {
    UIRect* parent = rect.Parent();
    if (!parent) {
        // Without a parent the screen is the room.
        const Float2 screen = rect.Core()->ScreenResolution();
        return {LimitOf(axle == Axle::HORIZONTAL ? screen.x : screen.y)};
    }
    const Ruler& ruler = parent->Ruler(axle);
    if (!ruler.RelativeToContent()) return {LimitOf(parent->Size(axle))};
    const float available = LimitOf(ruler.RulerMaxSize());
    // A parent that follows its content has no size to offer, only a maximum. Its minimum matters
    // just when there is no maximum either.
    return {available, available == UNLIMITED ? ruler.RulerMinSize() : 0};
}

bool FollowsTextWithoutLimit(const UIRect& rect, Axle axle) {
    return rect.Ruler(axle).RelativeToGraphics() && rect.Ruler(axle).RulerMaxSize() == 0;
}

/// Chooses the size at which a parsed text fills the room that it has.
class AutoSizer {
public:
    AutoSizer(const Text& text, TextLayout& layout, UIRect& rect)
        : m_text(text),
          m_layout(layout),
          m_rect(rect),
          m_fitsParent(text.GetMaxSize() == 0 && FollowsTextWithoutLimit(rect, Axle::HORIZONTAL) &&
                       FollowsTextWithoutLimit(rect, Axle::VERTICAL)),
          m_width(RoomOn(Axle::HORIZONTAL)),
          m_height(RoomOn(Axle::VERTICAL)) {}

    // The unwrapped text must fit both axes, so the smaller ratio wins: a line of 20 ems in a
    // width of 200 allows 10, two lines of 2.5 ems in a height of 50 allow 20, and the size is 10.
    float Size() {
        const float cap = CapOf(m_text);
        float size = std::min({ByWidth(m_width.available, UNLIMITED), ByHeight(m_height.available, UNLIMITED), cap});
        if (m_fitsParent) size = AtLeastTheMinimums(size == UNLIMITED ? 0 : size);
        // With no limit at all the size drops to the minimum instead of staying infinite. The
        // minimum also wins when the text then overflows its room.
        size = std::max(size == UNLIMITED ? 0 : size, m_text.GetMinSize());

        // Without a limit on the width, wrapping would give the same rows as the lines, so there
        // is nothing to gain.
        const bool wraps = m_text.GetWrapping() != TextWrapMode::OFF && !m_fitsParent && m_width.available != UNLIMITED;
        return wraps ? GrownByWrapping(size, cap) : size;
    }

private:
    Room RoomOn(Axle axle) const { return m_fitsParent ? RoomInParent(m_rect, axle) : RoomInElement(m_rect, axle); }

    /// The size at which the unwrapped lines are so wide or high; `otherwise` when they have no width or height.
    float ByWidth(float width, float otherwise = 0) const { return Ratio(width, m_layout.WidestLine(), otherwise); }
    float ByHeight(float height, float otherwise = 0) const {
        return Ratio(height, m_layout.HeightOf(m_layout.LineCount()), otherwise);
    }
    // The fallback is chosen so that an empty measure has no say: UNLIMITED where the caller takes
    // the smallest value, 0 where it takes the largest.
    static float Ratio(float room, float ems, float otherwise) { return ems > 0 ? room / ems : otherwise; }

    float AtLeastTheMinimums(float size) const {
        return std::max({size, ByWidth(m_rect.Ruler(Axle::HORIZONTAL).RulerMinSize()),
                         ByHeight(m_rect.Ruler(Axle::VERTICAL).RulerMinSize()), ByWidth(m_width.minimum),
                         ByHeight(m_height.minimum)});
    }

    /// Rows change in jumps, so the largest size whose rows still fit is found by halving. Keeping the size as it was
    /// instead would leave a wrapped text that has not been measured yet at size 0.
    float GrownByWrapping(float fitting, float cap) {
        constexpr int HALVINGS = 10;
        float tooLarge = std::min(cap, ByHeight(m_height.available, UNLIMITED));
        // Halving needs a finite upper end, so the text's set size serves when neither the cap nor
        // the height gives one.
        if (tooLarge == UNLIMITED) tooLarge = m_text.GetSize();
        if (tooLarge <= fitting) return fitting;
        // Testing the upper end first returns it exactly, where halving would only come near it.
        if (FitsWrapped(tooLarge)) return tooLarge;

        for (int i = 0; i < HALVINGS; ++i) {
            // The lower end is the answer throughout, and the upper end is a size known not to
            // fit. From 10 and 50, ten halvings leave a gap of 40 / 1024, about 0.04.
            const float middle = (fitting + tooLarge) / 2;
            (FitsWrapped(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    // Rebuilds the layout's rows for the size tried and leaves them so. The last trial need not be
    // the size chosen, so callers must update the rows again before using them.
    bool FitsWrapped(float size) {
        // Looser than the tolerance for breaking rows, so a row accepted there is not rejected
        // here by rounding.
        constexpr float TOLERANCE = 1.0001f;
        m_layout.UpdateRows(m_text.GetWrapping(), m_width.available / size);
        return m_layout.WidestRow() * size <= m_width.available * TOLERANCE &&
               m_layout.HeightOf(m_layout.RowCount()) * size <= m_height.available * TOLERANCE;
    }

    const Text& m_text;
    TextLayout& m_layout;
    UIRect& m_rect;
    // Must be declared before the two rooms, whose initializers call RoomOn, which reads it.
    const bool m_fitsParent;
    const Room m_width;
    const Room m_height;
};

}  // namespace

// Needs content that UpdateContent has parsed, because autosizing measures the layout's lines.
float Text::SizeOfParsedContent() {
    return GetAutoSizeEnabled() ? AutoSizer(*this, *m_layout, *m_uiRect).Size() : GetSize();
}

float Text::CurrentSize() {
    if (UpdateContent()) return SizeOfParsedContent();
    if (!GetAutoSizeEnabled()) return GetSize();
    const float cap = CapOf(*this);
    // Without content there is nothing to measure, so autosize answers its cap, or 0 when there is
    // none.
    return cap == UNLIMITED ? 0 : cap;
}

float Text::GraphicsSize(Axle axle, bool, float, float otherAxleMaxSize) {
    const float size = UpdateContent() ? SizeOfParsedContent() : 0;
    // Written this way round, the test turns away NaN as well as 0, before the division below.
    if (!(size > 0)) return 0;
    // The width asked for is that of the unwrapped lines; wrapping affects only the height.
    if (axle == Axle::HORIZONTAL) return m_layout->WidestLine() * size;

    // Height depends on where the rows break, so the limit of the other axis is turned into ems
    // first. A limit of 0 means none.
    m_layout->UpdateRows(GetWrapping(), LimitOf(otherAxleMaxSize) / size);
    return m_layout->HeightOf(m_layout->RowCount()) * size;
}

std::optional<Bounds> Text::Arrange() {
    if (!UpdateContent()) return std::nullopt;
    const Bounds element = m_uiRect->Bounds();
    // Stored because CharacterBox and the painter scale ems by it; both rely on a successful
    // Arrange before them.
    m_currentSize = SizeOfParsedContent();
    if (!(m_currentSize > 0)) return std::nullopt;

    // Autosizing may have left the rows of a trial size, so they are rebuilt for the final one
    // before the pens are set.
    m_layout->UpdateRows(GetWrapping(), element.Width() / m_currentSize);
    return m_layout->PlaceCharacters(*m_style, element, m_currentSize, m_textOffset);
}

// Lays the text out anew on each call, so the queries below read current positions. It gives 0
// when there is nothing to arrange.
int Text::CountArrangedCharacters() {
    return Arrange() ? static_cast<int>(m_layout->Characters().size()) : 0;
}

// The index is not checked, so callers compare it with the count first. The box is relative to the
// element's position.
Bounds Text::CharacterBox(int index) {
    const TextLayout::Character& character = m_layout->Characters()[index];
    // The pen is on the baseline; adding the descent, negative below it, moves to the bottom of
    // the box.
    const Float2 corner = character.penPosition - m_uiRect->Position() + Float2(0, m_layout->Descent() * m_currentSize);
    return Kandrel::Rect(corner, {character.advance, m_layout->LineHeight() * m_currentSize});
}

int Text::GetRowCount() {
    return Arrange() ? m_layout->RowCount() : 0;
}

int Text::GetCharacterRow(int index) {
    const int count = CountArrangedCharacters();
    if (index < 0 || count == 0) return 0;
    // An index past the end answers the last row, not an error.
    return index < count ? m_layout->Characters()[index].rowIndex : m_layout->RowCount() - 1;
}

std::optional<Float2> Text::GetCharacterPosition(int index) {
    if (index < 0 || index >= CountArrangedCharacters()) return std::nullopt;
    return m_layout->Characters()[index].penPosition - m_uiRect->Position();
}

std::optional<Rect> Text::GetCharacterRect(int index) {
    if (std::max(index, 0) >= CountArrangedCharacters()) return std::nullopt;
    Rect box = CharacterBox(std::max(index, 0));
    // A negative index gives the left edge of the first character, as a box without width.
    if (index < 0) box.width = 0;
    return box;
}

int Text::FindClosestCharacter(Float2 position) {
    // Remains -1 when the text has no characters.
    int closest = -1;
    float smallestDistance = UNLIMITED;
    for (int index = 0, count = CountArrangedCharacters(); index < count; ++index) {
        const Bounds box = CharacterBox(index);
        if (Bounds::IsInside(position, box.Position(), {box.right, box.top}, 0)) return index;

        const float distance = box.right < position.x ? position.x - box.right : box.left - position.x;
        if (distance < smallestDistance) {
            smallestDistance = distance;
            closest = index;
        }
    }
    return closest;
}

Bounds Text::GetBounds() {
    const int count = CountArrangedCharacters();
    // Min is the starting value that Fit enlarges, so a text without characters must answer Zero
    // instead.
    Bounds bounds = count > 0 ? Bounds::Min : Bounds::Zero;
    for (int index = 0; index < count; ++index) {
        const Bounds box = CharacterBox(index);
        // Two opposite corners are enough to take in a box. Blanks count too, even those at the
        // end of a row, which the row widths leave out.
        bounds.Fit(box.Position());
        bounds.Fit(Float2(box.right, box.top));
    }
    return bounds;
}

}  // namespace Pravix
