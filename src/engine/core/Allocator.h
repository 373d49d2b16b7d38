#pragma once

/// How the process's memory allocator shares its heaps between threads.
namespace Allocator {

/// Makes every thread allocate from one heap. Left to itself, the allocator gives each thread that allocates while
/// another does a heap of its own, up to eight for each core, and each heap keeps the free memory at its top resident
/// up to twice the largest block that was given back to the system: 32 MB once an atlas page has been freed. The
/// rasterising threads make pictures that the main thread frees, so each of their heaps came to hold some 14 MB that
/// nothing used. One heap keeps that free memory once and uses it again at the next opening. The threads seldom wait
/// for it, since rasterising is mostly arithmetic. Call it once, before the window's threads start.
void ShareOneHeap();

}  // namespace Allocator
