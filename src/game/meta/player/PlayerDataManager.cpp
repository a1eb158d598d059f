/*
 * Holds the player's state in two parts with different owners. Inventory, name and XP come from
 * the backend and are overwritten whole by login and later responses; local methods may spend or
 * gain ahead of it until the next inventory replaces their result. Scores, decks and flags live in
 * m_localData, which is loaded when an account loads and written out after each change. An applied
 * inventory raises OnInventoryUpdated and then refreshes the overlay. The trick queries combine
 * the levels kept here with the lists of TrickManager.
 */
#include "game/meta/player/PlayerDataManager.h"

#include "framework/app/Log.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/http/HttpManager.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/data/LoginData.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "game/shell/player/LocalPlayerData.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

namespace {

/// Counters and amounts come from the backend: a change is taken wide and kept within an int.
int Saturated(int64_t value) {
    // Callers must do the sum in int64_t first: INT_MAX + 1 arrives as 2147483648 and leaves as
    // 2147483647, whereas the same sum in int would overflow before it got here.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// For values the backend has to send: a missing key throws instead of passing for zero. The text
// in what names the block in the message.
int ValueAt(const std::map<std::string, int>& values, const std::string& key, std::string_view what) {
    const auto found = values.find(key);
    if (found == values.end()) throw std::invalid_argument(fmt::format("The {} lack \"{}\"", what, key));
    return found->second;
}

std::string ResourceLine(std::string_view when, int gems, int skillPoints, int superEnergy, int streetCred,
                         int statPoints) {
    return fmt::format(
        "{} resources: m_gems={}, m_skillPoints={}, m_superEnergy={}, m_streetCred={}, m_statPoints={}, ", when, gems,
        skillPoints, superEnergy, streetCred, statPoints);
}

/// A local spend ahead of the backend leaves at least nothing: a count below zero is never the player's.
int Spent(int counter, int amount) {
    // With 3 left and 5 spent the difference is -2 and the result 0. The counter is widened before
    // the subtraction, so no pair of ints can overflow it.
    return std::max(0, Saturated(int64_t{counter} - amount));
}

// A sport without an entry counts as false, and looking it up adds none.
bool FlagOf(const std::map<Sport, bool>& flags, Sport sport) {
    const auto found = flags.find(sport);
    return found != flags.end() && found->second;
}

}  // namespace

// The local data starts out with default values, so the getters have an object to read before any
// account is loaded.
PlayerDataManager::PlayerDataManager() : m_localData(std::make_unique<LocalPlayerData>()) {
    App::AccountManager().AddListenerToAccountLoading(Bind(this, &PlayerDataManager::LoadLocalData));
}

// Stands here, where LocalPlayerData is a complete type, as destroying m_localData needs.
PlayerDataManager::~PlayerDataManager() = default;

// Replaces the local data as a whole. If nothing is stored, or reading throws, defaults take its
// place, so values of a previously loaded account are not carried over to this one. A failed read
// is logged and does not stop the account from loading.
void PlayerDataManager::LoadLocalData() {
    std::optional<LocalPlayerData> stored;
    try {
        stored = App::AccountManager().LoadLocalData<LocalPlayerData>(LOCAL_DATA);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The local player data cannot be read: {}", error.what()));
    }
    *m_localData = stored ? std::move(*stored) : LocalPlayerData();
}

void PlayerDataManager::SaveLocalData() {
    App::AccountManager().SaveLocalData(LOCAL_DATA, *m_localData);
}

// The level progression is looked for before any member is written, so a login without it throws
// and leaves the player as it was. Inventory goes in before progression, and OnInventoryUpdated is
// raised inside that step, so its listeners run before m_playerXp has been updated.
void PlayerDataManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    const auto& progressions = login.gameData.configs.progressionConfigs;
    if (std::ranges::none_of(progressions, [](const ProgressionConfigResponseData& config) {
            return config.progressionId == PLAYER_LEVEL_PROGRESSION_ID;
        })) {
        throw std::invalid_argument("The login has no player level progression");
    }
    m_pushNotificationTokens = login.pushNotificationTokens;
    m_canChangeName = login.CanSetName();
    m_name = login.account.name;
    m_tag = login.account.tag;
    m_mustAcceptTos = login.MustAcceptTos();
    // The analytics manager may be absent; the flag is then just kept in the member.
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->ApplyMustAcceptTos(m_mustAcceptTos);
    ApplyInventoryData(login.inventory);
    ApplyProgressionData(login.progression);
}

