#pragma once

#include <chrono>

namespace Platform {

// Keeps a window's frames to the display's refresh rate by waiting, not spinning, when the display does
// not pace them itself (no vsync, as under a virtual display): once a frame is drawn, the thread sleeps
// for what is left of the frame's interval. A late frame is not made up for: the next one simply starts.
//
// Whether the display paces is found out from the first frames: with vsync no frame comes sooner than the
// refresh interval, however little it draws; when one does, the pacer takes over.
//
// A frame that showed nothing new (its picture equalled the one on the screen) was not held up by the
// display either: it is always waited for, and it tells nothing about the display.
//
// Runs without a display (headless, offscreen) are never paced: they do not make a pacer.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    // Reads the time and sleeps: the system's, or a test's.
    class Timer {
    public:
        virtual ~Timer() = default;
        virtual Clock::time_point Now() = 0;
        virtual void SleepUntil(Clock::time_point when) = 0;
    };

    static constexpr int DefaultRefreshRate = 60;
    // Frames watched before deciding whether the display paces them.
    static constexpr int ProbeFrames = 30;
    // A display that paces shows no frame sooner than this part of the interval.
    static constexpr double PacedShare = 0.8;

    // Seconds between refreshes of a display of that rate in hertz; DefaultRefreshRate when unknown (0).
    static double IntervalFor(int refreshRate);

    // `timer` none: the system's clock and sleep.
    explicit FramePacer(double intervalSeconds, Timer* timer = nullptr);

    // Called once each frame has been drawn and shown (or found equal to the one shown: `presented`
    // false): waits for what is left of its interval.
    void Pace(bool presented = true);
    // After a wait that was no frame (a hidden window): the next frame starts now.
    void Restart();

    double Interval() const { return interval_.count(); }
    // Still watching the first frames.
    bool IsProbing() const { return probed_ < ProbeFrames; }
    // Whether the pacer waits between frames (false once the display is found to pace them).
    bool Waits() const { return waits_; }

private:
    // Sleeps until the frame's interval is over.
    void WaitOut();

    Timer& timer_;
    Seconds interval_;
    Clock::time_point start_{};
    bool started_ = false;
    int probed_ = 0;
    Seconds shortest_{};
    bool waits_ = false;
};

}  // namespace Platform
