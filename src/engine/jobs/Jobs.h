#pragma once

namespace engine {

/// Calls `job` for every index below `count`, spread over the worker threads, and returns when all have run. A worker
/// takes at most `batchSize` indices at a time. What a job throws is thrown here.
///
/// A job touches neither objects nor entities, and writes only to what belongs to its index: then the result does not
/// depend on the number of threads.
void ParallelFor(size_t count, const std::function<void(size_t index)>& job, size_t batchSize = 1);

/// Runs `work`, whose jobs then use at most this many threads, the calling one included.
void WithThreads(int count, const Action& work);

}  // namespace engine
