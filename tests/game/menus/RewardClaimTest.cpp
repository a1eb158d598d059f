/*
 * Checks how a granted group of rewards is sorted for display, which groups are kept at all, and
 * which icon and text ids the rewards get. Group builds the input from short literal rows, and
 * Entries flattens each sorted list back into strings, so one matcher compares order, names and
 * amounts together. The sorting tests feed one group to SortRewardGroup and read its unlocks,
 * major and minor lists, where one reward may stand in two lists or in none. The last test reads
 * the shipped text files instead of building its data.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/menus/rewards/RewardGroupSorting.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {
namespace {

using Tolvex::AddedResourceGroupResponseData;
using Tolvex::ResourceResponseData;

// One row of test input. It stays a plain aggregate so that the tests can write rewards as braced
// triples.
struct R {
    std::string category, name;
    int amount;
};

// Each row gets a record of its own on the heap, even when category and name repeat. Tests that
// add up repeats depend on this, since they look at the separate records again afterwards. The
// second member of each entry stays null.
AddedResourceGroupResponseData Group(std::vector<R> rewards, std::string id = {}) {
    AddedResourceGroupResponseData group;
    group.groupId = std::move(id);
    for (const R& r : rewards) {
        auto resource = std::make_shared<ResourceResponseData>();
        resource->category = r.category;
        resource->name = r.name;
        resource->amount = r.amount;
        group.resources.push_back({resource, nullptr});
    }
    return group;
}

// Writes each record as category:name:amount in list order, for example "resource:gems:50", so a
// failed match prints something readable.
std::vector<std::string> Entries(const std::vector<ResourceResponseData>& list) {
    std::vector<std::string> out;
    for (const ResourceResponseData& r : list) out.push_back(fmt::format("{}:{}:{}", r.category, r.name, r.amount));
    return out;
}

using testing::ElementsAre;
using testing::IsEmpty;

// Track pieces and cosmetics count both as unlocks and as major items, so they appear in two
// lists. The trick is an unlock under its own category, but in major it turns into a trickCards
// entry with amount 0. The mentor token and the unknown category end up in no list.
TEST(RewardSorting, AGroupSplitsIntoNewItemsBigItemsAndCurrencies) {
    const auto group = Group({{"trick", "kickflip", 1},
                              {"resource", "gems", 50},
                              {"trackPieces", "ramp", 1},
                              {"cosmetic", "capRed", 1},
                              {"mentorToken", "rio", 3},
                              {"progression", "seasonXp", 20},
                              {"trackTokens", "wild", 2},
                              {"trickCards", "ollie", 4},
                              {"somethingElse", "x", 1}});
    const SortedRewardGroup sorted = SortRewardGroup(group);
    EXPECT_THAT(Entries(sorted.unlocks), ElementsAre("trick:kickflip:1", "trackPieces:ramp:1", "cosmetic:capRed:1"));
    EXPECT_THAT(Entries(sorted.major),
                ElementsAre("trackPieces:ramp:1", "cosmetic:capRed:1", "trickCards:ollie:4", "trickCards:kickflip:0"))
        << "a new trick shows as a card without an amount, after the granted ones";
    EXPECT_THAT(Entries(sorted.minor),
                ElementsAre("resource:gems:50", "progression:seasonXp:20", "trackTokens:wild:2"));
}

// A repeat is added to the first entry with the same category and name, which keeps its place:
// ollie 2 + 3 gives 5 at the front, and gems 10 + 15 gives 25 ahead of the coins granted between
// them. The sum applies in each list, so the ramp counts 2 in unlocks as well as in major.
TEST(RewardSorting, RepeatsAddUpWithoutChangingTheGrant) {
    const auto group = Group({{"trickCards", "ollie", 2},
                              {"trickCards", "ollie", 3},
                              {"trackPieces", "ramp", 1},
                              {"trackPieces", "ramp", 1},
                              {"resource", "gems", 10},
                              {"resource", "coins", 5},
                              {"resource", "gems", 15},
                              {"trickCards", "Ollie", 1}});
    const SortedRewardGroup sorted = SortRewardGroup(group);
    EXPECT_THAT(Entries(sorted.major), ElementsAre("trickCards:ollie:5", "trackPieces:ramp:2", "trickCards:Ollie:1"))
        << "names compare exactly";
    EXPECT_THAT(Entries(sorted.unlocks), ElementsAre("trackPieces:ramp:2"));
    EXPECT_THAT(Entries(sorted.minor), ElementsAre("resource:gems:25", "resource:coins:5"));

    // The top bar flies the grant's own records later: adding up must not have touched them.
    std::vector<int> amounts;
    // Reads the input records through their shared pointers after the sort. A sort that summed in
    // place would show 5 for the first ollie instead of 2.
    for (const auto& added : group.resources) amounts.push_back(added.resource->amount);
    EXPECT_THAT(amounts, ElementsAre(2, 3, 1, 1, 10, 5, 15, 1));
}

// Sums stop at the limits of int in both directions: INT_MAX + 5 stays INT_MAX and INT_MIN - 5
// stays INT_MIN. A plain int addition would overflow here, which is undefined behaviour.
TEST(RewardSorting, RepeatsAddUpToNoMoreThanTheLargestAmount) {
    const auto group = Group({{"resource", "gems", INT_MAX},
                              {"resource", "gems", 5},
                              {"resource", "coins", INT_MIN},
                              {"resource", "coins", -5}});
    EXPECT_THAT(Entries(SortRewardGroup(group).minor),
                ElementsAre(fmt::format("resource:gems:{}", INT_MAX), fmt::format("resource:coins:{}", INT_MIN)));
}

TEST(RewardSorting, ANewTrickWhoseCardIsGrantedToo) {
    // The trick alone would add manual with amount 0, but the granted card of 6 already stands for
    // it, although the trick comes first in the group.
    const SortedRewardGroup sorted = SortRewardGroup(Group({{"trick", "manual", 1}, {"trickCards", "manual", 6}}));
    EXPECT_THAT(Entries(sorted.major), ElementsAre("trickCards:manual:6")) << "no zero-amount card beside it";

    // A mentor token is left out of all three lists, so a group can hold a resource and still sort
    // to nothing.
    const SortedRewardGroup onlyToken = SortRewardGroup(Group({{"mentorToken", "rio", 1}}));
    EXPECT_THAT(onlyToken.unlocks, IsEmpty());
    EXPECT_THAT(onlyToken.major, IsEmpty());
    EXPECT_THAT(onlyToken.minor, IsEmpty());
    EXPECT_THAT(SortRewardGroup(AddedResourceGroupResponseData{}).major, IsEmpty());
}

// One mentor drops its whole group, so the coins of boxB go with it. A mentorToken is a different
// category and does not count as a mentor, which keeps boxC. The group without resources or id is
// kept too, and the order of the rest is unchanged.
TEST(RewardSorting, GroupsWithAMentorGetNoBoxAndEmptyGroupsKeepOne) {
    AddResourceResponseData grant;
    grant.addedResourceGroups = {Group({{"resource", "gems", 5}}, "boxA"),
                                 Group({{"resource", "coins", 1}, {"mentor", "rio", 1}}, "boxB"), Group({}, ""),
                                 Group({{"mentorToken", "rio", 2}}, "boxC")};
    std::vector<std::string> ids;
    for (const auto& group : KeptRewardGroups(grant)) ids.push_back(group.groupId);
    EXPECT_THAT(ids, ElementsAre("boxA", "", "boxC"));

    // When the only group holds a mentor, the result is an empty list.
    grant.addedResourceGroups = {Group({{"mentor", "rio", 1}})};
    EXPECT_THAT(KeptRewardGroups(grant), IsEmpty());
}

// Names are matched with their exact case, so "Gems" falls back to the default icon while "gems"
// has its own. An unlisted name such as "jamTickets" gives the default as well.
TEST(RewardSorting, EveryResourceHasItsIconAndOthersTheDefault) {
    const std::pair<std::string_view, std::string_view> icons[] = {
        {"gems", "reward_gem"},
        {"skillPoints", "reward_sp"},
        {"coins", "reward_coin"},
        {"bonusXp", "resource_bonus_xp"},
        {"plywood", "resource_build_material"},
        {"seasonXp", "resource_season_xp"},
        {"premiumTickets", "resource_jam_token"},
        {"streetCred", "resource_mentor_points"},
        {"dark", "resource_track_token_dark"},
        {"wild", "resource_track_token_wild"},
        {"fresh", "resource_track_token_fresh"},
        {"jamTickets", "default"},
        {"Gems", "default"},
    };
    for (const auto& [name, icon] : icons) EXPECT_EQ(RewardResourceIcon(name), icon) << name;
}

TEST(RewardTexts, SlotIdsAndTrickHeadersAreBuiltFromTheirParts) {
    // Only the sport equipment slot takes the sport into its id; headgear ignores the sport it is
    // given. Without a sport the underscore still ends the id.
    EXPECT_EQ(RewardTexts::CosmeticSlotId(CharacterVisualSlot::HEADGEAR, Sport::BMX), "HEADGEAR");
    EXPECT_EQ(RewardTexts::CosmeticSlotId(CharacterVisualSlot::SPORT_EQUIPMENT, Sport::BMX), "SPORT_EQUIPMENT_BMX");
    EXPECT_EQ(RewardTexts::CosmeticSlotId(CharacterVisualSlot::SPORT_EQUIPMENT, std::nullopt), "SPORT_EQUIPMENT_");

    // The header id is the trick id with its sport and trick type suffix cut off, here
    // "skateAirTrick". An id without such a suffix, like "plain", comes back unchanged.
    EXPECT_EQ(RewardTexts::TrickHeaderId("kickflipskateAirTrick"), "kickflip");
    EXPECT_EQ(RewardTexts::TrickHeaderId("barspinbmxGrindTrick"), "barspin");
    EXPECT_EQ(RewardTexts::TrickHeaderId("kongfreerunVaultTrick"), "kong");
    EXPECT_EQ(RewardTexts::TrickHeaderId("plain"), "plain");
    // Each suffix goes in one pass: what the removal joins up is not removed again.
    EXPECT_EQ(RewardTexts::TrickHeaderId("skateAirskateAirTrickTrick"), "skateAirTrick");

    TrackPieceResponseData piece;
    piece.rarity = Rarity::COMMON;
    piece.sport = Sport::SKATE;
    // The title joins rarity, sport and the piece word with spaces. No texts are loaded in this
    // test, so the ids themselves show.
    EXPECT_EQ(RewardTexts::TrackPieceTitle(piece), "COMMON_rarity SKATE track_piece") << "untranslated ids";
    EXPECT_EQ(RewardTexts::StyleText("WILD", Sport::BMX), "WILD_BMX");
}

// A track piece's title names its sport by the sport's own text, a trick's by the "_sport" text: the two cards of one
// reveal must read the sport alike.
TEST(RewardTexts, TrackPieceAndTrickTitlesNameTheSportAlike) {
    // The first parent_path drops the last component of the program path and the other three climb
    // three directories. The test therefore depends on how deep the binary lies below the folder
    // that holds content.
    const auto texts =
        engine::ProgramPath().parent_path().parent_path().parent_path().parent_path() / "content/texts/en-US";
    const engine::Json menus = engine::Json::Parse(engine::ReadTextFile(texts / "menus.json"));
    const engine::Json popups = engine::Json::Parse(engine::ReadTextFile(texts / "popupsb.json"));
    // The loop variable is a std::string because a suffix is added to it below; two character
    // pointers could not be joined with +.
    for (const std::string sport : {"BMX", "SKATE", "FREERUN"}) {
        EXPECT_EQ(popups[sport + "_sport"].AsString(), menus[sport].AsString()) << sport;
    }
}

}  // namespace
}  // namespace Scrimlands
