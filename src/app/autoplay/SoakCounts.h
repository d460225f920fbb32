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

    static SoakCounts Of(const Session& s);
    // "412 objects, 1 particle effect playing, 17 sound channels (1 playing), 9 textures".
    std::string Text() const;
    // Empty when `later` holds the same as this, else what differs ("objects 412 -> 415").
    std::string Compare(const SoakCounts& later, bool withTextures) const;
};

}  // namespace PizzaApp::Autoplay
