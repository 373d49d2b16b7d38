#pragma once

#include <cstddef>

/// How the process's memory allocator deals with large blocks.
namespace Allocator {

/// From this size on, a block gets pages of its own from the system: an atlas page, decoded music, the largest
/// pictures.
constexpr size_t kOwnPagesFrom = 4 << 20;

/// Makes every block of kOwnPagesFrom or more go back to the system as soon as it is freed. Left to itself, the
/// allocator raises that size to the largest such block that was freed, and keeps twice as much free memory at the
/// top of each thread's heap: then a freed atlas page, or the pictures that the rasterising threads made and the main
/// thread freed, stay resident for good. Call it once, before the window's threads start.
void GiveLargeBlocksBack();

}  // namespace Allocator
