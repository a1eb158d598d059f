/*
 * Runs the backend's parts behind one HTTP server. State holds them all: the options and game
 * data, which stay fixed, and the store and random numbers, which a mutex guards. A request goes
 * from the server's thread to State::Answer, which takes the lock, opens a transaction and lets
 * the router find the handler. The public methods that touch accounts or events take the same
 * lock, so they never see a request half done.
 */
#include "backend/LocalBackend.h"

#include <mutex>

#include "backend/data/DataChecks.h"
#include "backend/server/Router.h"
#include "backend/topics/AccountService.h"
#include "backend/topics/Accounts.h"
#include "backend/topics/Analytics.h"
#include "backend/topics/Appearance.h"
#include "backend/topics/Files.h"
#include "backend/topics/Jams.h"
#include "backend/topics/Ladders.h"
#include "backend/topics/Mail.h"
#include "backend/topics/Missions.h"
#include "backend/topics/Runs.h"
#include "backend/topics/Shop.h"
#include "backend/topics/Trials.h"
#include "backend/topics/Upgrades.h"
#include "engine/assets/Resources.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

BackendOptions WithDefaults(BackendOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = engine::Resources::DefaultContentFolder();
    // A seed of 0 counts as given, since the optional is tested and not its value.
    if (!options.seed) options.seed = std::random_device()();
    if (!options.clock) {
        options.clock = [] { return std::chrono::floor<engine::TimeSpan>(std::chrono::system_clock::now()); };
    }
    return options;
}

GameData LoadChecked(const std::filesystem::path& folder) {
    GameData data = GameData::Load(folder);
    const std::vector<std::string> problems = FindProblems(data);
    // All problems go into one exception, so that faulty data can be mended in one pass.
    if (!problems.empty()) throw FormatError("The game's data is faulty: " + Join(problems, "; "));
    return data;
}

Router AllRoutes() {
    Router router;
    for (const auto add : {AddAccountRoutes, AddAccountServiceRoutes, AddAnalyticsRoutes, AddAppearanceRoutes,
                           AddFileRoutes, AddJamRoutes, AddLadderRoutes, AddMailRoutes, AddMissionRoutes, AddRunRoutes,
                           AddShopRoutes, AddTrialRoutes, AddUpgradeRoutes}) {
        add(router);
    }
    return router;
}

}  // namespace

// The members are built in the order they are declared, and the order matters: the options feed
// the rest, the clock offset must exist before the store asks for Now(), and faulty data throws
// before the store is opened.
struct LocalBackend::State {
    explicit State(BackendOptions given) : options(WithDefaults(std::move(given))) {}

    engine::DateTime Now() const { return options.clock() + clockOffset.load(); }

    Response Answer(const Request& request) {
        try {
            // Requests are answered one at a time. The lock is taken before the transaction
            // begins, and so is released only after the transaction has ended.
            const std::scoped_lock lock(mutex);
            Database::Transaction transaction = store.Begin();
            Call call{request, data, downloads, store, random, server.Url(), Now(), options.startLevel};
            Response response = router.Dispatch(call);
            // Reached only when the handler returns. A handler that throws skips the commit.
            transaction.Commit();
            return response;
        } catch (const Refusal& refusal) {
            return {int(refusal.status), refusal.what(), "text/plain"};
        } catch (const std::exception& error) {
            fmt::print(stderr, "[BACKEND] {} {} failed: {}\n", request.method, request.path, error.what());
            // The cause goes to stderr alone; the client gets a fixed text.
            return {500, "The backend failed", "text/plain"};
        }
    }

    const BackendOptions options;
    const GameData data = LoadChecked(options.contentFolder / "data");
    const Downloads downloads{options.contentFolder / "downloads"};
    const Router router = AllRoutes();
    std::atomic<engine::TimeSpan> clockOffset{};

    std::mutex mutex;
    Store store{options.dataFolder, Now()};
    std::mt19937 random{*options.seed};

    // Last, so that its threads have ended before anything above does.
    HttpServer server{options.port};
};

LocalBackend::LocalBackend(BackendOptions options) : m_state(std::make_unique<State>(std::move(options))) {
    // Started only once the whole State is built, since a request may arrive at once. The bound
    // pointer stays valid because State lives on the heap and owns the server.
    m_state->server.Start(std::bind_front(&State::Answer, m_state.get()));
}

LocalBackend::~LocalBackend() {
    // A copy made at the end holds more than the one made at the start.
    try {
        // The server still answers here, as it ends only with m_state after this body, so the copy
        // needs the lock. An exception must not leave a destructor, hence the catch.
        const std::scoped_lock lock(m_state->mutex);
        m_state->store.KeepCopy();
    } catch (const std::exception& error) {
        fmt::print(stderr, "[BACKEND] {}\n", error.what());
    }
}

const std::string& LocalBackend::Url() const {
    return m_state->server.Url();
}

std::string LocalBackend::AnalyticsConfigUrl() const {
    return Url() + ANALYTICS_CONFIG_PATH;
}

std::vector<std::string> LocalBackend::Routes() const {
    return m_state->router.Routes();
}

const std::optional<DatabaseRepair>& LocalBackend::StoreRepair() const {
    return m_state->store.Repair();
}

engine::DateTime LocalBackend::Now() const {
    return m_state->Now();
}

void LocalBackend::AdvanceClock(engine::TimeSpan span) {
    const std::scoped_lock lock(m_state->mutex);
    // An atomic duration has no addition of its own, so this is a load and a store. The lock keeps
    // two calls from losing one: twice one hour gives two hours. Now() reads the offset without
    // the lock.
    m_state->clockOffset = m_state->clockOffset.load() + span;
}

std::vector<Account> LocalBackend::Accounts() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->store.Accounts();
}

void LocalBackend::EditAccount(const std::string& id, const std::function<void(Account&)>& edit) {
    const std::scoped_lock lock(m_state->mutex);
    std::optional<Account> account = m_state->store.FindAccount(id);
    if (!account) throw std::out_of_range("No account has the id " + id);
    // Works on a copy, so an edit that throws changes nothing in the store. The mutex is held
    // meanwhile and is not recursive: the edit must not call a method that locks it, such as
    // Accounts().
    edit(*account);
    m_state->store.Save(*account);
}

std::vector<engine::Json> LocalBackend::AnalyticsEvents() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->store.Events();
}

}  // namespace Scrimlands::Backend
