/*
 * Keeps the player's jams and drives one jam session at a time: joining or hosting creates the
 * jam, its track downloads, the level opens a lobby, and runs start, restart and end within the
 * match. A session holds the ongoing jam, then the match id from the start answer, then a run id;
 * exiting, starting, restarting and ending throw when the state they need is missing. Routes
 * answer through handlers, which write this state before they call back. Apart from sessions it
 * refreshes boards, prices entries, claims rewards and removes unused ghost files.
 */
#include "game/meta/jams/JamManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/levels/model/LevelManager.h"
#include "game/meta/data/LoginData.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostManager.h"
#include "game/runs/ghosts/GhostOperations.h"
#include "game/runs/level/BlockDownloadOperation.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/ZVAdjustManager.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/routes/Routes.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "game/shell/states/RootState.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

std::string Localized(const std::string& id) {
    // A text without a translation shows as its id.
    return App::LocalizationManager().GetString(id).value_or(id);
}

}  // namespace

JamManager::JamManager() = default;

void JamManager::OnDispose() {
    m_jams.clear();
    m_ongoingJam = nullptr;
    m_ongoingMatchId.reset();
    m_ongoingRunId.reset();
    m_isRunEnding = false;
    // Also lets go of the callback that the waiting start holds.
    m_startAfterRunEnd = {};
}

void JamManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    m_jamConfigs = login.gameData.configs.jamMatchConfig;
    // The login's list replaces the old one as a whole, so a jam that the login leaves out is
    // dropped.
    m_jams.clear();
    for (const JamMatchResponseData& jam : login.jams) AddJam(jam);
    UpdateNotifications();
    // Must follow the loop above: a ghost is kept by the leaderboards of the loaded jams, and with
    // an empty list every stored ghost would go.
    CleanUpGhosts();
}

Ptr<Jam> JamManager::AddJam(const JamMatchResponseData& data) {
    Ptr<Jam> jam = New<Jam>(data);
    // One jam per match id: a known one gives way to the new object, which goes to the end of the
    // list. Whoever still holds the old Ptr keeps an object that lookups by id no longer find.
    std::erase_if(m_jams, [&](const Ptr<Jam>& known) { return known->MatchId() == data.matchId; });
    m_jams.push_back(jam);
    return jam;
}

Jam* JamManager::GetJam(const std::string& matchId) const {
    // The returned pointer is not owning; AddJam with the same id, a login or disposal can take
    // the jam out of the list.
    for (const Ptr<Jam>& jam : m_jams) {
        if (jam->MatchId() == matchId) return jam.Get();
    }
    return nullptr;
}

void JamManager::UpdateNotifications() {
    NotificationManager& notifications = App::NotificationManager();
    // Sports without a claimable jam are set to 0 as well, which clears a badge after its last
    // claim. The key for BMX is "bmx.jams".
    for (Sport sport : SPORTS) {
        const auto claimable = std::ranges::count_if(
            m_jams, [sport](const Ptr<Jam>& jam) { return jam->GetSport() == sport && jam->IsClaimable(); });
        notifications.SetNotificationCount(ToLower(engine::EnumName(sport)) + ".jams", static_cast<int>(claimable));
    }
}

// A copy of the whole list, claimed jams included, which GetOngoingJams leaves out.
std::vector<Ptr<Jam>> JamManager::OngoingJams() const {
    return m_jams;
}

std::vector<Ptr<Jam>> JamManager::GetOngoingJams(Sport sport) const {
    std::vector<Ptr<Jam>> jams;
    for (const Ptr<Jam>& jam : m_jams) {
        if (jam->GetSport() == sport && !jam->IsClaimed()) jams.push_back(jam);
    }
    return jams;
}

bool JamManager::HasUnclaimedJam(Sport sport) const {
    // Counts only jams that can be claimed now; one still running or waiting for its results does
    // not make this true.
    return std::ranges::any_of(m_jams,
                               [sport](const Ptr<Jam>& jam) { return jam->GetSport() == sport && jam->IsClaimable(); });
}

