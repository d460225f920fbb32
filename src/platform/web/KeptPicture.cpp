#include "platform/app/KeptPicture.h"

namespace Platform {

// A canvas drawn by the browser shows each frame once: it does not keep its picture for the next.
bool KeepPictureAcrossSwaps() {
    return false;
}

}  // namespace Platform
