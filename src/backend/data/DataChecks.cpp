/*
 * Looks for faults in the game's data and gathers the ids of the texts that the data needs. A
 * Checker serves one call: its checks run one after another, and each fault they meet is added as
 * a sentence to a shared list, which is moved out at the end. Checking goes on after a fault, so
 * one run reports many. FindProblems looks at the data alone, while FindLevelProblems compares it
 * with the built downloads.
 */
#include "backend/data/DataChecks.h"

#include "backend/data/Downloads.h"
#include "backend/data/GameData.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

/// The game ends a jam this long before the backend does, and must still have time to play it.
constexpr int MIN_JAM_MINUTES = 2;

// Turns spots into texts such as "GRIND rail", so that two lists can be compared by type and style
// alone and then printed. Positions are left out.
std::vector<std::string> Describe(const std::vector<TrackPieceSpotData>& spots) {
    std::vector<std::string> texts;
    for (const TrackPieceSpotData& spot : spots) texts.push_back(spot.spotType + " " + spot.style);
    return texts;
}

// Keeps references to the data, which must outlive it. The two entry points are for temporaries,
// since they move the list of problems out and leave the checker spent.
class Checker {
public:
    explicit Checker(const GameData& data) : m_data(data), m_catalogues(data.catalogues) {}

    std::vector<std::string> CheckData() && {
        CheckIdsAreUnique();
        CheckRules();
        CheckRewards();
        CheckLadders();
        CheckShop();
        CheckLooks();
        CheckTracks();
        CheckFirstSpots();
        return std::move(m_problems);
    }

    std::vector<std::string> CheckLevels(const Downloads& downloads) && {
        for (const auto& [sport, lane] : m_data.tracks.lanes) {
            for (const std::string& id : {lane.start, lane.end}) Expect(downloads.IsBlock(id), id, "is not built");
        }
        for (const TrackPieceResponseData& piece : m_catalogues.trackPieces) {
            // An unbuilt block has no spots to compare, so the rest is skipped for it.
            if (!Expect(downloads.IsBlock(piece.blockId), piece.id, "is not built")) continue;
            const std::vector<std::string> built = Describe(downloads.TrickSpotsOf(piece.blockId));
            // The order counts as well. The built spots come sorted by position, so data that
            // names GRIND before AIR fails when the AIR spot stands further left.
            Expect(built == Describe(piece.spots), piece.id, fmt::format("is built with [{}]", Join(built, ", ")));
        }
        for (const auto& [id, lanes] : m_data.tracks.tracks) {
            const LevelInfoResponseData* track = downloads.FindLevel(id);
            // A track needs both its level info and its .track file. Going on without the info
            // would follow a null pointer below.
            if (!Expect(track && downloads.FindFile(id + ".track"), id, "is not built")) continue;
            for (const std::string& block : track->sublevels) Resolve(downloads.IsBlock(block), id, "block", block);
            for (const auto& [sport, pieces] : lanes) {
                for (const std::string& piece : pieces) Expect(Holds(track->sublevels, piece), id, "lacks " + piece);
            }
        }
        for (const Ride& ride : downloads.Rides()) {
            Resolve(downloads.FindFile(ride.file), "a ride", "ghost", ride.file);
            Resolve(Holds(m_data.tracks.jamTracks, ride.track), ride.file, "jam track", ride.track);
            Resolve(FindBy(m_data.rules.jams.rivals, &JamRival::name, ride.rival), ride.file, "rival", ride.rival);
        }
        return std::move(m_problems);
    }

private:
    // Adds "subject problem" to the list when the condition fails, and returns the condition so
    // that callers can skip what depends on it. The arguments are evaluated even when it holds, so
    // they must not rely on its failure.
    bool Expect(bool holds, std::string_view subject, std::string_view problem) {
        if (!holds) m_problems.push_back(fmt::format("{} {}", subject, problem));
        return holds;
    }

    // Expect for a reference: a lookup that found nothing reads like: a jam names the unknown
    // track "x". Callers pass pointers too, where null means not found.
    bool Resolve(bool found, std::string_view subject, std::string_view kind, std::string_view id) {
        return Expect(found, subject, fmt::format("names the unknown {} \"{}\"", kind, id));
    }

    bool ResolveBox(std::string_view subject, const std::string& id) {
        return Resolve(m_data.boxes.contains(id), subject, "box", id);
    }

