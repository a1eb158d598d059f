// The missions and rank-challenge panels of the menu frame, and what the frame judges of the home track.

#include "framework/app/Log.h"
#include "framework/app/states/StateTree.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/missions/MissionEntryUIA.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/SportData.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/menus/base/PanelTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankTrialCooldownPopup.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/offers/PurchaseConfirmationPopup.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/messages/Missions.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

// A mission row takes this background once its reward can be claimed and OPEN_MISSION_COLOR until
// then; updateMissionUI picks between the two from the mission's claimable flag.
constexpr std::string_view CLAIMABLE_MISSION_COLOR = "FFCC00";
constexpr std::string_view OPEN_MISSION_COLOR = "9B9B9B";
constexpr std::string_view STEP_ACTIVE_BG = "#BFC6BC";
constexpr std::string_view STEP_WAITING_BG = "#737A70";
/// Where the result's claim finger stands off the button's middle: the bottom-right tap lands at the upper left of
/// CLAIM TRIAL, its hand over the C; moved left and down it taps the margin beside the words, the hand outside the
/// button.
constexpr Float2 CLAIM_FINGER_OFFSET{-35, -35};
/// The text that names new missions bought on their receipt.
constexpr std::string_view MISSIONS_RECEIPT_TITLE = "purchase_success_missions";

/// The missions per sport and the missions one refresh brings, of a game mode.
std::optional<std::pair<int, int>> MissionSlots(MissionGameMode mode) {
    // A mode other than single and multi gives nullopt, which the callers read as a mode without
    // refreshes: updateMissionUI leaves the footer alone, and both purchase steps return without
    // spending. The first number is the full list, the second the share one refresh adds.
    const MissionConfigResponseData& config = Game::MissionManager().MissionConfig();
    switch (mode) {
        case MissionGameMode::single:
            return std::pair{config.singlePlayerMissionsPerSport, config.singlePlayerMissionRegenAmount};
        case MissionGameMode::multi:
            return std::pair{config.multiplayerMissionsPerSport, config.multiplayerMissionRegenAmount};
    }
    return std::nullopt;
}

// The pointer is borrowed from the home track and is null while no track control exists. Callers
// must test it before use; each query below has its own neutral answer for that case, such as
// false, 0, -1 or nullptr.
LaneControl* SelectedLane() {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    return homeTrack.HasTrackControl() ? &homeTrack.TrackControl().Lane(Game::SelectedSport()) : nullptr;
}

/// The blocks between the lane's start and end blocks.
std::span<const Ptr<LevelControl>> InnerBlocks(const LaneControl& lane) {
    // With five blocks this yields the three at indices 1 to 3. The size test has to come first,
    // because size() - 2 is unsigned and would wrap to a huge length for a lane of one block or
    // none.
    const auto& blocks = lane.Blocks();
    if (blocks.size() < 2) return {};
    return std::span(blocks).subspan(1, blocks.size() - 2);
}

// A null entry in Tricks() is a slot without a trick. A spot that has no slots at all counts as
// having no empty one, since any_of over an empty range is false.
bool HasEmptySlot(const Spot& spot) {
    return std::ranges::any_of(spot.Tricks(), [](const Ptr<Trick>& trick) { return !trick; });
}

}  // namespace

// Missions

