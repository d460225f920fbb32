#include "platform/app/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // glibc keeps freed blocks in its heaps (and the heaps of other threads) for later use; this gives
    // every whole free page back.
    malloc_trim(0);
#endif
}

}  // namespace Platform