std::map<Sport, int> JamManager::GetJamJoinPrices() const {
    return GetJamJoinPrices(m_jams, m_jamConfigs.jamTicketPrices);
}

std::map<Sport, int> JamManager::GetJamJoinPrices(const std::vector<Ptr<Jam>>& jams, const std::vector<int>& prices) {
    // The three sports are present from the start, so a sport without jams still gets the first
    // price.
    std::map<Sport, int> counts{{Sport::BMX, 0}, {Sport::FREERUN, 0}, {Sport::SKATE, 0}};
    // Without a price list everything costs 0; the indexing below needs at least one price.
    if (prices.empty()) return counts;
    const int last = static_cast<int>(prices.size()) - 1;
    for (const Ptr<Jam>& jam : jams) {
        // Jams that are over and ready to claim no longer raise the price, while one waiting for
        // its results still does.
        if (jam->IsClaimable() || jam->IsClaimed()) continue;
        const auto entry = counts.find(jam->GetSport());
        // The count serves as an index and stops at the last price. With prices {1, 2, 4}, no open
        // jam costs 1, one costs 2, and two or more cost 4.
        if (entry != counts.end()) entry->second = std::min(entry->second + 1, last);
    }
    // Here each count is replaced by the price at that index, so the map changes meaning in place.
    for (auto& [sport, count] : counts) count = prices[count];
    return counts;
}

int JamManager::GetJamJoinPrice(Sport sport) const {
    const std::map<Sport, int> prices = GetJamJoinPrices();
    const auto found = prices.find(sport);
    // A sport outside the three priced ones costs 0.
    return found == prices.end() ? 0 : found->second;
}

int JamManager::GetJamJoinGemCost(Sport sport) const {
    // Gems pay only for the tickets that the player lacks.
    return ShortfallGemCost(GetJamJoinPrice(sport), Game::PlayerData().Tickets(), m_jamConfigs.ticketGemCost);
}

int JamManager::GetJamHostGemCost() const {
    return ShortfallGemCost(m_jamConfigs.premiumJamTicketCost, Game::PlayerData().PremiumTickets(),
                            m_jamConfigs.premiumTicketGemCost);
}

int JamManager::ShortfallGemCost(int price, int tickets, int gemsPerTicket) {
    // Prices, tickets and rates come from the backend: taken wide, their product cannot wrap.
    const int64_t missing = std::max<int64_t>(0, int64_t{price} - tickets);
    // Price 5 with 2 tickets at 10 gems each gives 3 * 10 = 30; with 7 tickets nothing is missing
    // and the cost is 0. The clamp keeps the narrowing to int in range.
    return static_cast<int>(std::clamp<int64_t>(missing * gemsPerTicket, INT_MIN, INT_MAX));
}

void JamManager::JoinNew(Sport sport, int displayPlacement, bool withGems) {
    // The price and gem cost that apply at this moment travel with the request, along with the
    // card that is to show the jam.
    const JoinJamMatchRequest request{sport, GetJamJoinPrice(sport), withGems, GetJamJoinGemCost(sport),
                                      displayPlacement};
    Routes::JoinNewJamMatch(request, Bind(this, [this, sport](const GetJamMatchResponse& response) {
                                OnJamCreated(sport, response, false);
                            }));
}

void JamManager::HostNew(Sport sport, int displayPlacement, bool withGems) {
    const HostJamMatchRequest request{sport, withGems, GetJamHostGemCost(), displayPlacement};
    Routes::HostNewJamMatch(request, Bind(this, [this, sport](const GetJamMatchResponse& response) {
                                OnJamCreated(sport, response, true);
                            }));
}

