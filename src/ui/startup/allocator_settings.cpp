#include "ui/startup/allocator_settings.hpp"

#include <cstdlib>  // defines __GLIBC__ with glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace daruvel {

void setAllocatorForTheApp()
{
#if defined(__GLIBC__)
    // glibc's own threshold starts at 128 KiB, but rises to the size of each mapped block
    // freed, up to 32 MiB, after which such blocks stay in the arenas: with 2000 stations
    // loaded, about 8 MiB of freed memory more. A threshold set here stays where it is.
    // 64 KiB takes in the blocks into which Mesa's software renderer sorts a frame's
    // triangles, a block for each change of material or so: mapped on their own, those it
    // frees go back to the system rather than stay in the render thread's arena.
    constexpr int mappedFrom = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
}

void returnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace daruvel
