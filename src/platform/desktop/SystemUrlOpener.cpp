/*
 * Hands the address to SDL, whose zero means success, and logs SDL's reason on failure.
 */
#include <SDL.h>

#include "platform/app/UrlOpener.h"
#include "platform/core/Log.h"

namespace Platform {

bool SystemUrlOpener::OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace Platform