// Takes the response by value because the sport is written into it before the jam is built.
void JamManager::OnJamCreated(Sport sport, GetJamMatchResponse response, bool hosted) {
    PlayerDataManager& player = Game::PlayerData();
    // Comes first, so that the events and the track entry below find the inventory after payment.
    player.ApplyInventoryData(response.resources.inventory);
    using AdjustEvent = ZVAdjustManager::AdjustEvent;
    if (hosted) {
        Game::InGameEvents().BroadcastEvent(PossibleEvent::JAM_HOSTED);
        // Asked before FirstJamHosted records it; afterwards the answer could no longer tell a
        // first jam from a later one.
        if (!player.HasHostedFirstJam(sport)) {
            player.FirstJamHosted(sport);
            // Only skate and BMX have an Adjust event; a first freerun jam is recorded without
            // one.
            if (sport == Sport::SKATE) ZVAdjustManager::SendAdjustEvent(AdjustEvent::SKATE_FIRST_JAM_HOSTED);
            if (sport == Sport::BMX) ZVAdjustManager::SendAdjustEvent(AdjustEvent::BMX_FIRST_JAM_HOSTED);
        }
    } else {
        if (!player.HasJoinedFirstJam(sport)) {
            player.FirstJamJoined(sport);
            if (sport == Sport::SKATE) ZVAdjustManager::SendAdjustEvent(AdjustEvent::SKATE_FIRST_JAM_JOINED);
            if (sport == Sport::BMX) ZVAdjustManager::SendAdjustEvent(AdjustEvent::BMX_FIRST_JAM_JOINED);
        }
        Game::InGameEvents().BroadcastEvent(PossibleEvent::PARTICIPATED_IN_JAM);
    }
    // The jam takes its sport from this field, so it must be set before AddJam.
    response.sport = sport;
    EnterJamTrack(AddJam(response));
}

void JamManager::EnterJamTrack(const Ptr<Jam>& jam) {
    // One session at a time: the current one is finished with the backend first, and its answer
    // calls this method again. By then m_ongoingJam is null, so the second call goes past this
    // block.
    if (m_ongoingJam) {
        ExitJamSession(*m_ongoingJam, Bind(this, [this, jam] { EnterJamTrack(jam); }));
        return;
    }
    // Set before the download, so entering another jam meanwhile goes through the exit above.
    m_ongoingJam = jam;
    IStartupUI& startup = StartupUI();
    startup.DisableContentLoadingElement();
    startup.EnableGameLogoSplash();
    startup.EnableLoadingBarContainer();
    startup.DisableLoadingBar();
    startup.SetLoadingBarText(Localized("downloading_scrimland"));

    const Ptr<BlockDownloadOperation> download = New<BlockDownloadOperation>(jam->TrackData(), false);
    download->OnSuccess.Add(this, [this, jam] { OnTrackDownloaded(jam); });
    download->OnFailure.Add(this, [this, jam] {
        // Cleared before the prompt, or the retry would take this jam for a running session and
        // try to exit it first.
        m_ongoingJam = nullptr;
        App::Instance().PromptConnectionError(Bind(this, [this, jam] { EnterJamTrack(jam); }));
    });
    // Both handlers are in place before the start, so neither outcome is missed. The capture keeps
    // the download alive through the delay.
    New<Task>(0.1f, [download] { download->Start(); });
}

void JamManager::OnTrackDownloaded(const Ptr<Jam>& jam) {
    LevelManager& levels = Game::LevelManager();
    std::optional<LevelInfo> info = levels.GetLevelInfo<LevelInfo>(jam->TrackId());
    Ptr<LevelPackage> package = levels.GetLevelPackage(jam->LevelPackageName());
    StartupUI().SetLoadingBarText(Localized("initializing_scrimland"));

    Scrimlands::RootState* root = Game::RootState();
    // A level state that the root already has is reset and used again; otherwise a new one is
    // made.
    Ptr<LevelState> levelState = root ? Ptr<LevelState>(root->CurrentLevelState()) : nullptr;
    if (levelState) {
        levelState->Reset(std::move(info), std::move(package));
    } else {
        levelState = New<LevelState>(std::move(info), std::move(package));
    }
    // Subscribed before the level is created below, so that its initialisation is not missed.
    levelState->OnLevelInitialized.Add(this, [this, jam](LevelState& level) { OnLevelInitialized(jam, level); });
    // A level state that is not yet the root's sub-state is entered through the root. One already
    // there, or one without a root, is told directly to create the level, with the jam's name for
    // the loading screen.
    if (root && root->SubState() != levelState.Get()) {
        root->ChangeSubState(levelState);
    } else {
        const ContentLoadingParameters parameters{
            .IsJam = true, .SportType = Game::SelectedSport(), .JamName = jam->Name()};
        levelState->CreateLevel(&parameters);
    }
}

