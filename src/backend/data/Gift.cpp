/*
 * Turns the rewards of the backend's data into the items of the game's protocol. `ToItems` takes a
 * list through `Gift::ToItem`, which picks the item type by kind and lets `ItemOf` fill in the
 * values that the types share. Nothing is rolled here: chances, weights and ranges are passed on.
 */
#include "backend/data/Gift.h"

#include "engine/serialization/Archive.h"

namespace Scrimlands::Backend {
namespace {

/// An item with those of the gift's values that its kind has fields for.
template <class Item>
std::shared_ptr<Item> ItemOf(const Gift& gift) {
    auto item = std::make_shared<Item>();
    // A weight wins over a chance, and both travel in the same field: weight 3 with the default
    // chance of 100 becomes WEIGHTED with 3, weight 0 becomes CHANCE with 100.
    item->rollingMode = gift.weight > 0 ? RollingMode::WEIGHTED : RollingMode::CHANCE;
    item->chance = float(gift.weight > 0 ? gift.weight : gift.chance);
    if constexpr (requires { item->id; }) item->id = gift.id;
    if constexpr (requires { item->resourceId; }) item->resourceId = engine::EnumName(gift.give);
    // This tests the assignment, not just the name, so a `sport` field of another type is passed
    // over and left to `ToItem`.
    if constexpr (requires { item->sport = gift.sport; }) item->sport = gift.sport;
    if constexpr (requires { item->style = gift.style; }) item->style = gift.style;
    if constexpr (requires { item->minAmount; }) {
        item->minAmount = gift.amount.min;
        item->maxAmount = gift.amount.max;
        item->roundingRule = RoundingRuleResponseData{gift.step};
    }
    return item;
}

}  // namespace

void SerializeValue(engine::Archive& archive, Amount& amount) {
    // A plain 3 is read as the range from 3 to 3.
    if (archive.IsReading() && archive.Node().IsNumber()) {
        archive.Value(amount.min);
        amount.max = amount.min;
        return;
    }
    std::array range{amount.min, amount.max};
    archive.Value(range);
    if (archive.IsReading()) amount = {range[0], range[1]};
}

std::shared_ptr<ItemResponseData> Gift::ToItem() const {
    switch (give) {
        case GiftKind::jamTickets: return ItemOf<EnergyItemResponseData>(*this);
        case GiftKind::cards: return ItemOf<TrickCardItemResponseData>(*this);
        case GiftKind::piece: return ItemOf<TrackPieceItemResponseData>(*this);
        case GiftKind::cosmetic: return ItemOf<CosmeticItemResponseData>(*this);
        case GiftKind::box: return ItemOf<GachaItemResponseData>(*this);
        case GiftKind::mentorToken: {
            auto item = ItemOf<MentorTokenItemResponseData>(*this);
            item->sport = engine::EnumName(sport.value_or(Sport::NONE));
            return item;
        }
        case GiftKind::branch: {
            auto item = ItemOf<ProgressionUnlockItemResponseData>(*this);
            // The first dot splits the id: "a.b.c" gives the progression "a" and the branch "b.c".
            item->progressionId = id.substr(0, id.find('.'));
            item->branch = id.substr(id.find('.') + 1);
            return item;
        }
        // A new kind without a case of its own lands here too, as a "resource" unless `IsXp` names
        // it.
        default: {
            auto item = ItemOf<BasicItemResponseData>(*this);
            item->category = IsXp(give) ? "progression" : "resource";
            return item;
        }
    }
}

void Gift::Serialize(engine::Archive& archive) {
    // `give` starts out as gems, so a missing one would otherwise pass for a gift of gems.
    if (archive.IsReading() && !archive.Node().Find("give")) archive.Fail("\"give\" is missing");
    archive("give", give)("id", id)("amount", amount)("step", step)("chance", chance)("weight", weight);
    archive("sport", sport)("style", style);
}

std::vector<std::shared_ptr<ItemResponseData>> ToItems(std::span<const Gift> gifts) {
    std::vector<std::shared_ptr<ItemResponseData>> items;
    for (const Gift& gift : gifts) items.push_back(gift.ToItem());
    return items;
}

void Box::Serialize(engine::Archive& archive) {
    archive("look", look)("gives", gives);
}

}  // namespace Scrimlands::Backend