void MenuBaseState::updateMissionUI(MissionGameMode _missionGameMode) {
    // Rebuilds the panel from scratch for the selected sport: one row for each matching mission,
    // then the footer that offers the next refresh. Without a mission list for this mode and sport
    // it returns before touching the panel, so whatever was drawn earlier stays.
    const Sport sport = Game::SelectedSport();
    MissionManager& manager = Game::MissionManager();
    SportMissions* current = manager.GetCurrentMissions(_missionGameMode, sport);
    if (!current) return;

    MissionsUIA& panel = UIA().MissionsContainer().Missions();
    const UIElement list = panel.MissionContainer();
    // The rows are made anew on each call, so the old ones must go first or the list would grow
    // with every update.
    list.DestroyChildren();

    // Counts the rows really drawn, not the size of the list, since missions of another sport or
    // mode are passed over. The footer's test below relies on this number.
    int shown = 0;
    for (const Mission& mission : current->missions) {
        if (mission.sport != sport || mission.gameMode != _missionGameMode) continue;
        ++shown;
        const auto row = New<MissionEntryUIA>(list);
        // The mission's id is copied into the handler instead of a reference to the mission: the
        // button can be pressed long after this loop, when the list may have changed.
        // claimMissionRewards looks the mission up again by that id.
        row->SetAction("mission_action", Bind(this, [this, _missionGameMode, id = mission.missionId] {
                           Game::PlaySound("/UI/os-open-shop");
                           claimMissionRewards(_missionGameMode, id);
                       }));
        row->SetParameterMissionDescription(mission.missionId);
        row->SetParameterClaim(mission.claimable);
        row->SetParameterBackgroundColor(Color(mission.claimable ? CLAIMABLE_MISSION_COLOR : OPEN_MISSION_COLOR));
        row->SetParameterClaimContainerSize(1);
        if (mission.claimable) row->SetParameterHideWhenClaim(false);
        row->SetParameterMissionProgress(MissionProgress(mission));
        row->SetParameterProgressAmount(fmt::format("{}/{}", mission.currentAmount, mission.requiredAmount));
    }

    const auto slots = MissionSlots(_missionGameMode);
    if (!slots) return;
    NewMissionUIA& footer = panel.NewMission();
    // The footer shows only when a whole refresh fits into the free slots. With 6 missions per
    // sport and 2 per refresh the limit is 4: five rows hide the footer, four rows show it with
    // its countdown and its price.
    if (shown > slots->first - slots->second) {
        footer.BaseElement().SetActivity(false);
        return;
    }
    footer.BaseElement().SetActivity(true);
    footer.SetAction("button_action", Bind(this, [this, _missionGameMode] {
                         Game::PlaySound("/UI/os-claim");
                         skipMissionTimer(_missionGameMode);
                     }));
    footer.SetParameterRefreshesIn(
        LocalizedCountdown("new_missions_in", manager.GetMissionRefreshTimeString(_missionGameMode, sport)));
    // The price is shown as it stands now; onMissionTimerChange keeps this number and the
    // countdown current while the footer is active.
    footer.CostElement().SetParameterAmount(std::to_string(manager.GetMissionRegenGemPrice(_missionGameMode, sport)));
}

// The mission is looked up and its claimable flag tested at the press, so a row drawn before the
// list changed does nothing. When the answer arrives, the resources are delivered first and the
// panel is redrawn afterwards; a failed request goes to the claim's own failure handler.
void MenuBaseState::claimMissionRewards(MissionGameMode _missionGameMode, const std::string& _missionId) {
    Log::Info("claim mission: " + _missionId);
    const Mission* mission = Game::MissionManager().GetMission(_missionGameMode, _missionId);
    if (!mission || !mission->claimable) return;

    // The grant is delivered even when this screen has closed before the answer; only the refresh is the screen's.
    const Ptr<RewardClaim> claim = RewardClaim::Open();
    const auto refresh = Bind(this, [this, _missionGameMode] {
        updateMissionUI(_missionGameMode);
        updateMentorSuggestion();
    });
    Game::MissionManager().ClaimMission(
        _missionGameMode, _missionId,
        [claim, refresh](const ClaimMissionResponse& response) {
            claim->Deliver(response.resources);
            refresh();
        },
        claim->Failure());
}

