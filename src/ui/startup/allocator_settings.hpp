#pragma once

namespace daruvel {

// Sets glibc's allocator for the app, before any thread starts: blocks of 64 KiB and more
// (the feed's pages, the parsers' buffers, the renderer's, the software renderer's bins of a
// frame) are mapped on their own and unmapped when freed, rather than left in the arena of the
// thread that freed them. Does nothing where the C library is not glibc.
void setAllocatorForTheApp();

// Gives the free memory inside the arenas back to the system (the holes left by a replaced
// load, by the threads' buffers): for a moment when the app rests, as it locks each arena in
// turn. Does nothing where the C library is not glibc.
void returnFreeMemory();

}  // namespace daruvel