// The values are totals, not changes: local spends and gains made since the last inventory are
// overwritten. If 10 gems were spent locally from 50 and the backend sends 40, the result is 40,
// not 30.
void PlayerDataManager::ApplyInventoryData(const PlayerInventoryResponseData& inventory) {
    // Checked first, so that a block that is refused changes nothing.
    const int wild = ValueAt(inventory.trackTokens, "wild", "track tokens");
    const int dark = ValueAt(inventory.trackTokens, "dark", "track tokens");
    const int fresh = ValueAt(inventory.trackTokens, "fresh", "track tokens");

    Log::Info(ResourceLine("old", m_gems, m_skillPoints, m_superEnergy, m_streetCred, m_statPoints));
    m_gems = inventory.gems;
    m_skillPoints = inventory.skillPoints;
    m_superEnergy = inventory.superEnergy;
    m_streetCred = inventory.streetCred;
    m_statPoints = inventory.statPoints;
    m_tricks = inventory.tricks;
    m_trickCards = inventory.trickCards;
    m_tickets = inventory.energy.amount;
    // The amount and its regeneration time are taken from the same block, since the overlay works
    // out the next ticket from both.
    m_ticketRegenTime = inventory.energy.lastRegenAt;
    m_maxTickets = inventory.maxEnergy;
    m_premiumTickets = inventory.premiumTickets;
    m_plywood = inventory.plywood;
    m_wildTokens = wild;
    m_darkTokens = dark;
    m_freshTokens = fresh;
    Log::Info(ResourceLine("new", m_gems, m_skillPoints, m_superEnergy, m_streetCred, m_statPoints));

    // Raised after the last field is written, so that a listener sees the new inventory complete
    // and not a mixture of old and new.
    OnInventoryUpdated.Raise();
    // An inventory can arrive while there is no Game or no overlay yet, so both are tested. The
    // overlay reads the current values when it is built, and so misses nothing.
    if (Game::TryInstance() && Game::ResourceOverlay()) Game::ResourceOverlay()->UpdateResources();
}

// Takes the XP_NAME entry alone; if it is missing, ValueAt throws and the old XP stays.
void PlayerDataManager::ApplyProgressionData(const PlayerProgressionResponseData& progression) {
    m_playerXp = ValueAt(progression.resources, std::string(XP_NAME), "progression resources");
}

// When no change is allowed, the callback still runs and no request is sent, so a caller waiting
// on it can go on. Callers must not take the callback as proof of a new name. Otherwise the name
// changes with the response, and it is the name in the response that is kept, not the one asked
// for.
void PlayerDataManager::ChangeName(const std::string& name, Action callback) {
    if (!m_canChangeName) {
        if (callback) callback();
        return;
    }
    Routes::SetPlayerName(name, Bind(this, [this, callback](const TXSetNameResponse& response) {
                              m_name = response.name;
                              // Closes the way to a second request; a later login sets the flag
                              // anew from its own data.
                              m_canChangeName = false;
                              // The jams' boards name their riders; the copies that this session holds still carry
                              // the old name, which the jam list and the menu's jam tile would go on showing.
                              Game::JamManager().FetchJams({});
                              if (callback) callback();
                          }));
}

ZVLoginStatus PlayerDataManager::GetZVLoginStatus() const {
    return m_localData->zvLoginStatus;
}

void PlayerDataManager::SetZVLoginStatus(ZVLoginStatus status) {
    m_localData->zvLoginStatus = status;
    SaveLocalData();
}

// With 4 tickets, a gain of 3 and a cap of 5, the inner min gives 5 and so does the max. With 8
// tickets and the same cap, min gives 5 but max keeps the 8.
void PlayerDataManager::GainJamTickets(int amount) {
    // Regeneration stops at the cap; tickets that a reward brought beyond it are kept.
    m_tickets = std::max(m_tickets, std::min(Saturated(int64_t{m_tickets} + amount), m_maxTickets));
    // Starts the next interval. ResourceOverlayUI relies on this to move its countdown's end ahead
    // of the present, even when the cap let no ticket through.
    m_ticketRegenTime = App::ServerTimeNow();
}

// Lowers the local count alone: no request, event or overlay refresh follows. The same holds for
// premium tickets and gems below, so a caller that wants the new number shown has to call
// UpdateResources.
void PlayerDataManager::UseJamTickets(int amount) {
    m_tickets = Spent(m_tickets, amount);
}

void PlayerDataManager::UsePremiumJamTickets(int amount) {
    m_premiumTickets = Spent(m_premiumTickets, amount);
}

