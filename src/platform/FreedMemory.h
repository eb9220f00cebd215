#pragma once
// Memory the allocator holds after it was freed, handed back to the system.
// A showing of a ring frees several megabytes of short-lived images; the
// allocator keeps those pages for the next allocation, so an idle process
// would go on counting them as its own. The same goes for the symbol tables
// the dynamic linker read at start.

namespace FreedMemory {
// Returns the free pages of every heap, and the mapped pages of the loaded
// libraries' linking tables, to the system (a few hundred microseconds;
// pages touched again afterwards are faulted back in, so this belongs where
// nothing is about to be drawn).
void release();
// Has every thread allocate from the one heap release() trims whole. Called
// at start, before any other thread runs. Each other thread would otherwise
// get a heap of its own, and the free memory at such a heap's end is never
// handed back by release(): Qt's display thread reads the replies to the
// desktop's pictures a showing asks for (a few megabytes without a
// compositor), and the main thread frees them into that thread's heap. The
// threads allocate little and seldom at once, and small blocks come from
// each thread's own cache without a lock, so sharing costs next to nothing.
void useOneHeap();
// How many times release() ran in this process (for checks).
int releaseCount();
}