void JamManager::OnLevelInitialized(const Ptr<Jam>& jam, LevelState& levelState) {
    const Ptr<JamGameState> game = New<JamGameState>(levelState, jam);
    // The handler sits on the game's own event, so a strong pointer in it would keep the game
    // alive through itself. It is added before ChangeSubState, which enters the state.
    game->OnEnterState.Add(game, [weak = Weak<JamGameState>(game)] {
        if (JamGameState* entered = weak.Get()) entered->EnterLobbyState();
    });
    levelState.ChangeSubState(game);
}

void JamManager::StartJamSession(const Jam& jam, Action callback) {
    Routes::StartJamMatch({jam.MatchId()}, Bind(this, [this, callback](const StartJamMatchResponse& response) {
                              // StartRun throws until this answer has arrived, so callers start
                              // runs from the callback or later.
                              m_ongoingMatchId = response.ongoingMatchId;
                              if (callback) callback();
                          }));
}

void JamManager::ExitJamSession(const Jam& jam, Action callback) {
    // Compared by identity: another Jam object with the same match id is refused too.
    if (&jam != m_ongoingJam.Get()) throw InvalidOperationError("Failed to exit jam.");
    const FinishJamMatchRequest request{m_ongoingMatchId.value_or("")};
    Routes::FinishJamMatch(request, Bind(this, [this, callback](const FinishJamMatchResponse& response) {
                               // The closing board goes to the jam before the session lets go of
                               // it.
                               if (m_ongoingJam) m_ongoingJam->UpdateLeaderboard(response.leaderboard);
                               m_ongoingJam = nullptr;
                               m_ongoingMatchId.reset();
                               // The session is over, and with it any run that it had.
                               m_ongoingRunId.reset();
                               // Runs after the session state is cleared, which EnterJamTrack
                               // relies on when it moves to another jam.
                               if (callback) callback();
                           }));
}

void JamManager::StartRun(Sport sport, Action callback) {
    if (!m_ongoingMatchId) throw InvalidOperationError("Failed to start run. No ongoing match.");
    // The failure screen and the lobby's back button need not wait for a bail's answer, nor does the player.
    if (m_isRunEnding) {
        // Only one start can wait; a later request replaces an earlier one. The match id is
        // copied, so if the player has left or changed match by the time the run has ended, the
        // waiting start does nothing.
        m_startAfterRunEnd = Bind(this, [this, sport, callback, matchId = *m_ongoingMatchId] {
            if (m_ongoingMatchId == matchId) StartRun(sport, callback);
        });
        return;
    }
    // Checked after the wait above, because the old run id stays set until the finish answer
    // arrives.
    if (m_ongoingRunId) throw InvalidOperationError("Failed to start run. Has ongoing run: " + *m_ongoingRunId);
    Routes::StartJamMatchRun({*m_ongoingMatchId},
                             Bind(this, [this, callback](const StartJamMatchRunResponse& response) {
                                 if (m_ongoingJam) m_ongoingJam->UpdateLeaderboard(response.leaderboard);
                                 // From here on the run can be restarted or ended.
                                 m_ongoingRunId = response.runId;
                                 if (callback) callback();
                             }));
}

void JamManager::RestartRun(Sport, Action callback) {
    if (!m_ongoingMatchId) throw InvalidOperationError("Failed to restart run. No ongoing match.");
    if (!m_ongoingRunId) throw InvalidOperationError("Failed to restart run. No ongoing run.");
    Routes::RestartJamMatchRun({*m_ongoingRunId},
                               Bind(this, [this, callback](const RestartJamMatchRunResponse& response) {
                                   if (m_ongoingJam) m_ongoingJam->UpdateLeaderboard(response.leaderboard);
                                   // Later calls must use the id from this answer, since the
                                   // restart was asked for under the previous one.
                                   m_ongoingRunId = response.runId;
                                   if (callback) callback();
                               }));
}

