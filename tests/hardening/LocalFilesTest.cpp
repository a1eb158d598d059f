// The player's folder after a kill at a random moment, and with one file cut short or scrambled: the game starts
// again, with its account and progress after a kill, and sets a damaged file aside or fetches it again, at once or
// at the next start. The key, the accounts and the backend's store are kept with copies that outlive any one of them.

#include <csignal>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/files/Files.h"
#include "foundation/compression/Deflate.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/shell/Game.h"
#include "hardening/support/Damage.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

extern char** environ;

namespace Scrimlands::Hardening {
namespace {

namespace fs = std::filesystem;
using Tolvex::App;

struct Standing {
    std::string loginId;
    std::string accountId;
    std::map<Scrimlands::Sport, int> levels;
};

/// Starts the game on the folder, reaches its main menu and tells where the player stands. `look` sees the game
/// there first.
std::optional<Standing> StartAndLook(const fs::path& folder, std::string* report = nullptr,
                                     const std::function<void(PlayedGame&)>& look = {}) {
    PlayedGame game({.folder = folder});
    if (!game.ReachMainMenu()) {
        if (report) *report = game.Report();
        return std::nullopt;
    }
    game.Drive().Step(30);
    if (look) look(game);
    const std::vector<Scrimlands::Backend::Account> accounts = game.Backend().Accounts();
    Standing standing{App::AccountManager().LoginId().value_or(""), accounts.empty() ? "" : accounts.back().id, {}};
    for (const auto& account : accounts)
        for (const auto& [sport, career] : account.careers) standing.levels[sport] = career.level;
    if (accounts.size() != 1 && report) *report = fmt::format("{} accounts", accounts.size());
    return accounts.size() == 1 ? std::optional(standing) : std::nullopt;
}

/// The monkey in a process of its own on the folder, killed without warning after a while. It keeps away from
/// deleting the account and from signing in and out, which rightly start the game with another.
void PlayAndKill(const fs::path& folder, uint32_t seed, std::chrono::milliseconds after) {
    const std::string program = SCRIMLANDS_MONKEY_PROGRAM;
    const std::string data = folder.string();
    const std::string seedText = std::to_string(seed);
    std::vector<const char*> arguments{program.c_str(), "--data-dir", data.c_str(),    "--seed", seedText.c_str(),
                                       "--steps",       "10000000",   "--check-every", "0",      "--avoid",
                                       "delete",        "--avoid",    "sign",          nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &files, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(spawned, 0) << program;
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the monkey ended by itself before it was killed, with " << status;
}

TEST(LocalFilesTest, KilledAtRandomMomentsTheGameStartsAgainWithItsAccountAndProgress) {
    Testing::TempFolder folder;
    std::string report;
    const std::optional<Standing> first = StartAndLook(folder.Path(), &report);
    ASSERT_TRUE(first) << report;
    ASSERT_FALSE(first->loginId.empty());

    std::mt19937 random(17);
    Standing last = *first;
    for (uint32_t kill = 1; kill <= 4; ++kill) {
        const auto after = std::chrono::milliseconds(std::uniform_int_distribution<int>(500, 20'000)(random));
        SCOPED_TRACE(fmt::format("kill {} after {} ms", kill, after.count()));
        PlayAndKill(folder.Path(), kill, after);
        const std::optional<Standing> now = StartAndLook(folder.Path(), &report);
        ASSERT_TRUE(now) << report;
        EXPECT_EQ(now->loginId, first->loginId);
        EXPECT_EQ(now->accountId, first->accountId);
        for (const auto& [sport, level] : last.levels)
            EXPECT_GE(now->levels.contains(sport) ? now->levels.at(sport) : 0, level);
        last = *now;
    }
}

/// The ways in which a file that is kept with a copy beside it may be lost.
enum class Loss { CUT_TO_NOTHING, CUT_IN_HALF, SCRAMBLED, DELETED };

void Lose(const fs::path& file, Loss loss, Damage& damage) {
    const Bytes bytes = engine::ReadFile(file);
    switch (loss) {
        case Loss::CUT_TO_NOTHING: engine::WriteFile(file, {}); break;
        case Loss::CUT_IN_HALF: engine::WriteFile(file, ByteSpan(bytes).first(bytes.size() / 2)); break;
        case Loss::SCRAMBLED: engine::WriteFile(file, damage.Scramble(bytes)); break;
        case Loss::DELETED: fs::remove(file); break;
    }
}

/// Whether a text on screen holds the words, in any case.
bool Shows(PlayedGame& game, std::string_view words) {
    return std::ranges::any_of(game.Drive().VisibleTexts(), [&](const std::string& shown) {
        return ToLower(shown).find(words) != std::string::npos;
    });
}

TEST(LocalFilesTest, ADamagedKeyAccountsFileOrStoreLosesNoAccount) {
    Testing::TempFolder pristine;
    std::string report;
    const std::optional<Standing> first = StartAndLook(pristine.Path(), &report);
    ASSERT_TRUE(first) << report;

    Damage damage(31);
    const std::string store = "backend/backend.sqlite";
    for (const std::string& file :
         {std::string(Tolvex::DeploymentSettings::KEY_FILE_NAME), std::string("Data/Accounts/accounts"), store}) {
        for (const Loss loss : {Loss::CUT_TO_NOTHING, Loss::CUT_IN_HALF, Loss::SCRAMBLED, Loss::DELETED}) {
            SCOPED_TRACE(fmt::format("{} lost in way {}", file, int(loss)));
            Testing::TempFolder folder;
            fs::copy(pristine.Path(), folder.Path(), fs::copy_options::recursive);
            Lose(folder / file, loss, damage);
            for (int start = 1; start <= 2; ++start) {
                bool noticed = false;
                const std::optional<Standing> now = StartAndLook(
                    folder.Path(), &report, [&](PlayedGame& game) { noticed = Shows(game, "saved games damaged"); });
                ASSERT_TRUE(now) << "start " << start << ": " << report;
                EXPECT_EQ(now->loginId, first->loginId) << "start " << start;
                EXPECT_EQ(now->accountId, first->accountId) << "start " << start;
                // A store put back from its copy is told on screen and in the log, once.
                EXPECT_EQ(noticed, file == store && start == 1) << "start " << start;
                const std::string log = engine::ReadTextFile(folder / Scrimlands::GameHost::LOG_FILE);
                EXPECT_EQ(log.find("backend.sqlite was damaged") != std::string::npos, noticed) << "start " << start;
            }
        }
    }
}

TEST(LocalFilesTest, TheLogOfTheStartBeforeIsKeptAndThePlayersFilesAreTheirsAlone) {
    Testing::TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    // Every user may read and write what the process makes, unless the game itself sees to it.
    struct OpenUmask {
        mode_t before = umask(0);
        ~OpenUmask() { umask(before); }
    };
    std::optional<OpenUmask> open(std::in_place);
    std::string firstLog;
    for (int start = 1; start <= 2; ++start) {
        {
            PlayedGame game({.folder = folder.Path()});
            ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
            game.Drive().Step(30);
        }
        const fs::path log = folder / Scrimlands::GameHost::LOG_FILE;
        if (start == 1) {
            firstLog = engine::ReadTextFile(log);
        } else {
            EXPECT_EQ(engine::ReadTextFile(log.string() + ".old"), firstLog);
        }
    }
    open.reset();

    ASSERT_FALSE(firstLog.empty());
    EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
    for (fs::recursive_directory_iterator entry(folder.Path()), end; entry != end; ++entry) {
        const fs::perms expected =
            entry->is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        EXPECT_EQ(entry->status().permissions(), expected) << entry->path().lexically_relative(folder.Path());
    }
}

/// The blocks of the home track as the game has built it, lane by lane; empty unless each one stands.
std::vector<std::string> StandingBlocks() {
    std::vector<std::string> blocks;
    if (!Scrimlands::Game::HomeTrackManager().HasTrackControl()) return {};
    for (const Ptr<Scrimlands::LaneControl>& lane : Scrimlands::Game::HomeTrackManager().TrackControl().Lanes()) {
        for (const Ptr<Scrimlands::LevelControl>& block : lane->Blocks()) {
            if (!Scrimlands::Game::LevelManager().GetLoadedLevel(block->BlockId())) return {};
            blocks.push_back(block->BlockId());
        }
    }
    return blocks;
}

TEST(LocalFilesTest, ADamagedLevelIsFetchedAgainBeforeTheHomeTrackIsEntered) {
    Testing::TempFolder folder;
    std::vector<std::string> blocks;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
        game.Drive().Step(60);
        blocks = StandingBlocks();
    }
    ASSERT_FALSE(blocks.empty());

    // The track's own package loses its register, one of its blocks a file of terrain, another is scrambled.
    const fs::path packages = folder / "Data" / Scrimlands::Game::LEVELS_PATH / "Package";
    std::vector<fs::path> damaged;
    for (const std::string& package : engine::ListFiles(packages)) {
        const fs::path file(package);
        if (file.filename() == "level.package" && file.parent_path().string().starts_with("home_")) {
            damaged.push_back(packages / file);
            fs::remove(damaged.back());
        }
    }
    Damage damage(37);
    for (const std::string& file : engine::ListFiles(packages / blocks.front())) {
        if (file == "level.package") continue;
        damaged.push_back(packages / blocks.front() / file);
        fs::remove(damaged.back());
        break;
    }
    const fs::path scrambled = packages / blocks.back() / engine::ListFiles(packages / blocks.back()).front();
    engine::WriteFile(scrambled, damage.Scramble(engine::ReadFile(scrambled)));
    damaged.push_back(scrambled);
    ASSERT_EQ(damaged.size(), 3u);

    PlayedGame game({.folder = folder.Path()});
    ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
    game.Drive().Step(60);
    EXPECT_EQ(StandingBlocks(), blocks) << game.Report();
    for (const fs::path& file : damaged) EXPECT_TRUE(fs::exists(file)) << file << " is fetched again";
}

/// The game's own files. The backend's store and the log are no files of the game's, and the key of the local files
/// is left whole: a damaged key stops the start on purpose, as going on with another would lose every file.
std::vector<std::string> GameFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const std::string& file : engine::ListFiles(folder)) {
        if (file.starts_with("backend") || file.find(Scrimlands::GameHost::LOG_FILE) != std::string::npos ||
            file == Tolvex::DeploymentSettings::KEY_FILE_NAME)
            continue;
        files.push_back(file);
    }
    return files;
}

/// One file of each kind, drawn at random: a kind is the first three steps of the path and the ending, and, for a
/// file without an ending near the top, its name (such as "settings" and "playerData" of an account).
std::vector<std::string> Sample(const std::vector<std::string>& files, std::mt19937& random) {
    std::map<std::string, std::vector<std::string>> kinds;
    for (const std::string& file : files) {
        const fs::path path(file);
        std::string kind;
        int depth = 0;
        for (const fs::path& step : path.parent_path()) {
            if (++depth <= 3) kind += step.string() + "/";
        }
        kind += "|" + path.extension().string();
        if (path.extension().empty() && depth <= 3) kind += "|" + path.filename().string();
        kinds[kind].push_back(file);
    }
    std::vector<std::string> sample;
    for (const auto& [kind, members] : kinds)
        sample.push_back(members[std::uniform_int_distribution<size_t>(0, members.size() - 1)(random)]);
    return sample;
}

/// Whether both are packed files that unpack to the same bytes, as when a damage falls on fields of the header that
/// carry nothing the file holds.
bool SameWhenUnpacked(ByteSpan good, ByteSpan bad) {
    if (!IsGzip(good) || !IsGzip(bad)) return false;
    try {
        return Gunzip(good) == Gunzip(bad);
    } catch (const FormatError&) {
        return false;
    }
}

TEST(LocalFilesTest, AFileCutShortOrScrambledIsSetAsideOrFetchedAgain) {
    Testing::TempFolder pristine;
    {
        PlayedGame game({.folder = pristine.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
    }
    std::mt19937 random(23);
    const std::vector<std::string> files = Sample(GameFiles(pristine.Path()), random);
    ASSERT_GT(files.size(), 3u);
    std::cout << fmt::format("{} files damaged in turn: {}\n", files.size(), Join(files, ", "));

    Damage damage(29);
    for (const std::string& file : files) {
        for (const bool truncate : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", file, truncate ? "cut short" : "scrambled"));
            Testing::TempFolder folder;
            fs::copy(pristine.Path(), folder.Path(), fs::copy_options::recursive);
            const Bytes good = engine::ReadFile(folder / file);
            const Bytes bad = truncate ? damage.Truncate(good) : damage.Scramble(good);
            if (SameWhenUnpacked(good, bad)) continue;  // only the header's time or system changed: nothing is lost
            engine::WriteFile(folder / file, bad);
            // What is found damaged while the game runs is fetched again at the next start.
            bool mended = false;
            for (int start = 0; start < 2 && !mended; ++start) {
                {
                    PlayedGame game({.folder = folder.Path()});
                    ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
                    game.Drive().Step(60);
                }
                const std::optional<Bytes> after = engine::ReadFileIfPresent(folder / file);
                bool setAside = false;
                for (const std::string& other : engine::ListFiles(folder.Path()))
                    setAside |= other.starts_with(file) && other.ends_with(".corrupt");
                mended = !after || *after != bad || setAside;
            }
            EXPECT_TRUE(mended) << "the damaged file is still taken as it is";
        }
    }
}

}  // namespace
}  // namespace Scrimlands::Hardening

namespace Scrimlands::Hardening {
namespace {

/// Names the folder for the game that `AFullDiskGivesAClearError` starts on a full disk.
constexpr char FULL_DISK_FOLDER[] = "SCRIMLANDS_FULL_DISK_FOLDER";

/// Run by `AFullDiskGivesAClearError` alone, in a process whose player's folder keeps the game's files on a disk
/// with too little room for its content.
TEST(FullDisk, DISABLED_TheDownloadOnAFullDiskSaysSo) {
    const char* folder = std::getenv(FULL_DISK_FOLDER);
    ASSERT_TRUE(folder) << "run by AFullDiskGivesAClearError";
    PlayedGame game({.folder = folder});
    const auto says = [&](std::string_view text) {
        return std::ranges::any_of(game.Drive().VisibleTexts(), [&](const std::string& shown) {
            return ToLower(shown).find(text) != std::string::npos;
        });
    };
    ASSERT_TRUE(game.Drive().RunUntil(
        [&] {
            game.TapIfShown("button_consent");
            game.TapIfShown("download_button");
            return says("not enough free space");
        },
        300))
        << game.Report();
    EXPECT_FALSE(says("internet connection")) << game.Report();
    EXPECT_TRUE(game.Drive().FindButton("Restart")) << game.Report();
}

/// The output of a command, and how it ended.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"cannot run: " + command, -1};
    std::array<char, 4096> buffer;
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    return {output, pclose(pipe)};
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST(LocalFilesTest, AFullDiskGivesAClearError) {
    // A disk of 512 KB, in a mount namespace of this process's own, holds the game's files but not its content.
    const std::string probe = "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=1k none /tmp'";
    if (RunCommand(probe).second != 0) GTEST_SKIP() << "this machine lets no process mount a disk of its own";

    Testing::TempFolder folder;
    fs::create_directories(folder / "Data");
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    const std::string command = fmt::format(
        "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=512k none \"$0/Data\" && exec env "
        "{}=\"$0\" "
        "\"$1\" --gtest_also_run_disabled_tests --gtest_filter=FullDisk.DISABLED_TheDownloadOnAFullDiskSaysSo' {} {}",
        FULL_DISK_FOLDER, Quoted(folder.Path().string()), Quoted(program));
    const auto [output, status] = RunCommand(command);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
}  // namespace Scrimlands::Hardening
