/*
 * Plays a timeline in fixed steps. `Run` gathers frame time, `Step` spends one step of it and
 * counts cycles, and below them `StepTasks`, `RunBatch` and `AdvanceTrack` go through batches,
 * tracks and tasks. Each level hands back the time it did not need, or `UNFINISHED`. A callback
 * may reset, finish or destroy the animation in the middle of this, so the loops compare
 * `m_revision` with a copy taken beforehand and leave once it has moved.
 */
#include "ui/core/animation/Animation.h"

#include "ui/core/animation/AnimationSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

using AnimationTasks::ActionTrigger, AnimationTasks::EventTrigger, AnimationTasks::Progress, AnimationTasks::Target,
    AnimationTasks::TargetOf;

namespace {

/// A frame this close to one step's length takes exactly one step, so that jitter does not skip or double any.
constexpr float FRAME_TIME_TOLERANCE = 0.000025f;
// Negative, because a time left of 0 already means something else: the work ended exactly with the
// step.
constexpr float UNFINISHED = -1;

}  // namespace

// A callback may add tasks while it runs, so the timeline is walked by index.
struct Animation::Batch {
    struct Track {
        std::vector<std::unique_ptr<Task>> tasks;
        // The first task not yet finished; equal to the number of tasks once the track is done.
        size_t currentTask = 0;
    };

    std::vector<Track> tracks;
};

Animation::Animation() : m_system(&PravixCore::Require().AnimationSystem()) {
    // `AddTask` writes to the last batch, so one must exist from the start.
    AddSync();
    SetFrameRate(m_system->DefaultFrameRate());
}

// Defined here because destroying the batches needs the complete `Batch`, which the header only
// declares.
Animation::~Animation() = default;

void Animation::AddTask(uint8_t track, std::unique_ptr<Task> task) {
    auto& tracks = m_batches.back()->tracks;
    // Track 2 in an empty batch makes three tracks. The unused 0 and 1 count as complete and hold
    // nothing up.
    if (track >= tracks.size()) tracks.resize(track + size_t{1});
    tracks[track].tasks.push_back(std::move(task));
}

void Animation::AddSync() {
    m_batches.push_back(std::make_unique<Batch>());
}

void Animation::AddOwnBatch(std::unique_ptr<Task> task) {
    // The first sync parts the task from what came before, the second from what comes after. An
    // empty batch left by this takes no time.
    AddSync();
    AddTask(0, std::move(task));
    AddSync();
}

void Animation::AddWait(float time) {
    // A wait of zero or less still starts a new batch.
    time > 0 ? AddOwnBatch(std::make_unique<Wait>(Duration::Seconds(time))) : AddSync();
}

void Animation::AddWaitSteps(int stepCount) {
    stepCount > 0 ? AddOwnBatch(std::make_unique<Wait>(Duration::Steps(stepCount))) : AddSync();
}

Animation::Wait& Animation::AddWait(uint8_t track, float time) {
    return AddWait(track, Duration::Seconds(time));
}

Animation::Wait& Animation::AddWaitSteps(uint8_t track, int stepCount) {
    return AddWait(track, Duration::Steps(stepCount));
}

Animation::Wait& Animation::AddWait(uint8_t track, Duration duration) {
    auto wait = std::make_unique<Wait>(duration);
    // Taken before the move; it stays valid because the task lives on the heap and only its
    // pointer changes hands.
    Wait& added = *wait;
    AddTask(track, std::move(wait));
    return added;
}

void Animation::AddActionCall(Callback<void()> action) {
    AddOwnBatch(std::make_unique<ActionTrigger>(std::move(action)));
}

void Animation::AddActionCall(uint8_t track, Callback<void()> action) {
    AddTask(track, std::make_unique<ActionTrigger>(std::move(action)));
}

void Animation::AddEventCall(std::string eventKey) {
    AddOwnBatch(std::make_unique<EventTrigger>(OnEvent, std::move(eventKey)));
}

void Animation::AddEventCall(uint8_t track, std::string eventKey) {
    AddTask(track, std::make_unique<EventTrigger>(OnEvent, std::move(eventKey)));
}