void JamManager::KeepRunEnd(int score, bool finished, const RunMissionData& missionData) {
    // Keeps the results without sending them. The check is needed because ResultsOf reads the run
    // id unconditionally; without a run nothing is kept.
    if (m_ongoingRunId) m_keptRun.Keep(Routes::FINISH_JAM_MATCH_RUN, ResultsOf(score, finished, missionData));
}

void JamManager::EndRun(int score, bool finished, const Ptr<GhostData>& ghost, const RunMissionData& missionData,
                        Action callback) {
    if (!m_ongoingRunId) throw InvalidOperationError("Failed to end run. No ongoing run.");
    // Held for the answer, which can arrive after the session has moved on; the board then still
    // reaches the jam that was ridden.
    const Ptr<Jam> jam = m_ongoingJam;
    const bool ended = jam && jam->HasEnded();

    FinishJamMatchRunRequest request = ResultsOf(score, finished, missionData);
    Ptr<GhostUploadOperation> upload;
    // A ghost is uploaded only for a run finished before the jam's local end and with something
    // recorded.
    if (finished && !ended && ghost && ghost->Length() > 0) {
        upload = Game::GhostManager().InitUpload(ghost);
        // Fetches the board again once the ghost is up; the capture keeps the jam alive until
        // then.
        if (upload && jam) upload->OnSuccess.Add(jam, [jam] { jam->FetchLeaderboard(); });
    }
    // The checksum goes out with the results, and the answer's ghostUpload lets the prepared
    // upload proceed. The upload is therefore set up before the request and continued only after
    // it.
    if (upload) request.results.ghostMd5 = upload->MD5();

    // Kept before sending and forgotten only when the answer arrives, so results that get no
    // answer remain kept under this id.
    const std::string requestId = m_keptRun.Keep(Routes::FINISH_JAM_MATCH_RUN, request);
    // From now until the answer, StartRun puts a new start aside instead of throwing over the old
    // run id.
    m_isRunEnding = true;
    Routes::FinishJamMatchRun(
        request, requestId,
        Bind(this, [this, jam, upload, callback, requestId](const FinishJamMatchRunResponse& response) {
            UnsentRunResults::Forget(requestId);
            if (jam) jam->UpdateLeaderboard(response.leaderboard);
            Game::MissionManager().RefreshMissionData(response.missions.progressBySport);
            if (upload) upload->Proceed(response.ghostUpload);
            // Both are cleared before the callbacks, as either may start the next run.
            m_ongoingRunId.reset();
            m_isRunEnding = false;
            if (callback) callback();
            // The exchange empties the member before the call, so the waiting start runs once and
            // may itself set a new one.
            if (m_startAfterRunEnd) std::exchange(m_startAfterRunEnd, {})();
        }));
}

// Needs an ongoing run; both callers check for one. KeepRunEnd and EndRun share it so that kept
// and sent results are built alike.
FinishJamMatchRunRequest JamManager::ResultsOf(int score, bool finished, const RunMissionData& missionData) const {
    const Ptr<Jam>& jam = m_ongoingJam;
    const bool ended = jam && jam->HasEnded();
    FinishJamMatchRunRequest request;
    request.runId = *m_ongoingRunId;
    JamMatchRunResultsRequestData& results = request.results;
    Game::MissionManager().CreateMissionProgressionRequest(missionData, jam ? jam->LeaderboardPtr().Get() : nullptr,
                                                           MissionGameMode::multi, results.missionProgress);
    // The local end overrides the player's result: 1200 points finished after it go out as bailed
    // with 0, while a bail at 300 points before it goes out as bailed with 300.
    results.outcome = finished && !ended ? MatchRunOutcome::finished : MatchRunOutcome::bailed;
    results.score = ended ? 0 : score;
    return request;
}