    template <class Record>
    void ExpectUnique(const std::vector<Record>& records, std::string Record::*id) {
        std::set<std::string> seen;
        // The insertion fails for an id already seen, so an id given three times is reported
        // twice. An empty id counts like any other.
        for (const Record& record : records) Expect(seen.insert(record.*id).second, record.*id, "is given twice");
    }

    void CheckIdsAreUnique() {
        ExpectUnique(m_catalogues.tricks, &TrickResponseData::trickId);
        ExpectUnique(m_catalogues.trackPieces, &TrackPieceResponseData::id);
        ExpectUnique(m_catalogues.cosmetics, &CosmeticResponseData::id);
        // The assets must differ too, not just the ids.
        ExpectUnique(m_catalogues.cosmetics, &CosmeticResponseData::asset);
        ExpectUnique(m_catalogues.mentors, &MentorResponseData::mentorId);
        ExpectUnique(m_catalogues.missions, &MissionResponseData::id);
        ExpectUnique(m_catalogues.trackPieceBanners, &TrackPieceBannerResponseData::bannerId);
    }

    void CheckRules() {
        const ConfigResponseData& configs = m_data.Configs();
        const int levels = configs.challengeConfig.maxSportLevel;
        const TrackTokenConfigResponseData& tokens = configs.trackTokenConfig;
        // With 5 levels to a rank, for instance, 20 levels pass and 22 do not. Zero divides
        // evenly, so it is ruled out apart.
        Expect(levels > 0 && levels % LEVELS_PER_RANK == 0, "the trials", "do not fill whole ranks");
        Expect(m_data.rules.seasonDays > 0, "a season", "takes no time");
        Expect(m_data.missionRegenMinutes > 0, "a new mission", "takes no time");
        Expect(configs.energyConfig.regenIntervalMinutes > 0, "a new ticket", "takes no time");
        Expect(m_data.rules.jams.minutes >= MIN_JAM_MINUTES, "a jam", "is too short to play");
        Expect(!configs.jamMatchConfig.jamTicketPrices.empty(), "a jam", "has no price");
        // A room of 4 asks for at least 4 rivals. The signed size keeps the comparison with the
        // int from turning a negative number into a huge one.
        Expect(std::ssize(m_data.rules.jams.rivals) >= configs.jamMatchConfig.playersPerRoom, "the rivals",
               "are too few");
        for (const auto* worth : {&tokens.commonTokensByLevel, &tokens.rareTokensByLevel, &tokens.epicTokensByLevel}) {
            Expect(!worth->empty(), "a rarity", "is worth no track tokens");
        }
        for (const MissionResponseData& mission : m_catalogues.missions) {
            Expect(mission.requiredAmount > 0, mission.id, "asks for nothing");
        }
        for (const ChallengeResponseData& trial : m_catalogues.challenges) {
            Expect(trial.requiredScore > 0,
                   fmt::format("level {} of {}", trial.sportLevel, engine::EnumName(trial.sport)),
                   "has no score to beat");
        }
    }

    void CheckRewards() {
        for (const auto& [id, box] : m_data.boxes) {
            CheckGifts(id, box.gives, GiftKind::branch);
            // A ring of boxes can be no longer than the number of boxes, so that number is depth
            // enough to find one.
            Expect(!Leads(id, id, m_data.boxes.size()), id, "holds itself");
        }
        for (const Mail& mail : m_data.mails) CheckGifts(mail.message.mailId, mail.gives);
        CheckGifts("a finished run", m_data.rules.finishedRunGives);
        for (const MissionResponseData& mission : m_catalogues.missions) ResolveBox(mission.id, mission.rewardGacha);
        for (const MentorResponseData& mentor : m_catalogues.mentors) {
            for (const std::string& box : mentor.rewardsPerLevel) ResolveBox(mentor.mentorId, box);
        }
    }

    /// Whether opening the box `from` can open `to`.
    bool Leads(const std::string& from, const std::string& to, size_t depth) const {
        const auto box = m_data.boxes.find(from);
        if (box == m_data.boxes.end() || depth == 0) return false;
        // Follows the gifts box by box. Take two boxes, where A gives B and B gives A: from A at
        // depth 2 the gift B is not yet the goal, but from B at depth 1 the gift A is. The depth
        // also ends the search when the path runs into a ring that does not hold the goal: if B
        // gives B instead, it stops at depth 0.
        return std::ranges::any_of(box->second.gives, [&](const Gift& gift) {
            return gift.give == GiftKind::box && (gift.id == to || Leads(gift.id, to, depth - 1));
        });
    }

