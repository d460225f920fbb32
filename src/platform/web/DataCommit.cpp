#include "platform/storage/DataCommit.h"

#include <emscripten.h>

namespace Platform {

void CommitDataFolder() {
    // The page's script (pre.js) owns the storage: it mounted it before the program started.
    EM_ASM({
        if (Module.pizzaCommitData) Module.pizzaCommitData();
    });
}

}  // namespace Platform