void MenuBaseState::onMissionTimerChange(MissionGameMode _missionGameMode, Sport _sport, const std::string& _timeString,
                                         int _gemCost) {
    // An empty time string stands for a wait that is over, so the whole panel is rebuilt with the
    // missions there are now. A string with a time touches only the footer's two texts and leaves
    // the rows in place.
    if (_timeString.empty()) {
        updateMissionUI(_missionGameMode);
        return;
    }
    NewMissionUIA& footer = UIA().MissionsContainer().Missions().NewMission();
    // A tick may belong to a sport that is not on show, or arrive while the footer is hidden
    // because the list is full. Neither may write to the footer, which would otherwise show
    // another sport's wait and price.
    if (!footer.BaseElement().Activity() || _sport != Game::SelectedSport()) return;
    footer.SetParameterRefreshesIn(LocalizedCountdown("new_missions_in", _timeString));
    footer.CostElement().SetParameterAmount(std::to_string(_gemCost));
}

void MenuBaseState::skipMissionTimer(MissionGameMode _missionGameMode) {
    Log::Info("skip mission timer");
    if (m_missionSkipInFlight) return;  // one purchase at a time
    const Sport sport = Game::SelectedSport();
    MissionManager& manager = Game::MissionManager();
    const SportMissions* current = manager.GetCurrentMissions(_missionGameMode, sport);
    const auto slots = MissionSlots(_missionGameMode);
    // A list that already holds the full number has no wait to buy off, so the player is not
    // asked. The size is compared with the missions per sport, not with the number less one
    // refresh as for the footer.
    if (!current || !slots || int(current->missions.size()) == slots->first) return;

    const int price = manager.GetMissionRegenGemPrice(_missionGameMode, sport);
    // The balance is tested before the question, so a player who cannot pay goes to the
    // out-of-resources popup and is not asked to confirm a purchase that could not go through.
    if (Game::PlayerData().Gems() < price) {
        Game::Popups().OpenOutOfResources("refreshMissions");
        return;
    }
    // The price shown in the question travels on to buyMissionRefresh as the agreed sum, which is
    // the most that step will spend without asking again.
    PurchaseConfirmationPopup::Ask(
        PurchaseConfirmationPopup::MissionsQuestion(price),
        Bind(this, [this, _missionGameMode, price] { buyMissionRefresh(_missionGameMode, price); }));
}

// Second half of the purchase, run once the player has agreed. Time has passed since the question,
// so the flag, the price, the balance and the list are all read afresh here.
void MenuBaseState::buyMissionRefresh(MissionGameMode _missionGameMode, int _agreed) {
    if (m_missionSkipInFlight) return;
    MissionManager& manager = Game::MissionManager();
    // The missions may have come by themselves meanwhile, or their price risen with a new wait: that is asked again.
    const int price = manager.GetMissionRegenGemPrice(_missionGameMode, Game::SelectedSport());
    // With 20 gems agreed, a price of 25 now leads back to the question, while 15 goes through
    // without one. A balance that has dropped below the price also goes back, and skipMissionTimer
    // then opens the out-of-resources popup.
    if (price > _agreed || Game::PlayerData().Gems() < price) {
        skipMissionTimer(_missionGameMode);
        return;
    }
    const SportMissions* current = manager.GetCurrentMissions(_missionGameMode, Game::SelectedSport());
    const auto slots = MissionSlots(_missionGameMode);
    if (!current || !slots || int(current->missions.size()) == slots->first) return;
    // Set before the request leaves, so that a second press or a second confirmation returns at
    // the top of either method. The refresh lowers it again when the answer comes.
    m_missionSkipInFlight = true;
    // The receipt comes also when this screen has closed meanwhile; the refresh is the screen's.
    const auto refresh = Bind(this, [this, _missionGameMode] {
        m_missionSkipInFlight = false;
        updateMissionUI(_missionGameMode);
    });
    // gemsBefore is read while the callback is being built, before the request goes out. Read
    // inside the callback it would be the balance at the time of the answer, and the receipt could
    // no longer tell what the player had before paying.
    manager.SkipMissionTimer(_missionGameMode,
                             [refresh, gemsBefore = Game::PlayerData().Gems()](const SkipMissionRegenResponse&) {
                                 refresh();
                                 PurchaseSuccessPopup::OpenPaid(std::string(MISSIONS_RECEIPT_TITLE), gemsBefore);
                             });
}

