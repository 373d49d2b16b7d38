#include "engine/core/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Allocator {

void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    // A fixed threshold also fixes the free memory that a heap keeps at its top, at the allocator's small default.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesFrom));
#endif
}

}  // namespace Allocator
