#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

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

/// A block that is written throughout, as an atlas page or a picture is, and that the compiler cannot leave out.
void* Written(size_t size) {
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    asm volatile("" : : "g"(block) : "memory");
    return block;
}

size_t LentBySystem() { return mallinfo2().hblkhd; }

// Freeing the first atlas page of a window that closed, or the first large picture, is what raised the allocator's
// threshold: from then on such blocks stayed in the heaps, resident after they were freed.
TEST(Allocator, GivesALargeBlockBackOnceAnEvenLargerOneWasFreed) {
    if (kHasOwnAllocator) GTEST_SKIP() << "the sanitizer allocates in a way of its own";
    Allocator::GiveLargeBlocksBack();
    std::free(Written(4 * Allocator::kOwnPagesFrom));

    const size_t before = LentBySystem();
    void* page = Written(2 * Allocator::kOwnPagesFrom);
    EXPECT_GE(LentBySystem(), before + 2 * Allocator::kOwnPagesFrom);
    std::free(page);
    EXPECT_EQ(LentBySystem(), before);
}

}  // namespace