bool MenuBaseState::hasClaimableMissions() const {
    // Looks at the single-player missions alone; a claimable multiplayer mission does not count. A
    // missing list gives false.
    const SportMissions* current =
        Game::MissionManager().GetCurrentMissions(MissionGameMode::single, Game::SelectedSport());
    return current && std::ranges::any_of(current->missions, &Mission::claimable);
}

// The rank challenge

void MenuBaseState::updateChallengeUI() {
    // Draws the panel in one of two forms: an open trial with its target and the best score, or a
    // wait with a countdown and the price to skip it. The rank button above is filled in both, and
    // also when the sport has no current challenge.
    const Sport sport = Game::SelectedSport();
    SportManager& sports = Game::SportManager();
    const Color color = SportData::GetCurrentSportColor();
    RankChallengeUIA& panel = UIA().RankChallenge();
    panel.SetParameterSportColor(color);

    RankProgressionButtonUIA& button = panel.RankProgressionButton();
    // The challenge index counts from zero and is shown from one: rank 3 with index 0 reads "3-1",
    // and index 4 reads "3-5".
    button.SportLevel().SetParameterSportLevel(
        fmt::format("{}-{}", sports.GetRank(sport), sports.GetCurrentChallengeIndex(sport) + 1));
    button.SportLevel().SetParameterSportColor(color);
    button.SetParameterSport(Localized(engine::EnumName(sport)));
    button.SetParameterHeader(Localized("rank_progression"));
    // The button's picture is the sport's own: left at its sample frame, every sport showed a freerunner.
    button.SetParameterSportImage(SportData::GetSportIcon(sport));

    Challenge* challenge = sports.GetCurrentChallenge(sport);
    if (!challenge) return;

    GameState* gameState = m_gameState.Get();
    // A negative time left means that no wait is running. Zero minutes still counts as waiting, so
    // the trial form appears only once the value has dropped below zero and there is an active
    // challenge to play.
    if (challenge->activeChallenge && challenge->GetTimeLeftInMinutes() < 0) {
        panel.SetParameterChallengeTargetEnabled(true);
        panel.SetParameterSkipButtonEnabled(false);
        panel.SetParameterRankChallengeHeader(Localized("rank_challenge"));
        panel.SetParameterChallengeDescription(Localized("beat_score_challenge"));
        panel.SetParameterChallengeTarget(float(challenge->activeChallenge->requiredScore));
        panel.SetParameterChallengeBgColor(Color(STEP_ACTIVE_BG));
        panel.SetParameterChallengeDescriptionColor(Color("#000000"));
        panel.SetParameterBestText(Localized("best_score"));
        // The best score comes from the game state, which may be gone; the panel then shows 0.
        panel.SetParameterHighScore(float(gameState ? gameState->GetHighScore() : 0));
    } else {
        panel.SetParameterChallengeTargetEnabled(false);
        panel.SetParameterSkipButtonEnabled(true);
        panel.SetParameterChallengeDescription(Localized("next_challenge_in"));
        if (challenge->activeChallenge) {
            panel.SetParameterChallengeTarget(float(challenge->activeChallenge->requiredScore));
        }
        panel.SetParameterChallengeBgColor(Color(STEP_WAITING_BG));
        panel.SetParameterChallengeDescriptionColor(Color("#FFFFFF"));
        panel.Timer().SetParameterText(challenge->GetTimerString());
        panel.CostElement().SetParameterAmount(std::to_string(sports.GetChallengeRegenGemPrice(sport)));
    }

    const auto* screen = dynamic_cast<const MenuBaseState*>(&App::RootState().ActiveState());
    // The claim button is touched only when the app's active state is a run's finish screen. On
    // other screens its visibility stays as Show left it.
    if (!screen || !screen->IsRunFinishScreen()) return;
    ClaimButtonUIA& claim = UIA().ClaimButton();
    claim.BaseElement().SetActivity(challenge->claimable);
    claim.SetParameterText(Localized("claim_short"));
    if (FTUE::ShowFinger(FTUE::VICTORY_CLAIM_BUTTON, FTUE::ActiveStateId())) {
        // This method runs again after a timer skip and on other updates, so the finger from an
        // earlier call is removed first; otherwise several would lie on the same button.
        // IsDestroyed guards against destroying one that has already gone.
        if (m_claimFinger && !m_claimFinger->IsDestroyed()) m_claimFinger->Destroy();
        m_claimFinger = New<ZVTutorialFingerUIA>(claim.BaseElement());
        m_claimFinger->SetParameterCurrentAnimation(m_claimFinger->Parameters().m_animationBottomRight);
        m_claimFinger->BaseElement().SetOffset(CLAIM_FINGER_OFFSET);
    }
}