void Animation::AddTween01(uint8_t track, float duration, Callback<void(float)> listener, EaseCurve curve) {
    AddTask(track, std::make_unique<Progress>(Duration::Seconds(duration), std::move(listener), std::move(curve)));
}

void Animation::SetFrameRate(int frameRate) {
    m_frameRate = frameRate < 1 ? m_system->DefaultFrameRate() : frameRate;
    m_frameTime = 1 / static_cast<float>(m_frameRate);
}

void Animation::Replay(Callback<void()> onFinished) {
    // Back to `INITIALIZED` first, since `Play` on a paused animation would go on from where it
    // stood.
    Reset();
    Play(std::move(onFinished));
}

void Animation::Start(int playCount, bool destroyAfter, Callback<void()> onFinished) {
    if (m_isDestroyed || !m_system) return;
    m_callback = std::move(onFinished);
    m_destroyAfter = destroyAfter;
    // `m_loop` overrides the count. A count of 0 still plays one cycle, as the check comes after
    // the cycle.
    m_playCount = m_loop ? ENDLESS : playCount;
    if (m_currentState == State::RUNNING) return;
    // A paused animation keeps its position and its registration; any other starts from the first
    // batch.
    if (m_currentState != State::PAUSED) {
        Reset();
        if (m_isDestroyed) return;
        Register();
    }
    m_playStarted = m_system->Core().Cycle();
    m_currentState = State::RUNNING;
}

void Animation::Pause() {
    if (m_currentState == State::RUNNING) m_currentState = State::PAUSED;
}

void Animation::Reset() {
    if (m_isDestroyed || m_currentState == State::INITIALIZED) return;
    // Tells a `Step` further up the call stack that its position no longer holds.
    ++m_revision;
    Unregister();
    m_currentState = State::INITIALIZED;
    m_currentCycle = 0;
    m_deltaTime = 0;
    ResetTasks();
}

void Animation::Finish(bool invokeFinishCallback) {
    ++m_revision;
    m_currentState = State::FINISHED;
    // Taken out first: the callback may start the animation again, with another.
    const Callback<void()> callback = std::exchange(m_callback, {});
    if (callback && invokeFinishCallback) callback();
    // If the callback has started the animation again, it must survive.
    if (m_destroyAfter && m_currentState != State::RUNNING) Destroy();
}

void Animation::Destroy() {
    ++m_revision;
    m_isDestroyed = true;
    m_callback = {};
    m_currentState = State::FINISHED;
    Unregister();
}

// Paused and finished animations stay in the list, idle, so that they keep their place in the order of running.
void Animation::Register() {
    if (m_registered || !m_system) return;
    m_registered = true;
    m_system->Register(*this);
}

void Animation::Unregister() {
    // The flag is cleared even when the system is gone, so a second call does nothing.
    if (!std::exchange(m_registered, false) || !m_system) return;
    m_system->Unregister(*this);
}

bool Animation::IsOrphaned() const {
    Target all = m_callback ? TargetOf(m_callback) : Target::NONE;
    for (const auto& batch : m_batches) {
        for (const Batch::Track& track : batch->tracks) {
            // The maximum relies on `Target` ranking `NONE` below `GONE` below `LIVE`. A timeline
            // bound to nothing ends as `NONE` and keeps running.
            for (const auto& task : track.tasks) all = std::max(all, task->TargetState());
        }
        if (all == Target::LIVE) return false;
    }
    return all == Target::GONE;
}

void Animation::Run(float deltaTime) {
    if (m_currentState != State::RUNNING) return;
    if (IsOrphaned()) return Finish(false);
    const uint32_t revision = m_revision;
    // Happens in the core cycle in which `Start` was called, before any time is spent.
    if (m_playStarted == m_system->Core().Cycle()) WarmUpTasks();
    if (revision != m_revision) return;

    m_deltaTime += std::abs(deltaTime - m_frameTime) <= FRAME_TIME_TOLERANCE ? m_frameTime : deltaTime;
    // With steps of 0.02 s, a frame of 0.05 s plays two and leaves about 0.01 for the next frame.
    while (m_deltaTime >= m_frameTime) {
        m_deltaTime -= m_frameTime;
        Step();
    }
}

