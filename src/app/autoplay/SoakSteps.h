#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

#include "app/autoplay/AutoplayStep.h"

namespace PizzaApp::Autoplay {

class Session;

// What the soak's own steps did, for its summary.
struct SoakTally {
    int taps = 0;
    int drags = 0;
    int noFreePlace = 0;  // pokes left out: no place free of what takes a press was found
    int looks = 0;
    int coveredLooks = 0;  // left out: a page or scene change covered the picture
};

// The careless child's other hand: taps and drags (along a few random points) on random places of the
// screen where nothing takes the press, so that they can neither change what the game script checks nor
// leave the page (no button, tool, ingredient or strip is pressed; a drag passes over them all the same).
// It is a finger of its own, so a touch goes on while the game's next steps are played and delays none
// of them (a step that watches for something passing, a hint of the tutor finger, still sees it).
class SoakFinger {
public:
    // Puts the finger down at a free place drawn from `seed`, unless it is still down; a drag moves on
    // for up to 0.8 s. Counted in `tally`.
    void Start(Session& s, std::uint32_t seed, bool drag, SoakTally& tally);
    // Moves it on by the frame just played, and lifts it at the end of its touch.
    void Frame(Session& s);
    // Lifts it where it is.
    void Lift(Session& s);

private:
    // Well above the ids of the fingers the system numbers from 0.
    static constexpr int PointerId = 9;
    bool down_ = false;
    std::vector<Platform::Vec2> path_;  // screen points, reached evenly over seconds_
    float seconds_ = 0;
    float time_ = 0;
    Platform::Vec2 at_{};
};

// A step that sets the finger going (see SoakFinger::Start) and is over at once.
Step SoakPoke(const std::string& name, std::uint32_t seed, bool drag, std::shared_ptr<SoakFinger> finger,
              std::shared_ptr<SoakTally> tally);

// A look at the picture: it must not be one flat colour (the camera's clear colour alone, a cover that
// stayed). Left out while a page change or a scene change covers the picture. Saved as `shot` when the
// run saves shots; a flat picture is also kept as <shotsDir>/flat-<shot>.png.
Step SoakLook(const std::string& name, const std::string& shot, const std::string& shotsDir,
              std::shared_ptr<SoakTally> tally);

// Resident memory of this process, in MB.
double ResidentMb();

}  // namespace PizzaApp::Autoplay
