// The player's folder after a kill at a random moment, and with one file cut short or scrambled: the game starts
// again, with its account and progress after a kill, and sets a damaged file aside or fetches it again, at once or
// at the next start.

#include <csignal>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/files/Files.h"
#include "foundation/compression/Deflate.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/services/accounts/AccountManager.h"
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

/// Starts the game on the folder, reaches its main menu and tells where the player stands.
std::optional<Standing> StartAndLook(const fs::path& folder, std::string* report = nullptr) {
    PlayedGame game({.folder = folder});
    if (!game.ReachMainMenu()) {
        if (report) *report = game.Report();
        return std::nullopt;
    }
    game.Drive().Step(30);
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
