#pragma once

#include <atomic>

#include "backend/LocalBackend.h"
#include "backend/data/GameData.h"
#include "engine/web/Http.h"
#include "engine/web/Url.h"
#include "support/common/TempFolder.h"

namespace Testing {

using engine::Json;

/// The game's data with placeholders for its levels, a translation, and five recorded BMX rides on each jam track
/// that score 1000, 2000 and so on.
void WriteBackendContent(const std::filesystem::path& folder);

/// The first element of an array whose member has a value. Fails the test when there is none.
Json Where(const Json& array, std::string_view key, const Json& value);

/// A real backend whose clock stands still, spoken to over HTTP in literal JSON, without the game's message types.
class BackendTest : public ::testing::Test {
protected:
    /// What a device holds after logging in.
    struct Player {
        std::string loginId, id, session;
        Json login;
    };

    struct Reply {
        int status = 0;
        std::string text;
    };

    BackendTest();

    /// Ends the backend, and starts one on the same store.
    void Restart(int startLevel = 1);
    void Wait(engine::TimeSpan span) { m_now = m_now.load() + span; }

    Player LogIn(const std::string& loginId = {}, engine::HttpHeaders headers = {});
    /// A new player who has passed the trials below a level.
    Player PlayerAt(int level);

    /// A POST when there is a body, else a GET. The reply is unpacked when it is compressed.
    Reply Try(const Player& player, const std::string& path, const std::string& body = {},
              engine::HttpHeaders headers = {});
    /// The same for a request that must succeed.
    Json Ask(const Player& player, const std::string& path, const std::string& body = {},
             engine::HttpHeaders headers = {});
    engine::HttpAnswer Send(const engine::HttpCall& call);
    /// The account service's sign-in page, with a name and a password as a browser sends them after the page's
    /// challenge.
    engine::HttpAnswer SignIn(const std::string& name, const std::string& password);
    /// The deep link back into the game that a right pair leads to. Fails the test without one.
    engine::Url SignedIn(const std::string& name, const std::string& password);
    std::string Download(const Json& file);
    int Upload(const Json& url, const std::string& bytes);
    static std::string Md5Of(const std::string& bytes);

    /// A whole visit to the home track, or to a jam, with one finished run. Gives the answer to the run's finish.
    Json RideHome(const Player& player, std::string_view sport, int score, std::string_view missionProgress = "[]",
                  std::string_view outcome = "finished");
    Json RideJam(const Player& player, const Json& jam, int score, const std::string& ghost = {});
    Json JoinJam(const Player& player, std::string_view sport = "BMX");
    Json ClaimTrial(const Player& player, std::string_view sport, int level);

    Scrimlands::Backend::Account AccountOf(const Player& player) const;
    void Edit(const Player& player, const std::function<void(Scrimlands::Backend::Account&)>& edit);
    /// Every account as it is stored.
    std::string StoredAccounts() const;

    TempFolder folder;
    Scrimlands::Backend::GameData data;
    std::optional<Scrimlands::Backend::LocalBackend> backend;
    /// Each "METHOD path" that has been answered without an error.
    std::set<std::string> answeredRoutes;

private:
    std::atomic<engine::DateTime> m_now;
    engine::HttpClient m_client;
};

/// JSON with `$` for each value in turn: `Fill(R"({"runId": $})", run["runId"])`.
template <class... Values>
std::string Fill(std::string text, const Values&... values) {
    size_t position = 0;
    for (const Json& value : {Json(values)...}) {
        const std::string written = value.ToString();
        position = text.find('$', position);
        text.replace(position, 1, written);
        position += written.size();
    }
    return text;
}

}  // namespace Testing

namespace engine {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.ToString();
}
}  // namespace engine
