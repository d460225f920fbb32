#include <emscripten.h>

#include "platform/app/UrlOpener.h"

namespace Platform {

bool SystemUrlOpener::OpenWithSystem(const std::string& url) {
    // A new tab that can neither reach back into the game's page nor learn where it was opened from.
    // (Such a window.open answers no window, so whether the browser let it open cannot be told.)
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    return true;
}

}  // namespace Platform
