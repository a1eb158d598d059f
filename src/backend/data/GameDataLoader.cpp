// Reads content/data, a stage for each file, and works its rules and tables out into the records that the game is sent.

#include "backend/data/GameData.h"
#include "engine/files/Files.h"
#include "engine/serialization/Archive.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

using engine::Archive;
using engine::Json;

/// The span of rank points over which the last league's rewards are spread. The game's progress bar assumes it.
constexpr int LAST_LEAGUE_SPAN = 2500;

/// A member of an object, or the type's default when it is absent.
template <class T>
T Member(const Json& object, std::string_view key) {
    // Value-initialised, so an absent number reads as 0, a flag as false and a text or list as
    // empty. Several stages rely on this to make a key optional.
    T value{};
    const engine::ArchiveOptions options{&MessageTypes()};
    Archive::Reader(object, options)(key, value);
    return value;
}

/// Fills in "{sport}", "{Sport}" and "{SPORT}", each in its own letter case.
std::string ForSport(std::string_view pattern, Sport sport) {
    // For a sport named ABC, "{sport}_{Sport}_{SPORT}" becomes "abc_Abc_ABC".
    const std::string upper = engine::EnumName(sport), lower = LowerName(sport);
    const std::string capitalised = upper.front() + lower.substr(1);
    return Replace(Replace(Replace(pattern, "{sport}", lower), "{Sport}", capitalised), "{SPORT}", upper);
}

// Goes through the text of the whole JSON value, so placeholders are filled in at any depth, in
// keys as well as in values.
Json JsonForSport(const Json& pattern, Sport sport) {
    return Json::Parse(ForSport(pattern.ToString(), sport));
}

/// Records by their ids. One whose id has "{sport}" stands for one in each sport.
template <class T>
std::map<std::string, T> ReadForAllSports(const Json& records) {
    Json all = Json::Members();
    for (Sport sport : SPORTS) {
        const Json filled = JsonForSport(records, sport);
        // An id without a placeholder comes out the same for each sport and so ends as a single
        // record, while one with "{sport}" yields a separate id each time.
        for (const auto& [id, record] : filled.AsObject()) all.Set(id, record);
    }
    return engine::Read<std::map<std::string, T>>(all);
}

/// Calls `visit` with each record of a file that lists them by sport.
void ForEachBySport(const Json& file, const std::function<void(Sport, const Json&)>& visit) {
    // Sports are visited in the order of the enum, not of the file, because they are read into a
    // map. The records of one sport keep the file's order, which the catalogues then take over.
    for (const auto& [sport, records] : engine::Read<std::map<Sport, std::vector<Json>>>(file)) {
        for (const Json& record : records) visit(sport, record);
    }
}

// Single steps, not running totals: first 10, growth 5 and count 4 give 10, 15, 20, 25. A count of
// 0 gives an empty list.
std::vector<int> Progressive(int first, int growth, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(first + i * growth);
    return values;
}

/// The ids over and over, until there are `count`.
std::vector<std::string> Cycled(const std::vector<std::string>& ids, size_t count) {
    // Without this check, the remainder below would divide by zero.
    if (ids.empty()) throw FormatError("a list of rewards is empty");
    std::vector<std::string> cycled;
    // Ids a, b, c with a count of 5 give a, b, c, a, b. A count below the length of the list cuts
    // it short.
    for (size_t i = 0; i < count; ++i) cycled.push_back(ids[i % ids.size()]);
    return cycled;
}

// The rewards are matched to the progression's levels by position, so callers pass them through
// Cycled first to have one for each entry of xpByLevel.
std::shared_ptr<GachaBranchResponseData> Branch(std::string id, std::vector<std::string> rewards, bool locked) {
    auto branch = std::make_shared<GachaBranchResponseData>();
    branch->branchId = std::move(id);
    branch->unlockRequired = locked;
    branch->rewards = std::move(rewards);
    return branch;
}

/// From "AIR wild". Until the built block is known, spots only keep their order.
TrackPieceSpotData ParseSpot(const std::string& text, size_t index) {
    const std::vector<std::string> words = Split(text, ' ');
    if (words.size() != 2) throw FormatError(fmt::format("the spot \"{}\" is not a kind and a style", text));
    // The index stands in for the position: the first spot lies at 0, the second at 1 and so on,
    // which is enough to sort them from left to right.
    return {.spotType = words[0], .positionX = float(index), .style = words[1], .styleMultiplier = 2, .slotCount = 1};
}

