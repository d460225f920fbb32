/*
 * Measures each frame from start_ and sleeps out the rest of its interval where needed. The first
 * Pace only sets start_; the next ProbeFrames shown frames yield the shortest time, from which
 * waits_ is decided once. Every path leaves start_ at the beginning of the next frame.
 */
#include "platform/app/FramePacer.h"

#include <thread>

namespace Platform {
namespace {

class SystemTimer : public FramePacer::Timer {
public:
    FramePacer::Clock::time_point Now() override { return FramePacer::Clock::now(); }
    void SleepUntil(FramePacer::Clock::time_point when) override { std::this_thread::sleep_until(when); }
};

FramePacer::Timer& SystemTimerInstance() {
    static SystemTimer timer;
    return timer;
}

}  // namespace

double FramePacer::IntervalFor(int refreshRate) {
    return 1.0 / (refreshRate > 0 ? refreshRate : DefaultRefreshRate);
}

FramePacer::FramePacer(double intervalSeconds, Timer* timer)
    : timer_(timer ? *timer : SystemTimerInstance()),
      interval_(intervalSeconds > 0 ? intervalSeconds : IntervalFor(0)),
      shortest_(interval_) {}

void FramePacer::Pace(bool presented) {
    const Clock::time_point now = timer_.Now();
    if (!started_) {
        started_ = true;
        start_ = now;
        return;
    }
    const Seconds frame = now - start_;
    if (!presented) {
        if (frame < interval_) {
            WaitOut();
        } else {
            start_ = now;
        }
        return;
    }
    if (IsProbing()) {
        if (frame < shortest_) shortest_ = frame;
        // At 60 Hz the interval is about 16.7 ms, so a single probe frame shorter than about 13.3
        // ms turns the waiting on.
        if (++probed_ == ProbeFrames) waits_ = shortest_ < interval_ * PacedShare;
        start_ = now;
        return;
    }
    if (!waits_ || frame >= interval_) {
        start_ = now;
        return;
    }
    WaitOut();
}

void FramePacer::WaitOut() {
    // The next frame starts when this one's interval is over, whatever the sleep's own lateness.
    const Clock::time_point due = start_ + std::chrono::duration_cast<Clock::duration>(interval_);
    timer_.SleepUntil(due);
    // Taken from the due time and not from the wake-up: a sleep that ends 1 ms late shortens the
    // next wait by 1 ms, so lateness does not add up.
    start_ = due;
}

void FramePacer::Restart() {
    started_ = true;
    start_ = timer_.Now();
}

}  // namespace Platform