void PlayerDataManager::UseGems(int amount) {
    m_gems = Spent(m_gems, amount);
}

// Level 0 stands for a trick that the player does not have; HasTrick and UpgradeTrick build on
// this.
int PlayerDataManager::GetTrickLevel(const std::string& trickId) const {
    const auto found = m_tricks.find(trickId);
    return found == m_tricks.end() ? 0 : found->second;
}

bool PlayerDataManager::HasTrick(const std::string& trickId) const {
    return GetTrickLevel(trickId) > 0;
}

// A new entry starts at 0 and is raised to 1, while a trick at level 3 stays at 3. The change is
// local and lasts until the next inventory replaces m_tricks.
void PlayerDataManager::UnlockTrick(const std::string& trickId) {
    int& level = m_tricks[trickId];
    level = std::max(level, 1);
}

int PlayerDataManager::GetTrickCardCount(const std::string& trickId) const {
    const auto found = m_trickCards.find(trickId);
    return found == m_trickCards.end() ? 0 : found->second;
}

std::vector<std::string> PlayerDataManager::UnlockedTricks() const {
    std::vector<std::string> ids;
    for (const auto& [id, level] : m_tricks) ids.push_back(id);
    return ids;
}

// Asks for one level above the present one, so a trick at 2 requests 3. The level itself is not
// raised here; it comes with the inventory in the response. A trick at level 0 throws before
// StartUpgrading, so it is not left marked as upgrading.
void PlayerDataManager::UpgradeTrick(const Ptr<Trick>& trick, Action callback) {
    const int level = GetTrickLevel(trick->id);
    if (level == 0) throw std::invalid_argument("Player does not have trick: " + trick->id);
    trick->StartUpgrading();
    Routes::UpgradeTrick({trick->id, level + 1},
                         Bind(this,
                              [this, trick, callback](const UpgradeTrickResponse& response) {
                                  // Applied before Upgraded is called, so that whatever reacts to
                                  // the trick or to the callback already finds the new level and
                                  // the new balance.
                                  ApplyInventoryData(response.resources.inventory);
                                  trick->Upgraded();
                                  if (callback) callback();
                              }),
                         // A refused upgrade leaves the trick as it was, so that it can be asked for again.
                         [weakTrick = Weak<Trick>(trick)](IHttpRequest& request) {
                             if (Trick* failed = weakTrick.Get()) failed->CancelUpgrading();
                             HttpManager::HandleError(request);
                         });
}

// Counts air and grind tricks of every style, and leaves vault tricks out: 7 air and 4 grind
// tricks give 11.
int PlayerDataManager::GetUnlockedTrickCount(Sport sport) const {
    return static_cast<int>(GetUnlockedAirTricks(sport, 1, TrickStyle::ANY).size() +
                            GetUnlockedGrindTricks(sport).size());
}

namespace {

// Keeps the order of the source list and shares its Trick objects instead of copying them. Each
// pointer must be set, since it is dereferenced for the test.
Tricks Keep(const Tricks& tricks, const std::function<bool(const Trick&)>& keep) {
    Tricks kept;
    for (const Ptr<Trick>& trick : tricks) {
        if (keep(*trick)) kept.push_back(trick);
    }
    return kept;
}

}  // namespace

// Filters level and style itself, from one list of all air tricks of the sport. A minLevel of 1
// asks the same as HasTrick; 3 drops a trick at level 2. A trick with no entry in m_tricks is left
// out at whatever minLevel.
Tricks PlayerDataManager::GetUnlockedAirTricks(Sport sport, int minLevel, TrickStyle style) const {
    return Keep(Game::TrickManager().GetTricks(TrickType::airSpot, sport), [&](const Trick& trick) {
        const auto found = m_tricks.find(trick.id);
        return found != m_tricks.end() && found->second >= minLevel &&
               (style == TrickStyle::ANY || trick.style == style);
    });
}

Tricks PlayerDataManager::GetUnlockedAirTricks(Sport sport, TrickStyle style) const {
    return Keep(Game::TrickManager().GetTricks(TrickType::airSpot, sport, style),
                [&](const Trick& trick) { return HasTrick(trick.id); });
}

Tricks PlayerDataManager::GetUnlockedGrindTricks(Sport sport) const {
    return GetUnlockedGrindTricks(sport, TrickStyle::ANY);
}

Tricks PlayerDataManager::GetUnlockedGrindTricks(Sport sport, TrickStyle style) const {
    return Keep(Game::TrickManager().GetTricks(TrickType::grindSpot, sport, style),
                [&](const Trick& trick) { return HasTrick(trick.id); });
}

