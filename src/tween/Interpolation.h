#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "engine/Timer.h"
#include "engine/ZObservable.h"
#include "tween/ReplaceWatch.h"
#include "tween/Timing.h"

namespace Zorvel::Tween {

// A timed, eased progress from 0 to 1 that its owner advances every frame. It is idle until Start(),
// then waits out its delay (when it has one), plays, repeats as its timing says and finishes.
class Interpolation {
public:
    explicit Interpolation(const Timing& timing) : _timing(timing) {}
    virtual ~Interpolation() = default;
    Interpolation(const Interpolation&) = default;
    Interpolation& operator=(const Interpolation&) = default;
    Interpolation(Interpolation&&) = default;
    Interpolation& operator=(Interpolation&&) = default;

    // The eased progress x 100, truncated toward zero.
    Generic::ZObservable<int>& Percent() { return _percent; }
    const Generic::ZObservable<int>& Percent() const { return _percent; }
    // The eased progress: the curve's output, which the Back curves carry outside [0, 1].
    Generic::ZObservable<float>& Time() { return _time; }
    const Generic::ZObservable<float>& Time() const { return _time; }

    CallbackList<> OnDone;   // when the last play ends
    CallbackList<> OnStart;  // when a start wait ends

    // (Re)starts from the beginning, from any state.
    void Start();

    const Timing& GetTiming() const { return _timing; }
    bool IsPlaying() const { return _timer.has_value() || _delay.has_value(); }

protected:
    // Gone: a progress listener destroyed or overwrote this object, which must not be touched again.
    enum class Step { Nothing, Value, Finished, Gone };

    // Whether a value is to be reported this frame; raises OnDone when the last play ends.
    bool Update(float dt);
    // Update without raising OnDone, which the caller raises itself.
    Step Advance(float dt);

    ReplaceWatch _watch;

private:
    bool Notify(float time, int percent);

    Generic::ZObservable<int> _percent{0};
    Generic::ZObservable<float> _time{0.f};
    Timing _timing;
    std::optional<Chrono::Timer> _timer;
    std::optional<Chrono::Timer> _delay;
    int _counter = 0;
};

}  // namespace Zorvel::Tween