/// Where the game looks for a cosmetic's picture: in the folder of the first of these words that its id has.
std::string CosmeticIcon(const std::string& id) {
    // The order counts, since the search stops at the first word found anywhere in the id.
    // "hair_red" gives "images/customize_items/hair/hair_red".
    static constexpr std::pair<std::string_view, std::string_view> FOLDERS[] = {
        {"glasses", "accessories/"}, {"bike", "bikes/"},   {"hair", "hair/"},   {"headgear", "hats/"},
        {"pants", "pants/"},         {"shirt", "shirts/"}, {"shoes", "shoes/"}, {"skateboard", "skateboards/"}};
    for (const auto& [word, folder] : FOLDERS) {
        if (Contains(id, word)) return fmt::format("images/customize_items/{}{}", folder, id);
    }
    // An id with none of the words is looked up directly in the common folder.
    return "images/customize_items/" + id;
}

// Builds one GameData in stages. Each stage turns a parsed file into records in m_data, and some
// leave behind what later stages need: the raw rules, the configs and the tricks by level.
class Loader {
public:
    explicit Loader(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Callable only on an expiring Loader, because it moves the result out and leaves nothing to
    // load a second time.
    GameData Load() && {
        // The order matters. Rules come first, as tricks, mentors and trials look things up in
        // them. Tracks precede pieces, which take their piece set from the lanes. Tricks and
        // pieces precede trials, whose boxes hand them out.
        Read("rules.json", &Loader::ReadRules);
        Read("tracks.json", &Loader::ReadTracks);
        Read("tricks.json", &Loader::ReadTricks);
        Read("pieces.json", &Loader::ReadPieces);
        Read("cosmetics.json", &Loader::ReadCosmetics);
        Read("mentors.json", &Loader::ReadMentors);
        Read("boxes.json", &Loader::ReadBoxes);
        Read("trials.json", &Loader::ReadTrials);
        Read("missions.json", &Loader::ReadMissions);
        Read("ladders.json", &Loader::ReadLadders);
        Read("shop.json", &Loader::ReadShop);
        Read("mail.json", &Loader::ReadMail);
        // Comes last, since it needs the boxes of both boxes.json and the trials, and the offers
        // of the shop.
        ListGachas();
        return std::move(m_data);
    }

private:
    void Read(std::string_view name, void (Loader::*stage)(const Json&)) {
        try {
            (this->*stage)(Json::Parse(engine::ReadTextFile(m_folder / name)));
        } catch (const FormatError& error) {
            // Adds the file's name to errors of the parser and of the stage alike. Other
            // exceptions pass through unchanged.
            throw FormatError(fmt::format("{}: {}", name, error.what()));
        }
    }

    void ReadRules(const Json& file) {
        // Kept whole because later stages read parts that Rules has no member for, such as
        // "trickTimes", "trickUpgrades" and "mentorTokenCost".
        m_rules = file;
        engine::ReadInto(file, m_data.rules);
        engine::ReadInto(file["configs"], m_configs);
        engine::ReadInto(file["presets"], m_catalogues.cosmeticsPresets);

        // Works out both price lists of a rarity. Each has MAX_TRICK_LEVEL - 1 = 29 entries, one
        // for each step from level 1 to level 30, and entry 0 is the price of the first upgrade.
        // With "cards" 2 and "cardsGrowth" 1, the list runs 2, 3, 4 up to 30.
        const auto readCosts = [&](std::string_view rarity, std::vector<int>& cards, std::vector<int>& points) {
            const auto cost = [&](std::string_view key) { return Member<int>(file["trickUpgrades"][rarity], key); };
            cards = Progressive(cost("cards"), cost("cardsGrowth"), MAX_TRICK_LEVEL - 1);
            points = Progressive(cost("points"), cost("pointsGrowth"), MAX_TRICK_LEVEL - 1);
        };
        TrickUpgradeConfigResponseData& costs = m_configs.trickUpgradeConfig;
        readCosts("COMMON", costs.commonCardsPerLevel, costs.commonSkillPointsPerLevel);
        readCosts("RARE", costs.rareCardsPerLevel, costs.rareSkillPointsPerLevel);
        readCosts("EPIC", costs.epicCardsPerLevel, costs.epicSkillPointsPerLevel);
    }

    void ReadTracks(const Json& file) { engine::ReadInto(file, m_data.tracks); }

    void ReadTricks(const Json& file) {
        ForEachBySport(file, [&](Sport sport, const Json& record) {
            auto trick = engine::Read<TrickResponseData>(record);
            // The sport is known from the key that the record is listed under, so it is set here.
            trick.sport = sport;
            const Json& times = m_rules["trickTimes"][engine::EnumName(trick.trickType)];
            // Tests for the key and not for a zero, so that a trick can state a time of 0 itself.
            // Only an absent time falls back to that of the trick's type.
            if (!record.Find("lengthSeconds")) trick.lengthSeconds = Member<float>(times, "length");
            if (!record.Find("tailSeconds")) trick.tailSeconds = Member<float>(times, "tail");
            // A trick without a level, or with level 0, stays out of this table and so comes with
            // no trial. The copy has to be made before the next line moves the trick away.
            if (const int level = Member<int>(record, "level")) m_tricksByLevel[{sport, level}].push_back(trick);
            m_catalogues.tricks.push_back(std::move(trick));
        });
    }

    void ReadPieces(const Json& file) {
        ForEachBySport(file, [&](Sport sport, const Json& record) {
            const auto id = Member<std::string>(record, "id");
            // The piece's id doubles as the id of its block. The piece set is that of the sport's
            // lane, and is empty when tracks.json lists no lane for the sport.
            TrackPieceResponseData piece{.id = id,
                                         .pieceSet = m_data.tracks.lanes[sport].pieceSet,
                                         .sport = sport,
                                         .rarity = Member<Rarity>(record, "rarity"),
                                         .requiredSportLevel = Member<int>(record, "level"),
                                         .blockId = id};
            for (const std::string& spot : Member<std::vector<std::string>>(record, "spots")) {
                // The number of spots so far is the index of the next one, so the order in the
                // file becomes the order on the piece.
                piece.spots.push_back(ParseSpot(spot, piece.spots.size()));
            }
            // Adds to whatever pieces rules.json already gives a new player. No trial hands out
            // the pieces of level 1, because the first trial's box already holds those of level 2.
            if (piece.requiredSportLevel == 1) m_data.rules.newPlayer.inventory.trackPieces.push_back(id);
            m_catalogues.trackPieces.push_back(std::move(piece));
        });
    }

    void ReadCosmetics(const Json& file) {
        // The keys of the file are the slots, and each holds a list of cosmetics.
        for (const auto& [slot, records] : file.AsObject()) {
            for (const Json& record : records.AsArray()) {
                auto cosmetic = engine::Read<CosmeticResponseData>(record);
                cosmetic.slot = slot;
                // Asset and icon are optional in the file and follow from the id when left out.
                if (cosmetic.asset.empty()) cosmetic.asset = cosmetic.id;
                if (cosmetic.icon.empty()) cosmetic.icon = CosmeticIcon(cosmetic.id);
                if (Member<bool>(record, "starter")) m_data.rules.newPlayer.inventory.cosmetics.push_back(cosmetic.id);
                m_catalogues.cosmetics.push_back(std::move(cosmetic));
            }
        }
    }

    void ReadMentors(const Json& file) {
        ForEachBySport(file, [&](Sport sport, const Json& record) {
            auto mentor = engine::Read<MentorResponseData>(record);
            // "Big Air" becomes "bigair". The handle forms both the key of the quote and the end
            // of each link, so renaming a mentor changes them all.
            const std::string handle = ToLower(Replace(mentor.name, " ", ""));
            mentor.sport = sport;
            mentor.quote = "mentor_quote_" + handle;
            mentor.tokenCost = Member<int>(m_rules, "mentorTokenCost");
            for (const std::string& site : Member<std::vector<std::string>>(m_rules, "mentorLinks")) {
                mentor.socialMediaLinks.push_back(site + handle);
            }
            const Json rewards = JsonForSport(m_rules["mentorRewards"], sport);
            // The rewards depend on the mentor's style and repeat until there is one for each
            // entry of streetCredPerLevel. A style without rewards raises FormatError in Cycled.
            mentor.rewardsPerLevel = Cycled(Member<std::vector<std::string>>(rewards, engine::EnumName(mentor.style)),
                                            m_configs.mentorProgressionConfig.streetCredPerLevel.size());
            m_catalogues.mentors.push_back(std::move(mentor));
        });
    }

    // Replaces the whole map, so it has to run before ReadTrials adds its own boxes.
    void ReadBoxes(const Json& file) { m_data.boxes = ReadForAllSports<Box>(file); }

    void ReadTrials(const Json& file) {
        // One grade for each level of a rank: levels 1 and 2 are bronze, 3 and 4 silver, 5 gold,
        // and level 6 starts over with bronze.
        static constexpr ChallengeGrade GRADES[LEVELS_PER_RANK] = {ChallengeGrade::Bronze, ChallengeGrade::Bronze,
                                                                   ChallengeGrade::Silver, ChallengeGrade::Silver,
                                                                   ChallengeGrade::Gold};
        // Has to be set before the loop, as UnlocksOf compares levels with it.
        m_data.upgradesFromLevel = Member<int>(file, "upgradesFromLevel");
        const auto always = Member<std::vector<Gift>>(file, "everyTrialGives");
        int level = 0;
        for (const Json& row : file["levels"].AsArray()) {
            // The grade is picked with the count before it is raised, and the rest of the loop
            // uses the level from 1 on. The seventh row takes index 6 % 5 = 1, bronze, and is
            // level 7.
            const ChallengeGrade grade = GRADES[level++ % LEVELS_PER_RANK];
            m_data.trialCooldownMinutes.push_back(Member<int>(row, "cooldownMinutes"));
            for (Sport sport : SPORTS) {
                // The challenge and its box share this id, which is how a trial finds its rewards.
                const std::string boxId = fmt::format("trial_{}_{}", LowerName(sport), level);
                m_catalogues.challenges.push_back({sport, level, grade, ScoreToBeat(row, sport), boxId});

                // Beating a level's trial opens the next level, so the box of level 4 holds what
                // comes with level 5. After the unlocks come the row's own gifts, then those that
                // every trial gives.
                Box box{"lootbox_" + LowerName(sport), UnlocksOf(sport, level + 1)};
                const auto listed = Member<std::vector<Gift>>(JsonForSport(row, sport), "gives");
                box.gives.insert(box.gives.end(), listed.begin(), listed.end());
                box.gives.insert(box.gives.end(), always.begin(), always.end());
                // Takes the place of a box of the same id from boxes.json.
                m_data.boxes[boxId] = std::move(box);
            }
        }
        // By now the count of rows, and so the highest level that has a trial.
        m_configs.challengeConfig.maxSportLevel = level;
    }

    /// A level's score to beat: one for every sport, or one for each by its name, as the sports score apart.
    static int ScoreToBeat(const Json& row, Sport sport) {
        const Json& score = row["score"];
        // Both {"score": 500} and an object with an entry for each sport's name are accepted. In
        // an object, a sport that is left out reads as 0.
        return score.IsObject() ? Member<int>(score, engine::EnumName(sport)) : Member<int>(row, "score");
    }

    /// The pieces and tricks that come with a level. Once there are upgrades, a new trick brings the cards for its
    /// first one, and as many again for the tricks of the level before.
    std::vector<Gift> UnlocksOf(Sport sport, int level) {
        std::vector<Gift> gifts;
        for (const TrackPieceResponseData& piece : m_catalogues.trackPieces) {
            if (piece.sport == sport && piece.requiredSportLevel == level) gifts.push_back({GiftKind::piece, piece.id});
        }
        // Adds the cards that a trick needs. With "cards" 4 and upgrades from level 3, level 3
        // brings 1 + 4 = 5 cards for each of its own tricks and 4 for each trick of level 2.
        const auto addCards = [&](const TrickResponseData& trick, int toUnlock) {
            const Json& costs = m_rules["trickUpgrades"][engine::EnumName(trick.rarity)];
            const int cards = toUnlock + (level >= m_data.upgradesFromLevel ? Member<int>(costs, "cards") : 0);
            // Below the first level with upgrades, the tricks of the level before come to 0 cards
            // and are left out.
            if (cards > 0) gifts.push_back({GiftKind::cards, trick.trickId, {cards, cards}});
        };
        // The single card is the one that unlocks the new trick. A level without tricks yields an
        // empty list here.
        for (const TrickResponseData& trick : m_tricksByLevel[{sport, level}]) addCards(trick, 1);
        for (const TrickResponseData& trick : m_tricksByLevel[{sport, level - 1}]) addCards(trick, 0);
        return gifts;
    }

    void ReadMissions(const Json& file) {
        m_data.missionRegenMinutes = Member<int>(file, "regenMinutes");
        for (const Json& row : file["missions"].AsArray()) {
            std::shared_ptr<MissionLogicResponseData> logic = std::make_shared<ExecuteMissionLogicResponseData>();
            // Only completing jams has a logic record of its own. Any other pair of category and
            // action uses the execute kind.
            if (row["category"] == Json("complete") && row["action"] == Json("jams")) {
                logic = std::make_shared<CompleteJamMissionLogicResponseData>();
            }
            engine::ReadInto(row, *logic);

            // One row becomes a mission for each of its sports. They share the one logic record,
            // so a change made through one mission would show in the others.
            for (Sport sport : Member<std::vector<Sport>>(row, "sports")) {
                auto mission = engine::Read<MissionResponseData>(row);
                // The name "flips" for a sport named ABC gives "mission_abc_flips", which also
                // serves as the description. Names must therefore differ among the rows of a
                // sport.
                mission.id = fmt::format("mission_{}_{}", LowerName(sport), Member<std::string>(row, "name"));
                mission.description = mission.id;
                mission.sport = sport;
                mission.logic = logic;
                // The reward follows from the mission's game mode and not from the row.
                mission.rewardGacha = Member<std::string>(file["rewards"], engine::EnumName(mission.gameMode));
                m_data.missionLevels[mission.id] = Member<int>(row, "level");
                m_catalogues.missions.push_back(std::move(mission));
            }
        }
    }

    void ReadLadders(const Json& file) {
        // The whole file is filled in anew for each sport, so one list of leagues can serve them
        // all. The other progressions are read once, as they stand.
        for (Sport sport : SPORTS) ReadLeagues(JsonForSport(file, sport), sport);
        for (const Json& row : file["progressions"].AsArray()) ReadProgression(row);
    }

    /// A league's rewards lie evenly between its start and the next league's.
    void ReadLeagues(const Json& file, Sport sport) {
        ProgressionConfigResponseData progression{.progressionId = LeagueProgressionId(sport),
                                                  .resource = RankPointsName(sport),
                                                  .claimType = ProgressionClaimType::milestone};
        auto leagues = Member<std::vector<LeagueConfigResponseData>>(file, "leagues");
        // Expects the leagues by rising startingRp: each span is the distance to the next entry,
        // and LeagueAt counts on the same order.
        for (size_t i = 0; i < leagues.size(); ++i) {
            LeagueConfigResponseData& league = leagues[i];
            league.sport = sport;
            league.rewardByPosition = Member<std::vector<std::string>>(file, "jamRewardByPosition");
            m_configs.leagueConfigs.push_back(league);

            const int span = i + 1 < leagues.size() ? leagues[i + 1].startingRp - league.startingRp : LAST_LEAGUE_SPAN;
            for (int reward = 1; reward <= REWARDS_PER_LEAGUE; ++reward) {
                // Multiplies before it divides, so that rounding does not add up and the fifth
                // reward lands exactly on the next league's start. From 500 to 1002 the span is
                // 502, and the rewards lie at 600, 700, 801, 901 and 1002.
                progression.xpByLevel.push_back(league.startingRp + span * reward / REWARDS_PER_LEAGUE);
            }
        }
        const auto rewards = Member<std::vector<std::string>>(file, "leagueRewards");
        // A single list of rewards runs on through all the leagues and starts over when it is used
        // up, rather than afresh in each league.
        progression.branches = {Branch(LEAGUE_BRANCH, Cycled(rewards, progression.xpByLevel.size()), false)};
        m_configs.progressionConfigs.push_back(std::move(progression));
    }

    void ReadProgression(const Json& row) {
        ProgressionConfigResponseData progression{.progressionId = Member<std::string>(row, "id"),
                                                  .resource = Member<std::string>(row, "resource"),
                                                  .repeat = Member<bool>(row, "repeat"),
                                                  .reset = Member<bool>(row, "reset")};
        // A repeating progression is claimed all at once, any other by branch. The leagues'
        // milestone kind is set in ReadLeagues.
        progression.claimType = progression.repeat ? ProgressionClaimType::all : ProgressionClaimType::branch;
        const int count = Member<int>(row, "milestones");
        int total = 0;
        for (int step : Progressive(Member<int>(row, "firstStep"), Member<int>(row, "stepGrowth"), count)) {
            // The file gives steps, while the record wants totals: a first step of 100 and a
            // growth of 50 make steps of 100, 150 and 200, and so totals of 100, 250 and 450.
            progression.xpByLevel.push_back(total += step);
        }
        // Names the branches that start locked. Without this key, none do.
        const auto locked = Member<std::vector<std::string>>(row, "locked");
        for (const auto& [id, rewards] : Member<std::map<std::string, std::vector<std::string>>>(row, "branches")) {
            progression.branches.push_back(
                Branch(id, Cycled(rewards, progression.xpByLevel.size()), Holds(locked, id)));
        }
        m_configs.progressionConfigs.push_back(std::move(progression));
    }

    void ReadShop(const Json& file) {
        // Offers and placements can stand for one in each sport, as boxes can. The banners below
        // are read as they are.
        m_data.offers = ReadForAllSports<Offer>(file["offers"]);
        m_data.placements = ReadForAllSports<Placement>(file["placements"]);
        engine::ReadInto(file["banners"], m_catalogues.trackPieceBanners);
    }

    void ReadMail(const Json& file) {
        for (const auto& message : engine::Read<std::vector<MailResponseData>>(file, {&MessageTypes()})) {
            // The message keeps its resources for the game to show, and the gifts worked out from
            // them are stored beside it.
            Mail mail{message};
            for (const auto& resource : message.resources) {
                const bool isCosmetic = resource->category == "cosmetic";
                // For a cosmetic, the resource's name is the cosmetic's id. For anything else, the
                // name is itself the kind of gift, and the gift has no id.
                const auto kind = isCosmetic ? GiftKind::cosmetic : engine::ParseEnum<GiftKind>(resource->name);
                // Stops the load on a name that is no kind of gift, so that such a mail never
                // reaches a player.
                if (!kind) throw FormatError(fmt::format("a mail cannot hold \"{}\"", resource->name));
                mail.gives.push_back({*kind, isCosmetic ? resource->name : "", {resource->amount, resource->amount}});
            }
            m_data.mails.push_back(std::move(mail));
        }
    }

    void ListGachas() {
        for (const auto& [id, box] : m_data.boxes) {
            // A box with a look uses it for both the icon and the asset. One without gets no icon
            // and the common asset.
            m_catalogues.gachas.push_back({.id = id,
                                           .items = ToItems(box.gives),
                                           .gachaIcon = box.look.empty() ? "" : "images/rewards/" + box.look,
                                           .gachaAsset = box.look.empty() ? "lootbox_resources" : box.look});
        }
        // What an offer gives comes as a group of its own, so that the reward screen can show its picture.
        // An unlocked branch is no reward to reveal, and the reward screen has no picture for it.
        for (const auto& [id, offer] : m_data.offers) {
            // Boxes and offers end up in one list under their ids, so an id used twice would be
            // ambiguous there.
            if (m_data.boxes.contains(id)) throw FormatError(fmt::format("the offer \"{}\" is named as a box", id));
            // One such gift is enough to leave the whole offer out of the list, whatever else it
            // gives.
            if (std::ranges::any_of(offer.gives, [](const Gift& gift) { return gift.give == GiftKind::branch; }))
                continue;
            m_catalogues.gachas.push_back({.id = id, .items = ToItems(offer.gives), .gachaAsset = "lootbox_resources"});
        }
    }

    std::filesystem::path m_folder;
    GameData m_data;
    // Short names for parts of m_data, which must be declared before them. A copied Loader would
    // still refer to the data of the first one.
    GameDataResponseData& m_catalogues = m_data.catalogues;
    ConfigResponseData& m_configs = m_data.catalogues.configs;
    Json m_rules;
    // Copies of the tricks that have a level, by sport and level, for UnlocksOf.
    std::map<std::pair<Sport, int>, std::vector<TrickResponseData>> m_tricksByLevel;
};

}  // namespace

GameData GameData::Load(const std::filesystem::path& folder) {
    // The Loader lives just for this call. When a stage throws, its half-filled data goes with it
    // and the caller gets none of it.
    return Loader(folder).Load();
}

}  // namespace Scrimlands::Backend