// First half of the purchase, built like skipMissionTimer: test the flag, test the gems, then ask.
// The agreed price is handed to buyChallengeSkip, which sends the request.
void MenuBaseState::skipChallengeTimer() {
    Log::Info("skip challenge timer");
    if (m_challengeSkipInFlight) return;  // one purchase at a time
    const Sport sport = Game::SelectedSport();
    const int price = Game::SportManager().GetChallengeRegenGemPrice(sport);
    if (Game::PlayerData().Gems() < price) {
        // Each sport has its own key for the out-of-resources popup. A value outside these three
        // opens nothing, and the purchase still ends here.
        switch (sport) {
            case Sport::BMX: Game::Popups().OpenOutOfResources("refreshChallengesBmx"); break;
            case Sport::SKATE: Game::Popups().OpenOutOfResources("refreshChallengesSkate"); break;
            case Sport::FREERUN: Game::Popups().OpenOutOfResources("refreshChallengesFreerun"); break;
            default: break;
        }
        return;
    }
    PurchaseConfirmationPopup::Ask(PurchaseConfirmationPopup::SkipQuestion(price),
                                   Bind(this, [this, price] { buyChallengeSkip(price); }));
}

void MenuBaseState::buyChallengeSkip(int _agreed) {
    if (m_challengeSkipInFlight) return;
    const Sport sport = Game::SelectedSport();
    // A wait that ended while the player was asked has nothing left to skip.
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    if (!challenge || !challenge->IsOnTimer()) return;
    const int price = Game::SportManager().GetChallengeRegenGemPrice(sport);
    // Only a price above the agreed one or a short balance sends the player back to
    // skipChallengeTimer. A price that has fallen in the meantime is accepted as it is.
    if (price > _agreed || Game::PlayerData().Gems() < price) {
        skipChallengeTimer();
        return;
    }
    m_challengeSkipInFlight = true;
    // The flag is lowered before the redraw. The mentor's suggestion is updated too, since the end
    // of a wait can change what is worth suggesting.
    const auto refresh = Bind(this, [this] {
        m_challengeSkipInFlight = false;
        updateChallengeUI();
        updateMentorSuggestion();
    });
    Game::SportManager().SkipChallengeTimer(sport, [refresh, gemsBefore = Game::PlayerData().Gems()] {
        refresh();
        PurchaseSuccessPopup::OpenPaid(std::string(RankTrialCooldownPopup::RECEIPT_TITLE), gemsBefore);
    });
}

// The event serves only as a signal: its sport and price are ignored, and the text is read from
// the selected sport's challenge. A tick of another sport therefore cannot put its own time on the
// panel.
void MenuBaseState::onChallengeTimerChange(Sport, const std::string& _timeString, int) {
    if (_timeString.empty()) return;
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(Game::SelectedSport());
    if (challenge && challenge->GetTimeLeftInMinutes() >= 0) {
        UIA().RankChallenge().Timer().SetParameterText(challenge->GetTimerString());
    }
}