    /// `unshown` is a kind that the game cannot show in this place.
    void CheckGifts(const std::string& subject, std::span<const Gift> gifts, std::optional<GiftKind> unshown = {}) {
        for (const Gift& gift : gifts) {
            // Without an unshown kind the optional is empty, and no kind equals an empty optional,
            // so all of them pass.
            Expect(gift.give != unshown, subject, "cannot hold a " + engine::EnumName(gift.give));
            // The least amount must cover one step: with steps of 5, 10 to 20 passes and 3 to 20
            // does not. A step of 0 fails as well.
            Expect(gift.step > 0 && gift.amount.min >= gift.step && gift.amount.max >= gift.amount.min, subject,
                   "has an impossible amount");
            // Cards, pieces and cosmetics may leave the id empty for a random one. Boxes and
            // branches have no such choice, so their ids are looked up in any case.
            const bool isRandom = gift.id.empty();
            switch (gift.give) {
                case GiftKind::cards: Resolve(isRandom || m_data.FindTrick(gift.id), subject, "trick", gift.id); break;
                case GiftKind::piece: Resolve(isRandom || m_data.FindPiece(gift.id), subject, "piece", gift.id); break;
                case GiftKind::cosmetic:
                    Resolve(isRandom || m_data.FindCosmetic(gift.id), subject, "cosmetic", gift.id);
                    break;
                case GiftKind::box: ResolveBox(subject, gift.id); break;
                case GiftKind::branch: Resolve(IsBranch(gift.id), subject, "branch", gift.id); break;
                case GiftKind::mentorToken: Expect(gift.sport.has_value(), subject, "has a token of no sport"); break;
                default: break;
            }
        }
    }

    bool IsBranch(const std::string& id) const {
        for (const ProgressionConfigResponseData& progression : m_data.Configs().progressionConfigs) {
            for (const auto& branch : progression.branches) {
                // A branch is named by its progression and its own id with a dot between, as in
                // "seasonTrack.free".
                if (id == progression.progressionId + "." + branch->branchId) return true;
            }
        }
        return false;
    }

    void CheckLadders() {
        const ConfigResponseData& configs = m_data.Configs();
        Expect(m_data.FindProgression("playerLevel"), "playerLevel", "is missing");
        // These ids are fixed here, so a progression or branch that is renamed in the data must be
        // renamed in this list too.
        for (const char* id : {"seasonTrack.free", "seasonTrack.paid", "bonusGame.gachaRewards"}) {
            Expect(IsBranch(id), id, "is missing");
        }
        for (const ProgressionConfigResponseData& progression : configs.progressionConfigs) {
            const std::vector<int>& totals = progression.xpByLevel;
            // Looks for a neighbour that is not greater than the one before: 100, 250, 250 fails
            // at the second 250. An empty list has no such pair and would pass, so the next line
            // tests for it first, which also keeps front() from reading nothing.
            const bool rises = std::ranges::adjacent_find(totals, std::greater_equal()) == totals.end();
            Expect(!totals.empty() && totals.front() > 0 && rises, progression.progressionId, "does not rise");
            for (const auto& branch : progression.branches) {
                // The cast is not checked at run time, so a progression may hold no other type of
                // branch.
                for (const std::string& box : static_cast<const GachaBranchResponseData&>(*branch).rewards) {
                    ResolveBox(progression.progressionId, box);
                }
            }
        }
        const size_t places = configs.jamMatchConfig.playersPerRoom;
        const size_t leagues = EnumTableOf(League()).Entries().size();
        // One entry for each pair of league and sport: 5 leagues and 3 sports would need 15. The
        // number of leagues comes from the enum's table, so a league added there also needs its
        // entries in the data.
        Expect(configs.leagueConfigs.size() == leagues * SPORTS.size(), "the leagues", "are not all there");
        for (const LeagueConfigResponseData& league : configs.leagueConfigs) {
            const std::string name = engine::EnumName(league.leagueName);
            // Both lists are indexed by place, so a room of 4 needs 4 entries in each.
            Expect(league.rpChangeByPosition.size() == places && league.rewardByPosition.size() == places, name,
                   "does not have one entry for each place in a jam");
            // The two sides must agree: BRONZE starts at 0, and no other league does.
            Expect((league.leagueName == League::BRONZE) == (league.startingRp == 0), name, "starts out of turn");
            for (const std::string& box : league.rewardByPosition) ResolveBox(name, box);
        }
    }

