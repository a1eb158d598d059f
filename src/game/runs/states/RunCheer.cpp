#include "engine/math/Random.h"
#include "game/runs/states/RunResultStates.h"

// The message that a result screen shows with a finished run.

namespace Scrimlands {

namespace {

std::vector<std::string> Keys(std::string_view prefix, int count) {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("{}{:02}", prefix, i));
    return keys;
}

const std::string& Pick(const std::vector<std::string>& keys, engine::Random& random) {
    return keys[size_t(random.Range(0, int(keys.size())))];
}

}  // namespace

std::string RunFinishState::ChooseCheer(int score, std::optional<int> required, int best, Sport sport,
                                        engine::Random& random) {
    static const std::vector<std::string> highScoreMessages = Keys("high_score_", 10);
    static const std::vector<std::string> encouragementMessages = Keys("finish_run_", 10);
    static const std::vector<std::string> parkourTips = Keys("tip_parkour_", 4);
    static const std::vector<std::string> genericTips = Keys("tip_generic_", 4);
    // A run that beat the score to beat and one that only matched or beat the rider's best earn the same kind of
    // message, but not the same words: neither may claim what the other did.
    static const std::vector<std::string> newBestMessages = Keys("new_best_", NEW_BEST_MESSAGE_COUNT);
    // A best that still falls short of an open trial's score says so: read as a win, it sent the player back to the
    // lobby to look for a claim that was not there.
    static const std::vector<std::string> newBestShortMessages = Keys("new_best_short_", NEW_BEST_MESSAGE_COUNT);
    if (required && score >= *required) return Pick(highScoreMessages, random);
    // A run that scored nothing is no one's best, even against an empty record.
    if (score > 0 && score >= best) return Pick(required ? newBestShortMessages : newBestMessages, random);
    if (score >= ENCOURAGEMENT_SCORE) return Pick(encouragementMessages, random);
    return Pick(sport == Sport::FREERUN ? parkourTips : genericTips, random);
}

}  // namespace Scrimlands
