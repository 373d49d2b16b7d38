#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Allocator.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHasOwnAllocator = true;
#else
constexpr bool kHasOwnAllocator = false;
#endif
#else
constexpr bool kHasOwnAllocator = false;
#endif

constexpr int kPictureThreads = 3;
constexpr size_t kPictureSize = 256 << 10;

/// As the rasterising threads do: each makes a picture while the others are alive, and the main thread frees them.
void MakePicturesInThreads() {
    std::vector<void*> pictures(kPictureThreads);
    std::latch allMade(kPictureThreads);
    std::vector<std::jthread> threads;
    for (void*& picture : pictures) {
        threads.emplace_back([&picture, &allMade] {
            picture = std::malloc(kPictureSize);
            std::memset(picture, 1, kPictureSize);
            allMade.arrive_and_wait();
        });
    }
    threads.clear();
    for (void* picture : pictures) std::free(picture);
}

int HeapCount() {
    char* report = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&report, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    int count = 0;
    for (std::string_view rest(report, length); rest.find("<heap nr=") != std::string_view::npos;) {
        rest.remove_prefix(rest.find("<heap nr=") + 1);
        ++count;
    }
    std::free(report);
    return count;
}

// A heap for each thread kept its free top resident apart from the others: some 14 MB for each rasterising thread.
TEST(Allocator, ThreadsThatStartAfterwardsAllocateFromTheOneHeap) {
    if (kHasOwnAllocator) GTEST_SKIP() << "the sanitizer allocates in a way of its own";
    // A process of its own, where no earlier test has started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Allocator::ShareOneHeap();
            MakePicturesInThreads();
            std::exit(HeapCount());
        },
        testing::ExitedWithCode(1), "");
}

}  // namespace
