/*
 * Turns drawn gifts into changes of the player's account and, beside them, into the grouped list
 * that the game shows. Give draws the gifts, rolls their amounts and passes them to Add, which
 * picks the handler for the kind; boxes among them wait until their group is finished and then
 * take the same path. Handlers change the account first and list second. Listing writes to the
 * newest group, so a group must be open by then. Result reads the inventory and progression as
 * they are when it is called, so it belongs after the last gift.
 */
#include "backend/topics/Grant.h"

#include "backend/topics/Ladders.h"

namespace Scrimlands::Backend {
namespace {

// The category only decides the concrete type; the three fields are filled alike for each of them.
std::shared_ptr<ResourceResponseData> Resource(std::string category, std::string name, int amount) {
    std::shared_ptr<ResourceResponseData> resource;
    if (category == "progression") {
        resource = std::make_shared<ProgressionResourceResponseData>();
    } else if (category == "cosmetic") {
        resource = std::make_shared<CosmeticResourceResponseData>();
    } else {
        resource = std::make_shared<BasicResourceResponseData>();
    }
    resource->category = std::move(category);
    resource->name = std::move(name);
    resource->amount = amount;
    return resource;
}

// Returns a reference, so that callers can add to the counter in place whichever structure holds
// it.
int& CounterOf(Account& account, GiftKind kind) {
    PlayerInventoryResponseData& inventory = account.inventory;
    switch (kind) {
        case GiftKind::gems: return inventory.gems;
        case GiftKind::skillPoints: return inventory.skillPoints;
        case GiftKind::streetCred: return inventory.streetCred;
        case GiftKind::premiumTickets: return inventory.premiumTickets;
        case GiftKind::plywood: return inventory.plywood;
        case GiftKind::statPoints: return inventory.statPoints;
        case GiftKind::jamTickets: return inventory.energy.amount;
        // Kinds without a field of their own are kept by name. The first use of a name creates its
        // entry at zero.
        default: return account.xp[engine::EnumName(kind)];
    }
}

/// The counters that the game can both show in a box and fly to its top bar. The others only reach the totals.
bool IsRevealed(GiftKind kind) {
    using enum GiftKind;
    // Gems and skill points must stay in this list: AddCards and AddCosmetic call InPlaceOf right
    // after adding them, and it marks the entry that was just listed.
    return Holds(std::array{gems, skillPoints, streetCred, premiumTickets, seasonXp, bonusXp}, kind);
}

}  // namespace

// A price equal to the counter is accepted and leaves zero. The check comes first, so a refused
// price leaves the counter as it was.
void Pay(int& counter, int price) {
    Require(counter >= price, Status::UNAFFORDABLE, "The player cannot pay for this");
    counter -= price;
}

// A sport without a career yet is judged by the level that a new career starts with.
bool TakesCards(const PlayerCall& call, Sport sport) {
    const auto career = call.account.careers.find(sport);
    return (career == call.account.careers.end() ? Career().level : career->second.level) >=
           call.data.upgradesFromLevel;
}

Grant& Grant::OpenBox(const std::string& id) {
    return Give(m_call.data.boxes.at(id).gives, id);
}

// The new group is opened before anything is added, because the handlers list into the last one.
Grant& Grant::Give(std::span<const Gift> gifts, const std::string& groupId) {
    m_groups.push_back({groupId});
    std::vector<std::string> boxes;
    for (const Gift* gift : Draw(gifts)) {
        // Integer division rounds the roll down to a multiple of the step: a roll of 23 with a
        // step of 5 gives 20.
        const int amount = m_call.Roll(gift->amount.min, gift->amount.max) / gift->step * gift->step;
        if (gift->give == GiftKind::box) {
            // An amount of 3 queues the same box three times, and each is rolled on its own.
            boxes.insert(boxes.end(), amount, gift->id);
        } else {
            Add(*gift, amount);
        }
    }
    // A group stays empty when it brought only boxes, unlocked branches or counters that are not
    // revealed. It has to go before the boxes below add their own groups behind it.
    if (m_groups.back().resources.empty()) m_groups.pop_back();
    for (const std::string& box : boxes) OpenBox(box);
    return *this;
}

// Changes nothing in the account; it only adds a group without an id for the game to reveal.
Grant& Grant::Introduce(const std::string& mentorId) {
    m_groups.emplace_back();
    List("mentor", mentorId, 1);
    return *this;
}

AddResourceResponseData Grant::Result() const {
    return {m_groups, m_inventory, ProgressionOf(m_call)};
}

// Gifts with a weight compete for a single place, while each of the others comes or stays away by
// its own chance. With weights of 3 and 1, the first wins three times in four. The pointers lead
// into the given span, which must outlive them.
std::vector<const Gift*> Grant::Draw(std::span<const Gift> gifts) {
    std::vector<const Gift*> drawn, weighted;
    std::vector<double> weights;
    for (const Gift& gift : gifts) {
        if (gift.weight > 0) {
            weighted.push_back(&gift);
            // Rolls start at 1, so a chance of 0 never succeeds and one of ALWAYS never fails.
            weights.push_back(gift.weight);
        } else if (m_call.Roll(1, Gift::ALWAYS) <= gift.chance) {
            drawn.push_back(&gift);
        }
    }
    // Without this check, an empty distribution would still answer 0, an index that the empty list
    // does not have.
    if (!weighted.empty())
        drawn.push_back(weighted[std::discrete_distribution(weights.begin(), weights.end())(m_call.random)]);
    return drawn;
}

// The weight belongs to each record, not to its rarity as a whole: two common records of weight 6
// and one epic of weight 1 give the epic one chance in 13.
template <class Record>
const Record* Grant::Pick(const std::vector<Record>& records, const auto& fits) {
    const RarityChancesResponseData& chances = m_call.data.rules.rarityChances;
    std::vector<const Record*> fitting;
    std::vector<double> weights;
    for (const Record& record : records) {
        if (!fits(record)) continue;
        fitting.push_back(&record);
        weights.push_back(ByRarity(record.rarity, chances.common, chances.rare, chances.epic));
    }
    if (fitting.empty()) return nullptr;
    return fitting[std::discrete_distribution(weights.begin(), weights.end())(m_call.random)];
}

void Grant::Add(const Gift& gift, int amount) {
    switch (gift.give) {
        case GiftKind::cards: AddCards(gift, amount); break;
        case GiftKind::piece:
            // Pieces are drawn one at a time, so that each can differ and a repeat within the same
            // gift is already seen as owned. Cards instead go to one trick as a batch.
            for (int i = 0; i < amount; ++i) AddPiece(gift);
            break;
        case GiftKind::cosmetic:
            for (int i = 0; i < amount; ++i) AddCosmetic(gift);
            break;
        case GiftKind::mentorToken:
            // A gift of mentor tokens must name its sport, since it is read here without a
            // fallback.
            m_inventory.mentorTokens[*gift.sport] += amount;
            List("mentorToken", engine::EnumName(*gift.sport), amount);
            break;
        case GiftKind::branch:
            // The id has to be in the form that BranchKey builds in Ladders.cpp, because claims
            // look for that key. The amount plays no part.
            if (!Holds(m_call.account.unlockedBranches, gift.id)) m_call.account.unlockedBranches.push_back(gift.id);
            break;
        default: AddCounter(gift.give, amount);
    }
}

void Grant::AddCounter(GiftKind kind, int amount) {
    CounterOf(m_call.account, kind) += amount;
    if (IsRevealed(kind)) List(IsXp(kind) ? "progression" : "resource", engine::EnumName(kind), amount);
}

// Cards end as skill points when no trick is found, as a new trick plus the remaining cards, or as
// cards for an owned trick.
void Grant::AddCards(const Gift& gift, int amount) {
    // Random cards are for tricks that can use them.
    const auto canUseCards = [&](const TrickResponseData& trick) {
        // Only owned tricks below the top level qualify, so a random gift never unlocks one; a
        // gift that names its trick can. A missing sport or style falls back to the trick's own
        // and so matches.
        const auto owned = m_inventory.tricks.find(trick.trickId);
        return owned != m_inventory.tricks.end() && owned->second < MAX_TRICK_LEVEL &&
               gift.sport.value_or(trick.sport) == trick.sport && gift.style.value_or(trick.style) == trick.style &&
               TakesCards(m_call, trick.sport);
    };
    const TrickResponseData* trick =
        gift.id.empty() ? Pick(m_call.data.catalogues.tricks, canUseCards) : m_call.data.FindTrick(gift.id);
    if (!trick) {
        // Ten cards at 5 points each become 50 skill points, listed with the ten cards as their
        // origin.
        AddCounter(GiftKind::skillPoints, amount * m_call.data.rules.pointsPerUnusableCard);
        InPlaceOf("trickCards", "", amount);
        return;
    }
    // Inserts the trick at level 1 only if it is not owned. Five cards for a new trick thus leave
    // four to add below.
    if (m_inventory.tricks.try_emplace(trick->trickId, 1).second) {
        List("trick", trick->trickId, 1);
        --amount;  // the first card is the trick itself
    }
    if (amount == 0) return;
    m_inventory.trickCards[trick->trickId] += amount;
    List("trickCards", trick->trickId, amount);
}

void Grant::AddPiece(const Gift& gift) {
    const GameData& data = m_call.data;
    // Below the level for summons, a random piece is one of the plain ones that the player already has.
    const auto canDrop = [&](const TrackPieceResponseData& piece) {
        const bool canSummon = m_call.CareerIn(piece.sport).level >= data.rules.summonsFromLevel;
        // The comparison works both ways: once summons are open, plain pieces no longer drop at
        // random.
        return gift.sport.value_or(piece.sport) == piece.sport && canSummon == (piece.requiredSportLevel > 1);
    };
    const TrackPieceResponseData* piece =
        gift.id.empty() ? Pick(data.catalogues.trackPieces, canDrop) : data.FindPiece(gift.id);
    // Unlike cards and cosmetics, a piece that cannot be found is not made up for.
    if (!piece) return;
    if (!Holds(m_inventory.trackPieces, piece->id)) {
        m_inventory.trackPieces.push_back(piece->id);
        List("trackPieces", piece->id, 1);
        return;
    }
    // A repeated piece becomes tokens, as many as the first entry of its rarity's list says.
    const TrackTokenConfigResponseData& worth = data.Configs().trackTokenConfig;
    const int tokens =
        ByRarity(piece->rarity, worth.commonTokensByLevel, worth.rareTokensByLevel, worth.epicTokensByLevel).front();
    // The first spot decides the style of the tokens; a piece without spots counts as FRESH.
    const std::string style = piece->spots.empty() ? LowerName(TrickStyle::FRESH) : piece->spots.front().style;
    m_inventory.trackTokens[style] += tokens;
    List("trackTokens", style, tokens);
    InPlaceOf("trackPieces", piece->id, 1);
}

void Grant::AddCosmetic(const Gift& gift) {
    const GameData& data = m_call.data;
    const auto isNew = [&](const CosmeticResponseData& cosmetic) { return !Holds(m_inventory.cosmetics, cosmetic.id); };
    // A gift of one sport draws among what any rider wears and that sport's own gear, never another sport's.
    const auto canDrop = [&](const CosmeticResponseData& cosmetic) {
        return isNew(cosmetic) && (!gift.sport || !cosmetic.sport || cosmetic.sport == gift.sport);
    };
    const CosmeticResponseData* cosmetic =
        gift.id.empty() ? Pick(data.catalogues.cosmetics, canDrop) : data.FindCosmetic(gift.id);
    // Gems come both when nothing new is left to draw and when the named cosmetic is already
    // owned.
    if (cosmetic && isNew(*cosmetic)) {
        m_inventory.cosmetics.push_back(cosmetic->id);
        List("cosmetic", cosmetic->id, 1);
    } else {
        AddCounter(GiftKind::gems, data.rules.gemsPerOwnedCosmetic);
        // Uses the gift's id because there may be no cosmetic here; after a random draw the name
        // is empty.
        InPlaceOf("cosmetic", gift.id, 1);
    }
}

void Grant::List(std::string category, std::string name, int amount) {
    m_groups.back().resources.push_back({Resource(std::move(category), std::move(name), amount)});
}

// Must directly follow the List call that it explains, in the same group.
void Grant::InPlaceOf(std::string category, std::string name, int amount) {
    m_groups.back().resources.back().convertedFrom = Resource(std::move(category), std::move(name), amount);
}

}  // namespace Scrimlands::Backend
