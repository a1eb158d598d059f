#pragma once

#include <gtest/gtest.h>

#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/RunScoring.h"
#include "game/runs/scoring/TrickStatsManager.h"

namespace Testing {

using namespace Scrimlands;

/// Builds catalogue entries in a line.
inline Ptr<Trick> MakeTrick(std::string id, TrickType type, int baseScore, TrickStyle style = TrickStyle::NONE,
                            Sport sport = Sport::BMX, std::string family = {}) {
    TrickResponseData data;
    data.trickId = id;
    data.family = family.empty() ? id : family;
    data.trickType = type;
    data.baseScore = baseScore;
    data.style = style;
    data.sport = sport;
    data.lengthSeconds = 0.5f;
    return New<Trick>(data);
}

/// A player at a given rank, on a track whose spots the test hands over.
class FakeRunContext : public RunContext {
public:
    Sport sport = Sport::BMX;
    int rank = 1;
    std::map<TrickType, Tricks> rotations;
    std::map<engine::Entity, const Spot*> spots;
    std::map<engine::Entity, int> spotIndices;
    int sounds = 0;
    std::optional<int> storedScore;

    Sport SelectedSport() const override { return sport; }
    int GetStatScore(std::string_view statId) const override { return m_stats->GetScore(sport, statId, rank); }
    /// The base score, as a trick at level 1 is worth.
    TrickScore GetTrickScore(const Trick& trick) const override {
        if (const auto stat = trick.GetStatistic()) return {float(GetStatScore(*stat))};
        return {float(trick.baseScore)};
    }
    Tricks GetRotation(TrickType type) const override {
        const auto tricks = rotations.find(type);
        return tricks == rotations.end() ? Tricks{} : tricks->second;
    }
    Course GetCourse() override { return {}; }
    const Spot* FindSpot(SpotType type, engine::Entity entity) const override {
        const auto spot = spots.find(entity);
        return spot != spots.end() && spot->second->Type() == type ? spot->second : nullptr;
    }
    int SpotIndexOf(engine::Entity entity) const override {
        const auto index = spotIndices.find(entity);
        return index == spotIndices.end() ? -1 : index->second;
    }
    void RecordPlayerVisuals(GhostRecorder&) const override {}
    void PlaySound(const std::string&) override { ++sounds; }
    void StoreScore(int score) override { storedScore = score; }

private:
    Ptr<TrickStatsManager> m_stats = New<TrickStatsManager>();
};

/// The scoring of a run, stepped by hand: each `Step` is one fixed step at the rider's position.
class TestScoring : public RunScoring {
public:
    explicit TestScoring(Ptr<FakeRunContext> context) : RunScoring(context) {}

    static constexpr float STEP = 1.0f / 60;

    void Step(float2 position) { Advance(STEP, position); }
    /// Rides from one point to another in steps of equal length.
    void Ride(float2 from, float2 to, int steps) {
        for (int step = 1; step <= steps; ++step) Step(from + (to - from) * (float(step) / float(steps)));
    }
    void ScorePending() { ScorePendingMoves(); }
    void ResetAll() { ResetScoring(); }

    int scoreChanges = 0;

protected:
    void OnScoreChanged() override { ++scoreChanges; }
};

}  // namespace Testing
