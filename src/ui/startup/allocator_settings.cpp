#include "ui/startup/allocator_settings.hpp"

#include <cstdlib>  // defines __GLIBC__ with glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace daruvel {

void setAllocatorForTheApp()
{
#if defined(__GLIBC__)
    // glibc's own threshold starts there too, but rises to the size of each mapped block
    // freed, up to 32 MiB, after which such blocks stay in the arenas: with 2000 stations
    // loaded, about 8 MiB of freed memory more. A threshold set here stays where it is.
    constexpr int mappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
}

}  // namespace daruvel
