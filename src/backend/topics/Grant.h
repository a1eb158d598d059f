#pragma once

#include "backend/server/Call.h"

namespace Scrimlands::Backend {

/// Takes a price from a counter, or refuses the request.
void Pay(int& counter, int price);

/// Whether random cards of a sport go to its tricks yet. Until then they come as skill points, so that new tricks and
/// the first upgrade come when trials say.
bool TakesCards(const PlayerCall& call, Sport sport);

/// Gives things to a player, and keeps the list that the game reveals: a group for each box.
class Grant {
public:
    explicit Grant(PlayerCall& call) : m_call(call), m_inventory(call.account.inventory) {}

    Grant& OpenBox(const std::string& id);
    /// Rolls the gifts as one group. Boxes among them are opened after it.
    Grant& Give(std::span<const Gift> gifts, const std::string& groupId = {});
    /// Lists a mentor who has been unlocked.
    Grant& Introduce(const std::string& mentorId);

    AddResourceResponseData Result() const;

private:
    std::vector<const Gift*> Draw(std::span<const Gift> gifts);
    void Add(const Gift& gift, int amount);
    void AddCounter(GiftKind kind, int amount);
    void AddCards(const Gift& gift, int amount);
    void AddPiece(const Gift& gift);
    void AddCosmetic(const Gift& gift);

    /// One of the records that fit, rarer ones less often. Null when none fits.
    template <class Record>
    const Record* Pick(const std::vector<Record>& records, const auto& fits);

    void List(std::string category, std::string name, int amount);
    /// Notes what the thing listed last was given in place of.
    void InPlaceOf(std::string category, std::string name, int amount);

    PlayerCall& m_call;
    PlayerInventoryResponseData& m_inventory;
    std::vector<AddedResourceGroupResponseData> m_groups;
};

/// One of three values, for COMMON, RARE and EPIC.
template <class T>
const T& ByRarity(Rarity rarity, const T& common, const T& rare, const T& epic) {
    return rarity == Rarity::COMMON ? common : rarity == Rarity::RARE ? rare : epic;
}

}  // namespace Scrimlands::Backend