void Animation::Step() {
    const uint32_t revision = m_revision;
    // Time left at the end of a cycle flows into the next: if the last task leaves 0.005 of a
    // step, the new cycle starts with 0.005.
    for (float time = m_frameTime; time > 0 && m_currentState == State::RUNNING;) {
        const float timeLeft = StepTasks(time);
        if (revision != m_revision) return;
        // Gathered over all steps of the cycle. A cycle of instant tasks leaves `timeLeft` equal
        // to `time`, and without this flag an endless animation would never leave the loop.
        m_cycleTookTime |= timeLeft < time;
        if (timeLeft < 0) return;

        const bool endless = m_playCount < 0;
        if (!endless && m_currentCycle + 1 >= m_playCount) return Finish(true);
        // An endless animation that takes no time plays one cycle a step.
        time = endless && !m_cycleTookTime ? 0 : timeLeft;
        ++m_currentCycle;
        ResetTasks();
    }
}

/// Moves past each task for which `advance` answers true, and says whether that reached the end of the track.
template <class Advance>
bool Animation::AdvanceTrack(Batch& batch, size_t track, Advance advance) {
    const uint32_t revision = m_revision;
    // Looked up anew on each pass, since a callback that adds a track can move the vector's
    // contents.
    while (batch.tracks[track].currentTask < batch.tracks[track].tasks.size()) {
        Task& task = *batch.tracks[track].tasks[batch.tracks[track].currentTask];
        // The revision is checked after the task has run. If it moved, the index is left alone, as
        // a reset has already set it to 0.
        if (!advance(task) || revision != m_revision) return false;
        ++batch.tracks[track].currentTask;
    }
    return true;
}

void Animation::WarmUpTasks() {
    const uint32_t revision = m_revision;
    for (; m_currentBatch < m_batches.size(); ++m_currentBatch) {
        Batch& batch = *m_batches[m_currentBatch];
        bool complete = true;
        for (size_t track = 0; track < batch.tracks.size() && revision == m_revision; ++track) {
            // Every track is warmed up, even after another has proved incomplete.
            complete &= AdvanceTrack(batch, track, [](Task& task) { return task.WarmUp(); });
        }
        if (!complete) return;
    }
}

float Animation::StepTasks(float deltaTime) {
    const size_t batchCount = m_batches.size();
    while (deltaTime > 0 && m_currentState == State::RUNNING && m_currentBatch < batchCount) {
        deltaTime = RunBatch(*m_batches[m_currentBatch], deltaTime);
        // `UNFINISHED` also comes back after a reset from a callback, so `m_currentBatch` stays
        // where the reset put it.
        if (deltaTime >= 0) ++m_currentBatch;
    }
    return m_currentBatch < batchCount ? UNFINISHED : deltaTime;
}

float Animation::RunBatch(Batch& batch, float deltaTime) {
    const uint32_t revision = m_revision;
    float leastLeft = deltaTime;
    for (size_t track = 0; track < batch.tracks.size() && revision == m_revision; ++track) {
        // Tracks run side by side, so each gets the full time and the slowest decides. If two
        // tracks leave 0.015 and 0.005, the batch leaves 0.005; if one is still busy, it is
        // `UNFINISHED`.
        float time = deltaTime;
        const bool complete = AdvanceTrack(batch, track, [&](Task& task) {
            // A task that ends exactly with the step leaves 0, and the next one in the track waits
            // for the following step.
            time = time > 0 ? task.Run(time) : UNFINISHED;
            return time >= 0;
        });
        leastLeft = std::min(leastLeft, complete ? time : UNFINISHED);
    }
    return leastLeft;
}

// Leaves `m_revision` alone, so that `Step` can rewind between cycles without stopping itself.
void Animation::ResetTasks() {
    m_currentBatch = 0;
    m_cycleTookTime = false;
    for (size_t index = 0; index < m_batches.size(); ++index) {
        auto& tracks = m_batches[index]->tracks;
        for (size_t track = 0; track < tracks.size(); ++track) {
            tracks[track].currentTask = 0;
            for (size_t task = 0; task < tracks[track].tasks.size(); ++task) tracks[track].tasks[task]->Reset();
        }
    }
}

}  // namespace Pravix