    void CheckShop() {
        for (const auto& [id, offer] : m_data.offers) {
            CheckGifts(id, offer.gives, GiftKind::mentorToken);
            // An offer for gems needs a price above 0. One for an ad may have any price, and any
            // other currency is a fault.
            Expect(offer.currency == "gems" ? offer.price > 0 : offer.currency == "ad", id, "cannot be paid for");
        }
        for (const auto& [id, placement] : m_data.placements) {
            for (const std::string& offer : placement.offers)
                Resolve(m_data.offers.contains(offer), id, "offer", offer);
        }
        for (const auto& banner : m_catalogues.trackPieceBanners) ResolveBox(banner.bannerId, banner.gachaId);
    }

    void CheckLooks() {
        const NewPlayerRules& player = m_data.rules.newPlayer;
        // What is worn at first must exist, belong to the slot it is worn in and be in the new
        // player's inventory. A failed lookup returns at once, so that one wrong id is not
        // reported twice.
        const auto expectStarter = [&](std::string_view subject, const std::string& slot, const std::string& id) {
            const CosmeticResponseData* cosmetic = m_data.FindCosmetic(id);
            if (!Resolve(cosmetic && cosmetic->slot == slot, subject, slot, id)) return;
            Expect(Holds(player.inventory.cosmetics, id), id, "is worn at first, but is no starter");
        };
        for (const CosmeticsPresetResponseData& preset : m_catalogues.cosmeticsPresets) {
            for (const auto& [slot, id] : preset.cosmeticsBySlot) expectStarter(preset.id, slot, id);
        }
        for (const auto& [sport, id] : player.equipment) expectStarter("a new player", "sportEquipment", id);
        for (const auto& [sport, id] : player.presets) Resolve(m_data.FindPreset(id), "a new player", "preset", id);
        Expect(player.presets.size() == SPORTS.size(), "a new player", "needs a preset for each sport");
    }

    void CheckTracks() {
        const Tracks& tracks = m_data.tracks;
        Resolve(tracks.tracks.contains(tracks.homeTrack), "the home track", "track", tracks.homeTrack);
        Expect(!tracks.jamTracks.empty(), "a jam", "has no track");
        for (const std::string& id : tracks.jamTracks) Resolve(tracks.tracks.contains(id), "a jam", "track", id);
        for (const auto& [id, lanes] : tracks.tracks) {
            Expect(lanes.size() == SPORTS.size(), id, "needs a lane for each sport");
            for (const auto& [sport, pieces] : lanes) CheckLane(id, sport, pieces);
        }
    }

    void CheckLane(const std::string& track, Sport sport, const std::vector<std::string>& pieces) {
        // The set drops repeats, so it is smaller than the list when a piece is named twice.
        Expect(pieces.size() == PIECES_PER_LANE && std::set(pieces.begin(), pieces.end()).size() == pieces.size(),
               track, fmt::format("needs {} different pieces in each lane", PIECES_PER_LANE));
        for (const std::string& id : pieces) {
            const TrackPieceResponseData* piece = m_data.FindPiece(id);
            // The piece must be of the lane's own sport. The pointer is tested first, and a
            // failure skips the next line, which reads through it.
            if (!Resolve(piece && piece->sport == sport, track, LowerName(sport) + " piece", id)) continue;
            // The level matters on the home track alone: a piece there must need no more than
            // level 1, while other tracks may use pieces of any level.
            Expect(track != m_data.tracks.homeTrack || piece->requiredSportLevel == 1, id, "is not owned at first");
        }
    }

