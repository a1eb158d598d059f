#pragma once

#include "game/protocol/gamedata/Items.h"

namespace Scrimlands::Backend {

enum class GiftKind {
    // Counters of the inventory, and of progressions
    gems,
    skillPoints,
    streetCred,
    premiumTickets,
    plywood,
    statPoints,
    jamTickets,
    playerXp,
    seasonXp,
    bonusXp,
    // The one that the gift's id names, or else a random one
    cards,
    piece,
    cosmetic,
    mentorToken,
    /// Another box, by its id.
    box,
    /// A locked branch, as "progression.branch".
    branch,
};
ENUM_NAMES(GiftKind, gems, skillPoints, streetCred, premiumTickets, plywood, statPoints, jamTickets, playerXp, seasonXp,
           bonusXp, cards, piece, cosmetic, mentorToken, box, branch)

constexpr bool IsXp(GiftKind kind) {
    return kind == GiftKind::playerXp || kind == GiftKind::seasonXp || kind == GiftKind::bonusXp;
}

/// Written as one number, or as [min, max].
struct Amount {
    int min = 1;
    int max = 1;
};
void SerializeValue(engine::Archive& archive, Amount& amount);

/// One line of a reward, as in {"give": "cards", "amount": [2, 4], "sport": "BMX"}.
struct Gift {
    static constexpr int ALWAYS = 100;

    GiftKind give = GiftKind::gems;
    std::string id;
    Amount amount;
    /// The amount is rounded down to a multiple of this.
    int step = 1;
    /// In percent.
    int chance = ALWAYS;
    /// Of the gifts of a reward that have a weight, exactly one is given.
    int weight = 0;
    std::optional<Sport> sport;
    std::optional<TrickStyle> style;

    /// How the game is told of it.
    std::shared_ptr<ItemResponseData> ToItem() const;

    void Serialize(engine::Archive& archive);
};

std::vector<std::shared_ptr<ItemResponseData>> ToItems(std::span<const Gift> gifts);

/// What the game calls a gacha.
struct Box {
    /// The name of its texture and picture. Without one, it is shown as the single thing that it gives.
    std::string look;
    std::vector<Gift> gives;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands::Backend
