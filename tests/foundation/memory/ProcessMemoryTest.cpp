/*
 * Checks that the process memory figures follow real use. A large block is touched and let go, the
 * peak is reset, and a smaller block is touched, so each reading can be tied to one of them. The
 * margins leave room for other memory of the process.
 */
#include <sys/mman.h>

#include "support/common/ProcessMemory.h"

namespace Kandrel {
namespace {

/// Holds this many megabytes, every page of them written, and gives them back. Mapped directly, so that no allocator
/// keeps them afterwards.
void TouchMegabytes(int megabytes) {
    const size_t size = size_t(megabytes) << 20;
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    // Volatile keeps the compiler from dropping writes that nothing reads; a page becomes resident
    // only once touched.
    volatile char* bytes = static_cast<char*>(block);
    for (size_t i = 0; i < size; i += 4096) bytes[i] = char(i);
    munmap(block, size);
}

TEST(ProcessMemory, APeakBeforeTheResetNoLongerCountsAndOneAfterItDoes) {
    const double start = Testing::ResidentMegabytes();
    EXPECT_GT(start, 0);
    TouchMegabytes(256);
    const double peakBefore = Testing::PeakResidentMegabytes();
    EXPECT_GE(peakBefore, start + 240) << "the large block is in the peak";
    EXPECT_LT(Testing::ResidentMegabytes(), start + 64) << "and gone from memory once it is let go";

    ASSERT_TRUE(Testing::ResetPeakResident());
    const double afterReset = Testing::PeakResidentMegabytes();
    EXPECT_LT(afterReset, peakBefore - 200) << "the block let go before the reset does not count";
    // A reset peak restarts from current use, so it cannot lie noticeably below it; the 1 allows
    // for drift between the two readings.
    EXPECT_GE(afterReset, Testing::ResidentMegabytes() - 1);

    TouchMegabytes(64);
    EXPECT_GE(Testing::PeakResidentMegabytes(), afterReset + 60) << "a block held after the reset counts";
}

}  // namespace
}  // namespace Kandrel
