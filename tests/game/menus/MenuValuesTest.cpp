#include "game/menus/SportData.h"
#include "game/menus/base/MenuBaseState.h"

namespace Scrimlands {
namespace {

TEST(SportData, EverySportHasItsColoursAndUnknownOnesFallBack) {
    struct Row {
        Sport sport;
        std::string_view main, background;
    };
    for (const Row row : {Row{Sport::NONE, "666666", "999999"}, Row{Sport::FREERUN, "6094CB", "2A5D93"},
                          Row{Sport::BMX, "FF852B", "A6450E"}, Row{Sport::SKATE, "A96BC8", "6A2B8A"}}) {
        EXPECT_EQ(SportData::GetSportColor(row.sport), Color(row.main)) << engine::EnumName(row.sport);
        EXPECT_EQ(SportData::GetSportBackgroundColor(row.sport), Color(row.background));
        EXPECT_EQ(SportData::GetSportColor(row.sport).a, 1) << "opaque";
    }
    EXPECT_EQ(SportData::GetSportColor(Sport(42)), Color("666666"));
    EXPECT_EQ(SportData::GetZVYellowColor(), Color("ffc732"));
    EXPECT_EQ(SportData::GetSportIcon(Sport::FREERUN), "sport_image_freerun");
    EXPECT_EQ(SportData::GetSportIcon(Sport::NONE), "default");
    EXPECT_EQ(SportData::GetSportIcon(Sport(9)), "default");
    EXPECT_NE(SportData::GetSportIcon(Sport::BMX), SportData::GetSportIcon(Sport::SKATE));
}

TEST(BlockShuffle, TheSequenceIsTheSameFixedOrderOnEveryCall) {
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(0, 4), (std::vector<int>{2, 3, 1, 4, 0}));
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(0, 4), (std::vector<int>{2, 3, 1, 4, 0}));
    EXPECT_EQ(MenuBaseState::GenerateShuffledSequence(3, 3), (std::vector<int>{3}));
    EXPECT_EQ(MenuBaseState::GenerateLinearSequence(-1, 2), (std::vector<int>{-1, 0, 1, 2}));
    std::vector<int> seven = MenuBaseState::GenerateShuffledSequence(0, 6);
    std::ranges::sort(seven);
    EXPECT_EQ(seven, MenuBaseState::GenerateLinearSequence(0, 6)) << "a permutation";
    EXPECT_THROW(MenuBaseState::GenerateShuffledSequence(2, 1), std::invalid_argument);
    EXPECT_THROW(MenuBaseState::GenerateLinearSequence(2, 1), std::invalid_argument);
}

TEST(BlockShuffle, RepeatedShufflesOfThePiecesCycleThroughFiveOrders) {
    // The shuffle puts piece order[k] at place k; five in a row return to the start.
    const std::vector<int> order = MenuBaseState::GenerateShuffledSequence(0, 4);
    std::vector<std::string> lane{"P1", "P2", "P3", "P4", "P5"};
    std::vector<std::vector<std::string>> seen;
    for (int shuffle = 0; shuffle < 5; ++shuffle) {
        std::vector<std::string> next(5);
        for (size_t k = 0; k < 5; ++k) next[k] = lane[size_t(order[k])];
        lane = next;
        seen.push_back(lane);
    }
    EXPECT_EQ(seen[0], (std::vector<std::string>{"P3", "P4", "P2", "P5", "P1"}));
    EXPECT_EQ(seen[1], (std::vector<std::string>{"P2", "P5", "P4", "P1", "P3"}));
    EXPECT_EQ(seen[4], (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
}

}  // namespace
}  // namespace Scrimlands