bool MenuBaseState::isChallengeOnTimer() const {
    const Challenge* challenge = Game::SportManager().GetCurrentChallenge(Game::SelectedSport());
    // A sport without a challenge and a challenge with zero or negative minutes left both give
    // false.
    return challenge && challenge->GetTimeLeftInMinutes() > 0;
}

// What the frame judges of the home track

bool MenuBaseState::isAnySpotEmpty() const {
    const LaneControl* lane = SelectedLane();
    return lane && std::ranges::any_of(lane->AllSpots(), [](const Ptr<Spot>& spot) { return HasEmptySlot(*spot); });
}

int MenuBaseState::getSpotCountInTrack() const {
    // Counts the spots of the whole lane, start and end blocks included, whereas the two searches
    // for blocks without spots look only at the inner ones.
    const LaneControl* lane = SelectedLane();
    if (!lane) return 0;
    int count = 0;
    for (const Ptr<LevelControl>& block : lane->Blocks()) count += int(block->Spots().size());
    return count;
}

int MenuBaseState::getBlocksWithNoSpotsIntTrack() const {
    const LaneControl* lane = SelectedLane();
    if (!lane) return 0;
    return int(std::ranges::count_if(InnerBlocks(*lane), [](const auto& block) { return block->Spots().empty(); }));
}

int MenuBaseState::getBlockIndexWithNoSpots() const {
    const LaneControl* lane = SelectedLane();
    if (!lane) return -1;
    const auto inner = InnerBlocks(*lane);
    for (size_t i = 0; i < inner.size(); ++i) {
        // The result is an index into the lane's full block list. The inner span leaves out the
        // start block, hence the added one: a hit at inner position 0 is block 1. -1 means no such
        // block, or no lane.
        if (inner[i]->Spots().empty()) return int(i) + 1;
    }
    return -1;
}

bool MenuBaseState::trackHasNoSpotsAndNoTrackPiecesAreAvailable() const {
    // Without a lane the spot count is 0 as well, so the answer then depends only on whether a
    // track piece is unlocked. The pieces are asked for without a sport here, unlike in the next
    // method.
    return getSpotCountInTrack() == 0 && Game::HomeTrackManager().GetUnlockedTrackPieces().empty();
}

bool MenuBaseState::trackHasBlocksWithNoSpotsAndUnusedTrackPiecesAreAvailable() const {
    if (getBlocksWithNoSpotsIntTrack() == 0) return false;
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    const Sport sport = Game::SelectedSport();
    for (const TrackPieceResponseData& piece : homeTrack.GetUnlockedTrackPieces(sport)) {
        // One unlocked piece of this sport that is not in the track yet is enough, so the search
        // stops at the first.
        if (!homeTrack.IsLevelInTrack(sport, piece.id)) return true;
    }
    return false;
}

Spot* MenuBaseState::getSpotWithUpgradeableTrick() const {
    const LaneControl* lane = SelectedLane();
    if (!lane) return nullptr;
    PlayerDataManager& player = Game::PlayerData();
    // Walks blocks, spots and tricks in lane order and returns the spot of the first trick the
    // player can pay for, not the cheapest or the weakest one. The pointer is borrowed from the
    // lane.
    for (const Ptr<LevelControl>& block : lane->Blocks()) {
        for (const Ptr<Spot>& spot : block->Spots()) {
            for (const Ptr<Trick>& trick : spot->Tricks()) {
                // Empty slots have no level to read, and a trick at the top level has no further
                // upgrade to price, so both are passed over.
                if (!trick || trick->GetLevel() >= TrickManager::TrickConfigs::trickMaxLevel) continue;
                Log::Error("skill points: " + std::to_string(player.SkillPoints()));
                const TrickUpgradeRequirement need = Game::TrickManager().GetUpgradeRequirement(*trick);
                // Both costs must be covered. A trick that needs 3 skill points and 10 cards is
                // not offered to a player with 5 points and 8 cards.
                if (player.SkillPoints() >= need.skillPoints && player.GetTrickCardCount(trick->id) >= need.cards) {
                    return spot.Get();
                }
            }
        }
    }
    return nullptr;
}

