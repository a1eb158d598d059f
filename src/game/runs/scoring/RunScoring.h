#pragma once

#include "game/riders/BailCause.h"
#include "game/runs/scoring/RunContext.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/runs/scoring/TrickCombo.h"

namespace Scrimlands {

enum class ManualType { REAR, FRONT };

/// Where an air trick came from.
enum class AirTrickSource { NONE, SPOT, QUICK };

struct AirTrickStart {
    /// None when no trick has started.
    Ptr<Trick> trick;
    /// False while the active spot has more to offer.
    bool isLastTrick = true;
    AirTrickSource trickState = AirTrickSource::NONE;
};

/// The rules of scoring: the half of a `GameplayRun` that knows no rider. Tricks and flips gather in a combo, which
/// counts once it is landed. Manuals, grinds and slides are measured by distance, and count as soon as they end.
class RunScoring : public Object {
public:
    explicit RunScoring(Ptr<RunContext> context) : m_context(std::move(context)) {}

    /// Rounded up.
    int Score() const { return int(std::ceil(m_tally.score)); }
    bool Failed() const { return m_tally.failed; }
    /// What the rider said made it bail; unknown before a bail.
    BailCause FailCause() const { return m_tally.failCause; }
    /// The points of the combo that the bail dropped, as its landing would have banked them: the floater showed them,
    /// the run's score never had them. 0 before a bail and for a bail with no combo open.
    int DroppedComboScore() const { return m_tally.droppedComboScore; }
    /// The seconds since the rider went live.
    double ElapsedTime() const { return m_tally.elapsedTime; }
    const Scrimlands::RunMissionData& RunMissionData() const { return m_tally.missions; }
    /// Null when none is open.
    const TrickCombo* CurrentCombo() const { return m_tally.combo ? &*m_tally.combo : nullptr; }
    bool IsOnAir() const { return m_inAir; }
    bool IsOnGround() const { return !m_inAir; }

    // The moves in progress, with the scores that they would get now.
    bool Manual() const { return m_tally.manual.active; }
    Scrimlands::ManualType ManualType() const { return m_manualType; }
    /// Beyond the first two metres.
    float ManualDistance() const;
    int CurrentManualScore() const;
    bool InGrind() const { return m_tally.grind.active; }
    float GrindDistance() const { return m_tally.grind.distance; }
    int GrindScore() const;
    bool InSlide() const { return m_tally.slide.active; }
    float SlideDistance() const { return m_tally.slide.distance; }
    /// Long enough to be scored when it ends.
    bool SlideCounts() const;
    int SlideScore() const;

    // What the rider systems report.
    void InAir();
    void OnGround(float airTime);
    /// The air or vault spot under the rider, or the null entity. Its slots are taken from the first again.
    void SetActiveSpot(engine::Entity spot);
    void SetActiveGrindSpot(engine::Entity spot);
    AirTrickStart StartAirTrick();
    /// None when no trick has started.
    Ptr<Trick> StartVaultTrick();
    void CompleteTrick();
    /// The rider has landed.
    void CompleteCombo();
    void BackFlipDone();
    void FrontFlipDone();
    void StartManual(float2 position, bool noseManual);
    void EndManual() { m_tally.manual.active = false; }
    /// Chooses the trick of the grind that begins. None when the sport has no default grind; that grind scores nothing.
    /// A grind that has not been scored yet keeps its trick when the rider comes back onto the rail.
    Ptr<Trick> InitGrind();
    void StartGrind(float2 position) { m_tally.grind.Start(position); }
    void EndGrind() { m_tally.grind.active = false; }
    void StartSlide(float2 position) { m_tally.slide.Start(position); }
    void EndSlide() { m_tally.slide.active = false; }
    /// The rider has bailed, and the open combo is lost.
    void Fail(BailCause cause = BailCause::UNKNOWN);
    /// Takes a key of `RunMissionData`.
    void IncrementMission(std::string_view mission, int value, TrickStyle trickStyle = TrickStyle::NONE);

    /// With the spot's index in its lane, or -1 for none.
    Event<int> OnSpotChange;
    Event<int> OnGrindSpotChange;
    Event<const TrickCombo&> OnComboStarted;
    Event<const TrickCombo&> OnTrickStarted;
    Event<const TrickCombo&> OnTrickCompleted;
    Event<const TrickCombo&> OnComboCompleted;
    Event<int, ScoreMultiplier> OnBackFlipScored;
    Event<int, ScoreMultiplier> OnFrontFlipScored;
    /// A move is "initialized" once it has come far enough to be shown.
    Event<> OnManualInitialized;
    Event<int, ScoreMultiplier> OnManualScored;
    Event<const Ptr<Trick>&> OnGrindInitialized;
    Event<int, ScoreMultiplier> OnGrindScored;
    Event<> OnSlideInitialized;
    Event<int, ScoreMultiplier> OnSlideScored;

protected:
    RunContext& Context() const { return *m_context; }

    void ResetScoring() { m_tally = {}; }
    /// One step: measures the moves in progress, and scores those that are over.
    void Advance(float deltaTime, float2 position);
    /// Scores the moves that are far enough, over or not. An open combo stays open.
    void ScorePendingMoves();
    /// Points have been added to `Score`.
    virtual void OnScoreChanged() {}

private:
    /// A manual, a grind or a slide. The distance of one that was too short carries into the next.
    struct DistanceMove {
        void Start(float2 position);
        /// True in the step in which the distance first passes the threshold.
        bool Measure(float2 position, float threshold);
        void Clear();

        bool active = false;
        float2 lastPosition;
        double lastTime = 0;
        float distance = 0;
        bool initialized = false;
    };

    /// Everything that a reset forgets.
    struct Tally {
        float score = 0;
        bool failed = false;
        BailCause failCause = BailCause::UNKNOWN;
        int droppedComboScore = 0;
        double elapsedTime = 0;
        Scrimlands::RunMissionData missions;

        std::optional<TrickCombo> combo;
        /// How often each family has been started.
        std::map<std::string, int> trickRepetitions;
        std::map<TrickType, size_t> rotationIndices;
        int backFlipCount = 0;
        int frontFlipCount = 0;

        engine::Entity activeSpot;
        /// The next slot of the active spot.
        int trickCounter = 0;
        engine::Entity activeGrindSpot;

        DistanceMove manual;
        double manualTime = 0;
        int manualScoredCount = 0;
        int noseManualScoredCount = 0;
        DistanceMove grind;
        Ptr<Trick> lastGrindTrick;
        DistanceMove slide;
        int slideScoredCount = 0;
    };

    AirTrickStart StartTrick(SpotType spotType, TrickType rotation);
    Ptr<Trick> NextInRotation(TrickType rotation);
    Ptr<Trick> ChooseGrindTrick();
    int Repetitions(const Trick& trick) const;
    void CountRepetition(const Trick& trick);
    TrickCombo& OpenCombo();
    void CountMissions(const Trick& trick);

    void TrackManual(float deltaTime, float2 position);
    void TrackGrind(float2 position);
    void TrackSlide(float2 position);
    bool HasSettled(const DistanceMove& move, float endThreshold) const;
    void FinishManual();
    void FinishGrind();
    void FinishSlide();
    void ScoreMove(DistanceMove& move, std::string_view mission, int score, const Event<int, ScoreMultiplier>& scored);
    void PlayScoreSound();

    Ptr<RunContext> m_context;
    Tally m_tally;
    bool m_inAir = false;
    double m_airStartTime = 0;
    Scrimlands::ManualType m_manualType = Scrimlands::ManualType::REAR;
};

}  // namespace Scrimlands
