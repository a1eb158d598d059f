/*
 * Gives tests a LocalBackend on a temporary folder with made-up content, and the calls a game
 * client would make to it. The constructor writes the content, loads the game data from it and
 * starts the backend, which Restart can replace over the same store. LogIn yields a Player whose
 * id and session go into the headers of later calls. Requests pass from Ask through Try to Send,
 * which notes the routes that answered; the ride, jam and claim helpers are fixed sequences of
 * such requests. AccountOf and Edit go to the backend object directly, without a request.
 */
#include "support/backend/BackendTest.h"

#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "engine/web/Url.h"
#include "foundation/compression/Deflate.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"

namespace Testing {

using namespace Scrimlands;
using namespace Scrimlands::Backend;

namespace {

void WriteLevel(const std::filesystem::path& downloads, const std::string& id, const std::string& type,
                std::vector<std::string> sublevels, std::vector<TrackPieceSpotData> spots) {
    const LevelInfoResponseData info{
        {.version = 1, .levelId = id, .levelType = type, .sublevels = sublevels}, {}, spots};
    engine::WriteTextFile(downloads / (id + ".levelinfo"), engine::Write(info).ToString());
    engine::WriteTextFile(downloads / (id + "." + type), "package of " + id);
}

}  // namespace

void WriteBackendContent(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Without options, this copy takes the files that lie directly in the data folder and leaves
    // out those in folders below it.
    std::filesystem::copy(engine::Resources::DefaultContentFolder() / "data", folder / "data");
    const GameData data = GameData::Load(folder / "data");
    const std::filesystem::path downloads = folder / "downloads";
    engine::WriteTextFile(downloads / "en-US.i18n", "texts");

    // The piece is taken by value, so the START spot added for its level file does not change the
    // loaded catalogue.
    for (TrackPieceResponseData piece : data.catalogues.trackPieces) {
        piece.spots.push_back({.spotType = "START", .style = "none"});
        WriteLevel(downloads, piece.blockId, "block", {}, piece.spots);
    }
    for (const auto& [sport, lane] : data.tracks.lanes) {
        for (const std::string& id : {lane.start, lane.end}) WriteLevel(downloads, id, "block", {}, {});
    }
    for (const auto& [id, lanes] : data.tracks.tracks) {
        std::vector<std::string> blocks;
        // The pieces of all the sports' lanes go into one list, so the track's description names
        // each block it needs, whichever sport rides it. A block used in two lanes appears twice.
        for (const auto& [sport, pieces] : lanes) blocks.insert(blocks.end(), pieces.begin(), pieces.end());
        WriteLevel(downloads, id, "track", blocks, {});
    }

    Json::Array rides;
    for (const std::string& track : data.tracks.jamTracks) {
        for (int score = 1000; score <= 5000; score += 1000) {
            const std::string file = fmt::format("{}_{}.ghost", track, score);
            // Scores pick the rivals in turn: 1000 gives index 0 and 5000 gives index 4. The rules
            // must name at least five jam rivals, otherwise at() throws.
            const std::string& rival = data.rules.jams.rivals.at(score / 1000 - 1).name;
            engine::WriteTextFile(downloads / file, fmt::format("{} on {}", score, track));
            rides.push_back(
                Json::Members{{"track", track}, {"sport", "BMX"}, {"rival", rival}, {"score", score}, {"file", file}});
        }
    }
    engine::WriteTextFile(downloads / "rides.json", Json(rides).ToString());
}

// Returns a copy of the first element whose key has this value. No match throws, so a test stops
// there instead of going on with an empty value.
Json Where(const Json& array, std::string_view key, const Json& value) {
    for (const Json& element : array.AsArray()) {
        if (element[key] == value) return element;
    }
    throw std::out_of_range(fmt::format("No element has the {} {}", key, value.ToString()));
}

// The clock starts at a fixed moment, so results do not depend on the day of the run. The content
// has to be written before the data is loaded from it, and both come before the backend starts.
BackendTest::BackendTest() : m_now(*engine::ParseIso8601("2030-01-01T12:00:00Z")) {
    WriteBackendContent(folder / "content");
    data = GameData::Load(folder / "content/data");
    Restart();
}

void BackendTest::Restart(int startLevel) {
    // The old backend is destroyed before the new one is built, so the two do not work on the same
    // store folder at once. The store itself stays, and with it what was saved there.
    backend.reset();
    backend.emplace(BackendOptions{.dataFolder = folder / "store",
                                   .contentFolder = folder / "content",
                                   .clock = [this] { return m_now.load(); },
                                   .seed = 1,
                                   .startLevel = startLevel});
}

// An empty login id sends an empty object, which asks for a new account. The answer then carries
// the new login id; when it has none, the id that was passed in is kept.
BackendTest::Player BackendTest::LogIn(const std::string& loginId, engine::HttpHeaders headers) {
    const Json login =
        Ask({}, "/v1/login", loginId.empty() ? "{}" : Fill(R"({"loginId": $})", loginId), std::move(headers));
    const Json& created = login["accountCreation"]["loginId"];
    return {created.IsNull() ? loginId : created.AsString(), login["account"]["id"].AsString(),
            login["session"]["sessionId"].AsString(), login};
}

// The start level is an option of the backend, so it needs a restart before the new account is
// made. Backends started later with the default do not keep this setting.
BackendTest::Player BackendTest::PlayerAt(int level) {
    Restart(level);
    return LogIn();
}

BackendTest::Reply BackendTest::Try(const Player& player, const std::string& path, const std::string& body,
                                    engine::HttpHeaders headers) {
    // A default Player has neither id nor session and sends neither header. LogIn relies on this,
    // as it has no account yet.
    if (!player.id.empty()) headers.emplace_back("PLAYER_ID", player.id);
    if (!player.session.empty()) headers.emplace_back("SESSION_ID", player.session);
    // The body decides the method: an empty one makes a GET, anything else a gzipped POST. To post
    // without data, pass "{}". Try hands back whatever status comes, so use it where a refusal is
    // expected.
    engine::HttpCall call{.method = body.empty() ? "GET" : "POST", .url = backend->Url() + path, .headers = headers};
    if (!body.empty()) call.body = Gzip(AsBytes(body));
    const engine::HttpAnswer answer = Send(call);
    return {answer.status, std::string(AsText(IsGzip(answer.body) ? Gunzip(answer.body) : answer.body))};
}

Json BackendTest::Ask(const Player& player, const std::string& path, const std::string& body,
                      engine::HttpHeaders headers) {
    const Reply reply = Try(player, path, body, std::move(headers));
    // Anything but 200 throws, with the request and the answer in the message, so callers can read
    // the JSON without checking the status.
    if (reply.status != 200)
        throw std::runtime_error(fmt::format("{} {}: {} {}", path, body, reply.status, reply.text));
    return Json::Parse(reply.text);
}

// Requests of this class go through here, so answeredRoutes collects what the backend has answered
// with a 2xx or 3xx status. An entry is the method and the path, such as "POST /v1/login".
engine::HttpAnswer BackendTest::Send(const engine::HttpCall& call) {
    engine::HttpAnswer answer = m_client.Send(call);
    // A redirect that the call chose not to follow is an answer too.
    if (answer.status >= 200 && answer.status < 400)
        answeredRoutes.insert(call.method + " " + engine::Url::Parse(call.url)->path);
    return answer;
}

engine::HttpAnswer BackendTest::SignIn(const std::string& name, const std::string& password) {
    // Basic authorization is the Base64 form of the name and password joined by a colon. The
    // redirect is not followed, because its status and Location header are what the callers look
    // at.
    const std::string credentials = Kandrel::ToBase64(Kandrel::AsBytes(name + ":" + password));
    return Send({.url = backend->Url() + "/?application=game",
                 .headers = {{"Authorization", "Basic " + credentials}},
                 .followRedirects = false});
}

engine::Url BackendTest::SignedIn(const std::string& name, const std::string& password) {
    const engine::HttpAnswer answer = SignIn(name, password);
    EXPECT_EQ(answer.status, 302) << answer.Text();
    // A missing header becomes an empty string and a bad link an empty Url, so a failed sign-in is
    // reported by the checks instead of crashing on an empty optional.
    const auto link = engine::Url::Parse(engine::FindHeader(answer.headers, "Location").value_or(""));
    EXPECT_TRUE(link.has_value());
    return link.value_or(engine::Url{});
}

std::string BackendTest::Download(const Json& file) {
    // The bytes are copied into a string of their own, because the answer is a temporary that is
    // gone after this line.
    const std::string bytes(Send({.url = file["url"].AsString()}).Text());
    EXPECT_EQ(file["md5"], Json(Md5Of(bytes)));
    EXPECT_EQ(file["size"], Json(int(bytes.size())));
    return bytes;
}

int BackendTest::Upload(const Json& url, const std::string& bytes) {
    return Send({.method = "PUT", .url = url.AsString(), .body = ToBytes(bytes)}).status;
}

std::string BackendTest::Md5Of(const std::string& bytes) {
    return ToHex(Md5(AsBytes(bytes)));
}

Json BackendTest::RideHome(const Player& player, std::string_view sport, int score, std::string_view missionProgress,
                           std::string_view outcome) {
    const Json session = Ask(player, "/v1/match/home/session/start")["sessionId"];
    Json run =
        Ask(player, "/v1/match/home/run/start", Fill(R"({"sessionId": $, "sport": $})", session, std::string(sport)));
    // The run is replaced by the answer to the restart, so the finish names the run id given
    // there. The session is closed last, after its run.
    run = Ask(player, "/v1/match/home/run/restart", Fill(R"({"runId": $})", run["runId"]));
    const Json answer = Ask(player, "/v1/match/home/run/finish",
                            Fill(R"({"runId": $, "results": {"outcome": $, "score": $, "missionProgress": $}})",
                                 run["runId"], std::string(outcome), score, Json::Parse(missionProgress)));
    Ask(player, "/v1/match/home/session/finish", Fill(R"({"sessionId": $})", session));
    return answer;
}

Json BackendTest::RideJam(const Player& player, const Json& jam, int score, const std::string& ghost) {
    const Json visit = Ask(player, "/v1/match/jam/start", Fill(R"({"jamMatchId": $})", jam["matchId"]));
    // The answer to the visit's start is sent back whole as the body of the run's start and of the
    // visit's finish, so it must stay unchanged in between.
    Json run = Ask(player, "/v1/match/jam/run/start", visit.ToString());
    run = Ask(player, "/v1/match/jam/run/restart", Fill(R"({"runId": $})", run["runId"]));
    const Json answer = Ask(player, "/v1/match/jam/run/finish",
                            Fill(R"({"runId": $, "results": {"outcome": "finished", "score": $, "ghostMd5": $,
                 "missionProgress": [{"category": "postScore", "action": "jams", "amount": 1}]}})",
                                 run["runId"], score, ghost.empty() ? Json() : Json(Md5Of(ghost))));
    if (!ghost.empty()) {
        EXPECT_EQ(Upload(answer["ghostUpload"]["presignedUrl"], ghost), 200);
        // The upload is confirmed in a request of its own, before the visit is finished.
        Ask(player, "/v1/ghost/upload/finish", Fill(R"({"ghostUploadId": $})", answer["ghostUpload"]["ghostUploadId"]));
    }
    Ask(player, "/v1/match/jam/finish", visit.ToString());
    return answer;
}

Json BackendTest::JoinJam(const Player& player, std::string_view sport) {
    return Ask(player, "/v1/match/jam/join",
               Fill(R"({"sport": $, "expectedTicketCost": 3, "displayPlacement": 1})", std::string(sport)));
}

Json BackendTest::ClaimTrial(const Player& player, std::string_view sport, int level) {
    return Ask(player, "/v1/challenge/claim",
               Fill(R"({"sport": $, "sportLevel": $, "grade": "Bronze"})", std::string(sport), level));
}

// Accounts() gives a list that lives only in this function and the found pointer leads into it, so
// the account is returned as a copy. Later changes in the backend do not show in it; ask again
// after each step.
Account BackendTest::AccountOf(const Player& player) const {
    const std::vector<Account> accounts = backend->Accounts();
    const Account* account = FindBy(accounts, &Account::id, player.id);
    if (!account) throw std::out_of_range("The account is gone");
    return *account;
}

void BackendTest::Edit(const Player& player, const std::function<void(Account&)>& edit) {
    backend->EditAccount(player.id, edit);
}

std::string BackendTest::StoredAccounts() const {
    return engine::Write(backend->Accounts()).ToString(true);
}

}  // namespace Testing
