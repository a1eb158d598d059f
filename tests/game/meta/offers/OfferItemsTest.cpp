/*
 * Checks when an offer's amount is shown and how it is written; a single item still has a text,
 * "1", but is not marked as visible.
 */
#include "game/meta/offers/ZVItem.h"

namespace Scrimlands {
namespace {

TEST(OfferItems, ShowAnAmountOnlyForMoreThanOneOrForARange) {
    struct Case {
        int min, max;
        bool visible;
        const char* text;
    };
    const Case cases[] = {{1, 1, false, "1"}, {3, 3, true, "3"}, {2, 5, true, "2 - 5"}, {0, 1, true, "0 - 1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZVItem::IsAmountVisible(c.min, c.max), c.visible) << c.min << ".." << c.max;
        EXPECT_EQ(ZVItem::AmountText(c.min, c.max), c.text);
    }
}

}  // namespace
}  // namespace Scrimlands