void JamManager::ClaimJam(const Ptr<Jam>& jam, std::function<void(bool)> callback) {
    if (!jam->IsClaimable()) throw InvalidOperationError("Failed to claim jam.");
    const Ptr<RewardClaim> claim = RewardClaim::Open();
    // Taken before the claim changes the league, for the comparison at the end.
    const League before = Game::LeagueManager().GetLeague(jam->GetSport());
    Routes::GetJamResults(
        {jam->MatchId()},
        Bind(this,
             [this, jam, claim, before, callback](const GetJamMatchResultsResponse& results) {
                 // The final board is shown before the rewards are claimed; the claim request goes
                 // out only once the results are in.
                 jam->UpdateLeaderboard(results.leaderboard);
                 Routes::ClaimJamRewards(
                     {jam->MatchId()},
                     Bind(this,
                          [this, jam, claim, before, callback](const ClaimJamMatchRewardsResponse& response) {
                              // Must come before UpdateNotifications, which would otherwise still
                              // count this jam as claimable.
                              jam->MarkClaimed();
                              LeagueManager& leagues = Game::LeagueManager();
                              leagues.ApplyMatchResult(jam->GetSport(), response);
                              claim->Deliver(response.resources);
                              UpdateNotifications();
                              // True when the match result lifted the player to a higher league.
                              // On failure the callback is not called; both requests report that
                              // to the claim.
                              if (callback) callback(leagues.GetLeague(jam->GetSport()) > before);
                          }),
                     claim->Failure());
             }),
        claim->Failure());
}

void JamManager::FetchJams(Action callback) {
    Routes::ListJamMatches(Bind(this, [this, callback](const ListJamMatchesResponse& response) {
        for (const JamMatchResponseData& data : response.jams) {
            if (Jam* jam = GetJam(data.matchId)) {
                // Updated in place, so screens that hold the jam keep a valid object. Jams absent
                // from the answer stay in the list.
                jam->UpdateData(data);
            } else {
                // A jam of this player's that this session has not seen, such as one joined on another device.
                AddJam(data);
            }
        }
        // Flags from the answer can make a jam claimable or claimed, so the badges are counted
        // again.
        UpdateNotifications();
        if (callback) callback();
    }));
}

void JamManager::FetchLeaderboards() {
    Routes::GetJamLeaderboards(Bind(this, [this](const GetJamMatchLeaderboardsResponse& response) {
        for (const JamMatchLeaderboardResponseData& board : response.leaderboards) {
            // Boards of matches that are not in the list are ignored.
            if (Jam* jam = GetJam(board.jamMatchId)) jam->UpdateLeaderboard(board.leaderboard);
        }
    }));
}

void JamManager::FetchLeaderboard(const Jam& jam) {
    // The id is copied because the jam may be replaced or dropped before the answer; the lookup
    // then finds the current object or none.
    const std::string matchId = jam.MatchId();
    Routes::GetJamLeaderboard({matchId}, Bind(this, [this, matchId](const GetJamMatchLeaderboardResponse& response) {
                                  if (Jam* known = GetJam(matchId)) known->UpdateLeaderboard(response.leaderboard);
                              }));
}

void JamManager::CleanUpGhosts() {
    GhostManager& ghosts = Game::GhostManager();
    for (const std::string& id : ghosts.ListGhostIds()) {
        bool used = false;
        for (const Ptr<Jam>& jam : m_jams) {
            const auto& entries = jam->GetLeaderboard().Entries();
            const bool holds = std::ranges::any_of(entries, [&](const Ptr<LeaderboardEntry>& entry) {
                // Entries without a ghost are passed over; a stored ghost belongs to an entry when
                // its id equals the entry's ghost basename.
                return entry->ghost && entry->ghost->basename == id;
            });
            if (!holds) continue;
            // The first jam in the list with this ghost on its board decides: the file stays while
            // that jam is neither claimed nor expired.
            used = !jam->IsClaimed() && !jam->HasExpired();
            break;
        }
        // Also removes ghosts that appear on no board, for which the flag stayed false.
        if (!used) ghosts.RemoveGhostFile(id);
    }
}

}  // namespace Scrimlands
