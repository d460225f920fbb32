#pragma once

#include <string>

namespace PizzaApp::Autoplay {

class Session;

// What a running game holds, counted where a leak or a runaway effect would show: the scene objects
// (active or not, the engine's too), the particle effects playing, the sound channels and those playing,
// and the GPU textures of pictures (-1 when nothing is drawn).
struct SoakCounts {
    int objects = 0;
    int particlesPlaying = 0;
    int soundChannels = 0;
    int soundsPlaying = 0;
    int textures = -1;
    int atlasPages = -1;  // of them, the shared pages that small pictures are packed in (kept for good)
    // Alive anywhere, in the world or not: what an object let go of without being destroyed would hold.
    int colliders = 0;
    int cameras = 0;

    static SoakCounts Of(const Session& s);
    // "412 objects, 1 particle effect playing, 17 sound channels (1 playing), 9 textures (3 atlas pages)".
    std::string Text() const;
    // What differs in `later` ("objects 412 -> 415"), empty when nothing: every count but the textures,
    // for a game left alone, and what a game holds on to (objects, sound channels, textures, colliders,
    // cameras), between one game and the next.
    std::string Changes(const SoakCounts& later) const;
    std::string Leftovers(const SoakCounts& later) const;
};

}  // namespace PizzaApp::Autoplay
