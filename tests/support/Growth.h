#pragma once
// Growth checks for hostile inputs: how much longer work on twice the input takes, measured
// within one run (never an absolute time). Linear work gives about 2, quadratic about 4.

#include <QtGlobal>
#include <algorithm>
#include <ctime>
#include <functional>

// The processor time of this thread, in nanoseconds: unlike the wall clock it does not count
// the time other processes of a busy machine take.
inline qint64 threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The shortest of `tries` runs of `work(n)`, in nanoseconds of processor time.
inline qint64 fastestRun(const std::function<void(int)>& work, int n, int tries = 3) {
    qint64 best = -1;
    for (int i = 0; i < tries; ++i) {
        const qint64 start = threadNanoseconds();
        work(n);
        const qint64 spent = threadNanoseconds() - start;
        best = best < 0 ? spent : std::min(best, spent);
    }
    return std::max<qint64>(best, 1);
}

// The time of `work(2 * n)` divided by the time of `work(n)`, each the fastest of a few runs.
inline double doublingRatio(const std::function<void(int)>& work, int n) {
    work(n); // warm caches and fonts
    const qint64 single = fastestRun(work, n);
    const qint64 twice = fastestRun(work, 2 * n);
    return double(twice) / double(single);
}

// Linear within the noise of a shared machine; quadratic work lands near 4. AddressSanitizer's
// bookkeeping grows with the heap, so a sanitized build gets a little more room.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double LinearGrowthLimit = 3.6;
#else
inline constexpr double LinearGrowthLimit = 3.0;
#endif
