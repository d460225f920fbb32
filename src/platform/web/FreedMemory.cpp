#include "platform/app/FreedMemory.h"

namespace Platform {

// A web page's memory only grows; there is nothing to hand back.
void ReturnFreedMemory() {}

}  // namespace Platform