    /// Each piece that a trial gives comes with a trick for each of its spots, given by then: a spot that no owned
    /// trick fits offers only locked ones.
    void CheckFirstSpots() {
        // Replays the trials of each sport in order of level and keeps the set of tricks owned so
        // far. If the first trial gives a piece with a GRIND spot and the second the first grind
        // trick, the piece is reported, because the set has no such trick at its turn.
        for (Sport sport : SPORTS) {
            std::vector<const ChallengeResponseData*> trials;
            for (const ChallengeResponseData& trial : m_catalogues.challenges)
                if (trial.sport == sport) trials.push_back(&trial);
            std::ranges::sort(trials, {}, &ChallengeResponseData::sportLevel);
            std::set<std::string> owned;
            for (const auto& [id, level] : m_data.rules.newPlayer.inventory.tricks) owned.insert(id);
            for (const ChallengeResponseData* trial : trials) {
                const auto box = m_data.boxes.find(trial->rewardGacha);
                if (box == m_data.boxes.end()) continue;
                // Goes through the cards before the pieces, so that a trick counts for a piece in
                // the same box wherever it is listed. Random cards are left out, as nobody can
                // count on what they give.
                for (const Gift& gift : box->second.gives)
                    if (gift.give == GiftKind::cards && !gift.id.empty()) owned.insert(gift.id);
                for (const Gift& gift : box->second.gives) {
                    const TrackPieceResponseData* piece =
                        gift.give == GiftKind::piece ? m_data.FindPiece(gift.id) : nullptr;
                    // Null for gifts of another kind and for ids that FindPiece does not know.
                    if (!piece) continue;
                    for (const TrackPieceSpotData& spot : piece->spots) {
                        // Other types must be dropped here, since Fits treats whatever is neither
                        // GRIND nor VAULT as an air spot.
                        if (spot.spotType != "AIR" && spot.spotType != "GRIND" && spot.spotType != "VAULT") continue;
                        Expect(std::ranges::any_of(owned, [&](const std::string& id) { return Fits(id, spot); }),
                               piece->id,
                               fmt::format("comes before any trick for its {} {} spot", spot.spotType, spot.style));
                    }
                }
            }
        }
    }

    /// As the lobby's trick picker offers tricks: an air spot's of its style, a grind or vault spot's of any.
    bool Fits(const std::string& trickId, const TrackPieceSpotData& spot) const {
        const TrickResponseData* trick = m_data.FindTrick(trickId);
        if (!trick) return false;
        if (spot.spotType == "GRIND") return trick->trickType == TrickType::grindSpot;
        if (spot.spotType == "VAULT") return trick->trickType == TrickType::vaultSpot;
        // The enum's names are in capitals, so "grab" is compared as "GRAB". A spot without a
        // style takes only tricks whose style is NONE.
        const std::string style = spot.style.empty() ? std::string("NONE") : ToUpper(spot.style);
        return trick->trickType == TrickType::airSpot && style == engine::EnumName(trick->style);
    }

    const GameData& m_data;
    const GameDataResponseData& m_catalogues;
    std::vector<std::string> m_problems;
};

}  // namespace

std::vector<std::string> FindProblems(const GameData& data) {
    return Checker(data).CheckData();
}

std::vector<std::string> FindLevelProblems(const GameData& data, const Downloads& downloads) {
    return Checker(data).CheckLevels(downloads);
}

// Collects into a set, so an id that many records share, such as a family of tricks, comes out
// once and the result is sorted.
std::set<std::string> TextIdsOf(const GameData& data) {
    std::set<std::string> ids;
    const GameDataResponseData& catalogues = data.catalogues;
    for (const TrickResponseData& trick : catalogues.tricks) ids.insert(trick.family);
    for (const TrackPieceResponseData& piece : catalogues.trackPieces) ids.insert({piece.blockId, piece.pieceSet});
    for (const CosmeticResponseData& cosmetic : catalogues.cosmetics) ids.insert(cosmetic.id);
    for (const MissionResponseData& mission : catalogues.missions) ids.insert(mission.id);
    for (const GachaResponseData& gacha : catalogues.gachas) ids.insert(gacha.id);
    for (const MentorResponseData& mentor : catalogues.mentors) {
        // Built from the name in lower case without spaces: "Big Wheel" gives
        // "mentor_unlock_info_bigwheel". Renaming a mentor therefore changes the text id.
        ids.insert({mentor.quote, "mentor_unlock_info_" + ToLower(Replace(mentor.name, " ", ""))});
    }
    for (const auto& [id, offer] : data.offers) ids.insert({id, offer.subtitle, offer.banner});
    for (const auto& [id, placement] : data.placements) ids.insert(id);
    for (const Mail& mail : data.mails) {
        ids.insert(mail.message.shortHeaderText);
        if (mail.message.claimButton) ids.insert(mail.message.claimButton->text);
        for (const auto& entry : mail.message.bodyEntries) {
            const auto* worded = dynamic_cast<const MailBodyEntryWithText*>(entry.get());
            // The cast gives null for entries that carry no text. Image and sprite entries may
            // have the text field, but it is not taken as a text id.
            if (worded && entry->type != "image" && entry->type != "sprites") ids.insert(worded->text);
        }
    }
    // Fields left blank above all end up as this one entry, which names no text.
    ids.erase("");
    return ids;
}

}  // namespace Scrimlands::Backend
