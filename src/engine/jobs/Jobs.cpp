/*
 * Runs loops and thread limits on oneTBB.
 */
#include "engine/jobs/Jobs.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t index)>& job, size_t batchSize) {
    using Batch = tbb::blocked_range<size_t>;
    const auto runBatch = [&](const Batch& batch) {
        for (size_t index = batch.begin(); index != batch.end(); ++index) job(index);
    };
    // The simple partitioner halves ranges until none exceeds the batch size: 10 indices with
    // batches of 4 run as 2, 3, 2 and 3. A batch size of zero counts as one.
    tbb::parallel_for(Batch(0, count, std::max<size_t>(batchSize, 1)), runBatch, tbb::simple_partitioner());
}

void WithThreads(int count, const Action& work) {
    tbb::task_arena(count).execute(work);
}

}  // namespace engine
