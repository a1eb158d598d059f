// Random taps, drags and keys from the very first start, of a new account and of an advanced one: no error reaches a
// frame's boundary, and the main menu can always be reached again.

#include "hardening/support/PlayedGame.h"
#include "monkey/monkey/Monkey.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

/// SCRIMLANDS_MONKEY_STEPS sets another number of steps, for a quick look.
int Steps() {
    const char* steps = std::getenv("SCRIMLANDS_MONKEY_STEPS");
    return steps ? std::stoi(steps) : 100'000;
}

struct Account {
    const char* name;
    int startLevel;
    uint32_t seed;
};

class MonkeyTest : public testing::TestWithParam<Account> {};

TEST_P(MonkeyTest, PlaysAtRandomWithoutBreakingOrBeingShutIn) {
    const Account& account = GetParam();
    Testing::TempFolder folder;
    const auto start = [&] {
        return std::make_unique<PlayedGame>(
            PlayedGame::Options{.folder = folder.Path(), .seed = account.seed, .startLevel = account.startLevel});
    };
    std::unique_ptr<PlayedGame> game = start();
    Scrimlands::Monkey monkey(game->Drive(), {.seed = account.seed, .steps = Steps()}, [&]() -> Scrimlands::Driver& {
        game.reset();
        game = start();
        return game->Drive();
    });
    const auto began = std::chrono::steady_clock::now();
    const Scrimlands::Monkey::Report report = monkey.Play();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << fmt::format("{} account, seed {}, {:.0f} s: {}", account.name, account.seed, seconds,
                             report.Summary());
    EXPECT_EQ(report.steps, Steps());
    EXPECT_TRUE(report.Passed()) << report.Summary();
    EXPECT_GT(report.states.size(), 3u) << "it went nowhere:\n" << report.Summary();
}

INSTANTIATE_TEST_SUITE_P(Accounts, MonkeyTest, testing::Values(Account{"New", 1, 101}, Account{"Advanced", 12, 202}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Scrimlands::Hardening