Tricks PlayerDataManager::GetUnlockedVaultTricks(Sport sport) const {
    return Keep(Game::TrickManager().GetTricks(TrickType::vaultSpot, sport),
                [&](const Trick& trick) { return HasTrick(trick.id); });
}

// Passes on TrickManager's list as it is, without consulting m_tricks; the two default lists below
// work the same way.
Tricks PlayerDataManager::GetUnlockedQuickTricks(Sport sport, TrickStyle style) const {
    return Game::TrickManager().GetQuickTricks(sport, style);
}

Tricks PlayerDataManager::GetUnlockedDefaultVaultTricks(Sport sport, TrickStyle style) const {
    return Game::TrickManager().GetDefaultVaultTricks(sport, style);
}

Tricks PlayerDataManager::GetUnlockedDefaultGrindTricks(Sport sport, TrickStyle style) const {
    return Game::TrickManager().GetDefaultGrindTricks(sport, style);
}

// An unknown level scores 0 and is not added to the map by being asked for.
int PlayerDataManager::GetTrackScore(const std::string& levelId, Sport sport) const {
    const auto found = m_localData->trackScores.find(levelId);
    return found == m_localData->trackScores.end() ? 0 : found->second.GetScore(sport);
}

// Keeps the best score for each level and sport. After 500, a 450 or another 500 returns without a
// save, and 620 is stored. A first score of 0 leaves no entry, as it does not beat the 0 of an
// unknown level.
void PlayerDataManager::UpdateTrackScore(const std::string& levelId, Sport sport, int score) {
    if (score <= GetTrackScore(levelId, sport)) return;
    m_localData->trackScores[levelId].AddScore(sport, score);
    SaveLocalData();
}

// Null when no deck was saved for the level. The pointer leads into m_localData, so it must not be
// held across a LoadLocalData, which replaces the decks, and a SetDeck for the same level changes
// what it shows.
const DeckData* PlayerDataManager::GetDeck(const std::string& levelId) const {
    Log::Warning("DECK LOADED FOR LEVEL ID: " + levelId);
    const auto found = m_localData->decks.find(levelId);
    if (found == m_localData->decks.end()) {
        Log::Warning("deck is null");
        return nullptr;
    }
    return &found->second;
}

// Replaces a deck already stored for the level; insert_or_assign needs no default deck first, as
// operator[] would.
void PlayerDataManager::SetDeck(const std::string& levelId, DeckData deck) {
    m_localData->decks.insert_or_assign(levelId, std::move(deck));
    SaveLocalData();
    Log::Warning("DECK SAVED FOR LEVEL ID: " + levelId);
}

Sport PlayerDataManager::SelectedSport() const {
    return m_localData->selectedSport;
}

void PlayerDataManager::SaveSelectedSport(Sport sport) {
    // Choosing the same sport again costs no write of the local data.
    if (sport == m_localData->selectedSport) return;
    m_localData->selectedSport = sport;
    SaveLocalData();
}

bool PlayerDataManager::HasJoinedFirstJam(Sport sport) const {
    return FlagOf(m_localData->firstJamJoined, sport);
}

// Creates the sport's entry if it has none and saves at once, so the step is still known after a
// restart. Other sports keep their own flags.
void PlayerDataManager::FirstJamJoined(Sport sport) {
    m_localData->firstJamJoined[sport] = true;
    SaveLocalData();
}

bool PlayerDataManager::HasHostedFirstJam(Sport sport) const {
    return FlagOf(m_localData->firstJamHosted, sport);
}

void PlayerDataManager::FirstJamHosted(Sport sport) {
    m_localData->firstJamHosted[sport] = true;
    SaveLocalData();
}

bool PlayerDataManager::RankTrialsStarted(Sport sport) const {
    return FlagOf(m_localData->rankTrialsStarted, sport);
}

// Marks the trials of this sport alone; calling it again stores the same value and saves again.
void PlayerDataManager::StartRankTrials(Sport sport) {
    m_localData->rankTrialsStarted[sport] = true;
    SaveLocalData();
}

bool PlayerDataManager::StarterSportChosen() const {
    return m_localData->starterSportChosen;
}

// A single flag for the player, not one for each sport. It is set once, and later calls return
// before the save.
void PlayerDataManager::ChooseStarterSport() {
    if (m_localData->starterSportChosen) return;
    m_localData->starterSportChosen = true;
    SaveLocalData();
}

}  // namespace Scrimlands
