/*
 * Derives a jam's phase from the server clock, its shifted times and its flags, and keeps the
 * local player's score and placement in step with the leaderboard. An update loop polls from
 * construction until the jam is claimable, then refreshes the notifications and fetches the final
 * board once. Nothing stores the phase, so it is worked out anew at each question.
 */
#include "game/meta/jams/Jam.h"

#include "framework/app/localization/LocalizationManager.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/text/TextTags.h"

namespace Scrimlands {

namespace {

/// The track's package name: its asset name without the extension.
std::string PackageNameOf(const std::string& trackAsset) {
    // Only the last extension goes: "park.v2.bundle" gives "park.v2".
    const size_t dot = trackAsset.rfind('.');
    return dot == std::string::npos ? trackAsset : trackAsset.substr(0, dot);
}

}  // namespace

Jam::Jam(const JamMatchResponseData& data) : Jam(data, Game::PlayerData().Tag()) {}

Jam::Jam(const JamMatchResponseData& data, const std::string& localTag)
    : m_sport(data.sport),
      m_endsAt(data.endsAt - std::chrono::seconds(END_THRESHOLD)),
      m_claimableAt(data.endsAt + std::chrono::seconds(CLAIM_THRESHOLD)),
      m_expiresAt(data.expiresAt),
      m_ended(data.ended),
      m_claimed(data.claimed),
      m_premium(data.premium),
      m_displayPlacement(data.displayPlacement),
      m_mathcId(data.matchId),
      m_trackData(data.track),
      m_hostTag(data.ownerTag) {
    m_levelPackageName = PackageNameOf(m_trackData.trackAsset);
    m_leaderboard = New<Scrimlands::Leaderboard>();
    // Watch needs the times and flags set above, and ends this loop itself.
    m_updateLoop = New<UpdateLoop>("Jam", Bind(this, &Jam::Watch), UpdateSlot::REGULAR_2, false);
    UpdateLeaderboard(data.leaderboard, localTag);
}

Jam::~Jam() = default;

void Jam::Watch() {
    if (!IsClaimable()) return;
    // Taken out of the member first, so IsWatching() is already false and the loop object lives
    // until Watch returns.
    const Ptr<UpdateLoop> loop = std::move(m_updateLoop);
    loop->Destroy();
    // Without a game instance there is no JamManager to tell.
    if (!Game::TryInstance()) return;
    Game::JamManager().UpdateNotifications();
    // Rivals who came after the board was last fetched are on the final board: the claim pays by it, so the card
    // that offers the claim shows it too.
    Game::JamManager().FetchLeaderboard(*this);
}

engine::TimeSpan Jam::TimeLeft() const {
    return m_endsAt - App::ServerTimeNow();
}

bool Jam::HasEnded() const {
    // The backend's flag can end the jam before the clock does.
    return m_ended || App::ServerTimeNow() >= m_endsAt;
}

bool Jam::WaitingResults() const {
    // With a backend end at 12:00:00 the jam ends here at 11:59:30 and results are awaited until
    // 12:00:05, even when the ended flag came earlier.
    return HasEnded() && App::ServerTimeNow() < m_claimableAt;
}

bool Jam::IsClaimable() const {
    return HasEnded() && !WaitingResults() && !m_claimed;
}

bool Jam::HasExpired() const {
    return App::ServerTimeNow() >= m_expiresAt;
}

std::string Jam::HostName() const {
    const LeaderboardEntry* host = m_leaderboard->GetEntry(m_hostTag);
    return host ? host->name : "Unknown";
}

std::string Jam::Name() const {
    // The host chose the name, so it is shown as written, never read as tags.
    const std::string host = EscapeTags(HostName());
    const std::optional<std::string> text = App::LocalizationManager().GetFormattedString("jam_host_name", host);
    return text && !text->empty() ? *text : host;
}

std::string Jam::CurrentPositionStr() const {
    return m_currentPlacement < 1 ? "-" : std::to_string(m_currentPlacement);
}

void Jam::UpdateLeaderboard(const std::vector<StageLeaderboardEntryResponseData>& rows) {
    UpdateLeaderboard(rows, Game::PlayerData().Tag());
}

void Jam::UpdateLeaderboard(const std::vector<StageLeaderboardEntryResponseData>& rows, const std::string& tag) {
    // The board must be replaced first, since placement and score are read from it.
    m_leaderboard->UpdateEntries(&rows, tag);
    m_currentPlacement = PostedPlacement(*m_leaderboard, tag);
    m_currentScore = m_leaderboard->GetScore(tag);
}

int Jam::PostedPlacement(const Scrimlands::Leaderboard& board, const std::string& tag) {
    // A player listed fourth with score 0 gets 0, which CurrentPositionStr shows as "-".
    return board.GetScore(tag) > 0 ? board.GetPlacement(tag) : 0;
}

void Jam::UpdateData(const JamMatchResponseData& data) {
    // The local end also stays as it was, so a cleared flag cannot reopen a jam whose time is up.
    m_ended = data.ended;
    m_claimed = data.claimed;
    UpdateLeaderboard(data.leaderboard);
}

void Jam::FetchLeaderboard() {
    Game::JamManager().FetchLeaderboard(*this);
}

}  // namespace Scrimlands
