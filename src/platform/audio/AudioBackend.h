#pragma once

namespace Platform {

class Runtime;

enum class AudioBackend {
    // No sound device: sources play on the simulated clock (a clip lasts its length in frame time).
    Headless,
    // SDL2_mixer on the default sound device.
    Sdl,
};

// Gives the runtime its sound. With Sdl the SDL2_mixer device is opened with `channels` channels (more are
// added when the game needs them); when there is no device, one line goes to the log and the game runs
// silent on the simulated clock. Returns whether a real device is in use.
bool InstallAudio(Runtime& runtime, AudioBackend backend, int channels = 32);

}  // namespace Platform
