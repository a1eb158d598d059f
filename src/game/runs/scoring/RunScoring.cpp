/*
 * Turns what the rider systems report into score, events, mission counts and boost notes. Points
 * take two ways: tricks and flips gather in a combo, which pays when `CompleteCombo` is called and
 * is lost on a bail, while manuals, grinds and slides are measured step by step from `Advance` and
 * pay through `ScoreMove` once they are over. Nearly all state sits in `m_tally`, which the two
 * ways share, so an open combo can also end a grind or slide.
 */
#include "game/runs/scoring/RunScoring.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/Ecs.h"
#include "framework/services/messages/MessageManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/IPlayer.h"
#include "game/riders/SpotAirtimeMessage.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/BoostData.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStatsManager.h"

namespace Scrimlands {

namespace {

/// The share of a move's base score that each metre adds.
constexpr float DISTANCE_BONUS_PER_METRE = 0.025f;
/// A slide must be longer than this to count.
constexpr float SLIDE_MIN_DISTANCE = 0.5f;
/// What any grind of a freerunner is worth.
constexpr int FREERUN_GRIND_SCORE = 666;
/// Repetitions of a family, and manuals of one type, are counted up to this.
constexpr int REPETITION_CAP = 4;
constexpr char SCORE_SOUND[] = "/UI/os-score";

/// The rider systems turn these notes into speed while boost is enabled. A run without a world keeps none.
void Boost(const std::function<void(BoostData&)>& change) {
    if (!App::TryInstance()) return;
    change(Ecs::GetSingletonData<BoostData>());
}

/// Halves per repetition; `count` is how many came before.
float Halving(int count) {
    // None before gives 1, one gives 0.5 and three give 0.125.
    return count < 1 ? 1.0f : std::pow(0.5f, float(count));
}

/// The trick that freerun grinds are scored and named by.
Ptr<Trick> TemporaryGrindTrick() {
    // Made anew for each freerun grind, but always with the same family, so these grinds count as
    // repetitions of one another.
    TrickResponseData data;
    data.trickId = "temp";
    data.family = "tempFamily";
    data.baseScore = FREERUN_GRIND_SCORE;
    data.rarity = Rarity::EPIC;
    data.sport = Sport::FREERUN;
    data.trickType = TrickType::defaultGrind;
    data.style = TrickStyle::ANY;
    data.lengthSeconds = 1;
    data.tailSeconds = 0;
    return New<Trick>(data);
}

}  // namespace

int RunContext::SpotIndexOf(engine::Entity entity) const {
    if (!entity || !App::TryInstance()) return -1;
    const SpotIndex* index = Ecs::Entities().TryGet<SpotIndex>(entity);
    return index ? index->value : -1;
}

Ptr<IPlayer> RunContext::CreateRider(Sport sport, float3 position) {
    return CreatePlayer(sport, position, false);
}

// The moves in progress

void RunScoring::DistanceMove::Start(float2 position) {
    // The distance is not cleared here: a move taken up again before it was paid adds to what it
    // already had.
    lastPosition = position;
    active = true;
}

// True only in the step in which the total first passes the threshold, so that the move is
// announced once. With a threshold of 0.5 and steps of 0.3, the second step returns true and the
// third false. With a threshold of 0 the first step that moves at all does.
bool RunScoring::DistanceMove::Measure(float2 position, float threshold) {
    distance += glm::length(position - lastPosition);
    lastPosition = position;
    if (initialized || distance <= threshold) return false;
    initialized = true;
    return true;
}

// Without resetting `initialized`, the next move of this kind would never be announced.
void RunScoring::DistanceMove::Clear() {
    distance = 0;
    initialized = false;
}

// Only the metres beyond the threshold earn a bonus; a shorter manual counts as 0, not as a
// negative distance.
float RunScoring::ManualDistance() const {
    return std::max(m_tally.manual.distance - TrickManager::MANUAL_THRESHOLD_DISTANCE, 0.0f);
}

// Nose and rear manuals have their own base and their own count. A base of 100 with 10 metres
// beyond the threshold earns a bonus of 25; as the second of its type it is halved, and 62.5 is
// floored to 62.
int RunScoring::CurrentManualScore() const {
    const bool front = m_manualType == ManualType::FRONT;
    const float base = float(Context().GetStatScore(front ? TrickStats::FRONT_MANUAL : TrickStats::REAR_MANUAL));
    const float multiplier = Halving(front ? m_tally.noseManualScoredCount : m_tally.manualScoredCount);
    const float bonus = base * DISTANCE_BONUS_PER_METRE * ManualDistance();
    return int(std::floor((bonus + base) * multiplier));
}

int RunScoring::GrindScore() const {
    if (Context().SelectedSport() == Sport::FREERUN) return FREERUN_GRIND_SCORE;
    const Ptr<Trick>& trick = m_tally.lastGrindTrick;
    if (!trick) return 0;
    const float base = Context().GetTrickScore(*trick).score;
    const float bonus = std::floor(base * DISTANCE_BONUS_PER_METRE * std::max(m_tally.grind.distance, 0.0f));
    // `InitGrind` has already counted the present grind, so a first one reads 1 here and halving
    // begins at 2. A base of 200 over 8 metres gives 240, and 120 the second time. Air and vault
    // tricks of the same family raise this count as well.
    const int repetitions = Repetitions(*trick);
    const float multiplier = repetitions >= 2 ? std::pow(0.5f, float(repetitions - 1)) : 1.0f;
    return int((base + bonus) * multiplier);
}

// The count is raised only after this is called, so the first slide reads 0 and pays in full, and
// the third pays a quarter.
int RunScoring::SlideScore() const {
    const float base = float(Context().GetStatScore(TrickStats::SLIDE));
    const float bonus = std::floor(base * DISTANCE_BONUS_PER_METRE * std::max(m_tally.slide.distance, 0.0f));
    return int((base + bonus) * Halving(m_tally.slideScoredCount));
}

// What the rider systems report

void RunScoring::InAir() {
    // Repeated reports within one jump must not move the take-off time.
    if (m_inAir) return;
    m_inAir = true;
    m_airStartTime = m_tally.elapsedTime;
}

void RunScoring::OnGround(float airTime) {
    // A landing without a take-off before it is ignored, so a jump's time is added once.
    if (!m_inAir) return;
    m_inAir = false;
    // Each jump adds all of its time, not its whole seconds: hops under a second would never fill a mission of seconds
    // in the air. The mission report rounds the run's total down.
    if (!(airTime > 0)) return;
    Log::Warning(fmt::format("Increment missions: {}: {} - {}", RunMissionData::AIR_TIME, airTime,
                             engine::EnumName(TrickStyle::NONE)));
    m_tally.missions.totalAirTime += airTime;
}

void RunScoring::SetActiveSpot(engine::Entity spot) {
    const engine::Entity previous = m_tally.activeSpot;
    if (previous && previous != spot) {
        // The time runs from take-off, not from when the spot became active.
        MessageManager::SubmitMessage(SpotAirtimeMessage(previous, float(m_tally.elapsedTime - m_airStartTime)));
    }
    if (previous != spot) OnSpotChange.Raise(Context().SpotIndexOf(spot));
    m_tally.activeSpot = spot;
    // Reset even when the same spot is set again, so its tricks are then handed out from the first
    // slot.
    m_tally.trickCounter = 0;
}

void RunScoring::SetActiveGrindSpot(engine::Entity spot) {
    // Raised on a change only, with -1 when the rider leaves the spot; at that moment the tally
    // still holds the previous one.
    if (m_tally.activeGrindSpot != spot) OnGrindSpotChange.Raise(Context().SpotIndexOf(spot));
    m_tally.activeGrindSpot = spot;
}

AirTrickStart RunScoring::StartAirTrick() {
    return StartTrick(SpotType::AIR, TrickType::quickTrick);
}

Ptr<Trick> RunScoring::StartVaultTrick() {
    return StartTrick(SpotType::VAULT, TrickType::defaultVault).trick;
}

// The active spot's next slot has priority, and the rotation fills in when there is no spot of
// this type, its slots are used up or the slot is empty. An empty result means that no trick was
// started.
AirTrickStart RunScoring::StartTrick(SpotType spotType, TrickType rotation) {
    AirTrickStart start;
    // A combo carries one current trick at a time; it has to be completed before the next can
    // start.
    if (m_tally.combo && m_tally.combo->CurrentTrick()) {
        Log::Error("Can't start new trick while executing another.");
        return start;
    }

    TrickStyle spotStyle = TrickStyle::NONE;
    const Spot* spot = !m_tally.activeSpot ? nullptr : Context().FindSpot(spotType, m_tally.activeSpot);
    if (spot && m_tally.trickCounter < spot->SlotCount()) {
        // The slot is used up even when it holds no trick: with the second of three empty, the
        // second trick comes from the rotation and the third from the last slot.
        const int slot = m_tally.trickCounter++;
        const int count = spot->SlotCount();
        spotStyle = spot->Style();
        start.trick = spot->Tricks()[size_t(slot)];
        start.isLastTrick = slot + 1 == count || !spot->Tricks()[size_t(count - 1)];
        if (start.trick) start.trickState = AirTrickSource::SPOT;
    }
    if (!start.trick) {
        start.trick = NextInRotation(rotation);
        if (!start.trick) return start;
        start.trickState = AirTrickSource::QUICK;
    }

    // Read before the present trick is counted, so the execution is given the number of earlier
    // ones, 0 for the first.
    const int repetitions = Repetitions(*start.trick);
    CountRepetition(*start.trick);
    // May raise `OnComboStarted`, which therefore reaches listeners before `OnTrickStarted`.
    TrickCombo& combo = OpenCombo();
    combo.StartTrick(TrickExecution(start.trick, Context().GetTrickScore(*start.trick), spotStyle, repetitions));
    OnTrickStarted.Raise(combo);
    return start;
}

Ptr<Trick> RunScoring::NextInRotation(TrickType rotation) {
    const Tricks tricks = Context().GetRotation(rotation);
    if (tricks.empty()) return {};
    size_t& index = m_tally.rotationIndices[rotation];
    // The list is fetched anew each time and may have become shorter than the stored index. Three
    // tricks come in the order 0, 1, 2, 0.
    if (index >= tricks.size()) index = 0;
    Ptr<Trick> trick = tricks[index];
    index = (index + 1) % tricks.size();
    return trick;
}

int RunScoring::Repetitions(const Trick& trick) const {
    const auto count = m_tally.trickRepetitions.find(trick.family);
    return count == m_tally.trickRepetitions.end() ? 0 : count->second;
}

void RunScoring::CountRepetition(const Trick& trick) {
    int& count = m_tally.trickRepetitions[trick.family];
    // From the fifth trick of a family on, the count stays at 4 and the score is reduced no
    // further.
    if (count < REPETITION_CAP) ++count;
}

// The reference holds only until `CompleteCombo` or `Fail` resets the combo.
TrickCombo& RunScoring::OpenCombo() {
    if (!m_tally.combo) {
        m_tally.combo.emplace(ScoreMultiplier(1));
        OnComboStarted.Raise(*m_tally.combo);
    }
    return *m_tally.combo;
}

void RunScoring::CompleteTrick() {
    // `CompleteCombo` calls this without checking, so having no current trick must be harmless.
    if (!m_tally.combo || !m_tally.combo->CurrentTrick()) return;
    m_tally.combo->CompleteTrick();
    OnTrickCompleted.Raise(*m_tally.combo);
    Boost([](BoostData& boost) { boost.trickCompleted = true; });
}

void RunScoring::CompleteCombo() {
    if (!m_tally.combo) return;
    // A trick still under way is completed first, so that it is part of the final score.
    CompleteTrick();
    TrickCombo& combo = *m_tally.combo;
    combo.Complete();
    PlayScoreSound();
    // Tricks reach the missions only here, so those of a combo lost to a bail count for none.
    // Flips are counted as soon as they are done.
    for (const TrickExecution& execution : combo.CompletedTricks()) CountMissions(*execution.trick);
    const int finalScore = combo.FinalScore();
    m_tally.score += float(finalScore);
    // Listeners get a reference to the combo, so it may be reset only after the event. The total
    // already includes it by then.
    OnComboCompleted.Raise(combo);
    m_tally.combo.reset();
    OnScoreChanged();
    Boost([&](BoostData& boost) {
        boost.comboScored = true;
        boost.comboScore = float(finalScore);
    });
}

void RunScoring::CountMissions(const Trick& trick) {
    // One trick can feed several counters: a default vault adds 1 to its style, to the vaults and
    // to the quick tricks.
    if (trick.type != TrickType::quickTrick) IncrementMission(RunMissionData::TRICK_STYLE, 1, trick.style);
    if (HasAny(trick.type, TrickType::defaultVault | TrickType::vaultSpot)) IncrementMission(RunMissionData::VAULTS, 1);
    IncrementMission(RunMissionData::QUICK_TRICK, 1);
}

void RunScoring::BackFlipDone() {
    TrickCombo& combo = OpenCombo();
    // The flip's points go into the combo and reach the run's score only when that completes. The
    // count passed on is that of earlier back flips; front flips have their own.
    const int score = combo.BackFlip(Context().GetStatScore(TrickStats::BACKFLIP), m_tally.backFlipCount);
    ++m_tally.backFlipCount;
    IncrementMission(RunMissionData::FLIP_BACK, 1);
    OnBackFlipScored.Raise(score, ScoreMultiplier(1));
    Boost([&](BoostData& boost) {
        boost.backFlipScored = true;
        boost.backFlipScore = float(score);
    });
}

void RunScoring::FrontFlipDone() {
    TrickCombo& combo = OpenCombo();
    const int score = combo.FrontFlip(Context().GetStatScore(TrickStats::FRONTFLIP), m_tally.frontFlipCount);
    ++m_tally.frontFlipCount;
    IncrementMission(RunMissionData::FLIP_FRONT, 1);
    OnFrontFlipScored.Raise(score, ScoreMultiplier(1));
    Boost([&](BoostData& boost) {
        boost.frontFlipScored = true;
        boost.frontFlipScore = float(score);
    });
}

void RunScoring::StartManual(float2 position, bool noseManual) {
    m_tally.manual.Start(position);
    // Remembered beyond the manual itself, since `FinishManual` may run later and needs it to
    // choose base and count.
    m_manualType = noseManual ? ManualType::FRONT : ManualType::REAR;
}

Ptr<Trick> RunScoring::InitGrind() {
    // Back on the rail after a hop that the grind outlasted, unscored: it is the same grind, with its trick and count.
    if (m_tally.grind.distance > 0 && m_tally.lastGrindTrick) return m_tally.lastGrindTrick;
    Ptr<Trick> trick = ChooseGrindTrick();
    if (Context().SelectedSport() == Sport::FREERUN) trick = TemporaryGrindTrick();
    if (!trick) return {};
    // Counted at the start of the grind, which is why `GrindScore` finds the present grind
    // included.
    CountRepetition(*trick);
    m_tally.lastGrindTrick = trick;
    return trick;
}

Ptr<Trick> RunScoring::ChooseGrindTrick() {
    if (m_tally.activeGrindSpot) {
        const Spot* spot = Context().FindSpot(SpotType::GRIND, m_tally.activeGrindSpot);
        if (spot && spot->SlotCount() >= 1) {
            // A spot's own trick counts only for the first grind of its family.
            const Ptr<Trick>& trick = spot->Tricks().front();
            if (trick && Repetitions(*trick) < 1) return trick;
        }
    }
    return NextInRotation(TrickType::defaultGrind);
}

void RunScoring::Fail(BailCause cause) {
    // The first bail is the one that ended the run: a later call, from a rider still tumbling, names no new cause.
    if (m_tally.failed) return;
    // Has to be read before the reset below destroys the combo. The amount is only noted; nothing
    // is added to the score.
    if (m_tally.combo)
        m_tally.droppedComboScore = float(m_tally.combo->CurrentScore()) * m_tally.combo->FlowMultiplier();
    m_tally.combo.reset();
    m_tally.manual.active = false;
    m_tally.failed = true;
    m_tally.failCause = cause;
}

void RunScoring::IncrementMission(std::string_view mission, int value, TrickStyle trickStyle) {
    // Distances arrive floored, so a grind of 0.8 metres ends here.
    if (value == 0) return;
    Log::Warning(fmt::format("Increment missions: {}: {} - {}", mission, value, engine::EnumName(trickStyle)));
    m_tally.missions.Add(mission, value, trickStyle);
}

// The steps

void RunScoring::Advance(float deltaTime, float2 position) {
    // The clock goes first: the trackers stamp their moves with it, and `HasSettled` compares
    // against those stamps.
    m_tally.elapsedTime += deltaTime;
    TrackManual(deltaTime, position);
    TrackGrind(position);
    TrackSlide(position);
}

// `lastTime` is the last step in which the move was active, so this measures how long it has been
// over.
bool RunScoring::HasSettled(const DistanceMove& move, float endThreshold) const {
    return m_tally.elapsedTime - move.lastTime >= endThreshold;
}

void RunScoring::TrackManual(float deltaTime, float2 position) {
    DistanceMove& manual = m_tally.manual;
    if (manual.active) {
        m_tally.manualTime += deltaTime;
        // Until then the rider may only be wobbling; the first sample measures from where the manual began.
        if (m_tally.manualTime >= TrickManager::MANUAL_THRESHOLD_TIME &&
            manual.Measure(position, TrickManager::MANUAL_THRESHOLD_DISTANCE)) {
            OnManualInitialized.Raise();
        }
        manual.lastTime = m_tally.elapsedTime;
    } else if (manual.distance > TrickManager::MANUAL_THRESHOLD_DISTANCE) {
        // On the ground an ended manual is paid at once. In the air it waits out the threshold, so
        // that a manual resumed after a hop carries on with its distance.
        if (!m_inAir || HasSettled(manual, TrickManager::MANUAL_END_THRESHOLD)) FinishManual();
    } else if (!m_inAir) {
        m_tally.manualTime = 0;
    }
}

// An ended grind is paid on landing, after a while in the air, or as soon as a combo is open.
// Until then `InitGrind` can take it up again as the same grind.
void RunScoring::TrackGrind(float2 position) {
    DistanceMove& grind = m_tally.grind;
    if (grind.active) {
        if (grind.Measure(position, 0)) OnGrindInitialized.Raise(m_tally.lastGrindTrick);
        grind.lastTime = m_tally.elapsedTime;
    } else if (grind.distance > 0 &&
               (m_tally.combo || !m_inAir || HasSettled(grind, TrickManager::GRIND_END_THRESHOLD))) {
        FinishGrind();
    }
}

// Ends by the same rules as a grind, but a slide within the minimum distance is not paid.
void RunScoring::TrackSlide(float2 position) {
    DistanceMove& slide = m_tally.slide;
    if (slide.active) {
        // Shown once it is long enough to count, as a manual is: one shown before would hang by the runner unpaid when
        // the slide stops short, its distance kept for the next.
        if (slide.Measure(position, SLIDE_MIN_DISTANCE)) OnSlideInitialized.Raise();
        slide.lastTime = m_tally.elapsedTime;
    } else if (slide.distance > SLIDE_MIN_DISTANCE &&
               (m_tally.combo || !m_inAir || HasSettled(slide, TrickManager::SLIDE_END_THRESHOLD))) {
        FinishSlide();
    }
}

// The limit that `TrackSlide` and `ScorePendingMoves` also apply.
bool RunScoring::SlideCounts() const {
    return m_tally.slide.distance > SLIDE_MIN_DISTANCE;
}

// Pays moves that are still active or waiting in the air, without the usual delay; those below
// their minimum are left out. Paying clears the distance, so a second call adds nothing.
void RunScoring::ScorePendingMoves() {
    if (m_tally.manual.distance > TrickManager::MANUAL_THRESHOLD_DISTANCE) FinishManual();
    if (m_tally.grind.distance > 0) FinishGrind();
    if (m_tally.slide.distance > SLIDE_MIN_DISTANCE) FinishSlide();
}

void RunScoring::FinishManual() {
    // Must come before the count is raised and before `ScoreMove` clears the distance, as it
    // depends on both.
    const int score = CurrentManualScore();
    int& count = m_manualType == ManualType::FRONT ? m_tally.noseManualScoredCount : m_tally.manualScoredCount;
    // At the cap a manual pays a sixteenth, from the fifth of its type on.
    if (count < REPETITION_CAP) ++count;
    m_tally.manualTime = 0;
    ScoreMove(m_tally.manual, RunMissionData::MANUAL_DISTANCE, score, OnManualScored);
    Boost([&](BoostData& boost) {
        boost.manualScored = true;
        boost.manualScore = float(score);
    });
}

void RunScoring::FinishGrind() {
    const int score = GrindScore();
    ScoreMove(m_tally.grind, RunMissionData::GRIND_DISTANCE, score, OnGrindScored);
    Boost([&](BoostData& boost) {
        boost.grindScored = true;
        boost.grindScore = float(score);
    });
}

void RunScoring::FinishSlide() {
    const int score = SlideScore();
    // Unlike the manuals' counts this one has no cap, so the value keeps halving.
    ++m_tally.slideScoredCount;
    // Slides count toward the grinds' distance.
    ScoreMove(m_tally.slide, RunMissionData::GRIND_DISTANCE, score, OnSlideScored);
    Boost([&](BoostData& boost) {
        boost.slideScored = true;
        boost.slideScore = float(score);
    });
}

void RunScoring::ScoreMove(DistanceMove& move, std::string_view mission, int score,
                           const Event<int, ScoreMultiplier>& scored) {
    // Has to read the distance before `Clear`. It is floored for each move: 12.7 metres add 12.
    IncrementMission(mission, int(std::floor(move.distance)));
    move.Clear();
    m_tally.score += float(score);
    // Raised once the points are in the total, so a listener that reads the score finds them
    // there.
    scored.Raise(score, ScoreMultiplier(1));
    OnScoreChanged();
    PlayScoreSound();
}

void RunScoring::PlayScoreSound() {
    Context().PlaySound(SCORE_SOUND);
}

}  // namespace Scrimlands
