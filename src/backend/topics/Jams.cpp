#include "backend/topics/Jams.h"

#include "backend/server/Router.h"
#include "backend/topics/Files.h"
#include "backend/topics/Grant.h"
#include "backend/topics/Missions.h"
#include "backend/topics/Waits.h"

namespace Scrimlands::Backend {
namespace {

/// The game offers a jam's claim this long after its end, once its results are surely in. Until then it counts the jam
/// among the player's jams in progress, each of which makes the next seat dearer, and so does the backend.
constexpr engine::TimeSpan RESULTS_DELAY = std::chrono::seconds(5);

const JamMatchConfigResponseData& ConfigOf(const Call& call) {
    return call.data.Configs().jamMatchConfig;
}

std::vector<Jam> UnclaimedJams(PlayerCall& call) {
    std::vector<Jam> jams;
    for (const std::string& id : std::exchange(call.account.jamIds, {})) {
        std::optional<Jam> jam = call.store.FindJam(id);
        if (!jam) continue;  // it has expired
        call.account.jamIds.push_back(id);
        jams.push_back(std::move(*jam));
    }
    return jams;
}

JamMatchResponseData Describe(const PlayerCall& call, const Jam& jam) {
    return {.matchId = jam.id,
            .track = BuiltTrack(call, jam.trackId),
            .endsAt = jam.endsAt,
            .expiresAt = jam.expiresAt,
            .ended = call.now >= jam.endsAt,
            .sport = jam.sport,
            .ownerTag = jam.ownerTag,
            .leaderboard = LeaderboardOf(call, jam),
            .premium = jam.isPremium,
            .displayPlacement = FindBy(jam.entries, &JamEntry::tag, call.account.tag)->displayPlacement};
}

/// Whether a rival has come to the jam yet.
bool HasJoined(const Call& call, const JamEntry& entry) {
    return !entry.joinsAt || *entry.joinsAt <= call.now;
}

/// The rivals who ride the jam's track, each with a ride of their own, in a room with at least one seat left free.
/// A jam that a rival hosts has them from its start and some more come later; one that the player hosts has the
/// player alone at first: its first rival comes while the host rides the first run, the others in its first half.
std::vector<JamEntry> DrawRivals(Call& call, const Jam& jam, bool isHosted) {
    std::vector<Ride> rides = call.downloads.Rides();
    std::erase_if(rides, [&](const Ride& ride) {
        return ride.track != jam.trackId || ride.sport != jam.sport || !call.downloads.FindFile(ride.file);
    });
    std::ranges::shuffle(rides, call.random);
    // A rival rides once in a jam, with their own best.
    std::set<std::string> seen;
    std::erase_if(rides, [&](const Ride& ride) { return !seen.insert(ride.rival).second; });
    const int seats = std::min<int>(std::ssize(rides), ConfigOf(call).playersPerRoom - 1);
    if (seats <= 0) return {};

    const engine::TimeSpan length = std::chrono::minutes(call.data.rules.jams.minutes);
    const auto seconds = [](engine::TimeSpan span) {
        return int(std::chrono::duration_cast<std::chrono::seconds>(span).count());
    };
    std::vector<JamEntry> rivals;
    const int count = call.Roll(std::min(2, seats), seats);
    for (int i = 0; i < count; ++i) {
        JamEntry rival{.tag = fmt::format("rival-{}", i + 1),
                       .name = rides[i].rival,
                       .isRival = true,
                       .score = rides[i].score,
                       .ghost = *call.downloads.FindFile(rides[i].file)};
        if (isHosted && i == 0) {
            // The game asks for the board when a run starts and ends, so the host's first run ends against someone.
            rival.joinsAt = call.now + std::chrono::seconds(call.Roll(seconds(length) / 60, seconds(length) / 30));
        } else if (isHosted || i > 0) {
            rival.joinsAt = call.now + std::chrono::seconds(call.Roll(seconds(length) / 10, seconds(length) / 2));
        }
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

Jam NewJam(PlayerCall& call, Sport sport, bool isHosted) {
    const JamRules& rules = call.data.rules.jams;
    const std::vector<std::string>& tracks = call.data.tracks.jamTracks;
    Jam jam{
        .id = NewId(), .sport = sport, .trackId = tracks[call.Roll(0, int(tracks.size()) - 1)], .isPremium = isHosted};
    jam.endsAt = call.now + std::chrono::minutes(rules.minutes);
    jam.expiresAt = jam.endsAt + std::chrono::days(rules.keptDays);
    jam.entries = DrawRivals(call, jam, isHosted);
    jam.ownerTag = isHosted || jam.entries.empty() ? call.account.tag : jam.entries.front().tag;
    return jam;
}

/// Sees that a seat is free, for which a rival who is not the host leaves. False when the jam is full of players.
bool MakeRoom(const Call& call, Jam& jam) {
    if (std::ssize(jam.entries) < ConfigOf(call).playersPerRoom) return true;
    const auto guest = std::ranges::find_if(
        jam.entries, [&](const JamEntry& entry) { return entry.isRival && entry.tag != jam.ownerTag; });
    if (guest == jam.entries.end()) return false;
    jam.entries.erase(guest);
    return true;
}

/// Another player's jam with a seat and at least half of its time left, or else a new one.
Jam FindJamToJoin(PlayerCall& call, Sport sport) {
    const engine::TimeSpan length = std::chrono::minutes(call.data.rules.jams.minutes);
    for (Jam& jam : call.store.JamsEndingAfter(call.now + length / 2)) {
        if (jam.sport == sport && !FindBy(jam.entries, &JamEntry::tag, call.account.tag) && MakeRoom(call, jam))
            return jam;
    }
    return NewJam(call, sport, false);
}

GetJamMatchResponse TakeSeat(PlayerCall& call, Jam jam, int displayPlacement) {
    jam.entries.push_back({.tag = call.account.tag, .name = call.account.name, .displayPlacement = displayPlacement});
    call.store.Save(jam);
    call.account.jamIds.push_back(jam.id);
    return {Describe(call, jam), Grant(call).Result()};
}

/// Takes the tickets, and gems for those that are missing when the player has agreed to that.
void PayForSeat(PlayerCall& call, const auto& request, int& tickets, int price, int gemsPerTicket) {
    Require(call.CareerIn(request.sport).level >= call.data.rules.jams.fromLevel, Status::FORBIDDEN,
            "Jams are not open yet");
    const int bought = request.buyMissingTickets ? std::max(0, price - tickets) : 0;
    Require(bought * gemsPerTicket <= request.expectedGemCost, Status::CONFLICT, "The price is higher than expected");
    Pay(call.account.inventory.gems, bought * gemsPerTicket);
    Pay(tickets, price - bought);
}

GetJamMatchResponse Host(PlayerCall& call, const HostJamMatchRequest& request) {
    const JamMatchConfigResponseData& config = ConfigOf(call);
    PayForSeat(call, request, call.account.inventory.premiumTickets, config.premiumJamTicketCost,
               config.premiumTicketGemCost);
    return TakeSeat(call, NewJam(call, request.sport, true), request.displayPlacement);
}

GetJamMatchResponse Join(PlayerCall& call, const JoinJamMatchRequest& request) {
    const JamMatchConfigResponseData& config = ConfigOf(call);
    const std::vector<Jam> jams = UnclaimedJams(call);
    const auto priceAt = [&](engine::DateTime time) {
        const size_t count = std::ranges::count_if(
            jams, [&](const Jam& jam) { return jam.sport == request.sport && time < jam.endsAt + RESULTS_DELAY; });
        return config.jamTicketPrices[std::min(count, config.jamTicketPrices.size() - 1)];
    };
    // The game works the price out by its own clock, on which a claim may open a little earlier; the player never pays
    // more than it has shown.
    Require(priceAt(call.now + CLOCK_TOLERANCE) <= request.expectedTicketCost, Status::CONFLICT,
            "The price is higher than expected");
    const int price = std::min(priceAt(call.now), request.expectedTicketCost);
    PayForSeat(call, request, call.account.inventory.energy.amount, price, config.ticketGemCost);
    return TakeSeat(call, FindJamToJoin(call, request.sport), request.displayPlacement);
}

GetJamMatchResultsResponse Results(PlayerCall& call, const GetJamMatchResultsRequest& request) {
    const Jam jam = LoadOwnJam(call, request.jamMatchId);
    Require(call.now >= jam.endsAt, Status::CONFLICT, "The jam has not ended");
    const auto board = LeaderboardOf(call, jam);
    const auto* own = FindBy(board, &StageLeaderboardEntryResponseData::publicPlayerId, call.account.tag);

    const int rankPoints = call.CareerIn(jam.sport).rankPoints;
    const LeagueConfigResponseData& league = call.data.LeagueAt(jam.sport, rankPoints);
    // Without a score, even the only one in a jam takes no place's reward: only the last place's loss, if any.
    const size_t last = league.rpChangeByPosition.size() - 1;
    const size_t place = std::min<size_t>(own - board.data(), last);
    const int change = JamRankPointChange(league.rpChangeByPosition, place, own->score);
    return {board, std::max(change, -rankPoints), own->score > 0 ? league.rewardByPosition[place] : std::string()};
}

ClaimJamMatchRewardsResponse Claim(PlayerCall& call, const ClaimJamMatchRewardsRequest& request) {
    const GetJamMatchResultsResponse results = Results(call, {request.jamMatchId});
    Require(std::erase(call.account.jamIds, request.jamMatchId) > 0, Status::CONFLICT, "The jam is claimed");
    const Jam jam = LoadOwnJam(call, request.jamMatchId);

    const int rankPoints = call.CareerIn(jam.sport).rankPoints += results.rpChange;
    int& mostEverHeld = call.account.xp[RankPointsName(jam.sport)];
    mostEverHeld = std::max(mostEverHeld, rankPoints);
    // A jam is completed by riding it: one that the player never posted a score in was only entered.
    const auto* own = FindBy(results.leaderboard, &StageLeaderboardEntryResponseData::publicPlayerId, call.account.tag);
    if (own && own->score > 0) CountCompletedJam(call, jam.sport);

    std::vector<Gift> gifts;
    if (!results.rewardGacha.empty()) {
        const int tickets = ConfigOf(call).premiumTicketGainPerJam;
        gifts = call.data.boxes.at(results.rewardGacha).gives;
        if (tickets > 0) gifts.push_back({.give = GiftKind::premiumTickets, .amount = {tickets, tickets}});
    }
    return {.rpChange = results.rpChange,
            .resultingRp = rankPoints,
            .resultingLeague = engine::EnumName(call.data.LeagueAt(jam.sport, rankPoints).leagueName),
            .resources = Grant(call).Give(gifts, results.rewardGacha).Result()};
}

GetJamMatchLeaderboardResponse GetLeaderboard(PlayerCall& call, const GetJamMatchLeaderboardRequest& request) {
    return {LeaderboardOf(call, LoadOwnJam(call, request.jamMatchId))};
}

GetJamMatchLeaderboardsResponse GetLeaderboards(PlayerCall& call) {
    GetJamMatchLeaderboardsResponse response;
    for (const Jam& jam : UnclaimedJams(call)) response.leaderboards.push_back({jam.id, LeaderboardOf(call, jam)});
    return response;
}

}  // namespace

void AddJamRoutes(Router& router) {
    router.Get("/v1/match/jam/list", ListJams);
    router.Post("/v1/match/jam/host", Host);
    router.Post("/v1/match/jam/join", Join);
    router.Post("/v1/match/jam/results", Results, Repeat::HARMLESS);
    router.Post("/v1/match/jam/claimRewards", Claim);
    router.Post("/v1/match/jam/getLeaderboard", GetLeaderboard, Repeat::HARMLESS);
    router.Get("/v1/match/jam/getLeaderboards", GetLeaderboards);
}

ListJamMatchesResponse ListJams(PlayerCall& call) {
    ListJamMatchesResponse response;
    for (const Jam& jam : UnclaimedJams(call)) response.jams.push_back(Describe(call, jam));
    return response;
}

Jam LoadOwnJam(PlayerCall& call, const std::string& id) {
    Jam jam = RequireFound(call.store.FindJam(id), "jam");
    Require(FindBy(jam.entries, &JamEntry::tag, call.account.tag), Status::FORBIDDEN, "The player is not in the jam");
    return jam;
}

std::vector<StageLeaderboardEntryResponseData> LeaderboardOf(const Call& call, const Jam& jam) {
    std::vector<StageLeaderboardEntryResponseData> board;
    for (const JamEntry& entry : jam.entries) {
        if (!HasJoined(call, entry)) continue;
        board.push_back({entry.name, entry.score, entry.tag});
        if (entry.ghost) board.back().ghost = call.Served(*entry.ghost);
    }
    std::ranges::stable_sort(board, std::greater(), &StageLeaderboardEntryResponseData::score);
    return board;
}

void RenameInAllJams(PlayerCall& call) {
    for (Jam& jam : call.store.JamsEndingAfter(engine::MIN_DATE_TIME)) {
        JamEntry* entry = FindBy(jam.entries, &JamEntry::tag, call.account.tag);
        if (!entry || entry->name == call.account.name) continue;
        entry->name = call.account.name;
        call.store.Save(jam);
    }
}

void LeaveAllJams(PlayerCall& call) {
    for (Jam& jam : call.store.JamsEndingAfter(engine::MIN_DATE_TIME)) {
        if (std::erase_if(jam.entries, [&](const JamEntry& entry) { return entry.tag == call.account.tag; }) > 0)
            call.store.Save(jam);
    }
}

}  // namespace Scrimlands::Backend