Spot* MenuBaseState::getSpotWithNoTrickIfUnusedTricksAvailable() const {
    const LaneControl* lane = SelectedLane();
    if (!lane) return nullptr;
    // Kept for each spot type: how many slots hold a trick, and the first spot in lane order that
    // still has an empty slot.
    struct Tally {
        int filled = 0;
        Spot* firstEmpty = nullptr;
    };
    std::map<SpotType, Tally> tallies;
    for (const Ptr<Spot>& spot : lane->AllSpots()) {
        Tally& tally = tallies[spot->Type()];
        for (const Ptr<Trick>& trick : spot->Tricks()) {
            if (trick) {
                ++tally.filled;
            } else if (!tally.firstEmpty) {
                tally.firstEmpty = spot.Get();
            }
        }
    }
    const Sport sport = Game::SelectedSport();
    PlayerDataManager& player = Game::PlayerData();
    // The order of this table is the order of preference: an air spot is returned before a grind
    // spot, and a grind spot before a vault spot, wherever they lie in the lane.
    const std::array<std::pair<SpotType, size_t>, 3> unlocked{{
        {SpotType::AIR, player.GetUnlockedAirTricks(sport, 1, TrickStyle::ANY).size()},
        {SpotType::GRIND, player.GetUnlockedGrindTricks(sport).size()},
        {SpotType::VAULT, player.GetUnlockedVaultTricks(sport).size()},
    }};
    for (const auto& [type, count] : unlocked) {
        const Tally& tally = tallies[type];
        // Compares counts, not the tricks themselves. With 4 air tricks unlocked and 3 air slots
        // filled one is taken to be left over, so the first empty air spot is returned; with 4
        // filled the type is passed over. A type absent from the lane gets a fresh tally whose
        // firstEmpty is null, so it cannot match.
        if (tally.firstEmpty && int(count) > tally.filled) return tally.firstEmpty;
    }
    return nullptr;
}

bool MenuBaseState::mentorCanBeUnlocked() const {
    // Without street cred the mentors are not looked at. Otherwise one mentor still at level 0
    // among the three styles is enough; this does not compare the player's street cred with a
    // price.
    if (Game::PlayerData().StreetCred() <= 0) return false;
    MentorsManager& mentors = Game::MentorsManager();
    const Sport sport = Game::SelectedSport();
    return std::ranges::any_of(std::array{TrickStyle::WILD, TrickStyle::DARK, TrickStyle::FRESH},
                               [&](TrickStyle style) { return mentors.GetMentorData(sport, style).m_level == 0; });
}

// The mentor's suggestions

void MenuBaseState::onSuggestPlaceTrackPiece() {
    // The condition is tested again when the suggestion is followed, so one that no longer holds,
    // say because the piece has been placed since, does nothing. The two handlers below work alike
    // and use the spot they find only as a yes or no.
    if (trackHasBlocksWithNoSpotsAndUnusedTrackPiecesAreAvailable()) followMentorSuggestion("place_track_piece");
}

void MenuBaseState::onSuggestPlaceTrickToEmptySpot() {
    if (getSpotWithNoTrickIfUnusedTricksAvailable()) followMentorSuggestion("place_trick_to_empty_spot");
}

void MenuBaseState::onSuggestTrickUpgrade() {
    if (getSpotWithUpgradeableTrick()) followMentorSuggestion("trick_upgrade");
}

}  // namespace Scrimlands
