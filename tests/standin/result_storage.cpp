// The stand-in's storage for array results when vector-result functions are
// called from several threads at once (as the Python module does).
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "standin/standin.h"

namespace {

using boilerkit::host::HostArray;

// One thread's storage must survive another thread releasing its own storage
// or allocating: before storage was kept per thread, the second thread's
// release freed the first thread's result columns.
TEST(ResultStorage, ReleaseInOneThreadKeepsAnotherThreadsResult) {
    HostArray kept{0, 0, nullptr, nullptr};
    std::latch allocated(1), released(1);
    std::thread owner([&] {
        const bool ok = MathcadArrayAllocate(&kept, 1, 5, 1, 0) != 0;
        EXPECT_TRUE(ok);
        for (unsigned c = 0; ok && c < 5; ++c) kept.real[c][0] = 10.0 + c;
        allocated.count_down();
        released.wait();
        for (unsigned c = 0; ok && c < 5; ++c) EXPECT_EQ(kept.real[c][0], 10.0 + c);
        standin::ReleaseResultStorage();
    });
    std::thread other([&] {
        allocated.wait();
        HostArray mine{0, 0, nullptr, nullptr};
        const bool ok = MathcadArrayAllocate(&mine, 1, 5, 1, 0) != 0;
        EXPECT_TRUE(ok);
        for (unsigned c = 0; ok && c < 5; ++c) mine.real[c][0] = -1.0;
        standin::ReleaseResultStorage();
        released.count_down();
    });
    owner.join();
    other.join();
}

TEST(ResultStorage, ConcurrentAllocationsStayApart) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &faults] {
            for (int i = 0; i < kRounds; ++i) {
                HostArray a{0, 0, nullptr, nullptr}, b{0, 0, nullptr, nullptr};
                if (MathcadArrayAllocate(&a, 1, 7, 1, 0) == 0 ||
                    MathcadArrayAllocate(&b, 1, 4, 1, 0) == 0) {
                    ++faults[t];
                    continue;
                }
                for (unsigned c = 0; c < a.cols; ++c) a.real[c][0] = t * 1000.0 + c;
                for (unsigned c = 0; c < b.cols; ++c) b.real[c][0] = -t - 1.0;
                for (unsigned c = 0; c < a.cols; ++c) faults[t] += a.real[c][0] != t * 1000.0 + c;
                if (a.cols != 7 || b.cols != 4 || a.imag != nullptr) ++faults[t];
                standin::ReleaseResultStorage();
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[t], 0) << "thread " << t;
}

TEST(ResultStorage, RefusedAllocationLeavesNoStorage) {
    standin::RefuseAllocations(true);
    HostArray a{0, 0, nullptr, nullptr};
    EXPECT_EQ(MathcadArrayAllocate(&a, 1, 5, 1, 0), 0);
    EXPECT_EQ(a.real, nullptr);
    standin::RefuseAllocations(false);
    EXPECT_NE(MathcadArrayAllocate(&a, 1, 5, 1, 0), 0);
    EXPECT_EQ(a.cols, 5u);
    standin::ReleaseResultStorage();
}

}  // namespace
