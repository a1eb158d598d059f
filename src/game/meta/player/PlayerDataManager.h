#pragma once

#include "engine/time/DateTime.h"
#include "framework/app/Manager.h"
#include "game/meta/player/IPlayerInventoryManager.h"
#include "game/meta/player/IPlayerProgressionManager.h"
#include "game/protocol/Enums.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

struct DeckData;
struct LocalPlayerData;
enum class ZVLoginStatus;

/// The meta-game's record of the player: the account fields of the login, the inventory counters, the owned tricks
/// and trick cards, the player XP, and the small record that stays on the device (scores, decks, selected sport and
/// once-only flags). The backend is the only source of the inventory; the device record is never sent.
class PlayerDataManager : public MetaManager, public IPlayerInventoryManager, public IPlayerProgressionManager {
public:
    /// The name of the device record in the account's folder.
    static constexpr std::string_view LOCAL_DATA = "playerData";
    static constexpr std::string_view PLAYER_LEVEL_PROGRESSION_ID = "playerLevel";
    static constexpr std::string_view XP_NAME = "playerXp";

    PlayerDataManager();
    ~PlayerDataManager() override;

    // Login and updates
    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    /// Replaces every counter with the block's; a counter the block lacks becomes 0. Raises `OnInventoryUpdated`.
    void ApplyInventoryData(const PlayerInventoryResponseData& inventory) override;
    /// Takes the player XP.
    void ApplyProgressionData(const PlayerProgressionResponseData& progression) override;

    /// After every applied inventory.
    Event<> OnInventoryUpdated;

    // The account
    bool CanChangeName() const { return m_canChangeName; }
    bool MustAcceptTos() const { return m_mustAcceptTos; }
    const std::string& Name() const { return m_name; }
    /// The public player id; leaderboards know the local player's rows by it.
    const std::string& Tag() const { return m_tag; }
    const std::vector<std::string>& PushNotificationTokens() const { return m_pushNotificationTokens; }
    /// Renames the player on the backend when that is still allowed; calls back at once when it is not.
    void ChangeName(const std::string& name, Action callback);
    ZVLoginStatus GetZVLoginStatus() const;
    /// Stores and saves.
    void SetZVLoginStatus(ZVLoginStatus status);

    // Counters
    int PlayerXp() const { return m_playerXp; }
    int Gems() const { return m_gems; }
    /// The building material of track-piece summons.
    int Plywood() const { return m_plywood; }
    int WildTokens() const { return m_wildTokens; }
    int DarkTokens() const { return m_darkTokens; }
    int FreshTokens() const { return m_freshTokens; }
    /// Spent on trick upgrades.
    int SkillPoints() const { return m_skillPoints; }
    int SuperEnergy() const { return m_superEnergy; }
    /// Spent on mentor upgrades.
    int StreetCred() const { return m_streetCred; }
    int StatPoints() const { return m_statPoints; }
    /// Jam tickets, their cap and when they last regenerated (server clock).
    int Tickets() const { return m_tickets; }
    int MaxTickets() const { return m_maxTickets; }
    engine::DateTime TicketRegenTime() const { return m_ticketRegenTime; }
    int PremiumTickets() const { return m_premiumTickets; }

    // Local changes of counters: not saved, no event. The next inventory replaces them.
    /// Up to the cap; the regeneration time becomes now.
    void GainJamTickets(int amount);
    void UseJamTickets(int amount);
    void UsePremiumJamTickets(int amount);
    void UseGems(int amount);

    // Tricks
    /// 0 when the trick is not in the map.
    int GetTrickLevel(const std::string& trickId) const;
    /// In the map with a level above 0.
    bool HasTrick(const std::string& trickId) const;
    /// Raises a missing trick to level 1, here only.
    void UnlockTrick(const std::string& trickId);
    int GetTrickCardCount(const std::string& trickId) const;
    /// Every trick in the map, whatever its level.
    std::vector<std::string> UnlockedTricks() const;
    /// Asks the backend for the next level. Throws when the player does not have the trick.
    void UpgradeTrick(const Ptr<Trick>& trick, Action callback);
    /// The sport's owned air-spot tricks at level 1 or more, and its owned grind-spot tricks.
    int GetUnlockedTrickCount(Sport sport) const;

    // Trick lists, in catalogue order. ANY stands for every style.
    Tricks GetUnlockedAirTricks(Sport sport, int minLevel, TrickStyle style) const;
    Tricks GetUnlockedAirTricks(Sport sport, TrickStyle style) const;
    Tricks GetUnlockedGrindTricks(Sport sport) const;
    Tricks GetUnlockedGrindTricks(Sport sport, TrickStyle style) const;
    Tricks GetUnlockedVaultTricks(Sport sport) const;
    /// These three need no ownership: they are always available in a run.
    Tricks GetUnlockedQuickTricks(Sport sport, TrickStyle style) const;
    Tricks GetUnlockedDefaultVaultTricks(Sport sport, TrickStyle style) const;
    Tricks GetUnlockedDefaultGrindTricks(Sport sport, TrickStyle style) const;

    // The device record
    /// 0 when the level or the sport has none.
    int GetTrackScore(const std::string& levelId, Sport sport) const;
    /// Keeps a new best, and saves.
    void UpdateTrackScore(const std::string& levelId, Sport sport, int score);
    /// Null when the level has none.
    const DeckData* GetDeck(const std::string& levelId) const;
    void SetDeck(const std::string& levelId, DeckData deck);
    Sport SelectedSport() const;
    /// Saves only a change.
    void SaveSelectedSport(Sport sport);
    bool HasJoinedFirstJam(Sport sport) const;
    void FirstJamJoined(Sport sport);
    bool HasHostedFirstJam(Sport sport) const;
    void FirstJamHosted(Sport sport);
    bool RankTrialsStarted(Sport sport) const;
    void StartRankTrials(Sport sport);
    bool StarterSportChosen() const;
    /// Saves that the starter sport has been chosen.
    void ChooseStarterSport();
    const LocalPlayerData& LocalData() const { return *m_localData; }

protected:
    void OnDispose() override {}

private:
    void LoadLocalData();
    void SaveLocalData();

    bool m_canChangeName = false;
    bool m_mustAcceptTos = false;
    std::string m_name;
    std::string m_tag;
    int m_playerXp = 0;
    int m_gems = 0;
    int m_plywood = 0;
    int m_wildTokens = 0;
    int m_darkTokens = 0;
    int m_freshTokens = 0;
    int m_skillPoints = 0;
    int m_superEnergy = 0;
    int m_streetCred = 0;
    int m_statPoints = 0;
    int m_tickets = 0;
    int m_maxTickets = 0;
    engine::DateTime m_ticketRegenTime;
    int m_premiumTickets = 0;
    std::vector<std::string> m_pushNotificationTokens;
    std::map<std::string, int> m_tricks;
    std::map<std::string, int> m_trickCards;
    std::unique_ptr<LocalPlayerData> m_localData;
};

}  // namespace Scrimlands
